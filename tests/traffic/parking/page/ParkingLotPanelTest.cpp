/*
 * Checks the parking lot page at three depths: the static functions that turn numbers into colours
 * and texts, the manager that fills a view model from a record and the next level's rows, and the
 * page itself in the running game. The page tests pass the manager by and hand the page a view
 * model of their own, so a wrong text there points to the page. Taps on the level buttons are
 * followed through the events they raise. The campaign effect is a static value shared by the
 * whole run, so the test that changes it sets it back to 0.
 */
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/config/records/TrafficConfigs.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "traffic/parking/ParkingLotInfo.h"
#include "traffic/parking/ParkingLotUIEvent.h"
#include "traffic/parking/page/ParkingLotPanel.h"
#include "traffic/parking/page/ParkingLotUIData.h"
#include "traffic/parking/page/ParkingLotUIMgr.h"

namespace fm {
namespace {

using State = ParkingLotPanel::FillState;

// A mostly free lot is good for finding a place but means that few cars arrive, so the two states
// mirror each other. The bounds belong to the middle: 0.7 and 0.3 are still Normal for both, while
// 0.8 gives Good and Bad, and 0.2 the reverse.
TEST(ParkingLotFigures, TheFreeShareColoursTheLotOneWayAndTheArrivalsTheOther) {
    struct Case {
        float share;
        State lot;
        State rate;
    };
    for (const auto& [share, lot, rate] :
         {Case{0.8f, State::Good, State::Bad}, Case{0.2f, State::Bad, State::Good},
          Case{0.5f, State::Normal, State::Normal}, Case{0.7f, State::Normal, State::Normal},
          Case{0.3f, State::Normal, State::Normal}}) {
        EXPECT_EQ(ParkingLotPanel::LotState(share), lot) << share;
        EXPECT_EQ(ParkingLotPanel::RateState(share), rate) << share;
    }
}

// The argument is the number of seconds between two cars: 60 / 8 = 7.5 and 60 / 7 = 8.57, rounded
// to 8.6. A campaign of 0.5 shortens the interval rather than raising the rate by half: 60 / (8 *
// 0.5) = 15.0, where 7.5 * 1.5 would give 11.25.
TEST(ParkingLotFigures, CarsPerMinuteHaveOneDecimalAndRiseWithACampaign) {
    UIMainMenuPanel::addAdEffect = 0;
    EXPECT_EQ(ParkingLotUIMgr::CarsPerMinute(8), "7.5");
    EXPECT_EQ(ParkingLotUIMgr::CarsPerMinute(7), "8.6");
    EXPECT_EQ(ParkingLotUIMgr::CarsPerMinute(60), "1.0");
    UIMainMenuPanel::addAdEffect = 0.5f;
    EXPECT_EQ(ParkingLotUIMgr::CarsPerMinute(8), "15.0");
    UIMainMenuPanel::addAdEffect = 0;
}

class ParkingLotUIMgrTest : public EngineTest {};

TEST_F(ParkingLotUIMgrTest, TheViewModelTakesTheRecordAndTheNextRows) {
    ParkingLotUIMgr& mgr = ParkingLotUIMgr::Instance();
    ParkingLotInfo info;
    info.nameTextId = "3043";
    info.spaceNum = 12;
    // The lot's level and its rate level differ here, as do all the other numbers, so that two
    // swapped fields would show up.
    info.parkLv = 3;
    info.parkRateLv = 2;
    info.rate = 6;
    mgr.SetParkingLotInfo(&info);
    mgr.SetNextLvConfig(ParkingLotConfig{.costId = 1, .costNum = 2500, .spaceNum = 16});
    mgr.SetNextRateLvConfig(ParkingLotRateLvConfig{.costId = 1, .costNum = 90, .rate = 5});
    const ParkingLotUIData& data = mgr.GetData();
    EXPECT_EQ(data.parkingLotNameId, "3043");
    EXPECT_EQ((std::array{data.totalSpace, data.parkingLotLv, data.curRateLv, data.nextLvSpace}),
              (std::array{12, 3, 2, 16}));
    // Both texts are cars per minute made from seconds: 60 / 6 = 10.0 now and 60 / 5 = 12.0 at the
    // next rate level. They hold only while no campaign is in effect.
    EXPECT_EQ(data.curLvRate, "10.0");
    EXPECT_EQ(data.nextLvRate, "12.0");
    EXPECT_EQ(data.nextLvCostNum, 2500);
    EXPECT_EQ(data.nextRateLvCostNum, 90);

    mgr.SetParkingLotInfo(nullptr);
    EXPECT_EQ(mgr.GetData().totalSpace, 12) << "without a record nothing changes";
}

/// The page in the running game, shown with a view model of the test's own.
class ParkingLotPanelTest : public GameTest {
protected:
    // Fills the whole view model before the page opens. The next level always has 6 places more
    // than the present one, whatever the total, and the rate level is 3 of 12. The page gets the
    // address of `data`, which is why the model is a member and not a local of this function.
    void Show(int total, int free, bool isMaxLv = false) {
        data.totalSpace = total;
        data.remainSpace = free;
        data.parkingLotLv = 4;
        data.nextLvSpace = total + 6;
        data.nextLvCostNum = 1500;
        data.curRateLv = 3;
        data.maxRateLv = 12;
        data.curLvRate = "7.5";
        data.nextRateLvCostNum = 400;
        data.isMaxLv = isMaxLv;
        VoUIPage::ShowPage<ParkingLotPanel>(PageData(&data));
        RunSeconds(1);
    }
    static std::string TextOf(const char* name) { return Node::Find(name)->Get<Text>()->PlainContent(); }
    // A node that is not found counts as not shown. TextOf has no such test and needs its node to
    // exist.
    static bool Shown(const char* name) { return Node::Find(name) && Node::Find(name)->IsActiveInHierarchy(); }

    ParkingLotUIData data;
};

TEST_F(ParkingLotPanelTest, ShowsThePlacesTheFreeShareAndWhatTheNextLevelsBring) {
    Do("ready");
    // With 8 of 10 places free the share is 0.8, just outside the Normal band, so the lot shows
    // its good colour and the arrivals their bad one.
    Show(10, 8);
    EXPECT_EQ(TextOf("totalSpaceTxt"), "10");
    EXPECT_EQ(TextOf("remainSapceTxt"), "80%");
    EXPECT_TRUE(Shown("lvGoodStateBg"));
    EXPECT_FALSE(Shown("lvBadStateBg"));
    EXPECT_TRUE(Shown("rateLvBadStateBg"));
    EXPECT_EQ(TextOf("lvUpDesTxt"), "New places: 6");
    EXPECT_EQ(TextOf("curRate"), "7.5 cars/min");
    EXPECT_EQ(TextOf("lvProgressTxt"), "Level 3/12");
    // The slider takes the same two numbers as the text above it, 3 / 12 = 0.25.
    EXPECT_FLOAT_EQ(Node::Find("lvProgressBg")->Get<Slider>()->Value(), 0.25f);
    EXPECT_EQ(TextOf("lvUpNum"), "1,500");
    EXPECT_FALSE(Node::Find("lvUpBtn")->Get<MyButton>()->IsInteractable()) << "600 coins do not cover 1,500";
    EXPECT_TRUE(Node::Find("rateLvUpBtn")->Get<MyButton>()->IsInteractable());
    // 600 + 1000 = 1,600 coins now cover the 1,500, and the page that is already open must enable
    // its button without another Show.
    Do("grant coins 1000");
    EXPECT_TRUE(Node::Find("lvUpBtn")->Get<MyButton>()->IsInteractable());

    // Only the lot itself is at its last level here. Its button gives way to the image and its
    // text has no number, but the rate has levels of its own and can still be raised.
    Show(10, 2, true);
    EXPECT_EQ(TextOf("remainSapceTxt"), "20%");
    EXPECT_TRUE(Shown("lvBadStateBg"));
    EXPECT_TRUE(Shown("rateLvGoodStateBg"));
    EXPECT_FALSE(Shown("lvUpBtn"));
    EXPECT_TRUE(Shown("isMaxLvImg"));
    EXPECT_EQ(TextOf("lvUpDesTxt"), "New places: --/--");
    EXPECT_TRUE(Shown("rateLvUpBtn"));
}

TEST_F(ParkingLotPanelTest, TheLevelButtonsAskAndTheCloseButtonAndBackdropHide) {
    Do("ready");
    int lvUps = 0;
    int rateLvUps = 0;
    // The owner lasts for the whole run, while the callbacks hold references to counters on this
    // test's stack. Both subscriptions must therefore be cancelled before the test returns.
    const Subscription lotAsked = ParkingLotUIEvent::onLvUpBtnClick.Add(Owner::WholeRun(), [&] { ++lvUps; });
    const Subscription rateAsked = ParkingLotUIEvent::onRateLvUpBtnClick.Add(Owner::WholeRun(), [&] { ++rateLvUps; });
    // The buttons take taps only when the coins suffice, here for 1,500 and 400.
    Do("grant coins 5000");
    Show(10, 5);
    Do("tap lvUpBtn\ntap rateLvUpBtn\ntap rateLvUpBtn");
    EXPECT_EQ(lvUps, 1);
    EXPECT_EQ(rateLvUps, 2);
    Do("tap backBtn\nwait 1");
    EXPECT_FALSE(VoUIPage::GetPage<ParkingLotPanel>()->isActive());
    // The back button has closed the page, so it must be opened again before the touch beside it
    // can be tried.
    Show(10, 5);
    // Beside the window and clear of the top bar, which stays over every page.
    Do("tap 270,900\nwait 1");
    EXPECT_FALSE(VoUIPage::GetPage<ParkingLotPanel>()->isActive()) << "a touch beside the window closes it";
    lotAsked.Cancel();
    rateAsked.Cancel();
}

}  // namespace
}  // namespace fm
