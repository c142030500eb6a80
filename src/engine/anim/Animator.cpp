/*
 * Chooses which clip of a ClipSet plays, from named int parameters. Setting one only stores the
 * value and marks a change; ChooseClip, which Playback::Step calls before time moves on, turns it
 * into a state and starts that through Begin. A trigger comes first, then a newly wanted state,
 * and an ended clip gives way to its sequel or to the wanted state.
 */
#include "engine/anim/Animator.h"

#include "engine/scene/Schema.h"

namespace fm {

void Animator::Describe(Schema& schema) {
    Playback::Describe(schema);
    schema.Field("src", &Animator::clips_);
    schema.Body(&Animator::ReadBody);
}

void Animator::ReadBody(const Element& element) {
    if (element.children.empty()) return;
    if (element.Has("src")) element.Fail("takes either src or clips of its own");
    clips_ = ClipSet::Read({.tag = "animator", .children = element.children, .where = element.where});
}

void Animator::OnLoaded() {
    for (const ClipSet::State& state : clips_.States()) CheckNodes(state.clip);
}

void Animator::SetInt(std::string_view name, int value) {
    const auto& names = clips_.Parameters();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return;
    values_.resize(names.size());
    // The `|=` keeps an earlier change: going from 0 to 1 and then setting 1 again in the same
    // frame still leaves `changed_` true.
    changed_ |= std::exchange(values_[found - names.begin()], value) != value;
}

int Animator::GetInt(std::string_view name) const {
    const auto& names = clips_.Parameters();
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gives an index past the end, so it reads as 0, as does a parameter before
    // `values_` has been sized.
    return index < values_.size() ? values_[index] : 0;
}

void Animator::OnDisable() {
    // Still enabled here means that the node was switched off, not the component, and only that
    // starts the animator over.
    if (!IsEnabled()) return;
    values_.clear();
    wanted_ = state_ = -1;
    changed_ = true;
    Begin({}, 0);
}

void Animator::ChooseClip() {
    if (std::exchange(changed_, false)) {
        values_.resize(clips_.Parameters().size());
        // Triggers are taken and cleared before FindWanted looks at the values, so its conditions
        // see them as 0.
        const int triggered = TakeTriggered();
        const int wasWanted = std::exchange(wanted_, FindWanted());
        if (triggered >= 0) return Enter(triggered);
        // Only a new wish interrupts. If a triggered clip plays over state 0 and some parameter
        // changes but state 0 is still wanted, the triggered clip goes on. A state that is already
        // playing is not restarted.
        if (wanted_ != wasWanted && wanted_ != state_) return Enter(wanted_);
    }
    if (IsPlaying() || state_ < 0) return;
    const ClipSet::State& ended = clips_.States()[state_];
    if (ended.next >= 0) {
        Enter(ended.next);
    } else if (ended.trigger >= 0) {
        Enter(wanted_);
    }
}

bool Animator::Holds(const ClipSet::State& state) const {
    // A state without conditions holds at all times, so it hides the states after it in
    // FindWanted. `values_` must have been sized to the parameters first, as ChooseClip does.
    return std::ranges::all_of(state.conditions, [&](ClipSet::Condition c) { return values_[c.parameter] == c.value; });
}

int Animator::FindWanted() const {
    const auto& states = clips_.States();
    const auto found = std::ranges::find_if(
        states, [&](const ClipSet::State& state) { return state.trigger < 0 && !state.isSequel && Holds(state); });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int Animator::TakeTriggered() {
    const auto& states = clips_.States();
    const auto found = std::ranges::find_if(states, [&](const ClipSet::State& state) {
        return state.trigger >= 0 && values_[state.trigger] != 0 && Holds(state);
    });
    for (const ClipSet::State& state : states) {
        // Triggers that lost or whose conditions failed are cleared too, so they cannot fire late.
        // Being 0 again also lets the next SetTrigger count as a change.
        if (state.trigger >= 0) values_[state.trigger] = 0;
    }
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void Animator::Enter(int state) {
    state_ = state;
    Begin(state < 0 ? AnimationClip() : clips_.States()[state].clip, clips_.Fade());
}

}  // namespace fm
