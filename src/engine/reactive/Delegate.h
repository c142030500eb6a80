#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace fm {

/// A callback that knows its owner, does nothing once the owner is gone, and can be compared.
///
///     Delegate<int>{this, &Shop::OnBuy}          equal to every other one of that object and method
///     Delegate<int>{this, [this](int id) {...}}  equal only to its own copies
///     Delegate<int>{&OnBuy}                      a plain function, which lasts for the whole run
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* object, Method method)
        : owner_(object), call_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }) {
        Identify(method);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(const Ref<T>& object, Method method)
        : Delegate(&*object, method) {}

    template <class Callback>
    requires(!std::is_member_function_pointer_v<Callback> && std::invocable<Callback&, Args...>)
        Delegate(Owner owner, Callback callback)
        : owner_(owner), call_(std::move(callback)), identity_{0, ++lastSerial_} {}

    Delegate(void (*function)(Args...)) : owner_(Owner::WholeRun()), call_(function) { Identify(function); }

    explicit operator bool() const { return static_cast<bool>(owner_); }
    const Owner& GetOwner() const { return owner_; }

    void operator()(Args... args) const {
        // The call may assign to this delegate, so it runs on a copy.
        if (owner_) Function{call_}(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return owner_.GetHandle() == other.owner_.GetHandle() && identity_ == other.identity_;
    }

private:
    template <class...>
    friend class Event;
    using Function = std::function<void(Args...)>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof identity_);
        std::memcpy(identity_.data(), &pointer, sizeof pointer);
    }

    static inline std::uintptr_t lastSerial_ = 0;
    Owner owner_;
    Function call_;
    std::array<std::uintptr_t, 2> identity_{};
};

using Action = Delegate<>;

}  // namespace fm
