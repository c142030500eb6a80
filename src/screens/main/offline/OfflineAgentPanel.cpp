#include "screens/main/offline/OfflineAgentPanel.h"

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/offline/OfflineAgentData.h"
#include "screens/main/offline/OfflineAgentEvent.h"
#include "state/Data.h"

namespace fm {
namespace {

/// Widths of the background picture a second, in both directions.
constexpr float kScrollSpeed = 0.2f;

}  // namespace

OfflineAgentPanel::OfflineAgentPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::OfflineAgentPanel;
    speedX = kScrollSpeed;
    speedY = kScrollSpeed;
}

void OfflineAgentPanel::Awake(Ref<Node>) {
    backBtn = Find<MyButton>("backBtn");
    buyBtn = Find<MyButton>("buyBtn");
    costNumTxt = Find<MyText>("costNumTxt");
    hasBuyImg = Find<Image>("hasBuyImg");
    moveBg = Find<Image>("moveBg");
}

void OfflineAgentPanel::InitEventListener() {
    AddUIEventListener(backBtn, {this, &OfflineAgentPanel::Hide});
    AddUIEventListener(buyBtn, {this, &OfflineAgentPanel::OnBuyBtnClick});
}

void OfflineAgentPanel::Active() {
    VoUIPage::Active();
    // The shop's grant runs this step again on a page that may have been hidden, and a hidden page has let go of
    // what it was shown with: the record kept from the last showing then says whether the helper is hired.
    if (const Ref<OfflineAgentData> shown = _data().As<OfflineAgentData>()) data = shown;
    if (!data) return;
    StartScroll();
    // Before the store is ready this is the price of the goods row.
    if (costNumTxt) costNumTxt->SetContent(Data::GetIAPPrice(data->goodsId));
    if (buyBtn) buyBtn->node->SetActive(!data->hasBuyAgent);
    if (hasBuyImg) hasBuyImg->node->SetActive(data->hasBuyAgent);
}

void OfflineAgentPanel::StartScroll() {
    disposable.Cancel();
    disposable = Timer::EachFrame(this, [this] {
        if (!moveBgMat) moveBgMat = moveBg;
        if (!moveBgMat) return;
        offsetX += speedX * Time::Delta();
        offsetY += speedY * Time::Delta();
        moveBgMat->offset = {offsetX, offsetY};
    });
}

void OfflineAgentPanel::Hide() {
    disposable.Cancel();
    VoUIPage::Hide();
}

void OfflineAgentPanel::UIOnDestroy() {
    RemoveUIEventListener(backBtn, {this, &OfflineAgentPanel::Hide});
    RemoveUIEventListener(buyBtn, {this, &OfflineAgentPanel::OnBuyBtnClick});
    VoUIPage::UIOnDestroy();
}

void OfflineAgentPanel::OnBuyBtnClick() {
    if (data) OfflineAgentEvent::onBuyOfflineAgent.Raise(data->goodsId);
}

}  // namespace fm
