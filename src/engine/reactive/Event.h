#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Delegate.h"
#include "engine/reactive/Subscription.h"

namespace fm {

/// A signal with any number of listeners, called at once and in the order of adding. It may be raised from inside
/// itself. A listener added during a raise waits for the next; one removed during a raise is skipped.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;

    constexpr Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// A listener added twice is called twice.
    Subscription Add(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{{listener.GetOwner()}, std::move(listener)});
        Edit().push_back(entry);
        return Subscription{entry};
    }

    /// Takes an object and one of its methods, or an owner and a function.
    template <class Target, class Callback>
    Subscription Add(const Target& target, Callback callback) {
        return Add(Listener{target, std::move(callback)});
    }

    /// Removes the equal listener that was added last, if there is one.
    void Remove(const Listener& listener) {
        if (Entry* entry = FindLast(listener)) entry->cancelled = true;
    }

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Target& target, Method method) { Remove(Listener{target, method}); }

    /// Removes every listener that belongs to `owner`.
    void RemoveAll(const Owner& owner) {
        if (!entries_) return;
        for (const auto& entry : *entries_) entry->cancelled |= entry->owner == owner;
    }

    void Clear() {
        if (!entries_) return;
        for (const auto& entry : *entries_) entry->cancelled = true;
        entries_.reset();
    }

    bool Contains(const Listener& listener) const { return FindLast(listener) != nullptr; }

    bool HasListeners() const {
        return entries_ && std::any_of(entries_->begin(), entries_->end(), [](auto& e) { return e->IsActive(); });
    }

    void Raise(Args... args) const {
        const auto snapshot = entries_;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (entry->IsActive()) entry->listener.call_(args...);
        }
    }

private:
    /// A listener, with the owner and the mark that end it.
    struct Entry : Link {
        Listener listener;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    /// The list, free of ended listeners and no longer shared with a raise under way.
    Entries& Edit() {
        if (!entries_) entries_ = std::make_shared<Entries>();
        if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
        std::erase_if(*entries_, [](const auto& entry) { return !entry->IsActive(); });
        return *entries_;
    }

    Entry* FindLast(const Listener& listener) const {
        if (!entries_) return nullptr;
        const auto found = std::find_if(entries_->rbegin(), entries_->rend(),
                                        [&](auto& entry) { return entry->IsActive() && entry->listener == listener; });
        return found == entries_->rend() ? nullptr : found->get();
    }

    std::shared_ptr<Entries> entries_;
};

}  // namespace fm
