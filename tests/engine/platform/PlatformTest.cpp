/*
 * Exercises links, phone messages and purchases against a host that answers before the call to it
 * has even returned. The tests check that such early answers are held back, so that game code
 * hears them on a later frame and in order. The fixture installs the host before each test body
 * runs.
 */
#include "engine/core/Log.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformHost.h"
#include "engine/platform/Store.h"
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

struct EagerHost : PlatformHost {
    void OpenLink(const std::string& url) override { links.push_back(url); }
    bool CallPhone(std::string_view method, const List<std::string>& arguments) override {
        // The argument is read unchecked, so each call in these tests has to pass at least one,
        // even an empty one.
        Phone::Send("receiver", std::string(method), arguments[0]);
        return true;
    }
    void Purchase(const StoreProduct& product) override { Store::Finish(product.id, PurchaseOutcome::Bought); }

    List<std::string> links;
};

struct Receiver : Component {
    static void Describe(Schema& schema) { schema.Method("Echo", &Receiver::Echo); }
    void Echo(const std::string& text) {
        heard.push_back(text);
        // Calls the phone from within a delivery, to show that the reply waits for the next frame
        // instead of nesting.
        if (text == "first") Phone::Call("Echo", {"second"});
    }

    List<std::string> heard;
};

class PlatformTest : public EngineTest {
protected:
    PlatformTest() {
        auto owned = std::make_unique<EagerHost>();
        // The pointer has to be taken before the move, which leaves the unique pointer empty.
        // PlatformHost owns the host from then on.
        host = owned.get();
        PlatformHost::Install(std::move(owned));
    }

    EagerHost* host;
};

TEST_F(PlatformTest, OpensOnlyWebAddresses) {
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x//http://", "http://a b", "https://a\n"}) {
        EXPECT_FALSE(Platform::OpenLink(url)) << url;
    }
    EXPECT_TRUE(Platform::OpenLink("HTTPS://example.org/a?b=c"));
    // The single entry shows that no refused address reached the host, and that the accepted one
    // was passed on with its capitals.
    EXPECT_EQ(host->links, List<std::string>{"HTTPS://example.org/a?b=c"});
}

TEST_F(PlatformTest, MessagesReachTheNamedNodeOnALaterFrame) {
    const Ref<Receiver> receiver = Node::Create("receiver")->Add<Receiver>();
    Phone::Call("Echo", {"first"});
    Phone::Call("Unknown", {""});
    EXPECT_TRUE(receiver->heard.empty());
    RunFrames();
    EXPECT_EQ(receiver->heard, List<std::string>{"first"});
    // The one error comes from "Unknown", a method that Receiver does not declare.
    EXPECT_EQ(Log::ErrorCount(), 1);
    RunFrames();
    EXPECT_EQ(receiver->heard, (List<std::string>{"first", "second"}));
}

TEST_F(PlatformTest, EveryPurchaseIsAnsweredOnce) {
    List<PurchaseOutcome> outcomes;
    Store::OnFinished().Add(Owner::WholeRun(), [&](const std::string&, PurchaseOutcome o) { outcomes.push_back(o); });
    Store::Open({{"gems", "Gems", "$1"}});
    // Asked for before the store is ready, so this one is answered with the first Failed.
    Store::Purchase("gems");
    RunFrames();
    ASSERT_TRUE(Store::IsReady());
    Store::Purchase("gems");
    Store::Purchase("unknown");
    // The host has already finished the second purchase here, yet only the first answer has been
    // heard.
    EXPECT_EQ(outcomes.Count(), 1);
    RunFrames(3);
    using enum PurchaseOutcome;
    EXPECT_EQ(outcomes, (List<PurchaseOutcome>{Failed, Bought, Failed}));
}

}  // namespace
}  // namespace fm
