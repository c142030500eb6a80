#pragma once

namespace fm {

/// The double-income activity's bank: each watch adds an hour, up to six, and six watches pay gems.
struct DoubleUIConst {
    static constexpr int secondsPerWatch = 3600;
    static constexpr int mostSeconds = 21600;
    static constexpr int watchesForAward = 6;
    static constexpr int awardGems = 100;
};

}  // namespace fm
