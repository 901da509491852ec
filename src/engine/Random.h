#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace engine {

// The engine's random numbers, behind an interface so that tests can script them.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // minInclusive..maxExclusive-1; minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // minInclusive..maxInclusive, both ends reachable.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// A seeded Mersenne twister: the same seed gives the same numbers on every run.
class SeededRandom : public IRandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

private:
    std::mt19937_64 generator_;
};

// The static face game code calls: the current engine's source (Engine::RandomSource), so an
// installed or seeded source goes with its engine. Until something is installed a source seeded
// from the system's entropy is used.
class Random {
public:
    static void Install(std::shared_ptr<IRandomSource> source);
    static IRandomSource& Source();
    // Installs a SeededRandom with this seed.
    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Source().Range(minInclusive, maxInclusive); }
    // 0..1 inclusive.
    static float Value() { return Source().Range(0.0f, 1.0f); }
};

}  // namespace engine
