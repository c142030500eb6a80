/*
 * Checks what the analytics calls send on: events with properties as JSON, and attribution events
 * whose token is looked up in a map. The fixture writes a small map of its own and empties the
 * queue of events, so each comparison sees only what its own test has sent.
 */
#include "engine/core/Strings.h"
#include "shop/analytics/IEvent.h"
#include "shop/analytics/KelAnalystic.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class KelAnalysticTest : public GameTest {
protected:
    KelAnalysticTest() {
        // Written before the scene starts, so that the map is there for it. Two keys share one
        // token, and a key that is not listed goes out as it is.
        WriteAsset("settings/attribution.csv", "key,token\nk7gfzn,p2w9xq\nf3zrvu,p2w9xq\n");
        Do("scene switchboard\nevents");
    }

    /// Each event since last asked, as its name and its properties, or for attribution its four strings.
    std::string Sent() {
        List<std::string> sent;
        const Json answer = Do("events");
        for (const Json& event : *answer.Find("events")->As<Json::Items>()) {
            sent.push_back(*event.Find("name")->As<std::string>() + event.Find("properties")->ToString());
        }
        return Join(sent, " ");
    }
};

TEST_F(KelAnalysticTest, PropertiesGoAsOneCompactObjectInTheOrderTheyWereAdded) {
    KelAnalystic::Analystic("kd_ad_btn_show_new", {{"ad_pos", "double"}, {"ad_ready", "true"}});
    KelAnalystic::Analystic("farm", {{"z", "1"}, {"a", "say \"hi\"\n"}});
    EXPECT_EQ(Sent(), R"(kd_ad_btn_show_new{"ad_pos":"double","ad_ready":"true"} farm{"z":"1","a":"say \"hi\"\n"})");

    // Without properties nothing at all is sent.
    KelAnalystic::Analystic("Roulette_Show");
    KelAnalystic::Analystic("newPlayerActivity_show", {});
    // Names and values alternate in the list, so the third string has no partner and is dropped.
    IEvent::Event("odd", {"key", "value", "left over"});
    EXPECT_EQ(Sent(), R"(odd{"key":"value"})");
}

TEST_F(KelAnalysticTest, AttributionTokensAreMappedAndNamedEventsPassUnchanged) {
    KelAnalystic::EventAdjust("k7gfzn");
    KelAnalystic::EventAdjust("f3zrvu");
    KelAnalystic::EventAdjust("AJZQLevel");
    KelAnalystic::EventAdjust("n2qdya");
    KelAnalystic::EventAdjust("AJZQPurchase", "ZqPurchase", "US", "$4.99");
    // The fourth call is sent under its own name because n2qdya is not in the map.
    EXPECT_EQ(Sent(), R"(p2w9xq{"category":"","action":"","label":""} p2w9xq{"category":"","action":"","label":""} )"
                      R"(AJZQLevel{"category":"","action":"","label":""} n2qdya{"category":"","action":"","label":""} )"
                      R"(AJZQPurchase{"category":"ZqPurchase","action":"US","label":"$4.99"})");
}

}  // namespace
}  // namespace fm
