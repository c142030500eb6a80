#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/core/Fault.h"
#include "engine/core/Ptr.h"

namespace fm {

/// A map that is walked in the order of insertion. Values stay where they are while others come and go.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { SetAll(entries); }
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool IsEmpty() const { return entries_.empty(); }
    bool Contains(const Key& key) const { return index_.contains(key); }

    Ptr<Value> Find(const Key& key) { return Lookup(key); }
    Ptr<const Value> Find(const Key& key) const { return Lookup(key); }

    /// The value of a key that must be there; a missing one is a fault.
    Value& At(const Key& key) { return *Find(key); }
    const Value& At(const Key& key) const { return *Find(key); }

    /// The value of a key, added at the end if it is new.
    Value& operator[](const Key& key) {
        if (Value* value = Lookup(key)) return *value;
        return index_.emplace(key, entries_.emplace(entries_.end(), key, Value{})).first->second->second;
    }

    /// Tells whether the key was there.
    bool Remove(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const auto entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }

    void Clear() { *this = {}; }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    Value* Lookup(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    void SetAll(const auto& entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace fm
