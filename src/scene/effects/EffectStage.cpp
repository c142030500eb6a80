#include "scene/effects/EffectStage.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/NodeName.h"
#include "foundation/ui/VoUIRoot.h"
#include "foundation/util/GOUtil.h"

namespace fm {
namespace {

constexpr std::string_view kUiEffectNode = "EffectUI";
constexpr float kLandingVolume = 0.8f;
/// Effects are built to world sizes, about 0.3 across; on the canvas that many units make about 150 of its pixels.
constexpr float kCanvasUnitsPerEffectUnit = 500;

/// Where effects of the UI layer are kept: the last child of the UI's root, so that they are drawn over every page.
Ref<Node> UiStage() {
    const Ref<Node> root = VoUIRoot::Instance().root;
    Ref<Node> stage = root->Child(kUiEffectNode);
    if (!stage) {
        stage = Node::Create(std::string(kUiEffectNode), root);
        stage->SetLayer(kUiLayer);
        stage->SetLocalScale(kCanvasUnitsPerEffectUnit);
    }
    stage->MoveToLastSibling();
    return stage;
}

}  // namespace

Ref<Node> EffectStage::FindOrMake(std::string_view templatePath) {
    const Template found = Template::Find(templatePath);
    if (!found) {
        Log::Error("There is no effect template \"{}\"", templatePath);
        return nullptr;
    }
    if (const Ref<Node> existing = Node::FindEvenInactive(found.Name())) return existing;
    const Ref<Node> made = found.Instantiate(GOUtil::FindOrCreate(NodeName::effectNode));
    made->SetName(std::string(found.Name()));
    made->SetActive(false);
    return made;
}

void EffectStage::Show(Ref<Node> effect) {
    if (!effect) return;
    if (effect->Layer() == kUiLayer) {
        const Ref<Node> stage = UiStage();
        if (effect->Parent() != stage) {
            // It keeps its own scale, and the point of the UI world where it was put.
            const Vec3 at = effect->Position();
            effect->SetParent(stage, false);
            effect->SetPosition(at);
        }
    }
    // Hiding it first starts its particles over, even when it is already showing.
    effect->SetActive(false);
    effect->SetActive(true);
}

Vec3 EffectStage::LandingPoint(std::string_view counterName, Vec3 from) {
    const Ref<Node> counter = Node::Find(counterName);
    const Vec3 target = counter ? counter->Position() : Vec3{};
    return Vec3{target.x, target.y, from.z} + kInFront;
}

void EffectStage::PlayLandingSound() {
    AudioController::Instance().SoundPlay(AudioName::FlyGemAndCoinEnd, kLandingVolume);
}

void EffectStage::PlaceBuildEffect(const Ref<Node>& dust, const Ref<Node>& firework, Vec3 target, float towardsCamera,
                                   float above) {
    dust->SetActive(false);
    firework->SetActive(false);
    Vec3 at = target;
    if (const Ref<Camera> camera = Camera::Main()) {
        const Ref<Node> eye = camera->node;
        at = target - eye->Forward() * towardsCamera + eye->Up() * above;
        dust->SetRotation(eye->Rotation());
        firework->SetRotation(eye->Rotation());
    }
    dust->SetPosition(at);
    firework->SetPosition(at);
    dust->SetActive(true);
}

}  // namespace fm
