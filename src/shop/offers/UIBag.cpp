/*
 * Runs the growth pack's page, where one purchase opens a list of rewards, each claimed once its
 * farm is open. A row's number serves as farm number, as index into the `GrowBag` tables and as
 * the end of its save key, so the three must stay in step. What is bought and claimed is read from
 * the save each time, and Refresh rebuilds the view from it whenever the page is enabled.
 * ItemBag::BtnGet hands out a row's manager and gems, while BtnManagerInfo fills one shared card
 * with a manager's details.
 */
#include "shop/offers/UIBag.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ILocal.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/EasyCode.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/farm/managers/ItemChangeDirector.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/store/IAP_Ctrl.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ManagerUpgrade.h"
#include "state/config/builtin/Upgrade.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kWaitsForFarmText = "1790";
constexpr const char* kNotBoughtText = "1791";
constexpr const char* kLevelText = "81059";
// Faces of the claim button, in `SpriteMgr::btnState`.
constexpr int kFaceOpen = 0;
constexpr int kFaceLocked = 4;
constexpr Color kLockedSkill{0.5f, 0.5f, 0.5f, 1};
/// Skill lines stand on the card's cream, so an open one is written in the kit's ink.
constexpr Color kOpenSkill = Color::FromHex(0x5A3A22);

bool KnownManager(int id) {
    return id >= 0 && id < ManagerExcel::kRows;
}

void SetSprite(const Ref<Image>& image, const List<Sprite>& sprites, int index) {
    if (!image) return;
    // A bad index is logged and the former picture stays, so a wrong table entry does not stop the
    // page.
    if (!sprites.HasIndex(index)) {
        Log::Error("the growth pack has no picture {}", index);
        return;
    }
    image->SetSprite(sprites[index]);
}

std::string FarmName(int farm) {
    return ILocal::GetById(Data::GetFarmName(farm));
}

bool FarmOpen(int farm) {
    return Data::openList.Contains(farm);
}

}  // namespace

// The rows.

void ItemBag::Describe(Schema& schema) {
    schema.Field("icon", &ItemBag::icon);
    schema.Field("quality", &ItemBag::quality);
    schema.Field("addNum", &ItemBag::addNum);
    schema.Field("gem", &ItemBag::gem);
    schema.Field("des", &ItemBag::des);
    schema.Field("complete", &ItemBag::complete);
    schema.Field("btnGet", &ItemBag::btnGet);
    schema.Method("BtnGet", &ItemBag::BtnGet);
    schema.Method("OpenManagerNode", &ItemBag::OpenManagerNode);
}

void ItemBag::Fill(int row) {
    // Kept even when out of range, which is why BtnGet and OpenManagerNode test it again
    // themselves.
    index = row;
    if (row < 0 || row >= GrowBag::kRows) return;
    const int manager = GrowBag::Manager[row];
    if (const Ref<SpriteMgr> sprites = SpriteMgr::Current(); sprites && KnownManager(manager)) {
        SetSprite(icon, sprites->managerIcon, ManagerExcel::icon[manager]);
        SetSprite(quality, sprites->managerIconLv, ManagerExcel::quality[manager]);
    }
    if (gem) gem->SetContent(ToText(GrowBag::Gem[row]));
    if (des) des->SetText(kWaitsForFarmText, FarmName(row));
    // The manager's first skill value, so 50 reads "+50%".
    if (addNum && KnownManager(manager)) addNum->SetContent("+" + ToText(ManagerExcel::attribute2[manager][0]) + "%");
    const bool claimed = UIBag::IsClaimed(row);
    SetShown(complete, claimed);
    if (btnGet) {
        btnGet->node->SetActive(!claimed);
        const Ref<SpriteMgr> sprites = SpriteMgr::Current();
        if (const Ref<Image> face = btnGet->node->Get<Image>(); sprites && face) {
            // A locked row keeps its button, and a tap on it tells which farm it waits for.
            SetSprite(face, sprites->btnState, FarmOpen(row) ? kFaceOpen : kFaceLocked);
        }
    }
}

void ItemBag::BtnGet() {
    if (index < 0 || index >= GrowBag::kRows) return;
    // The tests run from the widest to the narrowest, and each ends the call before anything is
    // changed: the pack, then the farm, then the row itself.
    if (!UIBag::IsBought()) {
        VoUIPage::ShowPage<TipUIPanel>(kNotBoughtText);
        return;
    }
    if (!FarmOpen(index)) {
        VoUIPage::ShowPage<TipUIPanel>(std::string(kWaitsForFarmText) + "," + FarmName(index));
        return;
    }
    if (UIBag::IsClaimed(index)) return;

    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) main->CloseUI(main->uiBag);
    // Marked first, so that nothing that follows can hand the row out twice.
    ISave::SetInt(UIBag::kClaimedKey + ToText(index), 1);
    const int manager = GrowBag::Manager[index];
    if (main && main->uiUnlockMatch) main->uiUnlockMatch->OpenManager(manager, {}, 0, -1, false);
    IGame::GetManager(manager);
    // The manager just granted is taken to be the last in `managerId`, so this must follow
    // GetManager directly. The empty test keeps the index from becoming -1.
    if (Data::IsOpenManager() && !IGame::managerId.empty()) {
        IGame::SetManagerWorking(index, IGame::managerId.Count() - 1);
    }
    // The gems are the player's at once; their flight is for the eye, so that a quit in mid-air loses nothing.
    PlayerMgr::Instance().AddItem(Item::Gem, GrowBag::Gem[index], ItemGetType::Award);
    EffectCtrl::Instance().ShowFlyGemAnim(node->Position(), 0, ItemGetType::Award);
    if (main) {
        main->BtnBagHidden();
        // Comes after the row is marked, so that the dot no longer counts it. The row itself is
        // redrawn by Refresh when the page is next enabled.
        main->UpdateBagRed();
    }
}

void ItemBag::OpenManagerNode() {
    if (index < 0 || index >= GrowBag::kRows) return;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    const Ref<UIBag> page = main ? main->uiBag : nullptr;
    if (page) page->BtnManagerInfo(GrowBag::Manager[index]);
}

// The page.

void UIBag::Describe(Schema& schema) {
    schema.Field("grid", &UIBag::grid);
    schema.Field("itemBag", &UIBag::itemBag);
    schema.Field("managerNode", &UIBag::managerNode);
    schema.Field("itemChangeDirector", &UIBag::itemChangeDirector);
    schema.Field("price", &UIBag::price);
    schema.Field("btnClose", &UIBag::btnClose);
    schema.Field("btnBuy", &UIBag::btnBuy);
    schema.OptionalField("owned", &UIBag::owned);
    schema.Method("BtnBuy", &UIBag::BtnBuy);
    schema.Method("BtnClose", &UIBag::BtnClose);
    schema.Method("BtnManagerInfoClose", &UIBag::BtnManagerInfoClose);
}

bool UIBag::IsBought() {
    return ISave::GetInt(kBoughtKey, 0) == 1;
}

bool UIBag::IsClaimed(int row) {
    return ISave::GetInt(kClaimedKey + ToText(row), 0) == 1;
}

bool UIBag::HasClaimable() {
    // Open farms alone are not enough: without the pack no row can be claimed, so the dot stays
    // off.
    if (!IsBought()) return false;
    for (int row = 0; row < GrowBag::kRows; ++row) {
        if (FarmOpen(row) && !IsClaimed(row)) return true;
    }
    return false;
}

std::string UIBag::LocalPrice() {
    const StoreProduct* product = IAP_Ctrl::FindProduct(IGame::grow_id);
    // The store's own price text is preferred; the built-in price stands in while the product is
    // not found or its text is empty.
    return product && !product->priceText.empty() ? product->priceText : std::string(IGame::growPrice);
}

void UIBag::OnStart() {
    if (btnClose) btnClose->AddBtnEvent({this, &UIBag::BtnClose});
}

void UIBag::OnEnable() {
    Refresh();
}

void UIBag::Refresh() {
    // The rows are cloned only into an empty grid, so later openings reuse them and just fill them
    // again.
    if (grid && itemBag && grid->ChildCount() == 0) {
        items.clear();
        for (int row = 0; row < GrowBag::kRows; ++row) {
            const Ref<Node> copy = itemBag->Clone(grid);
            copy->SetLocalScale(1);
            copy->SetLocalPosition(Vec3{0});
            copy->SetActive(true);
            // Added in row order, one for each clone, so that a place in `items` equals the row
            // number passed to Fill.
            items.push_back(copy->Get<ItemBag>());
        }
    }
    for (int row = 0; row < items.Count(); ++row) {
        if (items[row]) items[row]->Fill(row);
    }
    if (price) price->SetContent(LocalPrice());
    UpdateBtnBuy();
    // Counts the claimed rows at the top and stops at the first gap. With rows 0, 1 and 3 claimed
    // it gives 2, and the list is shifted by two row heights, so that row 2 comes first.
    int claimed = 0;
    while (claimed < items.Count() && IsClaimed(claimed)) ++claimed;
    if (const Ref<RectTransform> rect = grid ? grid->Get<RectTransform>() : nullptr) {
        rect->SetAnchoredPosition({0, kRowPitch * static_cast<float>(claimed)});
    }
}

void UIBag::UpdateBtnBuy() {
    SetShown(btnBuy, !IsBought());
    SetShown(owned, IsBought());
    // The purchase's grant comes through here, and from then on the main screen's dot tells of a row to claim.
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->UpdateBagRed();
}

void UIBag::BtnBuy() {
    IAP_Ctrl::PurchaseButtonClick(IGame::grow_id);
}

void UIBag::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

void UIBag::BtnManagerInfo(int giveId) {
    // The id indexes every manager table below, so an unknown one must stop here, before the card
    // is opened.
    if (!KnownManager(giveId)) {
        Log::Error("no manager {}", giveId);
        return;
    }
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->OpenUI(managerNode);
    if (!itemChangeDirector) return;
    ItemChangeDirector& card = *itemChangeDirector;
    card.personIndex = giveId;
    if (card.personName) card.personName->SetText(std::string(ManagerExcel::name[giveId]));
    if (const Ref<SpriteMgr> sprites = SpriteMgr::Current()) {
        SetSprite(card.icon, sprites->managerIcon, ManagerExcel::icon[giveId]);
        SetSprite(card.iconQuality, sprites->managerIconLv, ManagerExcel::quality[giveId]);
        if (card.grid) {
            // The card is shared by all managers, so badges left from the one shown before are
            // hidden first.
            for (const Ref<Node>& badge : card.grid->Children()) badge->SetActive(false);
            const List<int> farms = EasyCode::GetInts(ManagerExcel::expertise[giveId], ',');
            // Farms beyond the number of badges are left out.
            for (int j = 0; j < farms.Count() && j < card.grid->ChildCount(); ++j) {
                // 0 stands for every farm, which no badge shows.
                if (farms[j] == 0) continue;
                const Ref<Node> badge = card.grid->Child(j);
                badge->SetActive(true);
                const Ref<Image> picture = badge->GetInChildren<Image>(true);
                // Farms are numbered from 1 in this table and pictures from 0, so farm 3 takes
                // picture 2.
                SetSprite(picture, sprites->farmIcon, farms[j] - 1);
            }
        }
    }
    // One more than the table's rows: 9 rows would give 10.
    if (card.level) card.level->SetText(kLevelText, ToText(ManagerUpgrade::kRows + 1));
    for (int j = 0; j < card.des.Count(); ++j) {
        const Ref<MyText>& line = card.des[j];
        if (!line) continue;
        // Lines without a skill get -1 and are blanked below, since the previous manager's text
        // would otherwise remain.
        const int kind = j < ManagerExcel::kSkills ? ManagerExcel::attribute1[giveId][j] : -1;
        if (kind < 0 || kind >= Upgrade::kRows) {
            line->SetContent("");
            continue;
        }
        line->SetText(std::string(Upgrade::desc[kind]), ToText(ManagerExcel::attribute2[giveId][j]));
        // A skill whose unlock value is 1 or less is written as open; one with 5, say, is greyed.
        line->color = ManagerExcel::unlock[giveId][j] <= 1 ? kOpenSkill : kLockedSkill;
    }
}

void UIBag::BtnManagerInfoClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(managerNode);
}

}  // namespace fm
