// The farm window's list of grades with their one-time gems, its red dots, and the card bonus texts.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/MatMgr.h"
#include "foundation/util/SpriteUtil.h"
#include "screens/farm/upgrade/ItemCropIcon.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/UIUpgrade.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/WorldConfigs.h"

namespace fm {
namespace {

// Draws the grades by cloning two template nodes under gridTop, and keeps the clones in itemsCrop
// so that the next build can destroy them. A grade's place in GradesOf is the index under which
// its gem is looked up, so the list and the red dot must walk the same order. UpdateIconInfo lays
// the list out on opening, and UpdateRed repeats its test for a waiting gem on closing. The bonus
// texts and the shop's dot read other state and do not depend on the list.
constexpr const char* kWorldHeader = "1748";
constexpr const char* kFingerKey = "Game_FarmUpFinger";
constexpr float kPercent = 100;

// The list's geometry: four icons a row, centred on a content 1000 wide.
constexpr int kColumns = 4;
constexpr float kColumnGap = 15;
constexpr float kFirstColumnX = -360;
constexpr float kTopY = 40;
constexpr float kRowPitch = 260;
constexpr float kHeaderAbove = 200;
constexpr float kRowAfterHeader = 400;
constexpr float kContentWidth = 1000;
constexpr float kContentBelow = 200;
constexpr Color kLaterWorldIcon{0, 0, 0, 0.6667f};
constexpr Color kUnclaimedBg{0.549f, 0.549f, 0.549f, 1};
constexpr Color kGreyText{0.5f, 0.5f, 0.5f, 1};

/// A farm's grades, in table order: their place is their index.
List<const FarmPriceGradeConfig*> GradesOf(int farmId) {
    // The entries point into the config table instead of copying it, so the list is built for each
    // use and not kept.
    List<const FarmPriceGradeConfig*> grades;
    for (const FarmPriceGradeConfig& row : GameDataManager::Instance().GetAllFarmPriceGradeConfig()) {
        if (row.farmId == farmId) grades.push_back(&row);
    }
    return grades;
}

std::string WorldName(int world) {
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    // Worlds count from 1 and rows from 0, so world 2 reads worlds[1]. A number outside the table
    // gives an empty name.
    if (world < 1 || world > worlds.Count()) return "";
    return GameManager::GetCurrentLanguageText(worlds[world - 1].nameId);
}

/// "+" and the whole part of a share in percent. The shares are floats, a hair below what the cards say (0.4 is
/// 0.39999998), so the part is cut only past that hair.
std::string WholePercent(double share) {
    constexpr double kFloatHair = 1e-3;
    // For 0.39999998 the sum is about 40.001 and is cut to 40, while 0.399 gives 39.901 and stays
    // 39.
    return "+" + std::to_string(ToInt(share * kPercent + kFloatHair)) + "%";
}

void SetAnchored(const Ref<Node>& node, Vec2 at) {
    if (const Ref<RectTransform> rect = node->Get<RectTransform>()) rect->SetAnchoredPosition(at);
}

}  // namespace

void UIFarmUp::BtnIconInfo() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->OpenUI(nodeIcon);
    UpdateIconInfo();
}

void UIFarmUp::BtnIconInfoClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(nodeIcon);
    // Gems can be claimed while the list is open, so the dot is worked out again.
    UpdateRed();
}

void UIFarmUp::ClearCropIcons() {
    for (int i = itemsCrop.Count() - 1; i >= 0; --i) {
        // Entries may already be null if a clone went some other way.
        if (itemsCrop[i]) itemsCrop[i]->DestroyNow();
    }
    itemsCrop.clear();
}

void UIFarmUp::UpdateIconInfo() {
    if (!farmInfo) return;
    const int world = IGame::worldIdCur;
    curWorld->SetContent(WorldName(world));
    iconFarmName->SetText(farmInfo->farmNameId);
    ClearCropIcons();
    // The header is a template: it stays hidden itself, and each clone is switched on separately.
    nextWorld->node->SetActive(false);

    const Ref<RectTransform> cellRect = itemCropIcon->node->Get<RectTransform>();
    // With a cell 225 wide the step is 240, which puts the columns at -360, -120, 120 and 360,
    // even about the centre.
    const float columnStep = (cellRect ? cellRect->Width() : 0) + kColumnGap;
    float y = kTopY;
    float drop = kRowPitch;
    int inRow = 0;
    int headerWorld = 0;
    const List<const FarmPriceGradeConfig*> grades = GradesOf(farmId);
    for (int i = 0; i < grades.Count(); ++i) {
        const FarmPriceGradeConfig& grade = *grades[i];
        const bool laterWorld = world < grade.shapan;
        // A header is made whenever the world differs from the last header's, so the table must
        // keep each later world's grades together or its header would repeat.
        if (laterWorld && grade.shapan != headerWorld) {
            headerWorld = grade.shapan;
            const Ref<Node> header = nextWorld->node->Clone(gridTop);
            header->Get<MyText>()->SetText(kWorldHeader, WorldName(grade.shapan));
            header->SetLocalScale(1);
            // The header hangs between the last row and the next. After a row at -220 it stands at
            // -420, and the icons below it at -620.
            SetAnchored(header, {0, y - kHeaderAbove});
            header->SetActive(true);
            itemsCrop.push_back(header);
            drop = kRowAfterHeader;
            // Restarting the count forces a new row under the header even when the row above is
            // only partly filled.
            inRow = 0;
        }
        // y moves only at the start of a row. From 40 the first row lands at -220 and the second
        // at -480; the larger drop after a header applies once.
        if (inRow % kColumns == 0) {
            y -= drop;
            drop = kRowPitch;
        }
        const Ref<Node> copy = itemCropIcon->node->Clone(gridTop);
        copy->SetActive(true);
        copy->SetLocalScale(1);
        SetAnchored(copy, {columnStep * static_cast<float>(inRow % kColumns) + kFirstColumnX, y});
        itemsCrop.push_back(copy);
        ++inRow;

        const Ref<ItemCropIcon> cell = copy->Get<ItemCropIcon>();
        cell->index = i;
        cell->farmId = farmId;
        cell->lv->SetContent(std::to_string(grade.level));
        cell->icon->SetSprite(SpriteUtil::GetSpriteByName(grade.icon));
        cell->mul->SetContent("x" + ToText(grade.mutipleshow * kPercent) + "%");
        // Both the world and the price level must be reached. UpdateRed makes the same test, and
        // the two must stay alike or the dot would disagree with the icons.
        const bool reached = !laterWorld && farmInfo->priceLv >= grade.level;
        const bool unclaimed = reached && ItemCropIcon::GemUnclaimed(farmId, i);
        cell->btnGet->node->SetActive(unclaimed);
        cell->gem->SetActive(unclaimed);
        if (laterWorld) {
            cell->icon->color = kLaterWorldIcon;
            SetMaterial(cell->bg, Material::Grey);
            SetMaterial(cell->coinIma, Material::Grey);
            cell->mul->color = kGreyText;
        } else {
            // Full colour is left for a reached grade whose gem is taken. The unclaimed shade has
            // to follow SetGrey, which would otherwise have the last word on the background.
            cell->SetGrey(!reached || unclaimed);
            if (unclaimed) cell->bg->color = kUnclaimedBg;
        }
    }
    if (const Ref<RectTransform> grid = gridTop->Get<RectTransform>()) {
        // y is the last row's position and negative once a row exists: at -480 the content is 680
        // high.
        grid->SetSize({kContentWidth, kContentBelow - y});
        grid->SetAnchoredPosition({0, 0});
    }
    UpdateFinger();
}

void UIFarmUp::UpdateFinger() {
    if (!finger) return;
    // The finger shows as long as the saved flag is 0; this method reads the flag and does not set
    // it.
    finger->SetActive(ISave::GetInt(kFingerKey, 0) == 0);
    // Over the icons, which are made after it.
    if (const Ref<Node> parent = finger->Parent()) finger->SetSiblingIndex(parent->ChildCount() - 1);
}

void UIFarmUp::UpdateRed() {
    if (!IsShown()) return;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    redAdd->SetActive(main && main->uiShop && main->uiShop->RedShop());
    bool gemWaiting = false;
    if (farmInfo) {
        const List<const FarmPriceGradeConfig*> grades = GradesOf(farmId);
        // One waiting gem is enough, so the search stops at the first.
        for (int i = 0; i < grades.Count() && !gemWaiting; ++i) {
            const bool reached = IGame::worldIdCur >= grades[i]->shapan && farmInfo->priceLv >= grades[i]->level;
            gemWaiting = reached && ItemCropIcon::GemUnclaimed(farmId, i);
        }
    }
    redIcon->SetActive(gemWaiting);
    // The two icons exclude each other; without farm data the plain one shows.
    redIconInfo->SetActive(!gemWaiting);
}

void UIFarmUp::UpdatePageAddInfo() {
    if (!IsShown()) return;
    // The two bonuses multiply instead of adding: shares of 0.2 and 0.5 give 1.2 * 1.5 - 1 = 0.8,
    // shown as +80%.
    const double priceShare =
        (1.0 + Data::GetFarmTradeUpgradeAdd(farmId)) * (1.0 + Data::GetFarmUpOtherData(CardIndex::kIncomePerMinute)) -
        1.0;
    addPrice->SetContent(WholePercent(priceShare));
    addProductTime->SetContent(WholePercent(Data::GetFarmSpeedUpgradeAdd(farmId)));
}

void UIFarmUp::BtnAddInfo() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->uiUpgrade) main->uiUpgrade->GotoFarm(farmId);
    // The event is sent even when the card page could not be reached.
    if (farmInfo) EventUpgradeFarm(*farmInfo, "card");
}

void UIFarmUp::BtnToLucky() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnShop();
}

}  // namespace fm
