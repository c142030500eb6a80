#include "screens/main/tutorial/UIGuide.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/HollowMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioName.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ILocal.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/naming/ChangeNameEvent.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/GuideStep.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"

namespace fm {
using namespace guide;

namespace {

constexpr const char* kGuideIdKey = "IGame_GuideId";
constexpr const char* kGuideManagerKey = "Game_GuideManager";
constexpr const char* kFacePath = "UI/IconGuide/";

constexpr float kSayMoveSeconds = 0.5f;
constexpr float kSayHideSeconds = 0.2f;
constexpr float kTypeSeconds = 1;
constexpr float kHoleDelay = 0.7f;
/// The main screen's node that holds its popups, which all start hidden.
constexpr std::string_view kPopupsNode = "popups";
/// How far right of the hole the hand reaches.
constexpr float kHandReach = 180;
/// How often the main screen looks whether the name page may open.
constexpr float kNameCheckSeconds = 0.5f;

/// The length of the first `count` code points of UTF-8 text, in bytes.
std::size_t CodePointPrefix(const std::string& text, int count) {
    std::size_t at = 0;
    for (int seen = 0; at < text.size(); ++at) {
        const bool lead = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (lead && seen++ == count) break;
    }
    return at;
}

/// Whether the main screen's bottom bar shows with no window over it: none of its popups, and no page.
bool BarInView(const UIMainMenuPanel& main) {
    if (!main.bottom || !main.bottom->IsActiveInHierarchy()) return false;
    for (const auto& page : VoUIPage::allPages()) {
        if (page && page->isActive() && page->type == UIType::Normal) return false;
    }
    const Ref<Node> popups = main.node->Child(kPopupsNode);
    return !popups || std::ranges::none_of(popups->ChildList(), [](const auto& popup) { return popup->IsActive(); });
}

int CodePointCount(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

namespace guide {

Ref<CameraActionMgr> Rig() {
    return CameraActionMgr::Current();
}

void StopFollow() {
    if (const auto camera = Rig()) camera->StopCameraFollow();
}

void ShowArrow(int anchor) {
    if (const auto game = IGame::Current()) game->ShowArrow(anchor);
}

void HiddenArrow() {
    if (const auto game = IGame::Current()) game->HiddenArrow();
}

Ref<Node> ArrowAnchor(int anchor) {
    const auto hub = ObjMgr::Current();
    return hub ? hub->GetArrowChild(anchor) : nullptr;
}

void Show(UIGuide& guide, Step step) {
    if (step.pointsAt && !step.hole && !step.action) {
        Log::Message("the tutorial's step {} has nothing to point at", step.id);
        UIGuide::CloseGuide();
        return;
    }
    guide.ShowGuide(step.id, step.text, step.face, step.hole, std::move(step.action), step.tag, step.showTween,
                    step.hiddenTween, step.scale, step.type);
}

}  // namespace guide

void UIGuide::Describe(Schema& schema) {
    schema.Field("sayNode", &UIGuide::sayNode);
    schema.Field("sayNodeCanvasGroup", &UIGuide::sayNodeCanvasGroup);
    schema.Field("say", &UIGuide::say);
    schema.Field("icon", &UIGuide::icon);
    schema.Field("sayAnchor0", &UIGuide::sayAnchor0);
    schema.Field("sayAnchor1", &UIGuide::sayAnchor1);
    schema.Field("sayAnchor2", &UIGuide::sayAnchor2);
    schema.OptionalField("sayAnchorBar", &UIGuide::sayAnchorBar);
    schema.Field("mask", &UIGuide::mask);
    schema.Field("finger", &UIGuide::finger);
    schema.Field("fingerObj", &UIGuide::fingerObj);
    schema.Field("fxRingObj", &UIGuide::fxRingObj);
    schema.Field("circle", &UIGuide::circle);
    schema.Field("btnBlack", &UIGuide::btnBlack);
    schema.OptionalField("bgClear", &UIGuide::bgClear);
    schema.OptionalField("tempBlackTop", &UIGuide::tempBlackTop);
    schema.Method("BtnFullScreen", &UIGuide::BtnFullScreen);
}

void UIGuide::OnCreate() {
    laughList = {static_cast<int>(AudioName::mainLaugh1), static_cast<int>(AudioName::mainLaugh2),
                 static_cast<int>(AudioName::mainLaugh3)};
}

void UIGuide::OnLateUpdate() {
    // The hole keeps to what it is over when a page slides or the screen changes shape, and the pointer with it.
    if (!finger || !finger->IsActive() || !mask || !mask->target) return;
    const Ref<Node> parent = finger->Parent();
    const Ref<RectTransform> area = parent ? parent->Get<RectTransform>() : nullptr;
    if (!area) return;
    const Vec2 at = mask->target->RectIn(*parent).Center();
    finger->SetLocalPosition(Vec3(at, 0));
    // Near the right edge the hand points from the left, so that it stays on the screen.
    const bool mirrored = at.x > area->LocalRect().max.x - kHandReach;
    if (fingerObj) fingerObj->SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
}

Ref<UIGuide> UIGuide::Current() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    return main ? main->uiGuide : nullptr;
}

// ---- The step display ----

void UIGuide::ShowGuide(int _guideId, const std::string& _texId, int faceId, Ref<Node> _unMask,
                        std::function<void()> _action, const std::string& _desAnalystic, bool _showTween,
                        bool _hiddenTween, float circleScale, GuideShowType showType) {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // What the step before left running ends here: its fade in would make this step clickable when it ends, and its
    // speech box leaving would run this step's action.
    sayFade.Kill();
    sayHide.Kill();
    showTween = _showTween;
    hiddenTween = _hiddenTween;
    const bool speaks = !_texId.empty();
    if (showTween) {
        // A step that follows another on the open overlay keeps it as it is: opening it again would flash the dimming
        // out and back in. One that comes while the overlay closes, or after, opens it.
        const Ref<AlphaGroup> group = node->Get<AlphaGroup>();
        const bool open = node->IsActive() && group && group->interactable;
        if (main && !open) main->OpenUI(node);
        if (speaks && !laughList.empty()) {
            AudioController::Instance().SoundPlay(static_cast<AudioName>(laughList[laugh]));
            laugh = (laugh + 1) % laughList.Count();
        }
    } else if (main) {
        // Where it rests: the last close slid it away, and may still be going.
        main->ShowUIAtOnce(node);
    } else {
        node->GetOrAdd<AlphaGroup>()->alpha = 1;
        node->SetActive(true);
    }
    if (bgClear) bgClear->SetActive(false);
    if (btnBlack) btnBlack->SetActive(false);

    isGuide = true;
    guideId = _guideId;
    canClick = false;
    action = std::move(_action);
    desAnalystic = _desAnalystic;
    if (mask) mask->target = nullptr;

    if (main && main->topMask) main->topMask->SetActive(speaks);
    if (sayNode) sayNode->SetActive(speaks);
    if (speaks && sayNode) {
        sayMove.Kill();
        if (showTween && sayNodeCanvasGroup && sayAnchor0 && sayAnchor1) {
            const Ref<RectTransform> box = sayNode->Get<RectTransform>();
            box->SetAnchoredPosition(sayAnchor0->Get<RectTransform>()->AnchoredPosition());
            sayNodeCanvasGroup->alpha = 0;
            const Ref<Node> rest = main && sayAnchorBar && BarInView(*main) ? sayAnchorBar : sayAnchor1;
            sayMove = Tween::AnchoredMove(box, rest->Get<RectTransform>()->AnchoredPosition(), kSayMoveSeconds)
                          .SetEase(Ease::OutBack);
            sayFade = Tween::Fade(sayNodeCanvasGroup, 1, kSayMoveSeconds).SetOwner(this).OnComplete([this] {
                canClick = true;
            });
        } else {
            if (sayNodeCanvasGroup) sayNodeCanvasGroup->alpha = 1;
            canClick = true;
        }
        TypeText(ILocal::GetById(_texId));
    }

    if (finger) finger->SetActive(false);
    if (_unMask) {
        const int step = guideId;
        Timer::After(this, kHoleDelay, [this, _unMask, circleScale, step] { PlaceHole(_unMask, circleScale, step); });
    }
    const bool hand = showType != GuideShowType::NoFinger && showType != GuideShowType::NoFingerAndCircle;
    const bool ring = showType != GuideShowType::NoCircle && showType != GuideShowType::NoFingerAndCircle;
    if (fingerObj) fingerObj->SetActive(hand);
    if (fxRingObj) fxRingObj->SetActive(ring);

    if (speaks && icon) {
        const std::string path = kFacePath + std::to_string(faceId <= 0 ? 1 : faceId);
        const Sprite face = Sprite::Find(path);
        if (!face) Log::Error("the guide has no face {}", path);
        icon->SetSprite(face);
        icon->SetNativeSize();
    }
    if (guideId >= kStepName) ISave::SetInt(kGuideIdKey, guideId);
    Analystic();
}

void UIGuide::PlaceHole(Ref<Node> target, float circleScale, int step) {
    // A later step has replaced this one, which will place its own hole.
    if (!isGuide || guideId != step) return;
    const Ref<RectTransform> rect = target ? target->Get<RectTransform>() : nullptr;
    if (!rect) {
        // What the step points at has gone: a step that only the hole could end would hold the player for good.
        Log::Message("the tutorial's step {} points at something that has gone", step);
        if (!action) CloseGuide();
        return;
    }
    if (target == btnBlack) btnBlack->SetActive(true);
    if (finger) {
        const Ref<Node> parent = finger->Parent();
        if (parent) finger->SetLocalPosition(Vec3(rect->RectIn(*parent).Center(), 0));
        finger->SetActive(true);
    }
    if (mask) {
        mask->target = rect;
        mask->round = target == btnBlack;
    }
    if (circle) circle->SetLocalScale(Vec3(circleScale));
    if (btnBlack) btnBlack->SetLocalScale(Vec3(circleScale));
    canClick = true;
}

void UIGuide::TypeText(const std::string& text) {
    sayTween.Kill();
    if (!say) return;
    say->SetContent("");
    const int length = CodePointCount(text);
    sayTween = Tween::Value(this, 0, length, kTypeSeconds, [this, text](int shown) {
                   if (say) say->SetContent(text.substr(0, CodePointPrefix(text, shown)));
               }).SetEase(Ease::Linear);
}

void UIGuide::BtnFullScreen() {
    if (!canClick) return;
    canClick = false;
    AudioController::Instance().SoundPlay(AudioName::ButtonClick);
    if (hiddenTween && sayNode && sayNode->IsActiveInHierarchy() && sayNodeCanvasGroup && sayAnchor0) {
        // The typing ends with the speech, so that the box leaves with all of it.
        if (sayTween) sayTween.Finish();
        sayFade.Kill();
        sayFade = Tween::Fade(sayNodeCanvasGroup, 0, kSayHideSeconds);
        sayMove.Kill();
        sayHide = Tween::AnchoredMove(sayNode->Get<RectTransform>(),
                                      sayAnchor0->Get<RectTransform>()->AnchoredPosition(), kSayHideSeconds)
                      .SetOwner(this)
                      .OnComplete([this] {
                          if (const auto run = action) run();
                      });
        return;
    }
    if (const auto run = action) run();
}

void UIGuide::Analystic() const {
    if (!desAnalystic.empty()) KelAnalystic::Analystic("guide_new", {{"btn_guide", desAnalystic}});
}

void UIGuide::CloseGuide() {
    isGuide = false;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main) return;
    if (main->uiGuide) main->CloseUI(main->uiGuide);
    if (main->topMask) main->topMask->SetActive(false);
    if (main->bottomMask) main->bottomMask->SetActive(false);
}

void UIGuide::Init() {
    guideId = ISave::GetInt(kGuideIdKey, 0);
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) {
        if (main->topMask) main->topMask->SetActive(false);
        if (main->bottomMask) main->bottomMask->SetActive(false);
        if (main->bottom) main->bottom->SetActive(guideId != kStepSayManager);
    }
    if (startPastOpening) {
        nameOffered = true;
        // A fresh game started past the tutorials has had the gate's too, which would come at its level.
        if (guideId == kStepSayManager && main) main->SetGuideDoor();
        if (guideId == kStepSayManager) guideId = kAfterNaming;
        // Without the side tutorials the first world's decorations and boxes are there as after theirs.
        if (!sideTutorials) ISave::SetInt("Game_TaiziOver", 1);
    }
    if (ChangeNameMgr::Instance().isFirstChange() && !startPastOpening) {
        if (main) {
            main->GuideBtnState(false);
            // Without a name there is no income while away: the name page opens once the opening is over.
            Timer::Every(main.Get(), kNameCheckSeconds, [] {
                if (!ShouldOfferName() || IGame::ViewIsOpen() || GameManager::Instance().isLoadingScene()) return;
                NameOffered();
                ChangeNameEvent::showInputNamePanel.Raise();
            });
        }
        if (guideId == kStepSayManager) ComeGame();
        return;
    }
    if (main && main->bottom) main->bottom->SetActive(true);
    guideId = kAfterNaming;
    guideComplete = true;
}

void UIGuide::Reborn() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    const Ref<Node> overlay = main ? UIMainMenuPanel::PopupNode(main->uiGuide) : nullptr;
    if (overlay && (overlay->IsActiveInHierarchy() || isGuide)) main->CloseUI(overlay);
    isGuide = false;
}

bool UIGuide::ShouldOfferName() {
    if (nameOffered || isGuide || !ChangeNameMgr::Instance().isFirstChange()) return false;
    // The opening is over: finished in this run, or left in an earlier one.
    return guideComplete || guideId > kStepSayManager;
}

bool UIGuide::IsManagerGuide() {
    return ISave::GetInt(kGuideManagerKey, 0) != 0;
}

void UIGuide::CameraToAnchor(int anchor) const {
    if (const auto camera = Rig()) camera->FocusCameraOnTarget(ArrowAnchor(anchor), 0);
}

// ---- The gate tutorial ----

void UIGuide::ComeUpgradeDoor() {
    const Ref<UIGuide> guide = Current();
    if (!guide) return;
    UIGuide* raw = guide.Get();
    raw->CameraToAnchor(kAnchorGate);
    Show(*raw, {.id = kStepGateLook, .text = ""});
    Timer::After(raw, kAfterMoveDelay, [raw] {
        if (!isGuide || guideId != kStepGateLook) return;
        Show(*raw, {.id = kStepGate,
                    .text = "151",
                    .face = 4,
                    .action =
                        [raw] {
                            ShowArrow(kAnchorGate);
                            Show(*raw, {.id = kStepGate, .text = "", .hole = raw->btnBlack, .scale = 1.5f});
                        },
                    .tag = "damen"});
    });
}

void UIGuide::ComeUpgradeDoorUI(Ref<Node> target) {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != kStepGate) return;
    HiddenArrow();
    Show(*guide, {.id = kStepGateLevel, .text = "", .hole = target, .pointsAt = true});
}

void UIGuide::ComeCloseDoorBtn(Ref<Node> /*target*/) {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != kStepGateLevel) return;
    Show(*guide,
         {.id = kStepGateDone, .text = "150", .face = 3, .action = [] { CloseGuide(); }, .tag = "升级大门完成"});
}

}  // namespace fm
