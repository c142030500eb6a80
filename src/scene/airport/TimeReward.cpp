/*
 * Turns the comma-separated lists of an order into numbers.
 */
#include "scene/airport/TimeReward.h"

#include <charconv>

namespace fm {
namespace {

// "50,50,30" gives 50, 50 and 30. A piece must be a number to its last character: "1,,2x,3" gives
// 1 and 3, and later entries move up.
List<int> ReadList(std::string_view text) {
    List<int> values;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error == std::errc{} && end == piece.data() + piece.size()) values.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return values;
}

}  // namespace

List<int> TimeReward::Types(const Row& row) {
    return ReadList(row.RewardType);
}

List<int> TimeReward::Numbers(const Row& row) {
    return ReadList(row.RewardNumber);
}

}  // namespace fm
