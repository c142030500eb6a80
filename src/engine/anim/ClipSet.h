#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace fm {

/// The clips of an `Animator`, and when each of them plays; an `<animator>` in the assets. Cheap to copy.
class ClipSet {
public:
    /// Holds while the parameter has this value.
    struct Condition {
        int parameter;
        int value;
    };

    /// One clip, and what makes it play.
    struct State {
        AnimationClip clip;
        /// All must hold.
        std::vector<Condition> conditions;
        /// The parameter that plays it once, or -1.
        int trigger = -1;
        /// The state that follows its end, or -1.
        int next = -1;
        /// It only ever follows another.
        bool isSequel = false;
    };

    /// A null set if there is no asset of that path; an `AssetError` if it is broken.
    static ClipSet Find(std::string_view path);
    static ClipSet Read(const Element& element);

    explicit operator bool() const { return data_ != nullptr; }

    // A null set has none.
    const std::vector<State>& States() const { return GetData().states; }
    const std::vector<std::string>& Parameters() const { return GetData().parameters; }
    /// The seconds over which one clip blends into the next.
    float Fade() const { return GetData().fade; }

private:
    /// What copies of one set share.
    struct Data {
        std::vector<State> states;
        std::vector<std::string> parameters;
        float fade = 0.12f;

        int AddParameter(std::string_view name);
        std::vector<Condition> ReadConditions(const Attribute& when);
    };

    const Data& GetData() const;

    std::shared_ptr<const Data> data_;
};

void ReadValue(const Attribute& from, ClipSet& value);

}  // namespace fm
