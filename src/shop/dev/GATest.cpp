/*
 * Connects the debug panel's controls to the game's language, currency, screen marks and camera
 * rig. OnStart attaches the dropdown and slider handlers and then stores the rig's first pose,
 * which ResetCameraPos later returns to. The camera handlers look up the current rig at every call
 * and do nothing when there is none, so the panel keeps no reference to it. The two hiding methods
 * work on different things, the panel's own content and the whole page root, but both finish by
 * setting the same main-screen marks.
 */
#include "shop/dev/GATest.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/VoUIRoot.h"
#include "scene/camera/CameraActionMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/dev/DeveloperTools.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// Null stands for both a missing node and one without children, so callers need not check the
// parent first.
Ref<Node> FirstChild(const Ref<Node>& node) {
    return node && node->ChildCount() > 0 ? node->Child(0) : nullptr;
}

/// The gold-VIP button's first child and the daily-login glow, which the panel shows or hides with itself.
void ShowMainScreenMarks(bool shown) {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main) return;
    SetShown(FirstChild(main->btnGoldVip), shown);
    SetShown(main->loginEffect, shown);
}

}  // namespace

void GATest::Describe(Schema& schema) {
    schema.Field("btnHidden", &GATest::btnHidden);
    schema.Field("node", &GATest::node);
    schema.Field("dropdown", &GATest::dropdown);
    schema.Field("slider", &GATest::slider);
    schema.Field("sliderCamera_x", &GATest::sliderCamera_x);
    schema.Field("sliderCamera_y", &GATest::sliderCamera_y);
    schema.Field("sliderSpeed", &GATest::sliderSpeed);
    schema.Field("sliderResetSpeed", &GATest::sliderResetSpeed);
    schema.Method("BtnHidden", &GATest::BtnHidden);
    schema.Method("HiddenGameui", &GATest::HiddenGameui);
    schema.Method("BtnRotateScreen", &GATest::BtnRotateScreen);
    schema.Method("BtnChangeLanguage", &GATest::BtnChangeLanguage);
    schema.Method("BtnCoin", &GATest::BtnCoin);
    schema.Method("BtnDiamond", &GATest::BtnDiamond);
    schema.Method("BtnChangeSlider", &GATest::BtnChangeSlider);
    schema.Method("SetCameraPos", &GATest::SetCameraPos);
    schema.Method("ResetCameraPos", &GATest::ResetCameraPos);
    schema.Method("BtnChangeCameraSlider", &GATest::BtnChangeCameraSlider);
    schema.Method("BtnChangeCameraSliderY", &GATest::BtnChangeCameraSliderY);
    schema.Method("BtnSliderSpeed", &GATest::BtnSliderSpeed);
}

void GATest::OnStart() {
    // The list opens on the language that is shown.
    for (int i = 0; i < GameManager::kLanguageChoices.Count(); ++i) {
        // The value is set without notice because the language is already in use; this only brings
        // the dropdown into line with it. If no choice matches, the dropdown keeps its own value.
        if (GameManager::kLanguageChoices[i] == GameManager::currentLanguage.Value())
            dropdown->SetValueWithoutNotice(i);
    }
    dropdown->onValueChanged.Add(this, &GATest::BtnChangeLanguage);
    slider->onValueChanged.Add(this, &GATest::BtnChangeSlider);
    sliderCamera_x->onValueChanged.Add(this, &GATest::BtnChangeCameraSlider);
    sliderCamera_y->onValueChanged.Add(this, &GATest::BtnChangeCameraSliderY);
    sliderSpeed->onValueChanged.Add(this, &GATest::BtnSliderSpeed);
    // Until a view is kept, the way back leads to the view that the world opened with, not to the world's origin.
    SetCameraPos();
}

// Here node is the panel's content, declared in this class, and hides the component's own node.
// Switching it off therefore leaves the corner button's node as it is.
void GATest::BtnHidden() {
    // The state is read before the switch, as the button's colour and the marks both depend on
    // what it was.
    const bool wasShown = node->IsActive();
    node->SetActive(!wasShown);
    // The button turns fully transparent when the panel closes but is not deactivated, since it is
    // also what opens the panel again.
    btnHidden->color = wasShown ? Color{1, 1, 1, 0} : Color{1, 1, 1, 1};
    ShowMainScreenMarks(!wasShown);
}

void GATest::HiddenGameui() {
    const Ref<AlphaGroup> group = VoUIRoot::Instance().root->GetOrAdd<AlphaGroup>();
    // Any alpha other than 0 counts as visible: 0.5 goes to 0, and the next call brings it to 1.
    // The exact comparison below works because the value is always 0 or 1 at that point.
    group->alpha = group->alpha == 0 ? 1.0f : 0.0f;
    const bool visible = group->alpha == 1;
    // The double-coin tool is switched separately, in step with the pages.
    SetShown(DeveloperTools::DoubleCoin(), visible);
    ShowMainScreenMarks(visible);
}

void GATest::BtnRotateScreen() {
    // The orientation is static, so the choice is shared by all panels and outlives any one of
    // them. Here it is only recorded and logged.
    orientation =
        orientation == ScreenOrientation::Portrait ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    Log::Message("screen orientation: {}", orientation == ScreenOrientation::Portrait ? "portrait" : "landscape");
}

void GATest::BtnChangeLanguage(int value) {
    // The dropdown's places must follow the order of kLanguageChoices, because OnStart and this
    // handler both use the place as an index into it.
    if (GameManager::kLanguageChoices.HasIndex(value))
        GameManager::currentLanguage.Set(GameManager::kLanguageChoices[value]);
    Preferences::SetInt(GameManager::kLanguageKey, value);
}

void GATest::BtnCoin() {
    // A player's game has no panel; should a page ever bind these grants, they still give nothing without `--dev`.
    if (!DeveloperTools::On()) return;
    PlayerMgr::Instance().AddItem(Item::Coin, kCoins, ItemGetType::Normal);
}

void GATest::BtnDiamond() {
    if (!DeveloperTools::On()) return;
    PlayerMgr::Instance().AddItem(Item::Gem, kGems, ItemGetType::Normal);
}

void GATest::BtnChangeSlider(float value) {
    const Ref<CameraActionMgr> rig = CameraActionMgr::Current();
    if (!rig) return;
    // The limit moves together with the zoom, so the chosen size is never above maxSize, even when
    // the slider goes beyond the earlier limit.
    rig->maxSize = value;
    rig->size = value;
}

void GATest::BtnChangeCameraSlider(float value) {
    const Ref<CameraActionMgr> rig = CameraActionMgr::Current();
    if (!rig) return;
    // All three angles are read and only x is replaced, so the turn set by the other slider is
    // kept.
    Vec3 angles = rig->node->LocalEuler();
    angles.x = value;
    rig->node->SetLocalEuler(angles);
}

void GATest::BtnChangeCameraSliderY(float value) {
    const Ref<CameraActionMgr> rig = CameraActionMgr::Current();
    if (!rig) return;
    Vec3 angles = rig->node->LocalEuler();
    // Only y changes here, which leaves the tilt from the other slider alone.
    angles.y = value;
    rig->node->SetLocalEuler(angles);
}

void GATest::BtnSliderSpeed(float value) {
    if (const Ref<CameraActionMgr> rig = CameraActionMgr::Current()) rig->speed = value;
}

void GATest::SetCameraPos() {
    const Ref<CameraActionMgr> rig = CameraActionMgr::Current();
    if (!rig) return;
    // Position and rotation are stored as a pair and overwrite the earlier pose, so only the
    // latest one can be returned to.
    cameraPos = rig->node->Position();
    quater = rig->node->LocalRotation();
}

void GATest::ResetCameraPos() {
    const Ref<CameraActionMgr> rig = CameraActionMgr::Current();
    if (!rig) return;
    // This slider has no change handler; its value is read at the moment of the reset, before the
    // movement is requested.
    CameraActionMgr::resetTime = sliderResetSpeed->Value();
    rig->SetPos(cameraPos, false);
    // The angle sliders are updated from the rotation's callback rather than here, because the rig
    // may not have reached the stored angles yet.
    rig->SetRotate(quater, Action{this, &GATest::ShowCameraAngles});
}

void GATest::ShowCameraAngles() {
    const Ref<CameraActionMgr> rig = CameraActionMgr::Current();
    if (!rig) return;
    // Both angles are copied before either slider is touched, since the sliders' handlers write to
    // the same rig.
    const Vec3 angles = rig->node->LocalEuler();
    sliderCamera_x->SetValue(angles.x);
    sliderCamera_y->SetValue(angles.y);
}

}  // namespace fm
