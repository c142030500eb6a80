/*
 * Builds the page of upgrade cards from the card table and sells levels for gems. Size does the
 * main work: it destroys the grid's children, places headings and cards again from ListedCards,
 * and then fills each face from the player's levels. Opening, jumping to a farm, buying and both
 * update calls go through Size, so node references into the grid do not outlive any of them. The
 * items list ties the two halves together: AddCard puts faces in, and the last loop of Size reads
 * them.
 */
#include "shop/cards/UIUpgrade.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/ItemUpgrade.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/Upgrade.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// The layout of the page, in the grid's units: two columns, a heading above each section.
constexpr float kGridWidth = 1000;
constexpr float kFirstRowY = -50;
constexpr float kHeadingStep = 350;
constexpr float kRowStep = 550;
constexpr float kColumnX = 250;
/// How far down the page each farm's cards begin, for a farm's bonus button.
constexpr float kFarmStep = 700;
constexpr float kFarmLead = 350;
/// The one card that wears a glow.
constexpr int kGlowingCard = 34;

Ref<UIMainMenuPanel> Main() {
    return IGame::GetUIMain();
}

}  // namespace

void UIUpgrade::Describe(Schema& schema) {
    schema.Field("ItemUpgrade", &UIUpgrade::ItemUpgrade);
    schema.OptionalField("ItemUpgradeCardEffect", &UIUpgrade::ItemUpgradeCardEffect);
    schema.Field("grid", &UIUpgrade::grid);
    schema.Field("itemTittle", &UIUpgrade::itemTittle);
    schema.OptionalField("redPoint", &UIUpgrade::redPoint);
    schema.Method("BtnClose", &UIUpgrade::BtnClose);
    schema.Method("BtnToLucky", &UIUpgrade::BtnToLucky);
    schema.Method("BtnUpgrade", &UIUpgrade::BtnUpgrade);
}

// Groups the visible cards by type. The map orders sections by ascending type, and cards keep
// table order within a section. A section comes into being only when a card is added, so it is
// never empty and Size can read its first card.
List<List<int>> UIUpgrade::ListedCards() {
    const int openFarms = Data::openList.Count();
    std::map<int, List<int>> sections;
    for (int card = 0; card < Upgrade::kRows; ++card) {
        if (Upgrade::hidden[card] == 1) continue;
        // Farm ids count from 0, so with three open farms the cards of farms 0, 1 and 2 are listed
        // and those of farm 3 are left out.
        if (Upgrade::FarmId[card] >= openFarms) continue;
        sections[Upgrade::type[card]].push_back(card);
    }
    List<List<int>> listed;
    for (auto& [type, cards] : sections) listed.push_back(std::move(cards));
    return listed;
}

void UIUpgrade::Open() {
    Size();
    if (grid) grid->SetAnchoredPosition(Vec2(0));
    ShowRedPoint();
}

void UIUpgrade::GotoFarm(int farmId) {
    if (const Ref<UIMainMenuPanel> main = Main()) main->OpenUI(node);
    Size();
    if (!grid) return;
    // Farm 0 would give -350 and is held at 0, farm 1 gives 350 and farm 2 gives 1050. The grid
    // moves up by this amount to bring lower cards into view.
    const float y = std::max(0.0f, static_cast<float>(farmId) * kFarmStep - kFarmLead);
    grid->SetAnchoredPosition({grid->AnchoredPosition().x, y});
}

void UIUpgrade::UpdateBack() {
    Size();
    ShowRedPoint();
}

void UIUpgrade::UpdateItems() {
    Size();
}

void UIUpgrade::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = Main()) main->CloseUI(node);
}

void UIUpgrade::BtnToLucky() {
    if (const Ref<UIMainMenuPanel> main = Main()) main->BtnShop();
}

void UIUpgrade::BtnUpgrade(int card) {
    // The fm:: prefix is needed because the member ItemUpgrade hides the class of the same name
    // here.
    if (!fm::ItemUpgrade::IsCard(card) || !IGame::upgradeLv.HasIndex(card)) return;
    const int cardLevel = IGame::upgradeLv[card];
    // A level without a price cannot be bought. This must be settled before CostItem, which takes
    // the gems.
    if (!Upgrade::costNum[card].HasIndex(cardLevel)) return;
    if (!PlayerMgr::Instance().CostItem(Item::Gem, Upgrade::costNum[card][cardLevel])) return;
    // The level has to change before the page is rebuilt and the sale and farm figures are
    // updated, since the rebuilt faces read it from the game state.
    IGame::SetUpgrade(card);
    Size();
    Data::UpdateSaleMin();
    Data::UpdateFarmInfo();
}

void UIUpgrade::ShowRedPoint() {
    if (!redPoint) return;
    const Ref<UIMainMenuPanel> main = Main();
    redPoint->SetActive(main && main->uiShop && main->uiShop->RedShop());
}

void UIUpgrade::Size() {
    if (!grid || !ItemUpgrade) return;
    // The old children go before new ones are cloned into the same grid, and items is emptied with
    // them so that it holds no destroyed faces.
    for (const Ref<Node>& child : grid->node->Children()) child->DestroyNow();
    items.clear();

    float y = kFirstRowY;
    // y runs downwards from -50. For a section of three cards the heading is at -50, the first two
    // cards at -400 and the third at -950; the next heading then goes to -1300.
    for (const List<int>& section : ListedCards()) {
        AddHeading(section[0], y);
        y -= kHeadingStep;
        for (int i = 0; i < section.Count(); ++i) {
            // Even places begin a new row, except the first, which already has its y from the
            // heading step.
            if (i % 2 == 0 && i > 1) y -= kRowStep;
            AddCard(section[i], i % 2 == 0 ? -kColumnX : kColumnX, y);
        }
        y -= kHeadingStep;
    }
    // y is negative by now, so its opposite is the height of the content.
    grid->SetSizeDelta({kGridWidth, -y});

    for (const Ref<fm::ItemUpgrade>& item : items) {
        if (!item) continue;
        const int card = item->index;
        item->ShowCurrent(card);
        // Experience counts as well as level, so a card still at level 0 with some experience is
        // not greyed.
        const bool held = (IGame::upgradeLv.HasIndex(card) && IGame::upgradeLv[card] != 0) ||
                          (IGame::upgradeExp.HasIndex(card) && IGame::upgradeExp[card] != 0);
        item->ShowCollected(held);
    }
}

// Any card of the section can supply the title's text id; Size passes the first.
void UIUpgrade::AddHeading(int card, float y) {
    if (!itemTittle) return;
    const Ref<Node> heading = itemTittle->Clone(grid->node);
    heading->SetActive(true);
    heading->SetLocalScale(1);
    heading->SetLocalPosition({0, y, 0});
    if (const Ref<MyText> title = heading->GetInChildren<MyText>(true)) title->SetText(ToText(Upgrade::typedes[card]));
}

void UIUpgrade::AddCard(int card, float x, float y) {
    const Ref<Node> copy = ItemUpgrade->Clone(grid->node);
    copy->SetActive(true);
    copy->SetLocalScale(1);
    copy->SetLocalPosition({x, y, 0});
    const Ref<fm::ItemUpgrade> face = copy->GetInChildren<fm::ItemUpgrade>(true);
    if (!face) return;
    face->index = card;
    // Only the id is stored here; Size fills the face afterwards. A copy without a face stays in
    // the grid but is not filled.
    items.push_back(face);
    if (card != kGlowingCard || !ItemUpgradeCardEffect) return;
    const Ref<Node> glow = ItemUpgradeCardEffect->Clone(copy);
    glow->SetSiblingIndex(0);
    glow->SetActive(true);
    glow->SetLocalPosition(Vec3(0));
    glow->SetLocalScale(1);
}

}  // namespace fm
