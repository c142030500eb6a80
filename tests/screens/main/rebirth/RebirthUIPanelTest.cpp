/*
 * Opens the world map and its information popup in a running game and compares what they show with
 * the configuration tables. The map tests cover the state of every entry, the buy button as the
 * coins change, scrolling, and what a press does. The popup fixture extends the map fixture,
 * because the popup belongs to the map page and is reached through it. Expected texts, rows and
 * their order are worked out from the tables, while layout distances are written as numbers. Open
 * or OpenInfo must run first, since they set page and info.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/List.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayout.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/ui/widgets/TextInfo.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/farm/upgrade/ItemCropIcon.h"
#include "screens/main/rebirth/ItemCity.h"
#include "screens/main/rebirth/RebirthUIData.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "screens/main/rebirth/RebirthUIPanel.h"
#include "screens/main/rebirth/UIRebirthInfo.h"
#include "state/Data.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/WorldConfigs.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// The map, opened as the Worlds button opens it, in the first world with its 600 coins.
class RebirthUIPanelTest : public GameTest {
protected:
    // Raises the event that shows the map and runs a second before it looks up the page. It
    // returns void because ASSERT_TRUE compiles only in such functions.
    void Open() {
        Do("ready");
        RebirthUIEvent::showRebirthUI.Raise();
        RunSeconds(1);
        page = VoUIPage::GetPage<RebirthUIPanel>();
        ASSERT_TRUE(page && page->isActive());
    }

    static const Table<RebirthConfig>& Worlds() { return GameDataManager::Instance().GetAllRebirthConfigs(); }
    static std::string TextOf(const Ref<MyText>& text) { return text->PlainContent(); }
    static const Sprite& Face(const ItemCity& item) { return item.btnBuy->node->Get<Image>()->GetSprite(); }
    // The two looks that matter here are 3, on the button when the coins cover the price, and 4,
    // when they do not or when a press just gives a hint.
    static const Sprite& Look(int index) { return SpriteMgr::Instance().btnState[index]; }
    float ContentY() const { return page->worldMapContent->LocalPosition().y; }

    Ref<RebirthUIPanel> page;
};

TEST_F(RebirthUIPanelTest, InTheFirstWorldItIsMarkedTheSecondIsForSaleAndTheRestAreHidden) {
    Open();
    ASSERT_EQ(page->items.Count(), Worlds().Count()) << "an entry for every world record";
    const SpriteMgr& sprites = SpriteMgr::Instance();
    for (int i = 0; i < page->items.Count(); ++i) {
        const ItemCity& item = *page->items[i];
        // Entries count from 0 and world ids from 1, so entry 0 is the world being played and
        // entry 1 the one for sale.
        const RebirthConfig& world = Worlds()[i];
        SCOPED_TRACE("world " + std::to_string(world.id));
        EXPECT_EQ(item.index, i);
        EXPECT_EQ(Shown(item.mark), i == 0);
        EXPECT_EQ(item.bg->color, i == 0 ? item.choosedBgColor : item.noChoosedBgColor);
        EXPECT_FALSE(Shown(item.saled)) << "nothing is passed yet";
        EXPECT_EQ(Shown(item.btnBuy->node), i > 0);
        EXPECT_EQ(Shown(item.costTrans), i > 0);
        EXPECT_EQ(item.cityName->textInfo()->id, world.nameId);
        EXPECT_EQ(TextOf(item.buildNumText),
                  std::to_string(FarmGridMgr::Instance().GetTargetWorldFarms(world.id).Count()));
        if (i <= 1) {
            EXPECT_EQ(TextOf(item.income), std::to_string(world.incomeCoefficientShow * 100) + "%");
            EXPECT_EQ(item.icon->GetSprite(), sprites.citys[world.iconId]);
            EXPECT_FALSE(Shown(item.locked));
        } else {
            EXPECT_EQ(TextOf(item.income), "???");
            EXPECT_EQ(TextOf(item.costNum), "???");
            // iconClearId counts from 1 and needs the step down, while iconId above is used as an
            // index as it is.
            EXPECT_EQ(item.icon->GetSprite(), sprites.citysClear[world.iconClearId - 1]);
            EXPECT_TRUE(Shown(item.locked));
            EXPECT_FALSE(item.btnBuy->IsInteractable()) << "only the next world can be bought";
        }
    }
    const ItemCity& next = *page->items[1];
    EXPECT_EQ(TextOf(next.costNum), UnitUtils::ConvertToUnit(Data::NextWorldPrice(), 2));
    // The line before uses the same formatter as the panel, so it would agree with a wrong text as
    // well. The fixed string pins down both the price and its format.
    EXPECT_EQ(TextOf(next.costNum), "200M");
    EXPECT_TRUE(next.btnBuy->IsInteractable()) << "the buy action itself checks the coins";
    EXPECT_EQ(Face(next), Look(4)) << "600 coins do not pay for it";
    EXPECT_FLOAT_EQ(ContentY(), -9 * 380 / 2.0f) << "the top of the list, where the first two worlds stand";
}

TEST_F(RebirthUIPanelTest, TheNextWorldsButtonFollowsTheCoinsWhileTheMapShows) {
    Open();
    const ItemCity& next = *page->items[1];
    const double price = Data::NextWorldPrice();
    // The game starts with 600 coins, so this brings the balance to one below the price, and the
    // next grant meets it exactly.
    Do("grant coins " + std::to_string(price - 600 - 1));
    EXPECT_EQ(Face(next), Look(4)) << "one coin short";
    Do("grant coins 1");
    EXPECT_EQ(Face(next), Look(3));
    Do("grant coins -10");
    EXPECT_EQ(Face(next), Look(4));

    Do("tap backBtn\nwait 1");
    EXPECT_FALSE(page->isActive());
    // The balance was 10 below the price and is now 90 above it, so a map that still listened
    // would change the button to look 3.
    Do("grant coins 100");
    EXPECT_EQ(Face(next), Look(4)) << "a hidden map no longer follows the coins";
}

TEST_F(RebirthUIPanelTest, FocusingScrollsAnEntryAtATimeWithinTheList) {
    Open();
    struct Case {
        int index;
        float y;
    };
    // An entry is 380 high and the list runs from -1710 to 1710. Up to index 2 it stays at the
    // top; after that y is -1710 + (index - 2) * 380, so index 6 gives -190. Index 20 would give
    // 5130 and is held at 1710.
    for (const auto& [index, y] :
         {Case{0, -1710}, Case{2, -1710}, Case{3, -1330}, Case{6, -190}, Case{10, 1330}, Case{20, 1710}}) {
        page->FocusToTargetCityItem(index);
        EXPECT_FLOAT_EQ(ContentY(), y) << index;
    }
}

TEST_F(RebirthUIPanelTest, TheBuyButtonAsksForItsWorldOrShowsTheHint) {
    Open();
    // Makes 100,000,600 coins, about half the price, so the press reaches the callback but no
    // purchase can carry the test off to another world.
    Do("grant coins 100000000");
    ItemCity& next = *page->items[1];
    List<int> asked;
    // The callback receives the world's id, 2, and not the entry's index, 1.
    next.AddClickCb([&](int worldId) { asked.push_back(worldId); });
    Do("tap city2/btnBuy");
    EXPECT_EQ(asked, List<int>{2});

    // From here a press brings the hint in place of the callback, so the list of requests stays at
    // one.
    next.SetClickShowTip();
    Do("tap city2/btnBuy\nwait 0.5");
    EXPECT_EQ(asked.Count(), 1);
    EXPECT_EQ(ErrorOf("expect text Reach the world before this one first"), "");
    EXPECT_EQ(Face(next), Look(4));
}

/// The information popup's rows, read back from the last fill.
class UIRebirthInfoTest : public RebirthUIPanelTest {
protected:
    // sceneId is an index into the world table and so one less than the world's id. opener tells
    // the popup who asked for it, which decides what its closing does to the map.
    void OpenInfo(int sceneId, int opener = UIRebirthInfo::kByPlayer) {
        Open();
        info = page->uiRebirthInfo;
        info->Open(sceneId, opener);
        RunSeconds(1);
    }

    // Anchored y grows upwards, so a row further down has the smaller value.
    static float Y(const Ref<Node>& node) { return node->Get<RectTransform>()->AnchoredPosition().y; }
    static float X(const Ref<Node>& node) { return node->Get<RectTransform>()->AnchoredPosition().x; }

    Ref<UIRebirthInfo> info;
};

TEST_F(UIRebirthInfoTest, ListsTheFarmsThenEachFarmsGradesUnderItsHeadingFourToARow) {
    for (const int sceneId : {0, 2}) {
        SCOPED_TRACE("world " + std::to_string(sceneId + 1));
        OpenInfo(sceneId);
        const RebirthConfig& world = Worlds()[sceneId];
        const auto& farms = GameDataManager::Instance().GetAllFarmBaseConfigs();
        EXPECT_EQ(info->infoTittle->textInfo()->id, world.nameId);
        EXPECT_EQ(info->infoIcon->GetSprite().Path(), "UI/Rebirth/rebirth_info" + std::to_string(world.worldTrue));

        // The farm rows first, in the world's order.
        List<std::string> rows;
        int made = 0;
        // itemsCrop holds the farm rows first and then headings and grades in one list. The parent
        // node tells them apart, and made ends as the index of the first entry that is not a farm
        // row.
        for (; made < info->itemsCrop.Count() && info->itemsCrop[made]->Parent() == info->addFarmGrid->node; ++made) {
            rows.push_back(info->itemsCrop[made]->Descendant<MyText>("buildName")->textInfo()->id);
        }
        List<std::string> expected;
        // The world's record keeps its farms as a comma-separated string of ids, which serve as
        // indexes into the farm table.
        for (const std::string& id : Split(world.farm, ',')) expected.push_back(farms[std::stoi(id)].nameId);
        EXPECT_EQ(rows, expected);
        EXPECT_LT(info->addCrop->LocalPosition().y, -static_cast<float>(rows.Count()) * 180)
            << "the grades' heading stands below the farms";

        // Then, in the grade table's order, a heading for each farm and its grades.
        List<std::string> expectedList;
        // No farm has the id -1, so the first grade of the world gets a heading as well.
        int lastFarm = -1;
        int inRow = 0;
        const auto& grades = GameDataManager::Instance().GetAllFarmPriceGradeConfig();
        for (int g = 0; g < grades.Count(); ++g) {
            // shapan holds the world counted from 1, hence the step up from sceneId.
            if (grades[g].shapan != sceneId + 1) continue;
            if (grades[g].farmId != lastFarm) expectedList.push_back("farm " + farms[grades[g].farmId].nameId);
            lastFarm = grades[g].farmId;
            expectedList.push_back("grade " + std::to_string(g));
        }
        List<std::string> list;
        float headingY = 0;
        float rowY = 0;
        for (int i = made; i < info->itemsCrop.Count(); ++i) {
            const Ref<Node> row = info->itemsCrop[i];
            // A node with an ItemCropIcon is a grade; one without it is a farm's heading.
            if (const Ref<ItemCropIcon> grade = row->Get<ItemCropIcon>()) {
                list.push_back("grade " + std::to_string(grade->index));
                EXPECT_LT(Y(row), headingY) << "below its heading";
                if (inRow % 4 == 0) {
                    EXPECT_LT(Y(row), rowY) << "a new row";
                    rowY = Y(row);
                } else {
                    EXPECT_EQ(Y(row), rowY) << "the same row";
                }
                // Four columns 240 apart: -360, -120, 120 and 360. The sixth grade under a heading
                // has inRow 5, so it stands in the second row at -120.
                EXPECT_FLOAT_EQ(X(row), -360 + 240 * static_cast<float>(inRow % 4));
                EXPECT_FALSE(Shown(grade->btnGet->node));
                ++inRow;
            } else {
                list.push_back("farm " + row->Get<MyText>()->textInfo()->id);
                // rowY starts at the heading, so the first row of grades has to lie below it, and
                // the count of columns begins again for each farm.
                headingY = rowY = Y(row);
                inRow = 0;
            }
        }
        EXPECT_EQ(list, expectedList);
        // rowY now belongs to the last row and is negative, so the height is its depth plus 200: a
        // last row at -1000 needs 1200.
        EXPECT_FLOAT_EQ(info->content->Get<RectTransform>()->Height(), 200 - rowY) << "it scrolls to the last row";
        info->BtnClose();
        Do("wait 1");
    }
}

TEST_F(UIRebirthInfoTest, ReopeningReplacesTheRowsOfTheLastFill) {
    OpenInfo(0);
    // Farm rows hang under the grid's node and not directly under content, so both parents are
    // counted.
    const int rows = info->content->ChildCount() + info->addFarmGrid->node->ChildCount();
    info->Open(0, UIRebirthInfo::kByPlayer);
    // The popup is filled again without being closed and without time running in between, so the
    // old rows must have left their parents by the time Open returns.
    info->Open(0, UIRebirthInfo::kByPlayer);
    EXPECT_EQ(info->content->ChildCount() + info->addFarmGrid->node->ChildCount(), rows);
}

TEST_F(UIRebirthInfoTest, ClosingLeavesTheMapOpenUnlessATutorialOrATipOpenedIt) {
    for (const int opener :
         {UIRebirthInfo::kByPlayer, UIRebirthInfo::kByFirstRebirthGuide, UIRebirthInfo::kByLaterWorldTip}) {
        SCOPED_TRACE(opener);
        OpenInfo(1, opener);
        Do("tap btnClose\nwait 1");
        EXPECT_FALSE(Shown(info->node));
        // Closing takes the map along for the two openers that are not the player.
        EXPECT_EQ(page->isActive(), opener == UIRebirthInfo::kByPlayer);
        // The opener goes back to the player's value after each close, so a tutorial or a tip does
        // not affect the next opening.
        EXPECT_EQ(info->isGuideUI, UIRebirthInfo::kByPlayer);
        // The map opens again without the popup that was closed along with it.
        RebirthUIEvent::showRebirthUI.Raise();
        Do("wait 1");
        EXPECT_TRUE(page->isActive());
        EXPECT_FALSE(Shown(info->node));
        // Leaves the map closed, so the next opener starts from the same state.
        Do("tap backBtn\nwait 1");
    }
}

}  // namespace
}  // namespace fm
