/*
 * Binds the menu's buttons and marks to the page template and turns each press into an event, a
 * call on the main screen, or both, followed by an analytics entry. Awake finds the parts,
 * InitEventListener connects the buttons, and Start hides the marks and sets the delayed watch on
 * the task count. Active runs again at each refresh and reads the view model handed over as page
 * data. HidePartNode and ShowPartNode fade three groups of nodes out and in around windows.
 * Tweens, timer and subscription are kept as members so that destruction can stop them.
 */
#include "screens/main/menu/MainMenuUIPanel.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/menu/MainMenuUIData.h"
#include "screens/main/menu/MainMenuUIMgr.h"
#include "screens/main/offline/OfflineAgentEvent.h"
#include "screens/main/options/OptionPanel.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskUIEvent.h"
#include "screens/main/tasks/TaskUIMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boosts/VipChannelEvent.h"
#include "shop/boosts/VipTradeEvent.h"
#include "shop/boosts/VipTrainEvent.h"
#include "shop/store/GiftBagEvent.h"
#include "shop/vip/VipUIEvent.h"
#include "state/IGame.h"

namespace fm {
namespace {

/// How fast the buttons step aside for a window, and come back.
constexpr float kStepAsideSeconds = 0.15f;

void SendPressed(const char* buttonPosition) {
    KelAnalystic::Analystic("main_ui_new", {{"btn_pos", buttonPosition}});
}

void SendPurchaseShown(const char* uiPosition) {
    KelAnalystic::Analystic("purchase_new", {{"ui_pos", uiPosition}});
}

}  // namespace

MainMenuUIPanel::MainMenuUIPanel() : VoUIPage(UIType::Fixed, UIMode::DoNothing, UICollider::WithBg) {
    uiPath = GamePath::MainMenuPanel;
    needShowAnim = false;
    needHideAnim = false;
}

// The strings must match the node names in the page template. Parts used later are mostly checked
// for null first, so a lacking mark or group is passed over.
void MainMenuUIPanel::Awake(Ref<Node>) {
    doubleTimeTxt = Find<MyText>("doubleTimeTxt");
    offlineAgentBtn = Find<MyButton>("offlineAgentBtn");
    rebirthBtn = Find<MyButton>("rebirthBtn");
    taskBtn = Find<MyButton>("taskBtn");
    tvBtn = Find<MyButton>("tvBtn");
    vipChannelBtn = Find<MyButton>("vipChannelBtn");
    vipTradeBtn = Find<MyButton>("vipTradeBtn");
    vipTrainBtn = Find<MyButton>("vipTrainBtn");
    giftBagBtn = Find<MyButton>("giftBagBtn");
    shopBtn = Find<MyButton>("shopBtn");
    optionBtn = Find<MyButton>("optionBtn");
    adActivityRedImg = Find<Image>("adActivityRedImg");
    taskRedPointImg = Find("taskRedPointImg");
    taskCompleteImg = Find("taskCompleteImg");
    coinIconImg = Find("coinIconImg");
    top = Find("top");
    bottom = Find("bottom");
    fx_x2_anniu_01 = Find("fx_x2_anniu_01");
    buttons = Find("buttons");
    siteLabels = Find("rootBuilding");
    boxWait = Find("timeBoxComingNode");
}

void MainMenuUIPanel::InitEventListener() {
    AddUIEventListener(offlineAgentBtn, {this, &MainMenuUIPanel::OnOfflineAgent});
    AddUIEventListener(rebirthBtn, {this, &MainMenuUIPanel::OnRebirth});
    AddUIEventListener(taskBtn, {this, &MainMenuUIPanel::OnTask});
    AddUIEventListener(tvBtn, {this, &MainMenuUIPanel::OnTv});
    AddUIEventListener(vipChannelBtn, {this, &MainMenuUIPanel::OnVipChannel});
    AddUIEventListener(vipTradeBtn, {this, &MainMenuUIPanel::OnVipTrade});
    AddUIEventListener(vipTrainBtn, {this, &MainMenuUIPanel::OnVipTrain});
    AddUIEventListener(optionBtn, {this, &MainMenuUIPanel::OnOption});
    AddUIEventListener(shopBtn, {this, &MainMenuUIPanel::OnShop});
    AddUIEventListener(giftBagBtn, {this, &MainMenuUIPanel::OnGiftBag});
}

void MainMenuUIPanel::Start() {
    // The marker stays hidden until Active finds its flag raised in the view model.
    if (adActivityRedImg) adActivityRedImg->node->SetActive(false);
    // Both task marks stay hidden until UpdateTaskState first runs and picks one of them.
    SetShown(taskRedPointImg, false);
    SetShown(taskCompleteImg, false);
    taskWatchTimer = Timer::After(this, kTaskWatchDelay, [this] { WatchTaskCount(); });
}

void MainMenuUIPanel::WatchTaskCount() {
    // Dropping the earlier subscription first keeps a single one alive, so one change updates the
    // marks once.
    taskCountSubscription.Cancel();
    // The count that is passed in is ignored, because UpdateTaskState reads it again together with
    // the current task's state.
    taskCountSubscription = TaskUIMgr::Instance().completeTaskCount.Subscribe(this, [this](int) { UpdateTaskState(); });
}

void MainMenuUIPanel::Active() {
    VoUIPage::Active();
    const Ref<MainMenuUIData> data = _data().As<MainMenuUIData>();
    if (!data || !adActivityRedImg) return;
    adActivityRedImg->node->SetActive(data->isShowAdActivityRedImg);
    // The page is shown again at every refresh, so a blink that is already running is left alone;
    // restarting it would make the marker jump back to transparent each time.
    if (!data->isShowAdActivityRedImg || blinkTween.IsPlaying()) return;
    // The fade goes from the current alpha to 1, so it has to start at 0 to blink fully. With 0.8
    // seconds each way, one cycle takes 1.6 seconds.
    adActivityRedImg->color = Color{1, 1, 1, 0};
    blinkTween = Tween::Fade(adActivityRedImg, 1, kBlinkSeconds).SetEase(Ease::InOutQuint).SetYoyo(Tween::kForever);
}

void MainMenuUIPanel::UpdateTaskState() {
    // Two sources count as claimable: finished tasks and the current one. With a count of 0 but
    // CanGetCur true, the tick shows and the red point hides.
    const bool nothingToClaim =
        TaskUIMgr::Instance().completeTaskCount.Value() == 0 && !TaskMgr::Instance().CanGetCur();
    SetShown(taskRedPointImg, nothingToClaim);
    SetShown(taskCompleteImg, !nothingToClaim);
}

void MainMenuUIPanel::ActivegiftBag() {
    const Ref<MainMenuUIData> data = _data().As<MainMenuUIData>();
    // Without a view model the bag counts as not owned, so only the seasonal offer can hide the
    // button.
    const bool owned = data && data->hasDoubleGiftBag;
    if (giftBagBtn) giftBagBtn->node->SetActive(!IGame::christmasActivitying && !owned);
}

// The name plays no part. The flag is written and stored again at each call, which changes nothing
// after the first.
void MainMenuUIPanel::CheckIsFirstInteraction(std::string_view /*buttonName*/) {
    MainMenuUIMgr::Instance().SetFirstInteraction(false);
}

// The buttons.

void MainMenuUIPanel::OnOfflineAgent() {
    CheckIsFirstInteraction("offlineAgentBtn");
    OfflineAgentEvent::showOfflineAgentPanel.Raise();
    SendPurchaseShown("manager");
    SendPressed("Btn_OfflineAgent");
}

void MainMenuUIPanel::OnRebirth() {
    UIGuide::ComeReborn2();
    CheckIsFirstInteraction("rebirthBtn");
    RebirthUIEvent::showRebirthUI.Raise();
    SendPressed("Btn_Rebirth");
}

void MainMenuUIPanel::OnTask() {
    CheckIsFirstInteraction("taskBtn");
    TaskUIEvent::showTaskUIPanel.Raise();
    SendPressed("Btn_Task");
}

void MainMenuUIPanel::OnTv() {
    CheckIsFirstInteraction("tvBtn");
    VipUIEvent::showVipUIPanel.Raise();
    // The main screen may be absent; the event above has been raised by then, and the press is
    // still reported below.
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnVip();
    SendPressed("Btn_TVBtn");
}

void MainMenuUIPanel::OnVipChannel() {
    CheckIsFirstInteraction("vipChannelBtn");
    VipChannelEvent::showVipChannelPanel.Raise();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnChannel();
    SendPressed("Btn_Channel");
}

void MainMenuUIPanel::OnVipTrade() {
    CheckIsFirstInteraction("vipTradeBtn");
    VipTradeEvent::showVipTradePanel.Raise();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnTrade();
    SendPressed("Btn_Trade");
}

void MainMenuUIPanel::OnVipTrain() {
    CheckIsFirstInteraction("vipTrainBtn");
    VipTrainEvent::showVipTrainPanel.Raise();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnTrain();
    SendPressed("Btn_Train");
}

void MainMenuUIPanel::OnOption() {
    CheckIsFirstInteraction("optionBtn");
    const bool soundOn = AudioController::Instance().isAudioSwitchOn.Value();
    // The page receives the sound switch as a number, 1 for on and 0 for off, read at the moment
    // of the press.
    ShowPage<OptionPanel>(PageData(soundOn ? 1 : 0));
    SendPressed("Btn_Option");
}

void MainMenuUIPanel::OnShop() {
    // Unlike the other handlers, this one leaves the first-interaction flag alone and raises no
    // event; the main screen alone opens the shop.
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnShop();
    SendPressed("Btn_Shop");
}

void MainMenuUIPanel::OnGiftBag() {
    CheckIsFirstInteraction("giftBagBtn");
    GiftBagEvent::showGiftBagPanel.Raise();
    SendPurchaseShown("goldendoor");
    SendPressed("Btn_Gift");
}

// Stepping aside for a window.

bool MainMenuUIPanel::AnyWindowShown() {
    // Only shown pages of the Normal type count. This menu is Fixed and the loading page is PopUp,
    // so neither sends the buttons away.
    for (const Ref<VoUIPage>& page : allPages()) {
        if (page && page->isActive() && page->type == UIType::Normal) return true;
    }
    return false;
}

void MainMenuUIPanel::HidePartNode() {
    // Every page that is shown asks this, the top bar too; only a window sends the buttons away.
    if (AnyWindowShown()) SetButtonsShown(false);
}

void MainMenuUIPanel::ShowPartNode() {
    SetButtonsShown(true);
}

void MainMenuUIPanel::SetButtonsShown(bool shown) {
    // The tween is taken by reference, so the new fade lands in the member that belongs to the
    // node and can be killed later.
    const auto fade = [shown](const Ref<Node>& node, Tween& tween) {
        if (!node) return;
        const Ref<AlphaGroup> group = node->GetOrAdd<AlphaGroup>();
        // Touches change at once, before the fade ends, so a button that is still fading out no
        // longer takes a press.
        group->takesTouches = shown;
        // A window closed within the 0.15 seconds would otherwise leave two fades pulling the same
        // alpha in opposite directions.
        tween.Kill();
        tween = Tween::Fade(group, shown ? 1 : 0, kStepAsideSeconds);
    };
    // Each node needs its own tween: with a shared one, starting the second fade would kill the
    // first.
    fade(buttons, stepAsideTween);
    fade(siteLabels, siteLabelsTween);
    fade(boxWait, boxWaitTween);
}

void MainMenuUIPanel::Hide() {
    // Once the blink is stopped, the next Active with the flag raised starts it afresh from
    // transparent.
    blinkTween.Kill();
    VoUIPage::Hide();
}

void MainMenuUIPanel::UIOnDestroy() {
    // The tweens act on this page's nodes, and the timer and subscription call back into this
    // object, so all of them stop before the base class takes the page down.
    blinkTween.Kill();
    stepAsideTween.Kill();
    siteLabelsTween.Kill();
    boxWaitTween.Kill();
    taskCountSubscription.Cancel();
    taskWatchTimer.Cancel();
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
