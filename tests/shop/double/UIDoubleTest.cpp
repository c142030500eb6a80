/*
 * Plays the page that doubles income for watched ads, from its button on the main screen to the
 * chest that the watches fill. Each watch may add time, pay coins and fill a slot; a full chest
 * can be opened, and then cools down. The helpers open the page, count the ads asked for, click
 * through the reveal of a box and count the filled slots. The last test turns to the stored
 * activity record and needs no page.
 */
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/behaviours/Animation_RotateZ.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/double/DoubleUIMgr.h"
#include "shop/double/UIDouble.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/GameSetting.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

constexpr const char* kAdAsked = "kd_ad_btn_show_new";

class UIDoubleTest : public GameTest {
protected:
    UIDouble& Page() {
        Do("ready\ntap btnDouble\nwait 0.5");
        return *IGame::GetUIMain()->uiDouble;
    }
    static float Left() { return IGame::GetUIMain()->addTimeCur; }
    // Counts how often the event's name occurs in the text that `events` gives. Each search starts
    // one character after the last hit, so the loop moves on and ends at `npos`.
    int AdsAsked() {
        const std::string events = Do("events").ToString();
        int asked = 0;
        for (auto at = events.find(kAdAsked); at != std::string::npos; at = events.find(kAdAsked, at + 1)) ++asked;
        return asked;
    }
    /// Taps through the reveal of the chest's box until it closes.
    void TakeBox() {
        // At most twelve rounds of a second each. An empty error means that the close button is
        // visible; until then a tap on the screen moves the reveal on.
        for (int tap = 0; tap < 12; ++tap) {
            Do("wait 1");
            if (ErrorOf("expect visible CloseBoxBtn").empty()) {
                Do("tap CloseBoxBtn\nwait 1");
                return;
            }
            Do("tap 270,480");
        }
        // `FAIL` returns from this helper only, so the calling test runs on after the failure is
        // recorded.
        FAIL() << "the box's reveal did not end";
    }
    static int Filled(const UIDouble& page) {
        int shown = 0;
        for (const Ref<Node>& mark : page.fill) shown += mark->IsActive() ? 1 : 0;
        return shown;
    }
};

TEST_F(UIDoubleTest, TheFirstWatchIsFreeAndPaysTimeBonusAndItsCoins) {
    UIDouble& page = Page();
    EXPECT_TRUE(page.canGet) << "the first opening opens a chest at once";
    EXPECT_EQ(Preferences::GetString(UIDouble::kInitTimeKey), Time::Now().ToString());
    EXPECT_EQ(page.firstFree->PlainContent(), "Free!");
    AdsAsked();
    const double coins = Coins();
    // Read before the watch, so this is the income without doubling, and the factor 2 below brings
    // the doubling in.
    const double perMinute = Data::saleMin;
    Do("tap btnWatch\nwait 3");
    EXPECT_EQ(AdsAsked(), 0);
    EXPECT_NEAR(Left(), UIMainMenuPanel::addTime(), 4);
    EXPECT_TRUE(IGame::doubleWatch);
    // Both are paid at the doubled income, which the watch has just started.
    const double paid = 2 * perMinute * (ValueClass::doublecash[0] + GameSetting::value[20]);
    // Both settings count minutes of income: with 10 and 5 minutes at 100 a minute, `paid` would
    // be 2 * 100 * 15 = 3000. The tolerance of three minutes' income leaves room for sales during
    // the wait.
    EXPECT_NEAR(Coins() - coins, paid, perMinute * 3) << "the coins of the first watch and its bonus, and some sales";
    EXPECT_EQ(page.firstFree->PlainContent(), "Watch an ad");
    EXPECT_EQ(Filled(page), 1);

    Do("tap btnWatch\nwait 1");
    EXPECT_EQ(AdsAsked(), 1);
    // The time left runs down during the waits, so the tolerance grows from check to check.
    EXPECT_NEAR(Left(), 2 * UIMainMenuPanel::addTime(), 8);
    // A skipped ad changes nothing.
    Do("ads skip\ntap btnWatch\nwait 1");
    EXPECT_EQ(page.currentWatch, 2);
    EXPECT_NEAR(Left(), 2 * UIMainMenuPanel::addTime(), 10);
}

TEST_F(UIDoubleTest, TheChestOpensOnceItsSlotsAreFullAndThenCoolsDown) {
    UIDouble& page = Page();
    // An owner of no-ads is paid at once, and is offered nothing for the ads watched.
    IGame::noAds = true;
    // Taken from the page's own marks, so the test follows a change in the number of slots.
    const int slots = page.fill.Count();
    Do("tap btnWatch\nwait 0.5");
    Do("tap btnGet\nwait 0.5");
    Do("expect visible uiCardAchievement");
    EXPECT_EQ(page.currentWatch, 1) << "too early: the chest shows what it may hold";
    EXPECT_TRUE(page.canGet);
    Do("tap uiCardAchievement/window/fitter/frame/btnClose\nwait 0.5");
    // At the cap a watch adds no time, but it still counts a slot and pays its bonus.
    for (int watch = 1; watch < slots + 1; ++watch) Do("tap btnWatch\nwait 0.5");
    EXPECT_NEAR(Left(), UIMainMenuPanel::addTimeMax(), 10);
    // One watch came before the loop and the loop adds `slots` more: with 5 slots, 1 + 5 = 6.
    EXPECT_EQ(page.currentWatch, slots + 1) << "the count goes on past the slots";
    EXPECT_TRUE(page.boxTween->IsEnabled());

    Do("tap btnGet");
    // There is no wait after the tap: the chest must be spent at once, before the reveal of its
    // box has been clicked through.
    EXPECT_FALSE(page.canGet);
    EXPECT_EQ(page.currentWatch, 0);
    EXPECT_EQ(Preferences::GetInt(UIDouble::kCanGetKey), 0);
    EXPECT_FALSE(page.boxTween->IsEnabled());
    EXPECT_TRUE(page.comeBack->node->IsActive());
    TakeBox();
    // The shop's window is open after the reveal and has to be closed before the page's buttons
    // can be tapped again.
    Do("tap uiShop/window/fitter/frame/btnClose\nwait 0.5");
    Do("tap btnWatch\nwait 0.5");
    EXPECT_EQ(page.currentWatch, 0) << "a cooling chest fills no slot";
    EXPECT_EQ(Filled(page), 0);

    // After the cooldown the page, reopened, offers a new chest with the count as it was stored.
    Do("tap btnClose\nwait 0.5");
    // The cast drops a fraction of a second, and the 5 added make up for it: 3600.9 would give
    // 3605, which is past the end.
    Do("away " + std::to_string(static_cast<int>(ValueClass::doubleCD[0]) + 5));
    Do("tap btnDouble\nwait 0.5");
    EXPECT_TRUE(page.canGet);
    EXPECT_TRUE(page.tip->IsActive());
    EXPECT_FALSE(page.comeBack->node->IsActive());
}

TEST_F(UIDoubleTest, TheActivityRecordIsMadeOnceAndAPastEndIsNoDouble) {
    Do("ready");
    DoubleUIMgr& mgr = DoubleUIMgr::Instance();
    EXPECT_TRUE(SaveFile::Exists(SaveKey::doubleActivitySaveData)) << "a save without one gets one at once";
    EXPECT_FALSE(mgr.IsDouble());
    // Negative, because the end in the new record already lies in the past.
    EXPECT_LT(mgr.GetRemainTime(), 0);
    DoubleSaveData ahead{3, 1, Time::Now().AddSeconds(100)};
    SaveFile::Save(SaveKey::doubleActivitySaveData, ahead);
    // Reads the record just saved in place of the one loaded at the start; without this call the
    // manager would not see the change.
    mgr.InitDoubleSaveData();
    EXPECT_TRUE(mgr.IsDouble());
    EXPECT_NEAR(static_cast<double>(mgr.GetRemainTime()), 100, 1);
    EXPECT_EQ(mgr.GetSaveData()->adWatchTotalTimes, 3);
}

}  // namespace
}  // namespace fm
