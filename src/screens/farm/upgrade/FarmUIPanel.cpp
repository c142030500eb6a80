/*
 * Runs the older farm page, with its two tabs, the arrows that step between farms, and the build
 * effect. The page changes no farm data: clicks raise events, and `Active` draws the tab marks and
 * arrows from the view data that it is given. Hiding and destroying the page both announce the
 * close and reset the camera's offset. The effect nodes live in the scene, and `disposable` holds
 * the one timer that is pending for them.
 */
#include "screens/farm/upgrade/FarmUIPanel.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/names/GamePath.h"
#include "foundation/names/PrefabPath.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/util/GOUtil.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/effects/EffectStage.h"
#include "screens/farm/upgrade/FarmGeneralizePanel.h"
#include "screens/farm/upgrade/FarmUIData.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "screens/farm/upgrade/FarmUpgradePanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr Vec3 kShowOffset{0, -250, 0};

// The build effect stands this far before its point, towards the camera, and this far above it.
constexpr float kTowardsCamera = 2;
constexpr float kAboveTarget = 0.65f;
constexpr float kFireworkDelay = 0.5f;
constexpr float kEffectStays = 2.5f;
/// The effects go with the world, under this scene node.
constexpr const char* kEffectParent = "EffectNode";

void UndoCameraOffset() {
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) camera->ResetAudioTriggerLocalPos();
}

/// The newest open farm, or -1 with none.
int LastFarmId() {
    const Ref<FarmInfo> last = Data::GetLastFarmInfo();
    return last ? last->farmId : -1;
}

}  // namespace

FarmUIPanel::FarmUIPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::FarmUIPanel_;
    showOffset = kShowOffset;
    BindSubPanel(static_cast<int>(FarmUIPanelTab::Upgrade), std::make_shared<FarmUpgradePanel>());
    BindSubPanel(static_cast<int>(FarmUIPanelTab::Generalize), std::make_shared<FarmGeneralizePanel>());
}

void FarmUIPanel::Awake(Ref<Node>) {
    backBtn = Find<MyButton>("backBtn");
    managementBtn = Find<MyButton>("managementBtn");
    generalizeBtn = Find<MyButton>("generalizeBtn");
    bgMask = Find<MyButton>("bgMask");
    managementSelectImg = Find("managementSelectImg");
    generalizeSelectImg = Find("generalizeSelectImg");
    btnLeft = Find<MyButton>("btnLeft");
    btnRight = Find<MyButton>("btnRight");
}

void FarmUIPanel::InitEventListener() {
    AddUIEventListener(backBtn, {this, &FarmUIPanel::Hide});
    AddUIEventListener(bgMask, {this, &FarmUIPanel::Hide});
    AddUIEventListener(managementBtn, {this, &FarmUIPanel::OnManagementClick});
    AddUIEventListener(generalizeBtn, {this, &FarmUIPanel::OnGeneralizeClick});
    AddUIEventListener(btnLeft, {this, &FarmUIPanel::OnLeftClick});
    AddUIEventListener(btnRight, {this, &FarmUIPanel::OnRightClick});
}

void FarmUIPanel::Active() {
    VoUIPage::Active();
    data = _data().As<FarmUIData>();
    if (!data) return;
    // With the tab at `None` neither mark is shown as selected.
    ShowTabs({{managementSelectImg, nullptr, data->curTab == FarmUIPanelTab::Upgrade},
              {generalizeSelectImg, nullptr, data->curTab == FarmUIPanelTab::Generalize}});
    RefreshArrows();
}

void FarmUIPanel::RefreshArrows() {
    if (!data) return;
    // Farm ids are taken to run from 0 without gaps. With 3 as the last open farm, farm 0 shows
    // only the right arrow and farm 3 only the left.
    SetShown(btnLeft, data->farmId > 0);
    SetShown(btnRight, data->farmId < LastFarmId());
}

void FarmUIPanel::Hide() {
    // Read before the base class hides the page, so that it tells how the page was. Hiding a page
    // that was not shown then raises no close event and leaves the tutorial and main menu alone.
    const bool wasShown = isActived;
    const int farmId = data ? data->farmId : -1;
    VoUIPage::Hide();
    if (!wasShown) return;
    AnnounceClose();
    UIGuide::ComeCloseUpgrade();
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) {
        main->BtnShow();
        if (!Data::CanFarmUpgradeThe(farmId, 1)) main->ShowGuideDouble();
    }
}

void FarmUIPanel::UIOnDestroy() {
    // The pending timer's callback uses `this`, so it must not outlive the page.
    disposable.Cancel();
    for (const Ref<MyButton>& button : {backBtn, bgMask}) RemoveUIEventListener(button, {this, &FarmUIPanel::Hide});
    RemoveUIEventListener(managementBtn, {this, &FarmUIPanel::OnManagementClick});
    RemoveUIEventListener(generalizeBtn, {this, &FarmUIPanel::OnGeneralizeClick});
    RemoveUIEventListener(btnLeft, {this, &FarmUIPanel::OnLeftClick});
    RemoveUIEventListener(btnRight, {this, &FarmUIPanel::OnRightClick});
    // Raised even if `Hide` has already announced the close, so listeners must accept the event
    // twice in a row.
    AnnounceClose();
    VoUIPage::UIOnDestroy();
}

void FarmUIPanel::AnnounceClose() {
    FarmUIEvent::onPanelClose.Raise();
    UndoCameraOffset();
}

void FarmUIPanel::OnManagementClick() {
    FarmUIEvent::onBtnTabClick.Raise(FarmUIPanelTab::Upgrade);
}

void FarmUIPanel::OnGeneralizeClick() {
    FarmUIEvent::onBtnTabClick.Raise(FarmUIPanelTab::Generalize);
}

void FarmUIPanel::OnLeftClick() {
    StepFarm(-1);
}

void FarmUIPanel::OnRightClick() {
    StepFarm(1);
}

void FarmUIPanel::StepFarm(int step) {
    if (!data) return;
    const int farmId = data->farmId + step;
    // The arrows offer only open farms; a late press after the last one has gone is let pass.
    if (farmId < 0 || farmId > LastFarmId()) return;
    if (const Ref<IGame> game = IGame::Current()) game->ShowCameraFarm(farmId);
    FarmUIEvent::onShowFarmUIPanel.Raise(farmId);
    for (const auto& [tab, panel] : subPanels) {
        if (auto* upgrade = dynamic_cast<FarmUpgradePanel*>(panel.get())) upgrade->AnimateBars();
    }
    // The arrows read `data->farmId`, so this has to come after the event whose listener stores
    // the new farm.
    RefreshArrows();
}

// The node starts hidden, and the caller must allow for a null result.
Ref<Node> FarmUIPanel::MakeEffect(const char* templatePath) {
    const Ref<Node> made = GOUtil::CreateGO(templatePath, kEffectParent, false);
    SetShown(made, false);
    return made;
}

void FarmUIPanel::ShowBuildEffect(Vec3 targetPos) {
    // Both go with their world, so a page that outlives one makes them again.
    if (!_buildDustEffect) _buildDustEffect = MakeEffect(PrefabPath::BuildDustUI);
    if (!_buildFireworkEffect) _buildFireworkEffect = MakeEffect(PrefabPath::BuildFireworkUI);
    const Ref<Node> dust = _buildDustEffect;
    const Ref<Node> firework = _buildFireworkEffect;
    // The effect plays only as a pair. If one node could not be made, the other is kept and the
    // next call tries again.
    if (!dust || !firework) return;
    EffectStage::PlaceBuildEffect(dust, firework, targetPos, kTowardsCamera, kAboveTarget);
    // Without this, the timer of an earlier build would hide the effect of a new one partway
    // through, since both use the same nodes.
    disposable.Cancel();
    disposable = Timer::After(this, kFireworkDelay, [this, dust, firework] {
        if (firework) firework->SetActive(true);
        // The handle now holds the second timer, so one `Cancel` stops whichever stage is pending.
        // Both nodes are hidden 0.5 + 2.5 = 3 seconds after the call.
        disposable = Timer::After(this, kEffectStays, [dust, firework] {
            SetShown(dust, false);
            SetShown(firework, false);
        });
    });
}

}  // namespace fm
