/*
 * Checks the seeded generator by itself, then the static random functions that draw from whichever
 * source the current engine has installed. Scripted sources supply known numbers and record the
 * calls made, which shows what range was asked for and whether a draw went to the right engine.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "support/ScriptedRandom.h"

namespace {

TEST(SeededRandom, SameSeedSameNumbersAndRangesHold) {
    engine::SeededRandom a(7);
    engine::SeededRandom b(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = a.Range(0, 4);
        EXPECT_EQ(value, b.Range(0, 4));
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 4);
        seen.insert(value);
        const float f = a.Range(-1.0f, 1.0f);
        // The result is dropped, but the draw keeps b in step with a; without it the next integers
        // would differ.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // All of 0 to 3 turn up within the 200 draws, so the range reaches both its ends while leaving
    // out 4.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(a.Range(5, 5), 5);  // an empty range answers its lower end
    EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(Random, FacadeUsesTheInstalledSource) {
    engine::Engine world;
    testing_support::ScopedRandom random;
    random->PushInts({2, 99});
    random->PushFloats({0.25f});
    EXPECT_EQ(engine::Random::Range(0, 5), 2);
    // The scripted 99 lies outside 0 to 5 and comes back as 4, the highest value the range allows.
    EXPECT_EQ(engine::Random::Range(0, 5), 4);  // scripted values stay in range
    EXPECT_FLOAT_EQ(engine::Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(engine::Random::Range(3, 9), 3);  // script used up
    // Integer and float calls are logged apart: three integer draws, the last being the one for 3
    // to 9.
    ASSERT_EQ(random->IntCalls().size(), 3u);
    EXPECT_EQ(random->IntCalls()[2].maxExclusive, 9);
}

TEST(Random, InitStateIsRepeatable) {
    engine::Engine world;
    engine::Random::InitState(42);
    const int first = engine::Random::Range(0, 1000000);
    engine::Random::InitState(42);
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
}

// A seeded or scripted source is its engine's: the next engine draws from its own again.
TEST(Random, AnInstalledSourceGoesWithItsEngine) {
    engine::Engine outer;
    testing_support::ScopedRandom scripted;
    scripted->PushInts({3, 3});
    {
        const engine::Engine inner;
        // Reseeds the inner engine's source, leaving the outer script as it was. The single
        // recorded call further down shows that the inner draw didn't use it up.
        engine::Random::InitState(42);
        engine::Random::Range(0, 1000000);
    }
    EXPECT_EQ(engine::Random::Range(0, 5), 3);
    EXPECT_EQ(scripted->IntCalls().size(), 1u);
    {
        const engine::Engine next;
        testing_support::ScopedRandom fresh;
        fresh->PushInts({1});
        EXPECT_EQ(engine::Random::Range(0, 5), 1);
    }
    // The second scripted 3 is still waiting, as the 1 came from the nested engine's own script.
    EXPECT_EQ(engine::Random::Range(0, 5), 3);
}

}  // namespace
