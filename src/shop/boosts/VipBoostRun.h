#pragma once

#include <cstdint>
#include <string_view>

namespace fm {

/// One timed boost's run, which goes on while the game is closed: its start on the wall clock, stored under its key,
/// and whether it runs. The boost's manager keeps both under its own names; this counts them.
class VipBoostRun {
public:
    /// `start` and `running` are the manager's, and outlive this.
    VipBoostRun(std::string_view key, float length, std::int64_t& start, bool& running);

    /// Reads the stored start; the boost runs again if its time is not up.
    void Load();
    /// Seconds of the boost left; 0 or less when none runs.
    float Left() const;
    /// The boost starts now.
    void Begin();
    /// The boost is over.
    void End();
    /// Stores the start.
    void Save() const;

private:
    std::string_view key_;
    float length_;
    std::int64_t& start_;
    bool& running_;
};

}  // namespace fm
