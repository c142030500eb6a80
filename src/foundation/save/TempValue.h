#pragma once

namespace fm {

/// Flags that last for the run and are never stored.
struct TempValue {
    /// The next rewarded ad does not count towards offering the no-ads purchase.
    static inline bool dontShowNoAds = false;
};

}  // namespace fm
