/*
 * Checks the farm management page in a running game: the campaign that brings more visitors, the
 * finance figures, and buying the next farm. The page is opened and driven through events and
 * taps, then read back from the manager's data and from the nodes on screen, found by name.
 * Campaign tests write or read the save record and count the notices sent to the main menu. What
 * must be in place when the game starts, such as a stored campaign or a listener, has to be set
 * before "ready".
 */
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "engine/text/Text.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/farm/management/BuildItem.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/farm/management/FarmManagementPanel.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotInfo.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

// Ids start at 0 and the first farm is owned from the start, so 1 is the farm that can be bought
// next.
constexpr int kNextFarm = 1;
/// The third campaign of the table: 35 % more arrivals for 10 minutes.
constexpr int kCampaign = 2;

class FarmManagementTest : public GameTest {
protected:
    FarmManagementMgr& Mgr() { return FarmManagementMgr::Instance(); }
    FarmManagementData& Page() { return Mgr().GetData(); }

    void Open(FarmManagementPanelTab tab) {
        // The event opens the page on that tab; the half second lets it finish opening before
        // nodes are read or tapped.
        FarmManagementEvent::showFarmManagementPanel.Raise(tab);
        RunSeconds(0.5);
    }

    /// A node by its name, or by "ancestor/name".
    static Ref<Node> At(std::string_view path) {
        // Names such as desTxt repeat in each row, so the part before the slash picks the row and
        // the rest is looked for below it. A missing ancestor gives null.
        const auto slash = path.find('/');
        if (slash == std::string_view::npos) return Node::Find(path);
        const Ref<Node> ancestor = Node::Find(path.substr(0, slash));
        return ancestor ? ancestor->Descendant(path.substr(slash + 1)) : nullptr;
    }

    static bool Shown(std::string_view path) {
        const Ref<Node> node = At(path);
        // A parent that is hidden counts too. A node that does not exist also reads as not shown,
        // so a false answer alone does not tell the two apart.
        return node && node->IsActiveInHierarchy();
    }

    static std::string TextOf(std::string_view path) {
        const Ref<Node> node = At(path);
        const Ref<Text> text = node ? node->Get<Text>() : nullptr;
        // A missing node or text gives an empty string, so a comparison with real words fails
        // instead of crashing the test.
        return text ? text->Content() : "";
    }

    void StoreCampaign(int activityId, double startedSecondsAgo) {
        // The start is stored as a moment in ticks, so a campaign that has run for a while is made
        // by moving that moment into the past.
        SaveFile::Save(SaveKey::adActivitySaveDataKey,
                       AdActivitySaveData{activityId, Time::Now().AddSeconds(-startedSecondsAgo).ticks});
    }

    std::optional<AdActivitySaveData> StoredCampaign() {
        return SaveFile::Load<AdActivitySaveData>(SaveKey::adActivitySaveDataKey);
    }

    /// Counts the "no campaign runs" notices that reach the main menu.
    int endings = 0;
    void CountEndings() {
        // Must be called before "ready", because a start without a campaign sends its notice while
        // the game comes up. Notices that a campaign has begun add nothing.
        FarmManagementEvent::onAdActivityStart.Add(probe.get(), [this](bool started) { endings += started ? 0 : 1; });
    }
    // The events want an object to register a listener for; this one lives as long as the fixture
    // whose members the listeners use.
    std::unique_ptr<Object> probe = std::make_unique<Object>();
};

TEST_F(FarmManagementTest, AFirstStartStoresAnEmptyCampaignAndTellsTheMainMenuThatNoneRuns) {
    EXPECT_FALSE(StoredCampaign());
    CountEndings();
    Do("ready\nwait 1");
    const std::optional<AdActivitySaveData> stored = StoredCampaign();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->activityId, AdActivitySaveData::kNone);
    // The start time is the present even though no campaign runs; two seconds allow for the time
    // spent starting and waiting.
    EXPECT_LE(std::abs(Time::Now().SecondsSince(DateTime{stored->startTime})), 2);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(Shown("adActivityRedImg")) << "the office button's campaign bell";
    EXPECT_EQ(Mgr().GetAddPassengerRate(), 0);
}

TEST_F(FarmManagementTest, AStoredCampaignBoostsUntilItsTimeIsOverThenEndsOnceAndIsStoredAsNone) {
    StoreCampaign(kCampaign, 5 * 60);
    CountEndings();
    Do("ready\nwait 1");
    EXPECT_FLOAT_EQ(Mgr().GetAddPassengerRate(), 35);
    // Five of the ten minutes were used before the start and about one second since, so the rest
    // lies just below 300 s.
    EXPECT_GT(Mgr().GetAdActivityRemainTime(), 4 * 60);
    EXPECT_LT(Mgr().GetAdActivityRemainTime(), 5 * 60);
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(StoredCampaign()->activityId, kCampaign);

    // Two seconds beyond the five minutes left, so the ticker is sure to have seen the end.
    RunSeconds(5 * 60 + 2);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Mgr().GetAddPassengerRate(), 0);
    EXPECT_EQ(StoredCampaign()->activityId, AdActivitySaveData::kNone);
    // More time must bring no second notice, or the main menu would be told again and again.
    RunSeconds(5);
    EXPECT_EQ(endings, 1) << "its ticker has stopped";
}

struct StoredCase {
    int activityId;
    double secondsAgo;
};

// GoogleTest finds this function by its name and namespace and uses it to show the parameter when
// a case fails.
void PrintTo(const StoredCase& stored, std::ostream* out) {
    *out << "campaign " << stored.activityId << ", " << stored.secondsAgo << " s ago";
}

// The base already is a GoogleTest fixture, so only the parameter interface is added; deriving
// from TestWithParam would bring in a second Test base.
class FarmManagementStoredTest : public FarmManagementTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(FarmManagementStoredTest, ACampaignThatIsOverOrOutsideTheTableCountsAsNoneAndKeepsItsRecord) {
    const auto [activityId, secondsAgo] = GetParam();
    StoreCampaign(activityId, secondsAgo);
    CountEndings();
    Do("ready\nwait 1");
    // A bad index must not reach the campaign table, and the notice must still go out once, just
    // as when nothing was stored.
    EXPECT_EQ(Mgr().GetAddPassengerRate(), 0);
    EXPECT_LE(Mgr().GetAdActivityRemainTime(), 0);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(StoredCampaign()->activityId, activityId) << "only the ticker writes it back";
}

// An hour has passed since this start, and the id itself is in the table; the next two have ids on
// either side of it and start now, so their time cannot be what rules them out.
INSTANTIATE_TEST_SUITE_P(OverLongAgo, FarmManagementStoredTest, testing::Values(StoredCase{1, 3600}));
INSTANTIATE_TEST_SUITE_P(PastTheTable, FarmManagementStoredTest, testing::Values(StoredCase{9, 0}));
INSTANTIATE_TEST_SUITE_P(Negative, FarmManagementStoredTest, testing::Values(StoredCase{-7, 0}));

TEST_F(FarmManagementTest, TheFinanceTabShowsTheWorldsOwnFigures) {
    Do("ready\nwait 3");
    Open(FarmManagementPanelTab::Finance);
    ASSERT_TRUE(Shown("statusContent"));
    const FarmManagementData& page = Page();
    ASSERT_EQ(page.statusDatas.Count(), 5);
    const Ref<ParkingLotInfo> lot = ParkingLotMgr::Instance().GetParkingLotInfo();
    // The rate is the number of seconds between arrivals, so the figure is its inverse: a rate of
    // 2 would show 30 a minute.
    EXPECT_DOUBLE_EQ(page.statusDatas[0].value, 60 / lot->rate);
    // Held as a double, so the share below is not cut down by whole-number division: 5 of 20
    // spaces taken must give 25, not 0.
    const double taken = lot->spaceNum - ParkingLotMgr::Instance().GetRemainSpaceCount();
    EXPECT_DOUBLE_EQ(page.statusDatas[4].value, taken / lot->spaceNum * 100);
    EXPECT_EQ(page.farmInfoDatas.Count(), Data::openList.Count());
    EXPECT_DOUBLE_EQ(page.farmInfoDatas[0].saleSpeed, Data::GetSaleMinFarm(0));
    EXPECT_DOUBLE_EQ(page.totalSaleSpeed, Data::saleMin);
    // Supply weighs what the open farms make against what they sell, and no farm of another world.
    double made = 0;
    for (const FinanceFarmInfoItemData& row : page.farmInfoDatas) made += row.productSpeed;
    EXPECT_DOUBLE_EQ(page.totalProductSpeed, made);
    // Above 100 the farms make more than they sell. Summing the rows shows that the total has no
    // part that the page does not list.
    EXPECT_DOUBLE_EQ(page.statusDatas[3].value, made / Data::saleMin * 100);

    EXPECT_EQ(TextOf("statusItem0/titleTxt"), "Arrivals");
    EXPECT_EQ(TextOf("statusItem0/desTxt"), UnitUtils::ConvertToUnit(60 / lot->rate) + "/min");
    EXPECT_EQ(TextOf("farmInfoItem0/nameTxt"), "Wheat Field");
    EXPECT_EQ(TextOf("farmInfoItem0/levelTxt"), "Level 1");

    Do("tap statusItem4\nwait 0.5");
    EXPECT_FALSE(Shown("FarmManagementPanel")) << "the car park's figure takes the view there";
    // Closing resets the tab, so the page opens afresh next time.
    EXPECT_EQ(Page().curTab, FarmManagementPanelTab::None);
}

TEST_F(FarmManagementTest, AFigureWhoseDivisorIsZeroShowsZero) {
    Do("ready\nwait 1");
    ParkingLotMgr::Instance().GetParkingLotInfo()->rate = 0;
    ParkingLotMgr::Instance().GetParkingLotInfo()->spaceNum = 0;
    // The manager hands the channels out as const, so the cast is needed to set their rate to zero
    // from here.
    for (const ChannelInfo& channel : GateMgr::Instance().GetChannelInfos()) const_cast<ChannelInfo&>(channel).rate = 0;
    for (const Ref<FarmInfo>& farm : FarmGridMgr::Instance().GetFarmInfos()) {
        farm->productTime = 0;
        farm->tradeTime = 0;
    }
    Open(FarmManagementPanelTab::Finance);
    // Dividing by zero would give infinity or not-a-number in floating point, and neither equals
    // 0, so this loop catches a figure that was not guarded.
    for (const FinanceStatusItemData& row : Page().statusDatas) {
        EXPECT_EQ(row.value, 0) << static_cast<int>(row.statusType);
    }
    EXPECT_EQ(Page().farmInfoDatas[0].tradeSpeed, 0);
    EXPECT_EQ(Page().farmInfoDatas[0].productSpeed, 0);
    EXPECT_EQ(TextOf("statusItem4/desTxt"), "0 %");
    EXPECT_EQ(TextOf("statusItem3/desTxt"), "0 %") << "supply with no income";
}

TEST_F(FarmManagementTest, TheBestFarmIsTheFirstOfTheHighestIncomeAndTheWeakestTheLastOfTheLowest) {
    Do("ready");
    struct Case {
        List<double> incomes;
        int best;
        int weakest;
    };
    // With equal incomes the best is the first and the weakest the last, so {30, 30} marks both
    // rows and neither twice. Where nothing earns there is no best, but the last row is still the
    // weakest. A single farm has nothing to be compared with and gets no mark; -1 stands for none.
    for (const auto& [incomes, best, weakest] :
         {Case{{30, 30}, 0, 1}, Case{{0, 0, 0}, -1, 2}, Case{{10, 50, 20}, 1, 0}, Case{{7}, -1, -1}}) {
        List<FinanceFarmInfoItemData>& rows = Page().farmInfoDatas;
        // The rows are replaced straight in the page's data, so the marking is tested alone,
        // without opening the page or needing farms with such incomes.
        rows = {};
        for (const double income : incomes) rows.push_back({.saleSpeed = income});
        Mgr().SetFarmIsGoodOrBad();
        for (int i = 0; i < rows.Count(); ++i) {
            EXPECT_EQ(!rows[i].isNormal && rows[i].isGood, i == best) << incomes.Count() << " farms, row " << i;
            EXPECT_EQ(!rows[i].isNormal && !rows[i].isGood, i == weakest) << incomes.Count() << " farms, row " << i;
        }
    }
}

TEST_F(FarmManagementTest, TheBuildTabBuysTheNextFarmOnceItsPriceIsThere) {
    Do("ready\nwait 1");
    Open(FarmManagementPanelTab::Build);
    ASSERT_TRUE(Page().buildDatas);
    EXPECT_EQ(Page().buildDatas->Count(), FarmGridMgr::Instance().GetFarmInfos().Count());
    EXPECT_EQ(Mgr().GetBoughtPriceLvRange(), (std::pair{1, 1}));

    // The same button is held across the grant below, so the check there shows that the open tab
    // reacts to the balance without being opened again.
    const Ref<MyButton> buy = At("buildItem1/buyBtn")->Get<MyButton>();
    ASSERT_TRUE(Shown("buildItem1/buyBtn"));
    EXPECT_FALSE(buy->IsInteractable()) << "600 coins do not buy the second farm";
    EXPECT_TRUE(Shown("buildItem0/hasBuyImg"));
    EXPECT_FALSE(Shown("buildItem2/buyBtn")) << "only the next farm can be built";
    EXPECT_TRUE(Shown("buildItem3/conditionBg"));
    EXPECT_EQ(TextOf("buildItem3/conditionTxt"), "Opens in Coral Cove");

    Do("events");
    Do("grant coins " + std::to_string(Data::GetFarmPrice(kNextFarm)));
    EXPECT_TRUE(buy->IsInteractable()) << "as soon as the balance reaches the price";
    Do("tap buildItem1/buyBtn\nwait 0.5");
    // Buying starts a building site and closes the page; the farm is not finished yet at this
    // point.
    EXPECT_TRUE(SceneObjMgr::Instance().isBuilding(kNextFarm));
    EXPECT_FALSE(Shown("FarmManagementPanel"));
    EXPECT_NE(Do("events").ToString().find("farm_build_new"), std::string::npos);
}

TEST_F(FarmManagementTest, AFarmFinishedWhileTheTabIsOpenShowsAsBuiltAndTheNextCanBeBuilt) {
    Do("ready\nwait 1");
    Do("grant coins " + std::to_string(Data::GetFarmPrice(kNextFarm)));
    SceneObjMgr& sites = SceneObjMgr::Instance();
    // The page closes with the purchase, so it has to be opened again for the row to show its
    // site.
    Open(FarmManagementPanelTab::Build);
    Do("tap buildItem1/buyBtn\nwait 0.5");
    ASSERT_TRUE(sites.isBuilding(kNextFarm));
    Open(FarmManagementPanelTab::Build);
    ASSERT_TRUE(Shown("buildItem1/isBuildingObj"));

    // The last site: with none left the row must not wait for another one to notice.
    sites.Complete(kNextFarm);
    // No tap or new opening comes in between: the open tab has to notice the finished farm by
    // itself.
    RunSeconds(0.2);
    EXPECT_FALSE(Shown("buildItem1/isBuildingObj"));
    EXPECT_TRUE(Shown("buildItem1/hasBuyImg"));
    EXPECT_TRUE(Shown("buildItem2/buyBtn")) << "the farm after it is next in line";
}

TEST_F(FarmManagementTest, AFailedPaymentBuildsNothingAndReportsNothing) {
    Do("ready\nwait 1");
    Open(FarmManagementPanelTab::Build);
    Do("events");
    const double coins = State("coins");
    // The handler is called directly because the button is disabled with so few coins, and a tap
    // would not reach it. The handler must refuse by itself.
    At("buildItem1")->Get<BuildItem>()->OnBuyBtnClick();
    RunSeconds(0.5);
    EXPECT_FALSE(SceneObjMgr::Instance().isBuilding(kNextFarm));
    EXPECT_EQ(State("coins"), coins);
    EXPECT_EQ(Do("events").ToString().find("farm_build_new"), std::string::npos);
}

TEST_F(FarmManagementTest, TabsSwitchOnlyWhenAnotherIsChosenAndTheCampaignTabShowsTheChosenCampaign) {
    Do("ready\nwait 1");
    Open(FarmManagementPanelTab::Ad);
    ASSERT_TRUE(Shown("adActiveIconContent"));
    EXPECT_FALSE(Shown("activeBuyBtn")) << "nothing can be bought here";
    // The buttons count from 1 and the campaigns from 0, so button 3 is the campaign with index 2,
    // the one worth 35 %.
    Do("tap adActiveBtn3");
    EXPECT_TRUE(Shown("adActiveBtn3/selectMark"));
    EXPECT_FALSE(Shown("adActiveBtn1/selectMark"));
    EXPECT_EQ(TextOf("customerAdd"), "Visitors +35%");

    // A value that no sum of sales can give serves as a mark: if either event below rebuilt the
    // figures, it would be overwritten.
    Page().totalSaleSpeed = -1;
    FarmManagementEvent::onBtnTabClick.Raise(FarmManagementPanelTab::Ad);
    // The queue length belongs to the finance tab, which is not the one open.
    FarmManagementEvent::refreshFinanceUI.Raise(FinanceStatusType::QueueLength);
    EXPECT_EQ(Page().totalSaleSpeed, -1) << "neither the same tab nor a figure off its tab rebuilds anything";
    Do("tap financeBtn");
    EXPECT_TRUE(Shown("statusContent"));
    EXPECT_FALSE(Shown("adActiveIconContent"));
    EXPECT_EQ(Page().curTab, FarmManagementPanelTab::Finance);
    Do("tap backBtn\nwait 0.5");
    EXPECT_EQ(Page().curTab, FarmManagementPanelTab::None);
    EXPECT_FALSE(UIGuide::isGuide) << "closing the page starts no tutorial step that would hold the screen";
}

TEST_F(FarmManagementTest, APageLeftOpenWhenTheWorldChangesOpensAgainInTheNextWorld) {
    Do("ready\nwait 1");
    Open(FarmManagementPanelTab::Build);
    ASSERT_TRUE(Shown("itemContent"));
    Do("world 2\nready\nwait 1");
    // The choice of tab must not outlive the world it was made in, so it has to be cleared without
    // the player closing the page.
    EXPECT_EQ(Page().curTab, FarmManagementPanelTab::None);
    Open(FarmManagementPanelTab::Build);
    EXPECT_TRUE(Shown("itemContent"));
}

TEST_F(FarmManagementTest, WhileTheOfficesCampaignRunsTheCampaignTabSaysWhichAndCountsDown) {
    // No campaign is running at first, so the tab points to the office and leaves the line about
    // the running one hidden.
    Do("ready\nwait 1");
    Open(FarmManagementPanelTab::Ad);
    EXPECT_TRUE(Shown("officeNote")) << "with none running, where campaigns start";
    EXPECT_FALSE(Shown("curType"));
    Do("tap backBtn\nwait 0.5");

    constexpr int kNewspaper = 1;
    // The office keeps its campaign apart from the stored record used in the earlier tests: the id
    // goes here and the time into the main menu, and both are set before the tab opens.
    UIBuildingInfo::hasBuyId = kNewspaper;
    UIMainMenuPanel::AddAdTime(kNewspaper, 300);
    Open(FarmManagementPanelTab::Ad);
    // Index 1 belongs to button 2, as the buttons count from 1.
    EXPECT_TRUE(Shown("adActiveBtn2/selectMark")) << "the tab opens on the campaign that runs";
    EXPECT_FALSE(Shown("officeNote"));
    EXPECT_EQ(TextOf("curType"), "Running: visitors +25%");
    const std::string before = TextOf("remainTimeTxt");
    RunSeconds(2);
    // Comparing with the earlier text is enough, since two seconds must change a countdown
    // whatever its format.
    EXPECT_NE(TextOf("remainTimeTxt"), before) << "the time left counts down while the tab is open";
}

TEST_F(FarmManagementTest, BuyingAFarmThatHasNoRecordDoesNothing) {
    Do("ready\nwait 1");
    int built = 0;
    FarmManagementEvent::onBuyFarmSuccess.Add(probe.get(), [&built](int) { ++built; });
    // No farm has the id 99, so the buyer must stop before it reports success.
    FarmManagementEvent::onBuyFarm.Raise(99, Vec3{0});
    EXPECT_EQ(built, 0);
    // The same event with a real id must report once, which shows that the listener works and the
    // silence before meant something. No coins are granted here: the event itself does not ask for
    // the price.
    FarmManagementEvent::onBuyFarm.Raise(kNextFarm, Vec3{0});
    EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace fm
