#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Fault.h"
#include "engine/core/Object.h"

namespace fm {

/// Observes an `Object` without owning it. Reads as null once the object is destroyed; following it then is a fault.
/// `T` may be only declared wherever the reference is merely stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), handle_(object ? object->GetHandle() : Handle{}) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : object_(other.Get()), handle_(other.GetHandle()) {}

    T* Get() const { return handle_.IsAlive() ? object_ : nullptr; }
    Handle GetHandle() const { return handle_; }
    explicit operator bool() const { return handle_.IsAlive(); }

    T& operator*() const {
        if (!handle_.IsAlive()) ThrowNullFault();
        return *object_;
    }
    T* operator->() const { return &**this; }

    /// The same object as a `U`, or null if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* object_ = nullptr;
    Handle handle_;
};

/// The object that a timer, subscription or tween belongs to and ends with. Pass `this` or a `Ref`.
class Owner : public Ref<const Object> {
public:
    Owner() = default;
    Owner(const Object* object) : Ref(object) {}
    template <class T>
    Owner(const Ref<T>& object) : Ref(static_cast<const Object*>(object.Get())) {}

    /// For what belongs to no object and lasts as long as the engine runs.
    static Owner WholeRun();
};

}  // namespace fm
