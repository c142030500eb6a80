/*
 * Shortens amounts for display. Signed takes off the sign and handles what is not finite, then the
 * chosen format works on the size alone: below max it is written out, from max up it is divided by
 * a power of 1000 and given a suffix. The quotient and the suffix both rely on GroupOf, so they
 * stay in step.
 */
#include "foundation/text/UnitUtils.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace fm {
namespace {

// The index is the power of 1000, so the order matters: index 2 is a million, "M".
constexpr Array<const char*, 61> kSuffixes{"",   "k",  "M",  "B",  "T",  "q",  "Q",  "s",  "S",  "o",  "O",  "N",  "d",
                                           "U",  "D",  "Td", "qd", "Qd", "sd", "Sd", "Od", "Nd", "V",  "Uv", "Dv", "Tv",
                                           "av", "aw", "ax", "ay", "az", "ba", "bb", "bc", "bd", "be", "bf", "bg", "bh",
                                           "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp", "bq", "br", "bs", "bt", "bu",
                                           "bv", "bw", "bx", "by", "bz", "ca", "cb", "cc", "cd"};

int DigitCount(double value) {
    if (value < 1) return 0;
    // Dividing again and again would drift. The logarithm rounds up just below a power of ten, which the test after it
    // sets right.
    const int digits = FloorToInt(std::log10(value)) + 1;
    return value < std::pow(10.0, digits - 1) ? digits - 1 : digits;
}

int GroupOf(double value) {
    // 1,234,567 has seven digits, so its group is 6 / 3 = 2. Zero digits give -1 / 3, which
    // integer division makes 0.
    return (DigitCount(value) - 1) / 3;
}

std::string Quotient(double value, int decimals) {
    return ToFixed(value / std::pow(10.0, 3 * GroupOf(value)), decimals);
}

std::string WithoutTrailingZeros(std::string number) {
    // Without this test "100" would lose its zeros and become "1".
    if (number.find('.') == std::string::npos) return number;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.')) number.pop_back();
    return number;
}

/// Deals with the sign and with what is not finite, so that `format` sees only a size.
template <class Format>
std::string Signed(double value, Format format) {
    if (std::isnan(value)) return "--";
    const std::string size = std::isinf(value) ? "∞" : format(std::abs(value));
    // A size shown as "0" gets no sign, so -0.4 as a whole number reads "0" and not "-0".
    return value < 0 && size != "0" ? "-" + size : size;
}

}  // namespace

std::string UnitUtils::ConvertToUnit(double data, int floatCount) {
    return Signed(data, [floatCount](double size) {
        return size < max ? GetRewardString(size)
                          : WithoutTrailingZeros(Quotient(size, floatCount)) + Suffix(GroupOf(size));
    });
}

std::string UnitUtils::GetRewardString(double number) {
    return Signed(number, [](double size) {
        std::string digits = ToText(ToInt(size));
        // Works from the right so that earlier positions stay valid: "1234567" becomes "1234,567",
        // then "1,234,567".
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, ',');
        return digits;
    });
}

std::string UnitUtils::ConvertToMoneyBubbleUnit(double data) {
    return Signed(data, [](double size) -> std::string {
        if (size == 0) return "0";
        if (size >= max) return Quotient(size, 3) + Suffix(GroupOf(size));
        // Decimals make up the digits to four: 12.5 has two before the point and gives "12.50",
        // while 0.5 has none and gives "0.5000".
        return size >= 1000 ? GetRewardString(size) : ToFixed(size, 4 - DigitCount(size));
    });
}

const char* UnitUtils::Suffix(int group) {
    return kSuffixes.HasIndex(group) ? kSuffixes[group] : "zz";
}

}  // namespace fm
