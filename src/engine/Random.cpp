/*
 * Draws integers and floats from a seeded 64-bit generator, and forwards the static Random calls
 * to the source held by the current engine.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one; the check above keeps it from
    // overflowing or falling below minInclusive.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator_);
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    constexpr double steps = static_cast<double>((1u << 24) - 1u);
    // The shift keeps the top 24 of 64 bits, so unit runs from 0 to exactly 1.
    const double unit = static_cast<double>(generator_() >> 40) / steps;
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

void Random::Install(std::shared_ptr<IRandomSource> source) { Engine::Current().SetRandomSource(std::move(source)); }

IRandomSource& Random::Source() { return Engine::Current().RandomSource(); }

void Random::InitState(std::uint64_t seed) { Install(std::make_shared<SeededRandom>(seed)); }

}  // namespace engine
