#pragma once

#include <concepts>

#include "engine/core/Fault.h"

namespace fm {

/// A plain pointer to something that outlives its users, such as a table row or an asset. Following a null one is a
/// contained fault instead of a crash, so it is what a lookup that can miss returns.
template <class T>
class Ptr {
public:
    constexpr Ptr(T* pointer = nullptr) : pointer_(pointer) {}

    template <class U>
    requires std::convertible_to<U*, T*>
    constexpr Ptr(Ptr<U> other) : pointer_(other.Get()) {}

    constexpr T* Get() const { return pointer_; }
    constexpr explicit operator bool() const { return pointer_ != nullptr; }

    constexpr T& operator*() const {
        if (!pointer_) ThrowNullFault();
        return *pointer_;
    }
    constexpr T* operator->() const { return &**this; }

    bool operator==(const Ptr&) const = default;

private:
    T* pointer_;
};

}  // namespace fm
