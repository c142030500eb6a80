#pragma once

#include <utility>

#include "engine/reactive/Event.h"

namespace fm {

/// A value that tells its subscribers what it is when they subscribe, and then each time it changes.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : value_(std::move(value)) {}

    const T& Value() const { return value_; }

    /// Calls the subscribers before it returns, unless the value is the same as before.
    void Set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        changed_.Raise(value_);
    }

    Subscription Subscribe(const Delegate<T>& subscriber) {
        Subscription subscription = changed_.Add(subscriber);
        subscriber(value_);
        return subscription;
    }

    /// Takes an object and one of its methods, or an owner and a function.
    template <class Target, class Callback>
    Subscription Subscribe(const Target& target, Callback callback) {
        return Subscribe(Delegate<T>{target, std::move(callback)});
    }

private:
    T value_;
    Event<T> changed_;
};

}  // namespace fm
