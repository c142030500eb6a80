/*
 * Runs the entrance channels through the game's events and checks the channel infos, the
 * attributes, the coins and the stored gate. A customer is only a number here: it is queued,
 * reported at the channel's point and then reported as checked in, which pays the fee and moves
 * the others up. Other events buy a channel or raise its level, either for its price or, with the
 * "Success" events, straight away. Each test boots the world with "ready" first, since the gate is
 * set up from the save then.
 */
#include <cmath>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "foundation/GameEvent.h"
#include "foundation/save/SaveKey.h"
#include "shop/boosts/VipChannelMgr.h"
#include "state/Data.h"
#include "state/config/records/ConfigEnums.h"
#include "state/items/AttributeMgr.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"
#include "traffic/gate/ChannelUIEvent.h"
#include "traffic/gate/GateMgr.h"

namespace fm {
namespace {

// From the channel tables: level 1 takes 2.2 s and holds 6, crowded from 5; channel 1 costs 300 coins.
constexpr float kLevelOneRate = 2.2f;
constexpr int kChannels = 4;
constexpr double kChannelOnePrice = 300;
constexpr double kFee = 80;

/// Ends a test's listener however the test ends, since the events outlive it.
struct Listening {
    // Owner::WholeRun() ends no listener with a test, so this must. Declare it after the variables
    // that its listener refers to: it is then destroyed before them.
    Subscription subscription;
    ~Listening() { subscription.Cancel(); }
};

class GateTest : public GameTest {
protected:
    static GateMgr& Gate() { return GateMgr::Instance(); }
    static double Attribute(int channel, AttributeType type) {
        // An attribute's id is made from the kind of building, the channel and the type. With
        // AttributeMgr::kWholeKind as the channel it is the total of all channels.
        return AttributeMgr::Instance().GetAttributeValue(
            AttributeMgr::GetCombineAttrId(BuildType::Channel, channel, type));
    }
    // Reads the save and not the manager's memory, so it shows what was really written. Without a
    // stored gate it gives an empty one, which fails the comparison.
    static GateInfo Stored() { return SaveFile::Load<GateInfo>(SaveKey::gateInfoKey).value_or(GateInfo{}); }

    static void Queue(int channel, std::initializer_list<int> guids) {
        for (int guid : guids) Gate().AddToChannelQueueDic(channel, guid);
    }
};

TEST_F(GateTest, AFirstWorldOpensChannelZeroAtLevelOneAndStoresItAtOnce) {
    Do("ready");
    // Nothing has closed the game yet, so the first state must have been written while booting.
    const GateInfo stored = Stored();
    EXPECT_EQ(stored.channelOpenMap, (List<bool>{true, false, false, false}));
    // Shut channels have level 1 as well; levels do not start at 0.
    EXPECT_EQ(stored.channelLevels, (List<int>{1, 1, 1, 1}));
    ASSERT_EQ(Gate().GetChannelInfos().Count(), kChannels);
    const ChannelInfo& first = Gate().GetChannelInfos()[0];
    EXPECT_TRUE(first.isOpen);
    EXPECT_FLOAT_EQ(first.rate, kLevelOneRate);
    EXPECT_EQ(first.maxSize, 6);
    EXPECT_EQ(first.crowdCount, 5);
    EXPECT_EQ(Attribute(0, AttributeType::IsBuy), 1);
    EXPECT_EQ(Attribute(1, AttributeType::IsBuy), 0);
    EXPECT_EQ(Attribute(2, AttributeType::ChannelLv), 1);

    // Each channel's booth stands only when it is open, and its fence only when it is shut.
    ASSERT_TRUE(Gate().GetStationByChannelId(3));
    EXPECT_TRUE(Gate().GetStationByChannelId(0)->IsActive());
    EXPECT_FALSE(Gate().GetFenceByChannelId(0)->IsActive());
    EXPECT_FALSE(Gate().GetStationByChannelId(1)->IsActive());
    EXPECT_TRUE(Gate().GetFenceByChannelId(1)->IsActive());
}

TEST_F(GateTest, ADamagedStoredGateIsMendedOnLoad) {
    struct Case {
        GateInfo stored;
        List<bool> open;
        List<int> levels;
    };
    // Each row holds the stored flags and levels, then what they must become. The longer list sets
    // the number of channels: missing levels become 1 and missing flags shut. Levels are brought
    // into range, 99 to 15 and 0 to 1. If all are shut, the first is opened, since otherwise
    // nobody could come in.
    const Case cases[] = {
        {{{true, false}, {3}}, {true, false}, {3, 1}},
        {{{true}, {2, 4, 1}}, {true, false, false}, {2, 4, 1}},
        {{{true, true}, {99, 0}}, {true, true}, {15, 1}},
        {{{false, false, false}, {1, 1, 1}}, {true, false, false}, {1, 1, 1}},
    };
    Do("ready");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.levels));
        SaveFile::Save(SaveKey::gateInfoKey, c.stored);
        // Loads and mends the stored gate; the next call builds the channels from the result, so
        // the order matters.
        Gate().InitGateInfo();
        Gate().InitChennalInfos();
        EXPECT_EQ(Gate().GetGateInfo().channelOpenMap, c.open);
        EXPECT_EQ(Gate().GetGateInfo().channelLevels, c.levels);
        EXPECT_EQ(Gate().GetChannelInfos().Count(), c.open.Count()) << "every channel keeps its place";
    }
    // Mending is not silent: the four rows must log at least four errors between them.
    EXPECT_GE(State("errors"), 4);
}

TEST_F(GateTest, TheHeadChecksInAndThoseBehindMoveUpInOrder) {
    Do("ready");
    List<std::pair<int, float>> started;
    const Listening onStart{GameEvent::onStartCheckIn.Add(
        Owner::WholeRun(), [&](int guid, float seconds) { started.emplace_back(guid, seconds); })};
    List<int> refreshed;
    const Listening onRefresh{
        GameEvent::doRefreshChannel.Add(Owner::WholeRun(), [&](int, const List<int>& queued) { refreshed = queued; })};

    Queue(0, {11, 12, 13, 14});
    EXPECT_EQ(Gate().GetChannelInfos()[0].curCustomerCount, 4);
    GameEvent::onArriveChannelPoint.Raise(13);
    EXPECT_TRUE(started.empty()) << "only the head checks in";
    GameEvent::onArriveChannelPoint.Raise(11);
    ASSERT_EQ(started.Count(), 1);
    EXPECT_EQ(started[0], (std::pair<int, float>{11, kLevelOneRate}));

    VipChannelMgr::Instance().vipChannelIsOpen = true;
    // The head has not finished yet, so reporting it again starts its check-in anew, now with the
    // boosted time of 0.5 s in place of 2.2 s.
    GameEvent::onArriveChannelPoint.Raise(11);
    VipChannelMgr::Instance().vipChannelIsOpen = false;
    EXPECT_FLOAT_EQ(started.back().second, 0.5f) << "the boost shortens every check-in";

    const double checkIns = Attribute(AttributeMgr::kWholeKind, AttributeType::WorkTimes);
    GameEvent::onCheckInFinish.Raise(11);
    // The event carries those who are left in their old order, so 12 is the new head.
    EXPECT_EQ(refreshed, (List<int>{12, 13, 14}));
    EXPECT_EQ(Gate().GetChannelInfos()[0].curCustomerCount, 3);
    EXPECT_TRUE(Gate().CheckIsFristInChannel(12));
    EXPECT_EQ(Attribute(AttributeMgr::kWholeKind, AttributeType::WorkTimes), checkIns + 1);

    // 99 stands in no queue, so its check-in is not counted either.
    GameEvent::onCheckInFinish.Raise(99);
    EXPECT_EQ(Gate().GetChannelInfos()[0].curCustomerCount, 3) << "a stranger changes nothing";
    EXPECT_EQ(Attribute(AttributeMgr::kWholeKind, AttributeType::WorkTimes), checkIns + 1);
}

TEST_F(GateTest, ACustomerJoinsAQueueOnce) {
    Do("ready");
    Queue(0, {5, 5});
    EXPECT_EQ(Gate().GetChannelInfos()[0].curCustomerCount, 1);
    // Removing returns those left behind. Had 5 been queued twice, one would remain.
    EXPECT_EQ(Gate().RemoveCustomerFromChannel(5), List<int>{});
    EXPECT_EQ(State("errors"), 1);
}

TEST_F(GateTest, EachCheckInPaysTheFeeWhileTheFarmsEarn) {
    Do("ready");
    Queue(0, {1, 2});
    const double checkIns = Attribute(AttributeMgr::kWholeKind, AttributeType::WorkTimes);
    // At zero the farms earn nothing: the check-in then pays no fee but is still counted.
    Data::saleMin = 0;
    const double before = Coins();
    GameEvent::onCheckInFinish.Raise(1);
    EXPECT_EQ(Coins(), before) << "no fee while nothing sells";
    EXPECT_EQ(Attribute(AttributeMgr::kWholeKind, AttributeType::WorkTimes), checkIns + 1);

    Data::saleMin = 10;
    GameEvent::onCheckInFinish.Raise(2);
    EXPECT_GT(Coins(), before);
    // The multipliers may differ, so only a whole multiple of 80 is asked for: 80 or 160 would do,
    // 120 would not.
    EXPECT_EQ(std::fmod(Coins() - before, kFee), 0) << "the fee is the ticket price times the multipliers";
    // Static, so a value left here would reach the tests that follow.
    Data::saleMin = 0;
}

TEST_F(GateTest, ANewCustomerGoesWhereFewestAreOnTheWay) {
    Do("ready");
    // Opens the channel without asking for coins. Channels 0 to 2 are open now and 3 stays shut.
    ChannelUIEvent::onBuyChannelSuccess.Raise(1);
    ChannelUIEvent::onBuyChannelSuccess.Raise(2);
    EXPECT_EQ(Gate().GetAvailableChannelIdx(0), 0) << "a tie goes to the lowest channel";

    // Six is the most that a channel of level 1 holds.
    Queue(0, {1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(Gate().ChannelNotFull(0));
    EXPECT_EQ(Gate().GetAvailableChannelIdx(0), 1) << "a full channel is passed over";
    EXPECT_FALSE(Gate().ChannelNotFull(3)) << "a shut one too";
    // One past the last id, which must be answered with false and not read beyond the list.
    EXPECT_FALSE(Gate().ChannelNotFull(kChannels));

    Queue(1, {11, 12, 13, 14, 15, 16});
    Queue(2, {21, 22, 23, 24, 25, 26});
    // Any open channel will do, and the choice may differ between calls, so it is asked for many
    // times.
    for (int i = 0; i < 20; ++i) {
        const int chosen = Gate().GetAvailableChannelIdx(0);
        EXPECT_TRUE(chosen >= 0 && chosen <= 2) << "with every open one full, any open one, to wait in front of it";
    }
    // Six wait in each of the three open channels; a mean over all four would be 18 / 4 = 4.5.
    EXPECT_FLOAT_EQ(Gate().ChannelPerson(), 6);
}

TEST_F(GateTest, ThePagesButtonsBuyAndRaiseChannelsForTheirPrice) {
    Do("ready");
    PlayerMgr::Instance().AddItem(Item::Coin, 1e15, ItemGetType::Award);
    const double coins = Coins();
    const int bought = Data::GetChannelNum();

    // This is the event of the page's button, which checks the coins and takes the price.
    ChannelUIEvent::onBuyChannel.Raise(1);
    EXPECT_EQ(Coins(), coins - kChannelOnePrice);
    EXPECT_TRUE(Gate().GetChannelInfos()[1].isOpen);
    EXPECT_EQ(Data::GetChannelNum(), bought + 1);
    EXPECT_EQ(Attribute(1, AttributeType::IsBuy), 1);
    EXPECT_TRUE(Gate().GetStationByChannelId(1)->IsActive());
    EXPECT_FALSE(Gate().GetFenceByChannelId(1)->IsActive());

    ChannelUIEvent::onChannelLvUp.Raise(0);
    // A reference, so the check at the top level below sees the later levels through it.
    const ChannelInfo& first = Gate().GetChannelInfos()[0];
    EXPECT_EQ(first.channelLevel, 2);
    EXPECT_LT(first.rate, kLevelOneRate);
    EXPECT_EQ(Attribute(0, AttributeType::ChannelLv), 2);
    EXPECT_EQ(Gate().GetChannelLv(0)->Value(), 2);
    EXPECT_LT(Coins(), coins - kChannelOnePrice);

    // The last level has no row after it, so nothing is charged.
    for (int i = 0; i < 20; ++i) ChannelUIEvent::onChannelLvUp.Raise(0);
    const double atTop = Coins();
    ChannelUIEvent::onChannelLvUp.Raise(0);
    EXPECT_EQ(Coins(), atTop);
    EXPECT_EQ(first.channelLevel, 15);

    // Quitting writes the gate, so the save can be read after it.
    Do("quit");
    EXPECT_EQ(Stored().channelOpenMap, (List<bool>{true, true, false, false}));
    EXPECT_EQ(Stored().channelLevels, (List<int>{15, 1, 1, 1}));
}

TEST_F(GateTest, TooFewCoinsBuyNothing) {
    Do("ready");
    // Adding the negative balance leaves exactly zero coins.
    PlayerMgr::Instance().AddItem(Item::Coin, -Coins(), ItemGetType::Award);
    ChannelUIEvent::onBuyChannel.Raise(1);
    ChannelUIEvent::onChannelLvUp.Raise(0);
    EXPECT_FALSE(Gate().GetChannelInfos()[1].isOpen);
    EXPECT_EQ(Gate().GetChannelInfos()[0].channelLevel, 1);
}

TEST_F(GateTest, ARebirthShutsEveryChannelButTheFirst) {
    Do("ready");
    ChannelUIEvent::onBuyChannelSuccess.Raise(1);
    ChannelUIEvent::onChannelLvUpSuccess.Raise(0);
    Gate().OnRebirth();
    Gate().OnCloseGame();
    EXPECT_EQ(Stored().channelOpenMap, (List<bool>{true, false, false, false}));
    EXPECT_EQ(Stored().channelLevels, (List<int>{1, 1, 1, 1}));
    // Closing empties the channels. A save made from this state would lose the levels, so the next
    // call must leave the stored gate as it is.
    EXPECT_TRUE(Gate().GetChannelInfos().empty());
    Gate().SaveData();
    EXPECT_EQ(Stored().channelLevels, (List<int>{1, 1, 1, 1})) << "nothing is written between two worlds";
}

TEST_F(GateTest, ThePageShowsEachLaneAndLetsOnlyTheNextOneBeBought) {
    Do("ready");
    PlayerMgr::Instance().AddItem(Item::Coin, 1e6, ItemGetType::Award);
    ChannelUIEvent::showChannelPanel.Raise();
    RunFrames(30);
    // Nothing is returned when the screen lists no such button, and false when it is greyed. Each
    // call reads the screen anew.
    const auto enabled = [&](std::string_view cell, std::string_view button) -> std::optional<bool> {
        const Json screen = Do("screen");
        for (const Json& entry : *screen.Find("buttons")->As<Json::Items>()) {
            const std::string& path = *entry.Find("path")->As<std::string>();
            if (path.ends_with(std::string(cell) + "/" + std::string(button)))
                return *entry.Find("enabled")->As<bool>();
        }
        return std::nullopt;
    };
    EXPECT_EQ(enabled("lvUpItem0", "lvUpBtn"), true);
    EXPECT_EQ(enabled("lvUpItem1", "buyBtn"), true);
    // Lane 3 waits for lane 2 and for farm 1, whatever the coins: its button is hidden or greyed.
    EXPECT_NE(enabled("lvUpItem2", "buyBtn"), true);
    // The speed keeps its decimals, so that every level shows its gain.
    const Json screen = Do("screen");
    // Without this flag a missing label would pass, since the loop would then compare nothing.
    bool sawSpeed = false;
    for (const Json& entry : *screen.Find("texts")->As<Json::Items>()) {
        if (!entry.Find("path")->As<std::string>()->ends_with("lvUpItem0/speedContent/amount/curSpeedTxt")) continue;
        sawSpeed = true;
        // A check-in of 2.2 s gives 60 / 2.2 = 27.27 a minute.
        EXPECT_EQ(*entry.Find("text")->As<std::string>(), "27.27/min");
        EXPECT_FALSE(*entry.Find("clipped")->As<bool>());
    }
    EXPECT_TRUE(sawSpeed);

    int crowded = 0;
    const Listening onCrowd{ChannelUIEvent::onChannelIsCrowd.Add(Owner::WholeRun(), [&] { ++crowded; })};
    // Five reach the crowd limit while the channel, which holds 6, still has room: crowded comes
    // before full.
    Queue(0, {1, 2, 3, 4, 5});
    ChannelUIEvent::refreshChannelUIStatus.Raise(0);
    // The five additions and the refresh together must report it exactly once.
    EXPECT_EQ(crowded, 1) << "five in the queue is crowded";
    Do("tap backBtn");
    ChannelUIEvent::refreshChannelUIStatus.Raise(0);
    EXPECT_EQ(crowded, 2) << "also while the page is closed";
}

}  // namespace
}  // namespace fm
