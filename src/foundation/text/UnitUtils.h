#pragma once

#include <string>

namespace fm {

/// Short texts for amounts that grow without bound. An infinite one shows as "∞" and one that is no number as "--".
class UnitUtils {
public:
    /// From here up an amount gets a unit.
    static constexpr double max = 1'000'000;

    /// "999,999", then "1M", "1.23M" and so on, with at most `floatCount` decimals.
    static std::string ConvertToUnit(double data, int floatCount = 2);
    /// The whole part, in groups of three digits.
    static std::string GetRewardString(double number);
    /// Always four digits or more: "5.000", "12,005", "1.235M".
    static std::string ConvertToMoneyBubbleUnit(double data);

    /// The unit that stands for 1000 to the power `group`.
    static const char* Suffix(int group);
};

}  // namespace fm
