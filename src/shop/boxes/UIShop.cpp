/*
 * Runs the page side of the box shop: wiring the buttons, laying out the gold box, opening and
 * closing, and the event card's preview. Open reloads the timers through InitTimes, then sets
 * badges and buttons from the resulting flags. OpenToSale and OpenToBuyDiamond bring the page up
 * first, call Open and move the scroll last. OnUpdate then drives the countdowns and the sale. The
 * flags are static, so the main screen can refresh them even when it has no shop page.
 */
#include "shop/boxes/UIShop.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/cards/BoxReveal.h"
#include "shop/cards/ItemUpgrade.h"
#include "shop/cards/UIUpgrade.h"
#include "shop/store/pages/ItemSale.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

/// How far down the scroll the gem goods start.
constexpr Vec2 kGemGoodsScroll{0, 500};
// Where the gold box's countdown and button stand, in the usual layout and in the event's.
constexpr Vec3 kTimeAt{0, -80, 0};
constexpr Vec3 kButtonAt{0, -158, 0};
constexpr Vec3 kEventTimeAt{0, 0, 0};
constexpr Vec3 kEventButtonAt{0, -180, 0};

}  // namespace

// The two optional fields are tested for null before use. Required ones such as `btnClose` and
// `needTime` are dereferenced without a test, so making one optional means adding checks where it
// is used.
void UIShop::Describe(Schema& schema) {
    schema.Field("btnClose", &UIShop::btnClose);
    schema.Field("btnWatch", &UIShop::btnWatch);
    schema.Field("btnGoldBox", &UIShop::btnGoldBox);
    schema.Field("needTime", &UIShop::needTime);
    schema.Field("needTimeFree", &UIShop::needTimeFree);
    schema.Field("needNum", &UIShop::needNum);
    schema.Field("scrollShop", &UIShop::scrollShop);
    schema.Field("goldBg", &UIShop::goldBg);
    schema.Field("boxBg", &UIShop::boxBg);
    schema.Field("goldBoxIma", &UIShop::goldBoxIma);
    schema.Field("huodongTip", &UIShop::huodongTip);
    schema.Field("normalTip", &UIShop::normalTip);
    schema.OptionalField("uiHuodong", &UIShop::uiHuodong);
    schema.OptionalField("itemHuodong", &UIShop::itemHuodong);
    schema.Field("itemSales", &UIShop::itemSales);
    schema.Field("gridSale", &UIShop::gridSale);
    schema.Field("refresh", &UIShop::refresh);
    schema.Field("shopGray", &UIShop::shopGray);
    schema.Method("BtnOpenHuodong", &UIShop::BtnOpenHuodong);
    schema.Method("BtnHiddenHuodong", &UIShop::BtnHiddenHuodong);
    schema.Method("BuySale", &UIShop::BuySale);
}

void UIShop::OnCreate() {
    btnClose->AddBtnClickEvent({this, &UIShop::BtnClose});
    btnWatch->AddBtnClickEvent({this, &UIShop::BtnWatch});
    btnGoldBox->AddBtnClickEvent({this, &UIShop::BtnGoldBox});
    InitCardList();
}

void UIShop::OnStart() {
    SetGoldLayout();
}

void UIShop::OnUpdate() {
    UpdateCountdowns();
    UpdateSale();
}

void UIShop::SetGoldLayout() {
    const bool holiday = ValueClass::holidaychest[0] == 1;
    const int sprite = holiday ? 1 : 0;
    if (boxBg.HasIndex(sprite)) goldBg->SetSprite(boxBg[sprite]);
    if (const Ref<Node> badge = needTime->node->Parent()) badge->SetLocalPosition(holiday ? kEventTimeAt : kTimeAt);
    btnGoldBox->node->SetLocalPosition(holiday ? kEventButtonAt : kButtonAt);
    SetShown(goldBoxIma, !holiday);
    SetShown(normalTip, !holiday);
    SetShown(huodongTip, holiday);
    // Comes after the sprite is chosen, so that the size is taken from the new background and not
    // from the one before.
    goldBg->SetNativeSize();
}

void UIShop::Open() {
    if (scrollShop->content) scrollShop->content->node->SetLocalPosition({});
    // A reveal left open is put away; its box stands ready and its card out of sight for the next one.
    if (const Ref<BoxReveal> reveal = node->GetInChildren<BoxReveal>(true)) {
        reveal->node->SetActive(false);
        SetShown(reveal->box, true);
        if (reveal->card) SetShown(reveal->card->node, false);
    }
    // Must come before the badges and buttons, which only read the flags that this call refreshes.
    InitTimes();
    SetShown(needTime->node->Parent(), !canGet);
    SetShown(needTimeFree->node->Parent(), !canGetFree);
    // Has to follow the badge lines: once the day's limit is reached, it shows the free box's
    // badge again to carry the limit text.
    UpdateBtnState();
    UIGuide::GuideShopBox2();
    ShowNewShop();
}

void UIShop::OpenToSale() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // The page is brought up before Open, because UpdateBtnState returns early while the node is
    // inactive in the hierarchy.
    if (main && !main->IsShown(node)) main->OpenUI(node);
    Open();
    // Set after Open, which puts the scroll back to its start and would undo an earlier move.
    scrollShop->SetPosition({0, 1});
}

void UIShop::OpenToBuyDiamond() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && !main->IsShown(node)) main->OpenUI(node);
    Open();
    // Ends any glide left from an earlier drag, which could carry the content away from the
    // position set next.
    scrollShop->StopMovement();
    if (scrollShop->content) scrollShop->content->SetAnchoredPosition(kGemGoodsScroll);
}

void UIShop::BtnClose() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main) return;
    main->CloseUI(node);
    if (main->uiFarmUp) main->uiFarmUp->UpdatePageAddInfo();
    if (main->uiUpgrade) main->uiUpgrade->UpdateBack();
}

void UIShop::BtnOpenHuodong() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!uiHuodong || !main) return;
    main->OpenUI(uiHuodong);
    // The event card as it stands at level 1, filled the first time only.
    if (updateCard || !itemHuodong) return;
    itemHuodong->Show(kEventCard, 1, 0);
    itemHuodong->ShowCollected(true);
    // Set only once the card has been filled; while `itemHuodong` is missing, a later opening
    // tries again.
    updateCard = true;
}

void UIShop::BtnHiddenHuodong() {
    SetShown(uiHuodong, false);
}

}  // namespace fm
