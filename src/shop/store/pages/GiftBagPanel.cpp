/*
 * Shows the gift bag's offer or, once the bag is owned, a mark in place of the buy button, over a
 * drifting background. Active takes the record that the page was shown with, starts a timer that
 * moves the background each frame, and fills the texts; Hide and UIOnDestroy stop that timer. A
 * press only raises onBuyGiftBag with the goods id and the button's position, and grants nothing
 * itself.
 */
#include "shop/store/pages/GiftBagPanel.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/effects/EffectMgr.h"
#include "scene/effects/EffectStage.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/store/GiftBagEvent.h"
#include "shop/store/ShopMgr.h"
#include "shop/store/ShopRecords.h"
#include "state/Data.h"

namespace fm {
namespace {

constexpr const char* kAwardTextId = "275";
constexpr float kMoveSpeed = 0.2f;

/// Where the main screen wants a flyer to go, or else the gem counter of the top bar.
Vec3 FlyTarget() {
    if (UIMainMenuPanel::Current()) {
        if (const Ref<Node> flyPos = UIMainMenuPanel::Instance().flyPos) return flyPos->Position();
    }
    // Reached when there is no main screen or it names no node; without a counter either, the
    // flyer heads for the origin.
    const Ref<Node> counter = Node::Find(EffectStage::kGemCounter);
    return counter ? counter->Position() : Vec3{};
}

}  // namespace

GiftBagPanel::GiftBagPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::GiftBagPanel;
}

void GiftBagPanel::Awake(Ref<Node>) {
    goBackBtn = Find<MyButton>("goBackBtn");
    buyBtn = Find<MyButton>("buyBtn");
    awardGemTxt = Find<MyText>("awardGemTxt");
    costNumTxt = Find<MyText>("costNumTxt");
    titleTxt = Find("titleTxt");
    hasBuyImg = Find("hasBuyImg");
    moveBg = Find<Image>("moveBg");
    offsetX = offsetY = 0;
    speedX = speedY = kMoveSpeed;
}

void GiftBagPanel::InitEventListener() {
    AddUIEventListener(goBackBtn, {this, &GiftBagPanel::Hide});
    AddUIEventListener(buyBtn, {this, &GiftBagPanel::OnBuyBtnClick});
}

void GiftBagPanel::Active() {
    VoUIPage::Active();
    const Ref<GiftBagData> shown = _data().As<GiftBagData>();
    // Without a record the page returns before the timer starts and keeps its former texts.
    if (!shown) return;
    data = shown;
    StartMoveBg();
    if (awardGemTxt) awardGemTxt->SetText(kAwardTextId, ToText(data->count));
    // The price is looked up by goods id, not taken from the record's own price text.
    if (costNumTxt) costNumTxt->SetContent(Data::GetIAPPrice(data->goodsId));
    // The statue opens this page also once the bag is owned, which it then only shows.
    const bool owned = ShopMgr::Instance().hasDoubleGiftBag();
    if (buyBtn) buyBtn->node->SetActive(!owned);
    if (hasBuyImg) hasBuyImg->SetActive(owned);
}

void GiftBagPanel::StartMoveBg() {
    // Ends an earlier drift first, so that a second Active without a Hide between them does not
    // move the background twice a frame.
    disposable.Cancel();
    disposable = Timer::EachFrame(this, [this] { MoveBg(); });
}

void GiftBagPanel::MoveBg() {
    if (!moveBgMat) moveBgMat = moveBg;
    if (!moveBgMat) return;
    // Scaled by the frame's time, so the drift does not depend on the frame rate: at 0.2 pictures
    // a second it covers one whole picture in five seconds.
    offsetX += speedX * Time::Delta();
    offsetY += speedY * Time::Delta();
    moveBgMat->offset = {offsetX, offsetY};
}

void GiftBagPanel::Hide() {
    disposable.Cancel();
    VoUIPage::Hide();
}

void GiftBagPanel::UIOnDestroy() {
    disposable.Cancel();
    // These pairs have to match the ones added in InitEventListener.
    RemoveUIEventListener(goBackBtn, {this, &GiftBagPanel::Hide});
    RemoveUIEventListener(buyBtn, {this, &GiftBagPanel::OnBuyBtnClick});
    VoUIPage::UIOnDestroy();
}

void GiftBagPanel::OnBuyBtnClick() {
    // The record is missing until Active has once found one, and there is no goods id to send
    // before that.
    if (!data || !buyBtn) return;
    GiftBagEvent::onBuyGiftBag.Raise(data->goodsId, buyBtn->node->Position());
}

void GiftBagPanel::Fly() {
    if (!buyBtn || !EffectMgr::Current()) return;
    EffectMgr::Instance().ShowFly(buyBtn->node->Position(), FlyTarget());
}

}  // namespace fm
