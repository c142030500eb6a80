#pragma once

#include <string>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace fm {

class BoxCollider;
class SoundSource;

/// A farm's ambient sounds, heard only within 1.3 of it: a loop, and a clip that plays while the camera's audio trigger
/// stays in the trigger volume of its node, at most once every `interval` seconds. The farm controller sets it up when
/// it builds the farm; with `auto` it sets itself up.
class Farm3DAudio : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr float kMaxDistance = 1.3f;

    /// Both under "Audio/"; empty for none.
    std::string loopClipName;
    std::string intervalLoopClipName;
    float interval = 0;
    float volume = 1;
    bool autoInit = false;

    /// Only the first call does anything.
    void InitFarmAudioSource();

    bool isInit() const { return _isInit; }
    bool intervalClipPlayable() const { return intervalClipCanPlay; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAudioSwitchValueChange(bool isOn);
    void OnTriggerStay(Ref<BoxCollider> other);
    Ref<SoundSource> AddSource(bool loop) const;

    bool needIntervalLoopClip = false;
    bool _isInit = false;
    Ref<SoundSource> _loopAS;
    Sound _loopAudioClip;
    Ref<SoundSource> _intervalLoopAS;
    Sound _intervalLoopAudioClip;
    float timer = 0;
    bool intervalClipCanPlay = false;
};

/// A wheel that turns about its own z axis: the first child of its node.
class WaterWheel : public Component {
public:
    static void Describe(Schema& schema);

    float rotateSpeed = 30;

private:
    void OnCreate() override;
    void OnFixedStep() override;

    Ref<Node> _wheelTrans;
};

/// Marks a receptionist's object.
class WaiterObj : public Component {
public:
    static void Describe(Schema& /*schema*/) {}
};

}  // namespace fm
