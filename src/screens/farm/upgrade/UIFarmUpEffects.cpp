// The farm window's effects: each level row's, the grade-up bubble, and the build celebration that others play too.

#include <string>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/workers/FarmerMgr.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/PrefabPath.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/GOUtil.h"
#include "foundation/util/SpriteUtil.h"
#include "scene/effects/EffectMgr.h"
#include "scene/effects/EffectStage.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "state/config/records/FarmConfigs.h"

namespace fm {
namespace {

// Turns an upgrade into movement and sound, on the window and in the scene. The three row methods
// share one throttle, EffectDue, but each passes its own time stamp, so a busy row does not
// silence another. The grade bubble is a chain of tweens whose current link sits in tipTween, so
// one Kill stops the whole chain. The build celebration reuses two scene nodes kept in fields, and
// its second half waits in fireTween.
constexpr const char* kGradeMultiple = "35";
constexpr float kPercent = 100;

constexpr float kBumpScale = 1.2f;
constexpr float kBumpSeconds = 0.1f;

constexpr float kBubbleFrom = 0.5f;
constexpr float kBubbleOver = 1.2f;
constexpr float kBubbleGrow = 0.3f;
constexpr float kBubbleSettle = 0.2f;
constexpr float kBubbleStays = 1;
constexpr float kBubbleFade = 0.3f;

constexpr float kTowardsCamera = 2;
constexpr float kAboveTarget = 0.35f;
constexpr float kFireworkDelay = 1;
constexpr Vec3 kAirEffectOffset{0.6f, 0, -0.8f};
/// The build effects stand under this scene node, which goes with the world.
constexpr const char* kEffectParent = "EffectNode";

/// The node of the scene made from that template, or a new one; it is hidden either way.
Ref<Node> FindOrMake(const char* path) {
    // The last part of the path is taken as the node's name: "a/b/C" looks for "C".
    const std::string name = Split(path, '/').back();
    // The search includes hidden nodes because this function hides what it returns; a plain search
    // could miss such a node and lead to a second copy.
    Ref<Node> found = Node::FindEvenInactive(name);
    if (!found) found = GOUtil::CreateGO(path, kEffectParent, false);
    if (found) found->SetActive(false);
    return found;
}

}  // namespace

// Tells whether a row's effects may play, and stamps the time only when they may. A negative stamp
// passes at once. Since a refused call leaves the stamp alone, a held button still gets effects at
// intervals: with a limit of 0.5, calls at 10.0, 10.3 and 10.6 play, skip and play.
bool UIFarmUp::EffectDue(float& lastTime) {
    const float now = static_cast<float>(Time::Real());
    if (lastTime >= 0 && now - lastTime < effectTimeMax) return false;
    lastTime = now;
    return true;
}

void UIFarmUp::ShowEffect0() {
    if (!EffectDue(effectTime0)) return;
    Replay(effect0);
    Replay(effectTop0);
    Replay(effectProgress);
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->PlayFarmUp(farmId);
    if (const Ref<FarmGrid> grid = FarmGridMgr::Instance().GetFarmGridById(farmId)) {
        Tween::ScaleY(grid->node, kBumpScale, kBumpSeconds).OnComplete([grid] {
            // The grid is tested again because the farm may have gone during the stretch.
            if (grid) Tween::ScaleY(grid->node, 1, kBumpSeconds);
        });
    }
}

void UIFarmUp::ShowEffect1() {
    if (!EffectDue(effectTime1)) return;
    Replay(effect1);
    Replay(effectTop1);
    FarmerMgr::Instance().PlayEffectFarmer(farmId);
}

void UIFarmUp::ShowEffect2() {
    if (!EffectDue(effectTime2)) return;
    Replay(effect2);
    Replay(effectTop2);
    FarmGridMgr::Instance().PlayEffectEnterPoint(farmId);
}

void UIFarmUp::ShowGradeBubble() {
    const auto grade = FarmGridMgr::Instance().GetPriceGradeConfig(farmId, farmInfo->priceGrade);
    if (!grade) return;
    // An earlier bubble has to stop first, or its pending fade would hide the new one.
    tipTween.Kill();
    priceProduct->SetSprite(SpriteUtil::GetSpriteByName(grade->icon));
    priceMul->SetText(kGradeMultiple, ToText(grade->mutipleshow * kPercent) + "%");
    // The fade at the end of the last bubble left the alpha at 0 and the node hidden, so both are
    // restored here.
    priceMulNode->alpha = 1;
    priceMulNode->node->SetActive(true);
    if (const Ref<Node> parent = priceMul->node->Parent()) parent->SetActive(true);
    priceMul->node->SetLocalScale(kBubbleFrom);
    const Ref<Node> text = priceMul->node;
    const Ref<AlphaGroup> group = priceMulNode;
    // Each step stores its successor in tipTween, which keeps the handle on the step in progress.
    // Growing takes 0.3 s, settling 0.2, the stay 1 and the fade 0.3, so a bubble lasts 1.8 s.
    tipTween = Tween::Scale(text, kBubbleOver, kBubbleGrow).OnComplete([this, text, group] {
        tipTween = Tween::Scale(text, 1, kBubbleSettle).OnComplete([this, group] {
            tipTween = Tween::Delay(this, kBubbleStays, [this, group] {
                tipTween = Tween::Fade(group, 0, kBubbleFade).OnComplete([group] {
                    if (group) group->node->SetActive(false);
                });
            });
        });
    });
}

void UIFarmUp::ShowBuildEffect(Vec3 targetPos, bool showAirEffect) {
    // Both go with their world, so each world makes its own.
    if (!_buildDustEffect) _buildDustEffect = FindOrMake(PrefabPath::BuildDustUI);
    if (!_buildFireworkEffect) _buildFireworkEffect = FindOrMake(PrefabPath::BuildFireworkUI);
    const Ref<Node> dust = _buildDustEffect;
    const Ref<Node> firework = _buildFireworkEffect;
    // The two nodes are used as a pair; with either absent there is no sound and no delay either.
    if (!dust || !firework) return;
    EffectStage::PlaceBuildEffect(dust, firework, targetPos, kTowardsCamera, kAboveTarget);
    AudioController::Instance().SoundPlay(AudioName::Farm_Yanwu, 1);
    // A second call within the delay replaces the waiting firework, so only the later target gets
    // one.
    if (fireTween.IsPlaying()) fireTween.Kill();
    // The callback carries its own copies of the node and the position and does not touch the
    // window.
    fireTween = Tween::Delay(dust, kFireworkDelay, [firework, targetPos, showAirEffect] {
        if (!firework) return;
        firework->SetActive(true);
        AudioController::Instance().SoundPlay(AudioName::Farm_Yanhua, 1);
        if (!showAirEffect) return;
        // The offset shifts the effect sideways and in depth, not in height: a target at (10, 0,
        // 5) gives (10.6, 0, 4.2).
        if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayJianzao(targetPos + kAirEffectOffset, 1);
    });
}

}  // namespace fm
