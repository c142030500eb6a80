/*
 * Checks the attribute store and the item table on a bare engine, without the game's scenes.
 * AttributeMgr works only between Init and OnCloseGame; outside that span a call logs an error and
 * a read gives 0. The item test loads the tables through GameDataManager before it starts ItemMgr.
 */
#include "engine/core/Log.h"
#include "state/config/GameDataManager.h"
#include "state/items/AttributeMgr.h"
#include "state/items/ItemMgr.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

// Checked while compiling, so a change to how ids are combined stops the build. The tests below
// use the same two ids as plain numbers.
static_assert(AttributeMgr::GetCombineAttrId(BuildType::ParkingLot, AttributeMgr::kWholeKind,
                                             AttributeType::WorkTimes) == 39910);
static_assert(AttributeMgr::GetCombineAttrId(BuildType::Farm, 0, AttributeType::PriceLv) == 10001);

using AttributeMgrTest = EngineTest;

/// Notes the value and the target of each call.
struct Watcher : Object {
    void Seen(double value, const TaskConfig& config) { seen.push_back({value, config.targetValue}); }

    List<std::pair<double, double>> seen;
};

TEST_F(AttributeMgrTest, IsClosedBeforeInitAndAfterTheQuit) {
    AttributeMgr& attributes = AttributeMgr::Instance();
    Log::ResetErrorCount();
    attributes.ChangeAttributeValue(10001, 3);
    EXPECT_EQ(attributes.GetAttributeValue(10001), 0);
    attributes.Init();
    attributes.ChangeAttributeValue(10001, 3);
    EXPECT_EQ(attributes.GetAttributeValue(10001), 3);
    attributes.OnCloseGame();
    EXPECT_EQ(attributes.GetAttributeValue(10001), 0);
    // The three errors are the change and the read before Init, and the read after the quit.
    EXPECT_EQ(Log::ErrorCount(), 3);
}

TEST_F(AttributeMgrTest, ASubscriberSeesTheValueAndEachChangeOnce) {
    AttributeMgr& attributes = AttributeMgr::Instance();
    attributes.Init();
    const TaskConfig task{.targetValue = 10};
    Watcher watcher;
    const AttributeMgr::Callback callBack{&watcher, &Watcher::Seen};

    // Subscribing calls back at once with the current value, which gives the first entry, {0, 10}.
    attributes.SubscribeAttr(39910, task, callBack);
    Log::ResetErrorCount();
    attributes.SubscribeAttr(39910, task, callBack);
    EXPECT_EQ(Log::ErrorCount(), 1) << "a second subscription is refused";
    attributes.AddAttributeValue(39910, 1);
    attributes.ResetAttributeValue(39910);
    attributes.RemoveAttrSubscribe(39910, task, callBack);
    attributes.AddAttributeValue(39910, 4);

    // The entries come from subscribing, adding 1 and resetting. The refused second subscription
    // adds no doubles, and the 4 added after the removal is stored but not reported.
    EXPECT_EQ(watcher.seen, (List<std::pair<double, double>>{{0, 10}, {1, 10}, {0, 10}}));
    EXPECT_EQ(attributes.GetAttributeValue(39910), 4);

    // Nothing has used this id yet in the test. The reset has to leave an attribute behind, since
    // the next line reads through the one it gets.
    attributes.ResetAttributeValue(20006);
    EXPECT_EQ(attributes.GetAttribute(20006)->Value(), 0);
    attributes.ChangeAttributeValue(20006, 2);
    EXPECT_EQ(attributes.GetAttributeValue(20006), 2);
}

TEST_F(AttributeMgrTest, ItemsAreNamedByTheirRowsAndAnUnknownOneIsLogged) {
    GameDataManager::Instance().Init();
    ItemMgr& items = ItemMgr::Instance();
    items.Init();
    EXPECT_EQ(items.GetItemIconNameById(1), "coin");
    EXPECT_EQ(items.GetItemNameIdByItemId(2), 3042);
    Log::ResetErrorCount();
    EXPECT_FALSE(items.GetItemById(3));
    EXPECT_EQ(items.GetItemNameIdByItemId(3), -1);
    EXPECT_EQ(items.GetItemIconNameById(0), "");
    // Three failed lookups log five errors in all, so a single lookup can log more than once.
    EXPECT_EQ(Log::ErrorCount(), 5);
}

}  // namespace
}  // namespace fm
