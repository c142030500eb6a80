#pragma once

#include <cstdint>
#include <optional>

namespace fm {

class Driver;

/// How long the monkey plays: so many moves, or so many seconds of the game's time, whichever ends first.
struct MonkeyPlan {
    std::optional<int> moves;
    std::optional<double> seconds;
    /// In place of the driver's own numbers, which follow from `--seed`.
    std::optional<std::uint64_t> seed;
};

/// One touch, hold, drag, wait or absence, chosen by chance. The same seed makes the same moves.
void MakeRandomMove(Driver& driver);

/// Makes random moves on whatever is on the screen. Throws a `CommandError` that names the last moves at the first
/// fault or error that the game logs, and when the game is stuck: a world that takes too long to load, or a screen on
/// which nothing can be touched for too long.
void RunMonkey(Driver& driver, const MonkeyPlan& plan);

}  // namespace fm
