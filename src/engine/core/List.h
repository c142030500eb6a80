#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Fault.h"

namespace fm {

/// Gives `index` back if it lies within `size`, and faults otherwise.
constexpr std::size_t CheckedIndex(std::int64_t index, std::size_t size) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) ThrowIndexFault(index, size);
    return static_cast<std::size_t>(index);
}

/// A vector that counts in `int` and treats a bad index as a contained fault.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    decltype(auto) operator[](std::int64_t index) { return Base::operator[](CheckedIndex(index, this->size())); }
    decltype(auto) operator[](std::int64_t index) const { return Base::operator[](CheckedIndex(index, this->size())); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// The place of the first equal item, or -1.
    int IndexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    /// Removes the first equal item, and tells whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) { this->erase(this->begin() + CheckedIndex(index, this->size())); }

    void Insert(int index, T item) {
        this->insert(this->begin() + CheckedIndex(index, this->size() + 1), std::move(item));
    }
};

/// The same for a fixed table: `constexpr Array kPrices{10, 20, 40};`.
template <class T, std::size_t N>
struct Array {
    T items[N];

    constexpr T& operator[](std::int64_t index) { return items[CheckedIndex(index, N)]; }
    constexpr const T& operator[](std::int64_t index) const { return items[CheckedIndex(index, N)]; }

    static constexpr int Count() { return static_cast<int>(N); }
    static constexpr bool HasIndex(int index) { return index >= 0 && index < Count(); }

    constexpr T* begin() { return items; }
    constexpr T* end() { return items + N; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + N; }
};

template <class T, class... Rest>
Array(T, Rest...) -> Array<T, 1 + sizeof...(Rest)>;

}  // namespace fm
