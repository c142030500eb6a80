#include "engine/core/Random.h"

#include "engine/Engine.h"

namespace fm {

Random& Random::Game() {
    return Engine::Current().gameRandom_;
}

Random& Random::Decoration() {
    return Engine::Current().decorationRandom_;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr int kMantissaBits = 24;
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

std::uint64_t Random::Next() {
    // A counter with a golden-ratio stride, scrambled: any seed is a good one, and the state is a single word.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace fm
