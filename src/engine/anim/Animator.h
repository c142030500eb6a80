#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/ClipSet.h"
#include "engine/anim/Playback.h"

namespace fm {

/// Plays the first of its clips whose conditions hold. They are the set at `src`, or are written inside the element.
///
/// Changes take hold in the frame's animation step. A parameter that no clip asks about is ignored. Switching its node
/// off clears the parameters and starts it over; disabling only the component pauses it.
class Animator : public Playback {
public:
    static void Describe(Schema& schema);

    void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetInt(name) != 0; }
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    /// Plays that trigger's clip once, unless the other parameters choose a new clip before it ends.
    void SetTrigger(std::string_view name) { SetInt(name, 1); }

private:
    void ReadBody(const Element& element);
    void OnLoaded() override;
    void OnDisable() override;
    void ChooseClip() override;

    bool Holds(const ClipSet::State& state) const;
    /// The state that the bools and ints ask for, or -1.
    int FindWanted() const;
    /// Clears the triggers, and gives the state that one of them starts, or -1.
    int TakeTriggered();
    void Enter(int state);

    ClipSet clips_;
    std::vector<int> values_;
    int wanted_ = -1;
    int state_ = -1;
    bool changed_ = true;
};

}  // namespace fm
