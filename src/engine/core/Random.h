#pragma once

#include <cstdint>

namespace fm {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// For everything that can change the course of the game.
    static Random& Game();
    /// For what is only seen or heard, so that drawing a frame never changes a run.
    static Random& Decoration();

    /// From `min` up to but not including `max`; `min` if the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace fm
