// The farm window's upgrade tab: its three level rows, and what a price, output or customer level sets off.

#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "foundation/util/SpriteUtil.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "screens/farm/upgrade/FarmUIMgr.h"
#include "screens/farm/upgrade/ItemFarmUp.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/farm/upgrade/UpgradeSave.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/FarmLimit.h"
#include "state/config/builtin/UpgradeOutput.h"
#include "state/config/builtin/UpgradeTroops.h"
#include "state/config/builtin/ValueClass.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// Texts.
constexpr const char* kLevelUpTo = "139";
constexpr const char* kOutputNeeds = "1126";
constexpr const char* kCustomersNeed = "1127";
constexpr const char* kSaleMultiple = "1721";
constexpr const char* kLaterWorld = "1746";
constexpr const char* kSeconds = "41123";

// Faces of a level button, in `SpriteMgr::btnState`.
constexpr int kFaceActive = 0;
constexpr int kFaceInactive = 4;

constexpr int kCostDecimals = 2;
/// Below this a sale's price is written with a decimal.
constexpr double kPlainPriceBelow = 100;
constexpr float kPercent = 100;
constexpr float kGradeSoundVolume = 0.8f;
/// The main task kind of a farm's price level.
constexpr int kTaskPriceLevel = 1;

// One event to report when a farm of a given world arrives at a price level. World, farm and level
// must all match exactly.
struct AttributionStep {
    int world;
    int farm;
    int priceLv;
    const char* token;
};
constexpr AttributionStep kAttributionSteps[] = {
    {1, 0, 50, "y5ntqe"}, {1, 0, 100, "f2gkux"}, {1, 1, 50, "a3vrko"}, {1, 1, 100, "g8cfnw"},
    {2, 0, 50, "d9xhce"}, {2, 0, 100, "i6mrwy"}, {2, 1, 50, "t1kbvh"}, {2, 1, 100, "m4dwsj"},
    {2, 2, 50, "y8rfwn"}, {2, 2, 100, "f5hkya"}, {2, 3, 50, "a9brtl"}, {2, 3, 100, "g6kzhy"},
};

// Changes only the look of the button, not whether it can be pressed. If the sprites, the image or
// the wanted entry are missing, the old face stays.
void SetFace(const Ref<MyButton>& button, bool active) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const Ref<Image> face = button ? button->node->Get<Image>() : nullptr;
    const int index = active ? kFaceActive : kFaceInactive;
    if (!sprites || !face || index >= sprites->btnState.Count()) return;
    face->SetSprite(sprites->btnState[index]);
}

/// With at most `decimals` decimals, and no trailing zeros or point.
std::string Trimmed(double value, int decimals) {
    std::string text = ToFixed(value, decimals);
    // Without a point the zeros are part of the number: "100" would shrink to "1". With one,
    // "12.50" becomes "12.5" and "3.00" becomes "3".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

/// The price level needed before leaving `level`, from a comma list; 0 past its end.
int NeedOf(std::string_view limits, int level) {
    const List<std::string> entries = Split(limits, ',');
    if (level < 0 || level >= entries.Count()) return 0;
    // For "0,10,25", level 1 needs 10. An entry that is not a number counts as 0, which means no
    // requirement.
    return ParseInt(entries[level]).value_or(0);
}

/// What is shared by the output and the customer levels, which `IGame` keeps by farm.
struct LevelRow {
    // Counts from 0 and doubles as an offset into the farm's rows.
    int level;
    int count;
    // The farms share one table per kind of level; this is where the farm's own rows begin.
    int firstRow;
    // The price level the farm must have before the next level can be bought.
    int need;
    double cost;
    // With 10 levels the last is 9, since 9 + 1 >= 10.
    bool atTop() const { return level + 1 >= count; }
};

// Collects what the output row needs for showing and for buying. It indexes the tables by farm
// without checks of its own, so KnowsLevels must have passed first.
LevelRow OutputRowOf(int farmId) {
    LevelRow row{};
    row.level = IGame::outputLv.At(farmId);
    row.count = IGame::outputMax.At(farmId);
    row.firstRow = IGame::OutputRow(farmId, 0);
    row.need = NeedOf(FarmLimit::limitOutput[farmId], row.level);
    // The cost stands in the row of the level being bought: with a first row of 20 and level 3
    // that is row 24. At the top that row would lie beyond the farm's own, so it is not read.
    row.cost = row.atTop() ? 0 : UpgradeOutput::CostNum[row.firstRow + row.level + 1];
    return row;
}

LevelRow TroopsRowOf(int farmId) {
    LevelRow row{};
    row.level = IGame::troopsLv.At(farmId);
    row.count = IGame::troopsMax.At(farmId);
    row.firstRow = IGame::TroopsRow(farmId, 0);
    row.need = NeedOf(FarmLimit::limitPerson[farmId], row.level);
    row.cost = row.atTop() ? 0 : UpgradeTroops::CostNum[row.firstRow + row.level + 1];
    return row;
}

// Guards the direct lookups in OutputRowOf and TroopsRowOf: the id must fit the limit tables and
// be present in all four maps.
bool KnowsLevels(int farmId) {
    return farmId >= 0 && farmId < FarmLimit::kRows && IGame::outputMax.Contains(farmId) &&
           IGame::troopsMax.Contains(farmId) && IGame::outputLv.Contains(farmId) && IGame::troopsLv.Contains(farmId);
}

}  // namespace

void UIFarmUp::UpdateItems() {
    if (page != 0 || !farmInfo) return;
    UpdatePriceRow();
    UpdateVipRows();
    // The price and VIP rows do not use these tables, so they are refreshed even for a farm that
    // fails this check.
    if (!KnowsLevels(farmId)) return;
    UpdateLevelRow(true);
    UpdateLevelRow(false);
}

void UIFarmUp::UpdateVipRows() {
    FarmUIMgr& model = FarmUIMgr::Instance();
    // All three updates come before the loop because the items read the one shared record that
    // they fill.
    model.UpdateVipCustomerData(&*farmInfo);
    model.UpdateVipFarmerData(&*farmInfo);
    model.UpdateCropStrengthenData(&*farmInfo);
    for (const Ref<ItemFarmUp>& item : itemFarmUps) {
        if (item) item->Show(*farmInfo, model.GetData().farmGeneralizeData);
    }
}

void UIFarmUp::UpdatePriceRow() {
    const FarmGridMgr& farms = FarmGridMgr::Instance();
    // No entry for the following level means the farm is at its last one; the button then gives
    // way to the "max" mark.
    const auto next = farms.GetPriceLvUpConfig(farmId, farmInfo->priceLv + 1);
    // A missing grade row is a broken table; what depends on it keeps what it showed.
    const auto grade = farms.GetPriceGradeConfig(farmId, farmInfo->priceGrade);
    SetShown(btnPrice->node, static_cast<bool>(next));
    SetShown(levelNext->node, static_cast<bool>(next));
    SetShown(max0, !next);
    if (next) {
        const double cost = Data::GetFarmUpgradePrice(farmId);
        priceNeed->SetContent(UnitUtils::ConvertToUnit(cost, kCostDecimals));
        // Without a grade row the world counts as reached, so a gap in the table does not block
        // the button.
        const bool worldReached = !grade || IGame::worldIdCur >= grade->shapan;
        // The active face needs both the world and the coins. A grey button can still be pressed,
        // and BtnPrice makes its own checks.
        SetFace(btnPrice, worldReached && PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, cost));
        SetShown(lvMax, !worldReached);
        progress->SetValue(FarmUIMgr::Instance().GetPriceLvProgress(&*farmInfo, farmInfo->priceLv));
    } else {
        progress->SetValue(1);
        SetShown(lvMax, false);
    }
    // Passing through UpdateIncome makes a higher income count up, while a refresh with the same
    // income ends a running count.
    UpdateIncome(Data::GetSaleMinFarm(farmId));

    level->SetContent(std::to_string(farmInfo->priceLv));
    farmName->SetText(farmInfo->farmNameId);
    farmNameText->SetText(farmInfo->farmNameId);
    if (grade) {
        icon->SetSprite(SpriteUtil::GetSpriteByName(grade->icon));
        tittle->SetText(grade->name);
        des->SetText(grade->des);
        income->SetText(kSaleMultiple, ToText(grade->mutipleshow * kPercent) + "%");
        levelNext->SetContent(ILocal::GetById(kLevelUpTo) + std::to_string(grade->curGradeMaxLv));
    }
    const double trade = Data::GetFarmTrade(farmId, 1);
    // A price of 99.5 reads "99.5" and one of 40 reads "40"; from 100 on the unit format takes
    // over.
    price->SetContent(trade < kPlainPriceBelow ? Trimmed(trade, 1) : UnitUtils::ConvertToUnit(trade, kCostDecimals));
    during->SetContent(ILocal::GetById(kSeconds, {Trimmed(Data::GetFarmProductTime(farmId), 2)}));
}

// Fills the output or the customer row. The two differ only in their widgets, tables and texts, so
// a change here affects both.
void UIFarmUp::UpdateLevelRow(bool output) {
    const LevelRow row = output ? OutputRowOf(farmId) : TroopsRowOf(farmId);
    const Ref<Node> max = output ? max1 : max2;
    const Ref<MyButton> button = output ? btnOutput : btnTroops;
    const Ref<MyText> shown = output ? product : person;
    const Ref<MyText> need = output ? productNeed : personNeed;
    const Ref<MyText> limit = output ? litmit1 : litmit2;
    // The lock is the parent of the requirement text, so showing or hiding it takes the text
    // along.
    const Ref<Node> lock = limit->node->Parent();

    SetShown(max, row.atTop());
    SetShown(button->node, !row.atTop());
    // This stays above the early return because the current value is shown at the top level too.
    shown->SetContent(std::to_string(output ? UpgradeOutput::Output[row.firstRow + row.level]
                                            : UpgradeTroops::Customer[row.firstRow + row.level]));
    // At the top the cost is a placeholder 0 and there is nothing left to require, so the rest is
    // skipped.
    if (row.atTop()) {
        SetShown(lock, false);
        return;
    }
    need->SetContent(UnitUtils::ConvertToUnit(row.cost, kCostDecimals));
    limit->SetText(output ? kOutputNeeds : kCustomersNeed, std::to_string(row.need));
    const bool allowed = farmInfo->priceLv >= row.need;
    SetShown(lock, !allowed);
    // Too low a price level disables the button, while too few coins only change its face; such a
    // press still reaches BuyLevel, where the payment fails.
    button->SetInteractable(allowed);
    SetFace(button, allowed && PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, row.cost));
}

// The price level.

void UIFarmUp::BtnPrice() {
    ShowGuideUpgrade(false);
    if (!UIGuide::CanUpgrade() || !farmInfo) return;
    UIGuide::ComeOnUpgrad();
    // The press hint goes with the tutorial's step on the price button, once the step after it points elsewhere.
    SetShown(guidePress, UIGuide::CanOpenUpgrade());
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) main->CloseGuideUpgradeOnOpen();

    const FarmGridMgr& farms = FarmGridMgr::Instance();
    const auto grade = farms.GetPriceGradeConfig(farmId, farmInfo->priceGrade);
    // A grade of a later world is refused before any coins are taken, with a tip to say so.
    if (grade && IGame::worldIdCur < grade->shapan) {
        VoUIPage::ShowPage<TipUIPanel>(kLaterWorld);
        return;
    }
    // At the last level nothing is for sale.
    if (!farms.GetPriceLvUpConfig(farmId, farmInfo->priceLv + 1)) return;
    const double cost = Data::GetFarmUpgradePrice(farmId);
    // A failed payment ends the press here, before the level or the save is touched.
    if (!PlayerMgr::Instance().CostItem(Item::Coin, cost)) return;
    FarmUIEvent::onPriceLvUp.Raise(farmId);
    // Another save of the balances before the periodic one would otherwise keep the payment without the level.
    UpgradeSave::SaveProgress();

    UpdateItems();
    ShowEffect0();
    Data::UpdateCropSpeedSingle(farmId);
    Data::UpdateSaleMin();
    // Read only after the event, so this is the new level, and priceLv - 1 is the one just left.
    const int priceLv = farmInfo->priceLv;
    const auto before = farms.GetPriceLvUpConfig(farmId, priceLv - 1);
    const auto now = farms.GetPriceLvUpConfig(farmId, priceLv);
    // The grade changes when neighbouring levels belong to different ones: if level 25 has grade 1
    // and level 26 grade 2, the press that reaches 26 starts the celebration.
    if (before && now && before->grade != now->grade) OnNewGrade();
    TaskMgr::Instance().Get(kTaskPriceLevel, farmId, priceLv);
    OnPriceLevelReached(priceLv);
}

void UIFarmUp::OnNewGrade() {
    AudioController::Instance().SoundPlay(AudioName::ProgressFill, kGradeSoundVolume);
    if (const Ref<FarmGrid> grid = FarmGridMgr::Instance().GetFarmGridById(farmId)) {
        // Only the dust and the firework play here; the extra effect in the air is left out.
        if (const Ref<Node> focus = grid->cameraFocusPoint()) ShowBuildEffect(focus->Position(), false);
    }
    EventUpgradeFarm(*farmInfo, "price");
    if (effectIcon) {
        // Switching the node off and on restarts its effect even if the last one is still showing.
        effectIcon->SetActive(false);
        effectIcon->SetActive(true);
    }
    ShowGradeBubble();
    // A new grade can bring a gem to claim, so the dot may have to light up.
    UpdateRed();
}

// Sets off what is tied to particular price levels. The tests are for equality, so each one fires
// only on the press that lands on its level; raising by more than one at a time would skip some.
void UIFarmUp::OnPriceLevelReached(int priceLv) {
    if (priceLv == ValueClass::managerlock[0]) {
        if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->InitManagerFarm();
    }
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // These unlocks belong to farm 0, and the match one also to world 1, while the manager check
    // above applies to each farm.
    if (farmId == 0) {
        if (IGame::worldIdCur == 1 && priceLv == ValueClass::battle[0] && main) {
            main->ResetMatch();
            main->ResetMatchTime();
        }
        if (priceLv == ValueClass::growpackage[0] && main) main->UpdateBtnBag();
        if (priceLv == ValueClass::traininglvl[0]) ISave::SetInt("Game_UnlockTrain", 1);
    }
    for (const AttributionStep& step : kAttributionSteps) {
        if (step.world == IGame::worldIdCur && step.farm == farmId && step.priceLv == priceLv) {
            KelAnalystic::EventAdjust(step.token, "", "", "");
        }
    }
}

// The output and customer levels.

void UIFarmUp::BtnOutput() {
    if (!farmInfo || !KnowsLevels(farmId)) return;
    // Kept so that the worker step below can tell whether SetOutputLv really changed the level.
    const int before = IGame::outputLv.At(farmId);
    if (!BuyLevel(true)) return;
    IGame::SetOutputLv(farmId);
    UpdateItems();
    ShowEffect1();
    const int after = IGame::outputLv.At(farmId);
    const int workersBefore = IGame::UpdateFarmerNum(farmId, after - 1);
    const int workersAfter = IGame::UpdateFarmerNum(farmId, after);
    // A worker is added only if this level allows more than the one before and the farm has fewer
    // than that. With 2 workers at level 4 and 3 at level 5, reaching 5 adds one to a farm that
    // has 2 and none to a farm that already has 3.
    if (after != before && workersBefore < workersAfter && farmInfo->farmerLv < workersAfter) {
        FarmUIEvent::onFarmerLvUpSuccess.Raise(farmId);
        // The worker is paid for and stands on the farm: both must survive a crash.
        UpgradeSave::SaveProgress();
    }
    Data::UpdateSaleMin();
    EventUpgradeFarm(*farmInfo, "output_lev");
}

// Keeps the order of BtnOutput: pay, raise the level, redraw, play the effect. Customer levels
// bring no workers, so that step is missing.
void UIFarmUp::BtnTroops() {
    if (!farmInfo || !KnowsLevels(farmId)) return;
    if (!BuyLevel(false)) return;
    IGame::SetTroopsLv(farmId);
    UpdateItems();
    ShowEffect2();
    EventUpgradeFarm(*farmInfo, "rank_lev");
}

// Takes the coins but does not raise the level; after true the caller must do that at once. The
// caller must also have checked farmInfo and KnowsLevels, since neither is tested here.
bool UIFarmUp::BuyLevel(bool output) {
    const LevelRow row = output ? OutputRowOf(farmId) : TroopsRowOf(farmId);
    // The last level has nothing to buy, and a held button may repeat past it.
    if (row.atTop() || farmInfo->priceLv < row.need) return false;
    // The cost comes from the row read just above, so the charge follows the current level and not
    // the number last drawn.
    return PlayerMgr::Instance().CostItem(Item::Coin, row.cost);
}

// The VIP rows. The controller charges them, and offers more of the item when it falls short.

void UIFarmUp::BtnItem0() {
    // The redraw below runs whether or not the event led to a purchase, so the row shows the
    // farm's state after it.
    FarmUIEvent::onCustomerVipLvUp.Raise(farmId);
    UpdateItems();
}

void UIFarmUp::BtnItem1() {
    FarmUIEvent::onFarmerVipLvUp.Raise(farmId);
    UpdateItems();
}

void UIFarmUp::BtnItem2() {
    FarmUIEvent::onCropStrengthenLvUp.Raise(farmId);
    UpdateItems();
}

}  // namespace fm
