/*
 * Reads an `<animator>` element into states that copies of a set share. Names become indices on
 * the way: `when` and `on` draw on one list of parameters, and `next` becomes the index of a
 * state. Animator then works with these indices and its own list of values.
 */
#include "engine/anim/ClipSet.h"

#include "engine/anim/ClipData.h"
#include "engine/assets/AssetCache.h"

namespace fm {

ClipSet ClipSet::Find(std::string_view path) {
    return AssetCache<ClipSet>::Find(path);
}

ClipSet ClipSet::Read(const Element& element) {
    if (element.tag != "animator") element.Fail("is not an animator");
    element.Allow("name fade");
    Data data;
    data.fade = element.Get("fade", data.fade);
    for (const Element& clip : element.children) {
        State state{AnimationClip::Read(clip)};
        if (const Attribute* when = clip.Find("when")) state.conditions = data.ReadConditions(*when);
        if (const Attribute* on = clip.Find("on")) state.trigger = data.AddParameter(on->value);
        data.states.push_back(std::move(state));
    }
    // A second pass, because `next` may name a clip further down. State `i` comes from child `i`,
    // as the first pass adds one state for each child.
    for (std::size_t i = 0; i < data.states.size(); ++i) {
        const Attribute* next = element.children[i].Find("next");
        if (!next) continue;
        const auto sequel =
            std::ranges::find(data.states, next->value, [](const State& state) { return state.clip.Data().name; });
        if (sequel == data.states.end()) next->Fail("there is no clip of that name");
        data.states[i].next = static_cast<int>(sequel - data.states.begin());
        // The last clip is what plays when nothing else does, even if others lead to it.
        sequel->isSequel = sequel->conditions.empty() && sequel + 1 != data.states.end();
    }

    ClipSet set;
    set.data_ = std::make_shared<const Data>(std::move(data));
    return set;
}

const ClipSet::Data& ClipSet::GetData() const {
    // A null set reads as an empty one with the default fade, so States, Parameters and Fade need
    // no check by the caller.
    static const Data kNone;
    return data_ ? *data_ : kNone;
}

int ClipSet::Data::AddParameter(std::string_view name) {
    if (std::ranges::find(parameters, name) == parameters.end()) parameters.emplace_back(name);
    // The name is in the list by now, old or new. Parameters are only appended, so indices given
    // out earlier stay right, and two clips that ask about `walk` share one.
    return static_cast<int>(std::ranges::find(parameters, name) - parameters.begin());
}

std::vector<ClipSet::Condition> ClipSet::Data::ReadConditions(const Attribute& when) {
    std::vector<Condition> conditions;
    for (const std::string& word : Words(when.value)) {
        const bool negated = word.starts_with('!');
        const List<std::string> sides = Split(word.substr(negated ? 1 : 0), '=');
        // `walk` asks for 1, `!walk` for 0 and `state=2` for 2. `!state=2` is refused below, since
        // a negated word may have only one side.
        const std::optional<int> value = sides.Count() == 1 ? std::optional(negated ? 0 : 1) : ParseInt(sides[1]);
        if (sides[0].empty() || !value || sides.Count() > (negated ? 1 : 2))
            when.Fail("takes words such as walk, !walk or state=2");
        conditions.push_back({AddParameter(sides[0]), *value});
    }
    return conditions;
}

void ReadValue(const Attribute& from, ClipSet& value) {
    value = AssetCache<ClipSet>::Require(from);
}

}  // namespace fm
