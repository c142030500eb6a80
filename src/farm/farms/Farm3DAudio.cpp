/*
 * Gives a farm its positional sounds and turns a wheel. Setting up creates one source for each
 * clip that is named, starts the loop, and listens to the audio switch and the trigger volume. The
 * second clip is played by the trigger and then held back by a flag, which the frame update sets
 * again once the countdown has run out.
 */
#include "farm/farms/Farm3DAudio.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/NodeName.h"

namespace fm {

void Farm3DAudio::Describe(Schema& schema) {
    schema.Field("loopClipName", &Farm3DAudio::loopClipName);
    schema.Field("intervalLoopClipName", &Farm3DAudio::intervalLoopClipName);
    schema.Field("interval", &Farm3DAudio::interval);
    schema.Field("volume", &Farm3DAudio::volume);
    schema.Field("auto", &Farm3DAudio::autoInit);
}

void Farm3DAudio::OnCreate() {
    _isInit = false;
}

void Farm3DAudio::OnStart() {
    if (autoInit) InitFarmAudioSource();
}

Ref<SoundSource> Farm3DAudio::AddSource(bool loop) const {
    const auto source = node->Add<SoundSource>();
    source->spatialBlend = 1;
    source->minDistance = 0;
    source->maxDistance = kMaxDistance;
    source->loop = loop;
    source->playOnActivation = loop;
    source->volume = volume;
    return source;
}

void Farm3DAudio::InitFarmAudioSource() {
    // Both the farm controller and OnStart may call this; a second pass would add more sources and
    // listeners to the node.
    if (_isInit) return;
    _isInit = true;
    auto& audio = AudioController::Instance();
    if (!loopClipName.empty()) {
        _loopAS = AddSource(true);
        _loopAudioClip = audio.GetResAudioClip(loopClipName);
        if (_loopAudioClip) {
            _loopAS->clip = _loopAudioClip;
            _loopAS->Play();
        }
    }
    if (!intervalLoopClipName.empty()) {
        needIntervalLoopClip = true;
        timer = 0;
        intervalClipCanPlay = true;
        _intervalLoopAS = AddSource(false);
        _intervalLoopAudioClip = audio.GetResAudioClip(intervalLoopClipName);
    }
    // Subscribed after the sources exist, so the handler finds them.
    audio.isAudioSwitchOn.Subscribe(this, &Farm3DAudio::OnAudioSwitchValueChange);
    if (const auto volumeBox = node->Get<BoxCollider>())
        volumeBox->onTriggerStay.Add(this, &Farm3DAudio::OnTriggerStay);
}

void Farm3DAudio::OnAudioSwitchValueChange(bool isOn) {
    // Switching off only mutes: the loop runs on silently and is heard again when the volume
    // returns.
    const float heard = isOn ? volume : 0;
    if (_loopAS) _loopAS->volume = heard;
    if (_intervalLoopAS) _intervalLoopAS->volume = heard;
}

void Farm3DAudio::OnUpdate() {
    if (!_isInit || !needIntervalLoopClip || timer <= 0) return;
    timer -= Time::Delta();
    if (timer <= 0) intervalClipCanPlay = true;
}

// Called for as long as something stays inside, so the flag does the spacing: with an interval of
// 5, the clip starts, and further calls do nothing until 5 seconds have been counted down.
void Farm3DAudio::OnTriggerStay(Ref<BoxCollider> other) {
    if (!needIntervalLoopClip || !intervalClipCanPlay || !other) return;
    if (other->node->Name() != NodeName::AudioTrigger) return;
    intervalClipCanPlay = false;
    timer = interval;
    if (!_intervalLoopAS) return;
    if (!_intervalLoopAS->clip) _intervalLoopAS->clip = _intervalLoopAudioClip;
    _intervalLoopAS->Play();
}

void WaterWheel::Describe(Schema& schema) {
    schema.Field("rotateSpeed", &WaterWheel::rotateSpeed);
}

void WaterWheel::OnCreate() {
    if (node->ChildCount() > 0) _wheelTrans = node->Child(0);
}

void WaterWheel::OnFixedStep() {
    if (!_wheelTrans) return;
    // Multiplying by the step makes rotateSpeed an angle per second.
    _wheelTrans->SetLocalRotation(_wheelTrans->LocalRotation() * AngleAxis(rotateSpeed * Time::kFixedStep, kForward));
}

}  // namespace fm
