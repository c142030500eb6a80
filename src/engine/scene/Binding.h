#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace fm {

class Component;
class MethodInfo;

/// A method of a component that a template has chosen by name, as in `onClick="BtnStar(3)"`.
struct Binding {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    std::string argument;

    explicit operator bool() const { return static_cast<bool>(target); }

    /// Does nothing when it is unbound or its component is gone.
    void operator()() const;
};

}  // namespace fm
