#pragma once

#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"

namespace fm {

/// The stored end of a limited-time offer, a date under its own key, so that the offer runs on while the game is
/// closed. A stored value that cannot be read, or that lies further ahead than the offer lasts (the clock was set
/// back, or the value was damaged), counts as none.
class OfferEndTime {
public:
    /// `seconds`: how long the offer lasts from its first showing.
    constexpr OfferEndTime(std::string_view key, double seconds) : key_(key), seconds_(seconds) {}

    std::optional<DateTime> Read() const;
    /// Starts the offer now unless a readable end is stored.
    void Ensure() const;
    void Set(DateTime end) const;
    /// Forgets the end, if one is stored.
    void Delete() const;
    /// Whole seconds from now to the end; 0 without one.
    int RemainingSeconds() const;
    /// An end is stored and more than a second away.
    bool IsRunning() const;

private:
    std::string_view key_;
    double seconds_;
};

}  // namespace fm
