#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The base of a component that a scene or a template brings along and that others reach by its class. Unlike a
/// `MonoSingleton` it is never made on demand. The one created last counts; an override of `OnCreate` calls this one.
template <class T>
class SceneSingleton : public Component {
public:
    /// A fault if there is none.
    static T& Instance() { return *current_; }
    /// Null if there is none.
    static Ref<T> Current() { return current_; }

protected:
    void OnCreate() override { current_ = static_cast<T*>(this); }

private:
    static inline Ref<T> current_;
};

}  // namespace fm
