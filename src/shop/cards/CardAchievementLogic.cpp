/*
 * Shows one list of cards out of several and fills it on demand. Open picks the list by its tag,
 * gives it to the scroll view, switches the others off and calls Fill if the list has no children
 * yet. Fill clones the card node for each id in that box's table row and has the shop put the
 * player's level and experience on it. Open checks the tag first, because Fill indexes contents
 * without checking for an entry there.
 */
#include "shop/cards/CardAchievementLogic.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/util/EasyCode.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/ItemUpgrade.h"
#include "shop/cards/UIUpgrade.h"
#include "state/IGame.h"
#include "state/config/builtin/BoxInfo.h"

namespace fm {
namespace {

constexpr Vec3 kCardScale{0.66f, 0.68f, 1};
constexpr int kGlowingCard = 34;

}  // namespace

void CardAchievementLogic::Describe(Schema& schema) {
    schema.Field("preObj_ItemUpgrade", &CardAchievementLogic::preObj_ItemUpgrade);
    schema.Field("contents", &CardAchievementLogic::contents);
    schema.Method("Close", &CardAchievementLogic::Close);
}

void CardAchievementLogic::OnStart() {
    if (const Ref<Node> close = node->Descendant("btnClose")) {
        if (const Ref<MyButton> button = close->Get<MyButton>())
            button->AddBtnEvent({this, &CardAchievementLogic::Close});
    }
    node->SetActive(false);
}

void CardAchievementLogic::Close() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

void CardAchievementLogic::Open(int tag) {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->OpenUI(node);
    if (!contents.HasIndex(tag) || !contents[tag]) {
        Log::Error("the card viewer has no list for box kind {}", tag);
        return;
    }
    const Ref<RectTransform> content = contents[tag];
    if (const Ref<ScrollView> scroll = node->GetInChildren<ScrollView>(true)) scroll->content = content;
    for (const Ref<RectTransform>& other : contents) {
        if (other) other->node->SetActive(other == content);
    }
    // Only y returns to 0, so a list that was scrolled earlier starts from the same height again,
    // while x keeps its place.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    if (content->node->ChildCount() == 0) Fill(tag);
}

void CardAchievementLogic::Fill(int tag) {
    // A tag can have a list in contents and still lie outside the box table; its list then stays
    // empty and is tried again at the next opening.
    if (!preObj_ItemUpgrade || tag < 0 || tag >= BoxInfo::kRows) return;
    const List<int> cards = EasyCode::TryGetInts(BoxInfo::CardID[tag], ',').value_or(List<int>{});
    const Ref<Node> list = contents[tag]->node;
    const Ref<UIUpgrade> page = IGame::GetUIMain() ? IGame::GetUIMain()->uiUpgrade : nullptr;
    for (const int card : cards) {
        const Ref<Node> copy = preObj_ItemUpgrade->Clone(list);
        copy->SetActive(true);
        copy->SetLocalScale(kCardScale);
        UIShop::LoadUpgradeItem(copy->GetInChildren<ItemUpgrade>(true), card);
        // The glow is borrowed from the upgrade page, so without that page the card is shown
        // plain.
        if (card != kGlowingCard || !page || !page->ItemUpgradeCardEffect) continue;
        const Ref<Node> glow = page->ItemUpgradeCardEffect->Clone(copy);
        glow->SetSiblingIndex(0);
        glow->SetActive(true);
        glow->SetLocalScale(1);
        glow->SetLocalPosition(Vec3(0));
    }
}

}  // namespace fm
