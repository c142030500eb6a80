#include "scene/effects/RewardFlight.h"

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/PathUtil.h"
#include "scene/effects/EffectStage.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr std::string_view kParticlesName = "Particle System";
constexpr float kSecondsBeforeTakeOff = 0.2f;
constexpr float kFlightSeconds = 1;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kSecondsShownAfterLanding = 0.5f;

}  // namespace

RewardFlight::RewardFlight(const Kind& kind) : kind_(kind), reason_(ItemGetType::None) {}

void RewardFlight::Launch(Vec3 from, double amount, ItemGetType reason) {
    // A flight still in the air is cut short below and never lands, so its award is paid now.
    if (amount_ != 0) CreditNow();
    amount_ = amount;
    reason_ = reason;

    FindObjects();
    if (!effect_) {
        // Without its effect the award cannot be seen, but it must not be lost.
        CreditNow();
        return;
    }
    effect_->SetPosition(from + EffectStage::kInFront);
    effect_->SetRotation(Quat{1, 0, 0, 0});
    // The inner layer takes its scale from the outer one, so only the outer one is sized.
    if (outerParticles_) outerParticles_->SetLocalScale(originalSize_);
    if (innerParticles_) innerParticles_->SetLocalScale(1);
    EffectStage::Show(effect_);

    nextStep_.Cancel();
    sequence_.Kill();
    AudioController::Instance().SoundPlay(AudioName::Coin_Boom, 1);
    nextStep_ = Timer::After(this, kSecondsBeforeTakeOff, [this] { Fly(); });
}

void RewardFlight::CreditNow() {
    if (amount_ != 0) Credit();
}

void RewardFlight::Credit() {
    const double amount = amount_;
    // Nothing is owed from here on, whatever the crediting sets off.
    amount_ = 0;
    const ItemGetType reason = reason_ == ItemGetType::None ? ItemGetType::Normal : reason_;
    reason_ = ItemGetType::None;
    PlayerMgr::Instance().AddItem(kind_.item, amount, reason);
}

void RewardFlight::FindObjects() {
    if (!effect_) {
        effect_ = EffectStage::FindOrMake(PathUtil::GetEffectPrefabPath(kind_.effectName));
        if (!effect_) return;
        outerParticles_ = effect_->Child(kParticlesName);
        innerParticles_ = outerParticles_ ? outerParticles_->Child(kParticlesName) : nullptr;
        if (outerParticles_) originalSize_ = outerParticles_->LocalScale().x;
    }
    if (!burst_) burst_ = EffectStage::FindOrMake(PathUtil::GetEffectPrefabPath(kind_.burstName));
}

void RewardFlight::Fly() {
    if (!effect_) return;
    const Vec3 to = EffectStage::LandingPoint(kind_.counterName, effect_->Position());
    const float size = kind_.landingSize(originalSize_);
    sequence_ = Sequence::Create(this).Append(Tween::Move(effect_, to, kFlightSeconds));
    if (outerParticles_) sequence_.Join(Tween::Scale(outerParticles_, size, kFlightSeconds));
    sequence_.OnComplete([this] { Land(); });
}

void RewardFlight::Land() {
    const Ref<Node> effect = effect_;
    const Ref<Node> burst = burst_;
    sequence_ = Sequence::Create(this);
    if (outerParticles_) sequence_.Append(Tween::Scale(outerParticles_, 0, kShrinkSeconds));
    if (burst && effect) {
        burst->SetPosition(effect->Position());
        EffectStage::Show(burst);
    }
    EffectStage::PlayLandingSound();
    // Even an award of 0 is counted, as the flight was.
    const double amount = amount_;
    const ItemGetType reason = reason_;
    amount_ = 0;
    reason_ = ItemGetType::None;
    PlayerMgr::Instance().AddItem(kind_.item, amount, reason);
    // This belongs to the landing: a newer flight does not stop it.
    Timer::After(this, kSecondsShownAfterLanding, [effect, burst] {
        if (burst) burst->SetActive(false);
        if (effect) effect->SetActive(false);
    });
}

}  // namespace fm
