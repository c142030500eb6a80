/*
 * Covers two separate kinds of task and the prompts around them. TaskMgr holds the chain of main
 * tasks, which Get() moves on and which is claimed through the tip and TaskRewardLogic. TaskUIMgr
 * holds the task list, whose progress comes from attributes and from a stored record for each row.
 * Tests of the list put their records in the save before "ready", because they are read at the
 * start, while tests of the chain set its fields on the running game. The remaining tests check
 * the order and timing of hints and warnings.
 */
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/AlphaGroup.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskRewardLogic.h"
#include "screens/main/tasks/TaskTipUIPanel.h"
#include "screens/main/tasks/TaskUIMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/MainTask.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/AttributeMgr.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"
#include "traffic/gate/GateMgr.h"

namespace fm {
namespace {

class TasksTest : public GameTest {
protected:
    static TaskMgr& Chain() { return TaskMgr::Instance(); }
    static Ref<TaskRewardLogic> Reward() { return IGame::GetUIMain()->taskRewardLogic; }
    static bool TipShown() {
        // Inactive nodes are searched too, and the whole hierarchy is asked, so a tip under a
        // hidden parent counts as not shown.
        const Ref<Node> tip = Node::FindEvenInactive("taskTipObj");
        return tip && tip->IsActiveInHierarchy();
    }
};

TEST_F(TasksTest, OnlyTheCurrentTasksOwnReportsMoveTheChain) {
    Do("ready");
    TaskMgr& chain = Chain();
    ASSERT_EQ(chain.currentTask, 0);
    // The cases below fit a price level task, so a table that starts with another kind stops the
    // test here.
    ASSERT_EQ(MainTask::type[0], MainTask::kPriceLevel);
    const int farm = MainTask::buildId[0];
    const int need = MainTask::need[0];
    struct Case {
        int type, buildId, num;
        bool claimable;
    };
    const Case cases[] = {
        {MainTask::kPriceLevel, farm + 1, need, false},  // another farm
        {MainTask::kBuild, farm, need, false},           // another kind of task
        {MainTask::kPriceLevel, farm, need - 1, false}, {MainTask::kPriceLevel, farm, need, true},
        {MainTask::kPriceLevel, farm, 1, true},  // a met goal stays met
    };
    // The cases share one chain and their order matters: the last reports just 1 and stays
    // claimable only because the one before it met the goal.
    for (const Case& c : cases) {
        chain.Get(c.type, c.buildId, c.num);
        EXPECT_EQ(chain.CanGetCur(), c.claimable) << c.type << " " << c.buildId << " " << c.num;
    }
    // The last report was 1, yet the text still shows the full amount.
    EXPECT_EQ(chain.GetProgressDes(), std::to_string(need) + "/" + std::to_string(need));
    EXPECT_EQ(chain.GetBuyDes(), "218");
    chain.CompleteCur();
    EXPECT_EQ(chain.currentTask, 1);
    EXPECT_FALSE(chain.CanGetCur());
    Do("expect pref Game_MainTaskCurNew1 == 1");
}

TEST_F(TasksTest, AfterTheLastTaskNothingReadsPastTheChain) {
    Do("ready\nwait 1");
    TaskMgr& chain = Chain();
    // One past the last row, where the chain stands once all tasks are claimed. Each call below
    // would read outside the table if it used this index unchecked.
    chain.currentTask = MainTask::kRows;
    chain.currentState = TaskMgr::kInProgress;
    Do("grant coins 1000");
    chain.Get(MainTask::kWorld, 99, 5);
    IGame::GetUIMain()->UpdateTaskTipProgress();
    IGame::GetUIMain()->BtnTaskTip();
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(chain.CanGetCur());
    EXPECT_EQ(chain.GetDesCur(), "");
    EXPECT_FALSE(Reward()->IsPending());
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(TasksTest, AClaimPaysOnceHoweverOftenItIsPressed) {
    Do("ready\nwait 1");
    TaskMgr& chain = Chain();
    chain.Get(MainTask::kPriceLevel, MainTask::buildId[0], MainTask::need[0]);
    const double reward = MainTask::rewardNum[0];
    const double before = Coins();
    IGame::GetUIMain()->BtnTaskTip();
    ASSERT_TRUE(Reward()->IsPending());
    // The first call claims. The second, and the claim with an ad after it, must find nothing left
    // to pay.
    Reward()->get();
    Reward()->get();
    Reward()->dubleGet();
    EXPECT_GE(Coins() - before, reward) << "paid with the claim, before the coins have flown";
    RunSeconds(3);
    EXPECT_EQ(chain.currentTask, 1);
    // Half the reward is enough room for income and too little for a second payment: with a reward
    // of 100 the range ends at 150, and paying twice would give 200.
    EXPECT_NEAR(Coins() - before, reward, reward * 0.5) << "paid once, with a little income beside it";
}

TEST_F(TasksTest, TheAdQuadruplesTheRewardAndASkippedAdPaysNothing) {
    Do("ready\nwait 1");
    TaskMgr& chain = Chain();
    // A gem task: the gems earn nothing by themselves.
    int gemTask = 0;
    while (MainTask::rewardType[gemTask] != 2) ++gemTask;
    chain.currentTask = gemTask;
    chain.currentState = TaskMgr::kClaimable;
    const double reward = MainTask::rewardNum[gemTask];

    Do("ads skip");
    IGame::GetUIMain()->BtnTaskTip();
    Reward()->dubleGet();
    RunSeconds(3);
    // A skipped ad does not fall back to the plain reward either, and the task stays claimable for
    // the second half of the test.
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(chain.CanGetCur()) << "still there to claim";

    Do("ads watch");
    RunSeconds(1);
    IGame::GetUIMain()->BtnTaskTip();
    Reward()->dubleGet();
    Reward()->dubleGet();
    RunSeconds(3);
    // The balance was 0 before this claim, so the exact figure also shows that the repeated call
    // paid nothing.
    EXPECT_EQ(Gems(), reward * TaskRewardLogic::kAdMultiplier);
    EXPECT_EQ(chain.currentTask, gemTask + 1);
}

TEST_F(TasksTest, TheTipShowsFromItsThresholdAndItsButtonJumpsToTheFarm) {
    Do("ready\nwait 1");
    EXPECT_FALSE(TipShown()) << "level 1 of 50 is below a tenth";
    // Holding the button raises the price level past a tenth of the goal, which is 5 of 50.
    Do("tap xiaoMaiTian/ClickBox\nhold btnPrice 1\ntap btnBack\nwait 1");
    ASSERT_TRUE(TipShown());
    Do("tap BtnTaskTip\nwait 1\nexpect visible uiFarmUp");
}

TEST_F(TasksTest, TheTipSlidesAllTheWayOutWhileTheCoinsKeepChanging) {
    Do("ready\nwait 1");
    // A building task: its progress is the balance against the farm's price.
    int build = 0;
    while (MainTask::type[build] != MainTask::kBuild || MainTask::condition[build] == 0) ++build;
    Chain().currentTask = build;
    Chain().currentState = TaskMgr::kInProgress;
    // Grants the whole price on top of what is there, so the progress is full whatever the balance
    // was.
    Do("grant coins " + std::to_string(static_cast<long long>(Data::GetFarmPrice(MainTask::buildId[build]))));
    RunSeconds(1);
    ASSERT_TRUE(TipShown());
    // Takes the balance down to about nothing, which sends the tip away.
    Do("grant coins " + std::to_string(-static_cast<long long>(Coins())));
    RunSeconds(0.2);
    // Another change of the balance in the middle of the slide updates the progress again, and
    // that must neither stop the slide nor start it over. The tip is still there at 0.3 s and gone
    // at 0.8 s.
    Do("grant coins 1");
    RunSeconds(0.1);
    EXPECT_TRUE(TipShown()) << "still on its way out";
    RunSeconds(0.5);
    EXPECT_FALSE(TipShown());
}

TEST_F(TasksTest, ProgressTowardsTheMainTaskIsKeptByAQuit) {
    Do("ready\nwait 1");
    // One short of the goal, so there is progress to keep but nothing to claim.
    const int part = MainTask::need[0] - 1;
    Chain().Get(MainTask::kPriceLevel, MainTask::buildId[0], part);
    EXPECT_EQ(Preferences::GetInt(TaskMgr::kHaveKey, 0), 0) << "stored only when the game is left";
    EXPECT_TRUE(RunApart("expect pref Game_MainTaskCurHaveNew1 == " + std::to_string(part)));
}

TEST_F(TasksTest, TheHintsComeOneASecondInTheirOrderAndNeverOverAWindow) {
    Do("ready\nwait 1\ngrant coins 1000000000000000");
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // Brings the first farm to the level at which the hint for the time rewards is due. The coins
    // granted above make the next farm and the next world affordable.
    Data::GetFarmInfo(0)->priceLv = ValueClass::onlinetask[0];
    main->guideDoor = 0;  // a game started past the tutorials has had the gate's
    const auto given = [&] {
        // The sum of the four flags, so 0 means that no hint has been given yet.
        return ISave::GetInt("Game_GuideOnlineTask", 0) + main->guideUpgrade + main->guideReborn + main->guideDoor;
    };
    Do("tap taskBtn");
    RunSeconds(3);
    EXPECT_EQ(given(), 0) << "not while the task page is open";
    Do("tap TaskUIPanel/window/fitter/frame/backBtn");
    // Goes frame by frame up to the first hint, so that the looks below fall about midway between
    // two hints.
    for (int frame = 0; frame < 90 && given() == 0; ++frame) RunFrames();
    // The time rewards' hint comes first, then the next farm, the next world and the gate, a second apart.
    const int expected[][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
    // Each round takes 1.05 s, so the looks come at 0.5, 1.55, 2.6 and 3.65 s after the first
    // hint, and each finds exactly one hint more.
    for (const auto& flags : expected) {
        RunSeconds(0.5);
        EXPECT_EQ(ISave::GetInt("Game_GuideOnlineTask", 0), flags[0]);
        EXPECT_EQ(main->guideUpgrade, flags[1]);
        EXPECT_EQ(main->guideReborn, flags[2]);
        EXPECT_EQ(main->guideDoor, flags[3]);
        RunSeconds(0.55);
    }
    Do("expect pref Game_GuideUpgrade == 1\nexpect pref Game_GuideReborn == 1\nexpect pref Game_GuideDoor == 1");
}

/// The stored list of a game whose first tasks are in the states given, the others under way: a record for each row
/// of the task table.
std::string StoredList(std::initializer_list<std::pair<int, double>> states) {
    constexpr int kRows = 50;
    std::string json = "{";
    for (int id = 0; id < kRows; ++id) {
        int state = 0;
        double value = 0;
        int k = 0;
        for (const auto& [s, v] : states) {
            // Picks the pair whose position equals the id; rows beyond the given pairs keep state
            // 0 and value 0. For {{0, 7}, {0, 2}}, id 1 becomes
            // "1":{"state":0,"curValue":2.000000}.
            if (k++ == id) state = s, value = v;
        }
        if (id) json += ",";
        json += "\"" + std::to_string(id) + "\":{\"state\":" + std::to_string(state) +
                ",\"curValue\":" + std::to_string(value) + "}";
    }
    return json + "}";
}

TEST_F(TasksTest, ClaimedTasksLeaveTheListAndOnlyCountsComeBackAtTheStart) {
    // Task 0 counts sales, and 1 is a level; 2 is claimed.
    Do("put save taskSaveDatasKey " + StoredList({{0, 7}, {0, 2}, {2, 0}, {0, 0}}));
    Do("ready");
    TaskUIMgr& list = TaskUIMgr::Instance();
    // Row 2 is left out as claimed and row 3 moves up. Three ids come back although the rows after
    // them are under way as well.
    EXPECT_EQ(list.GetShowTaskIdLst(), (List<int>{0, 1, 3}));
    const TaskConfig& sales = *list.GetTaskConfigById(0);
    const TaskConfig& level = *list.GetTaskConfigById(1);
    ASSERT_EQ(sales.taskType, TaskType::Work);
    ASSERT_NE(level.taskType, TaskType::Work);
    AttributeMgr& attributes = AttributeMgr::Instance();
    // At least 7, since sales may already have been made in this run.
    EXPECT_GE(attributes.GetAttributeValue(TaskUIMgr::AttrId(sales)), 7) << "the count goes on";
    // The stored 2 must not come back here: a level is taken from the world as it stands, where a
    // restored one could pass for progress that was never made.
    EXPECT_LT(attributes.GetAttributeValue(TaskUIMgr::AttrId(level)), 2) << "a level is the world's own";
    const double count = attributes.GetAttributeValue(TaskUIMgr::AttrId(sales));
    Do("tap taskBtn\nwait 1\ntap backBtn\nwait 1\ntap taskBtn\nwait 1");
    EXPECT_EQ(attributes.GetAttributeValue(TaskUIMgr::AttrId(sales)), count) << "showing the list changes nothing";
}

TEST_F(TasksTest, ADoneTaskIsClaimedOnceAndKeptAcrossARestart) {
    Do("put save taskSaveDatasKey " + StoredList({{1, 15}}));
    Do("ready\nwait 1");
    TaskUIMgr& list = TaskUIMgr::Instance();
    EXPECT_EQ(list.completeTaskCount.Value(), 1);
    const double before = Coins();
    Do("tap taskBtn\nwait 1\ntap getBtn\nwait 0.05");
    // The tap has to fail this soon after the claim, long before the coins have landed.
    EXPECT_NE(ErrorOf("tap getBtn"), "");
    const double award = list.GetTaskConfigById(0)->awardNum1;
    // Paid with the claim, before its coins have flown: a crash in flight keeps them.
    EXPECT_GE(Coins() - before, award);
    RunSeconds(3);
    EXPECT_NEAR(Coins() - before, award, award * 0.5);
    EXPECT_EQ(list.GetTaskStateById(0), TaskState::Awarded);
    EXPECT_EQ(list.completeTaskCount.Value(), 0);
    EXPECT_TRUE(
        RunApart("ready\nexpect save taskSaveDatasKey != null\ntap taskBtn\nwait 1\nexpect not text Brisk Trade"));
}

TEST_F(TasksTest, ADoneTaskKeepsItsRecordAndIsAnnouncedAgainWhenItsTargetIsMetAgain) {
    // Done in an earlier run, with the sales that this run counts again from none.
    Do("put save taskSaveDatasKey " + StoredList({{1, 15}}));
    Do("ready\nwait 3");
    TaskUIMgr& list = TaskUIMgr::Instance();
    const TaskConfig& sales = *list.GetTaskConfigById(0);
    const auto tipShown = [] {
        // The page may not exist before the first announcement, so a missing one counts as not
        // shown.
        const Ref<TaskTipUIPanel> tip = VoUIPage::GetPage<TaskTipUIPanel>();
        return tip && tip->isActive();
    };
    EXPECT_FALSE(tipShown());
    // The page shows the record's 15, although this run has counted no such sales.
    Do("tap taskBtn\nwait 1\nexpect text 15/15\ntap TaskUIPanel/window/fitter/frame/backBtn\nwait 1");
    EXPECT_EQ(list.GetTaskSaveDataById(0)->curValue, 15);
    // Adds the whole target, so it is met even from a count of 0. The task is announced again, but
    // the number of done tasks stays 1.
    AttributeMgr::Instance().ChangeAttributeValue(TaskUIMgr::AttrId(sales), sales.targetValue);
    EXPECT_TRUE(tipShown());
    EXPECT_EQ(list.completeTaskCount.Value(), 1);
    EXPECT_EQ(list.GetTaskStateById(0), TaskState::Complete);
}

TEST_F(TasksTest, TheNoteOfATaskDoneKeepsOffAWindowAndComesOnceItHasGone) {
    Do("ready\nwait 1\ntap taskBtn\nwait 1");
    TaskUIMgr& list = TaskUIMgr::Instance();
    const TaskConfig& sales = *list.GetTaskConfigById(0);
    AttributeMgr::Instance().ChangeAttributeValue(TaskUIMgr::AttrId(sales), sales.targetValue);
    const Ref<TaskTipUIPanel> tip = VoUIPage::GetPage<TaskTipUIPanel>();
    // The page is already active while its note is still transparent, so from here on the test
    // goes by the note's alpha.
    ASSERT_TRUE(tip && tip->isActive());
    const Ref<AlphaGroup> note = tip->gameObject->Descendant<AlphaGroup>("tipContent");
    ASSERT_TRUE(note);
    RunSeconds(1);
    EXPECT_EQ(note->alpha, 0) << "not over the task page";
    Do("tap TaskUIPanel/window/fitter/frame/backBtn\nwait 1.2");
    EXPECT_GT(note->alpha, 0.9f);
    Do("tap taskBtn\nwait 0.3");
    EXPECT_EQ(note->alpha, 0) << "a window that opens while it shows puts it away";
}

TEST_F(TasksTest, WithEveryTaskClaimedThePageSaysSoAndNothingIsAmiss) {
    std::string all = "{";
    // A comma goes before each record but the first, and the closing brace is added with the
    // command below.
    for (int id = 0; id < 50; ++id) all += (id ? ",\"" : "\"") + std::to_string(id) + "\":{\"state\":2,\"curValue\":0}";
    Do("put save taskSaveDatasKey " + all + "}");
    Do("ready\nwait 1\ntap taskBtn\nwait 1");
    EXPECT_TRUE(TaskUIMgr::Instance().GetShowTaskIdLst().empty());
    Do("expect visible noTaskTip\nexpect not visible getBtn\nexpect errors == 0");
}

TEST_F(TasksTest, TheWarningsTakeTurnsAndAPressedOnePointsUntilTheCameraMoves) {
    Do("ready\nwait 1");
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // A short interval and a cleared count give the warnings a turn at 10, 20 and 30 s.
    main->hintInterval = 10;
    main->warningTimeCount = 0;
    Do("grant coins 100000000000");
    const Ref<Node> upgrade = main->btnWarningUpgrade;
    // The car park and the gate come first, and the newest farm's ten levels third.
    RunSeconds(29);
    // The third turn comes at 30 s, so the button is looked for at 29 s and again at 31 s.
    EXPECT_FALSE(upgrade->IsActive());
    RunSeconds(2);
    ASSERT_TRUE(upgrade->IsActive());
    EXPECT_EQ(main->warningState, 1);
    // 41.5 s in all, past the ten seconds that the warning has from its turn at 30 s.
    RunSeconds(10.5);
    EXPECT_FALSE(upgrade->IsActive()) << "left alone, it goes after ten seconds";
    EXPECT_EQ(main->warningState, 0);

    main->warningState = 0;
    // Counted from 0, so 2 makes the third check the next one, and 9.9 of 10 s brings it on almost
    // at once.
    main->under = 2;
    main->warningTimeCount = 9.9f;
    RunSeconds(0.5);
    ASSERT_TRUE(upgrade->IsActive());
    Do("tap btnWarningUpgrade\nwait 1");
    // The state is 0 with no warning, 1 while one waits to be pressed and 2 once it has been.
    EXPECT_EQ(main->warningState, 2);
    // Twice as long as an unpressed warning lasts, to show that the press has ended that limit.
    RunSeconds(20);
    EXPECT_EQ(main->warningState, 2) << "the pointer stays";
    Do("drag 270,500 100,300\nwait 0.5");
    EXPECT_EQ(main->warningState, 0);
    EXPECT_FALSE(UIMainMenuPanel::isUpgradeFarm);
}

TEST_F(TasksTest, TheGateCheckSkipsCustomersWhoHaveGone) {
    Do("ready\nwait 1");
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    constexpr int kGone = 987650;
    // These ids belong to no customer in the scene, so the queue is eight long with nobody behind
    // it. The check has to go by customers it can find and not by the queue's length.
    for (int k = 0; k < 8; ++k) GateMgr::Instance().AddToChannelQueueDic(0, kGone + k);
    main->CheckDoor();
    EXPECT_FALSE(main->btnWarningDoor->IsActive()) << "nobody is waiting";
    EXPECT_EQ(TakeFaults(), 0);
}

}  // namespace
}  // namespace fm
