// Random draws: the ends of each range, reproducible sequences, and forced rolls for tests.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/services/Random.h"
#include "engine/services/ScriptedRandom.h"

namespace engine {
namespace {

TEST(Random, IntegerRangeNeverReachesItsUpperEnd) {
    // The fixed seed makes the run repeatable, so a failure shows again with the same numbers.
    Random random(7);
    struct Span {
        int a, b;
    };
    // The upper end is exclusive: 0..2 may give 0 and 1, and 5..6 just 5. The spans below and
    // across zero catch rounding towards zero.
    for (const Span span : {Span{0, 2}, Span{-3, -1}, Span{5, 6}, Span{-1, 1}}) {
        SCOPED_TRACE(std::to_string(span.a) + ".." + std::to_string(span.b));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(span.a, span.b);
            ASSERT_GE(value, span.a);
            ASSERT_LT(value, span.b);
            seen.insert(value);
        }
        // 2000 draws over at most two values make a missing one practically impossible, so the
        // number of different values must equal b - a.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(span.b - span.a));
    }
}

TEST(Random, EmptyOrReversedIntegerRangeGivesItsStart) {
    Random random(7);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(-9, -9), -9);
    // A reversed range gives its first argument, not the smaller one: 10, not 3.
    EXPECT_EQ(random.Range(10, 3), 10);
}

TEST(Random, FullIntegerRangeDoesNotOverflow) {
    Random random(11);
    const int min = std::numeric_limits<int>::min();
    const int max = std::numeric_limits<int>::max();
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width, 2^32 - 1, does not fit in an int, so computing it as max - min in int would
        // overflow.
        const int value = random.Range(min, max);
        ASSERT_NE(value, max);
        // Seeing both signs shows that the draws are not stuck in one half of the range.
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, RealRangeReachesBothEnds) {
    struct Span {
        float a, b;
    };
    for (const Span span : {Span{0.0f, 1.0f}, Span{0.1f, 0.7f}, Span{-5.5f, 2.25f},
                            Span{3.0f, 3.0f}, Span{2.0f, -2.0f}}) {
        SCOPED_TRACE(std::to_string(span.a) + ".." + std::to_string(span.b));
        // Exact comparison is meant: fraction 0 must give a and fraction 1 must give b to the last
        // bit. Computing a + (b - a) * t in float can miss b by a rounding step.
        EXPECT_EQ(Random::Between(span.a, span.b, 0.0), span.a);
        EXPECT_EQ(Random::Between(span.a, span.b, 1.0), span.b);
        const float nearTop = Random::Between(span.a, span.b, 1.0 - 1e-17);
        // The last span runs from 2 down to -2, so the limits are sorted before comparing.
        EXPECT_LE(nearTop, std::max(span.a, span.b));
        EXPECT_GE(nearTop, std::min(span.a, span.b));
    }
}

TEST(Random, DrawsStayInsideTheirRanges) {
    Random random(3);
    for (int i = 0; i < 5000; ++i) {
        const float real = random.Range(-1.5f, 0.25f);
        ASSERT_GE(real, -1.5f);
        // The upper end is allowed here, unlike in the integer range.
        ASSERT_LE(real, 0.25f);
        const float fraction = random.Value();
        ASSERT_GE(fraction, 0.0f);
        ASSERT_LE(fraction, 1.0f);
    }
}

// Mixes the three kinds of draw so that the comparison covers how they share one generator. It
// advances the caller's generator by 60 draws; the ints and floats fit a double exactly, so
// equality is strict.
std::vector<double> Draws(Random& random) {
    std::vector<double> values;
    for (int i = 0; i < 20; ++i) {
        values.push_back(random.Range(0, 1000));
        values.push_back(random.Range(-2.0f, 2.0f));
        values.push_back(random.Value());
    }
    return values;
}

TEST(Random, SameSeedSameDrawsAndAcrossRuns) {
    Random first(42);
    Random second(42);
    Random other(43);
    const auto drawn = Draws(first);
    EXPECT_EQ(drawn, Draws(second));
    EXPECT_NE(drawn, Draws(other));
    EXPECT_EQ(Random(42).Seed(), 42u);

    // Recorded replays depend on these staying the same from build to build.
    Random fixed(2024);
    // These rolls pin the generator and the way a draw is turned into a range; changing either
    // breaks them even if the spread stays even.
    std::vector<int> rolls;
    for (int i = 0; i < 6; ++i) {
        rolls.push_back(fixed.Range(0, 100));
    }
    EXPECT_EQ(rolls, (std::vector<int>{74, 69, 81, 14, 12, 77}));
}

TEST(ScriptedRandom, ReturnsQueuedValuesIncludingRangeEnds) {
    ScriptedRandom random;
    // Values are taken in the order they were queued. 99 is the highest roll Range(0, 100) can
    // give, while the real draws may hit both 2 and 5.
    random.QueueInt(0).QueueInt(99).QueueFloat(2.0f).QueueFloat(5.0f).QueueFloat(1.0f).QueueFloat(
        0.0f);
    EXPECT_EQ(random.Range(0, 100), 0);
    EXPECT_EQ(random.Range(0, 100), 99);
    EXPECT_EQ(random.Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(random.Range(2.0f, 5.0f), 5.0f);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_EQ(random.Value(), 0.0f);
    // Shows that each draw took exactly one value and none came from the seed.
    EXPECT_TRUE(random.Empty());
}

TEST(ScriptedRandom, RefusesValuesTheDrawCouldNeverGive) {
    struct Bad {
        const char* name;
        void (*queue)(ScriptedRandom&);
        void (*draw)(ScriptedRandom&);
    };
    // The refusals follow the rules of the real draws: 100 lies outside 0..100, an empty range
    // gives just its start, and a fraction stops at 1. The kind must match too, even when the
    // number would fit.
    const Bad cases[] = {
        {"upper end of an int range", [](ScriptedRandom& r) { r.QueueInt(100); },
         [](ScriptedRandom& r) { r.Range(0, 100); }},
        {"not the start of an empty range", [](ScriptedRandom& r) { r.QueueInt(5); },
         [](ScriptedRandom& r) { r.Range(4, 4); }},
        {"float for an int draw", [](ScriptedRandom& r) { r.QueueFloat(1.0f); },
         [](ScriptedRandom& r) { r.Range(0, 10); }},
        {"int for a real draw", [](ScriptedRandom& r) { r.QueueInt(1); },
         [](ScriptedRandom& r) { r.Range(0.0f, 10.0f); }},
        {"fraction above 1", [](ScriptedRandom& r) { r.QueueFloat(1.5f); },
         [](ScriptedRandom& r) { r.Value(); }},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.name);
        // A new object per case, so a refused value cannot stay queued and spoil the next one.
        ScriptedRandom random;
        bad.queue(random);
        EXPECT_THROW(bad.draw(random), std::logic_error);
    }
}

TEST(ScriptedRandom, FallsBackToItsSeedWhenTheQueueIsEmpty) {
    ScriptedRandom scripted(99);
    Random seeded(99);
    // The queued value must not advance the seeded generator. After it is used up, the draws match
    // a fresh Random(99) from its very first one.
    scripted.QueueInt(7);
    EXPECT_EQ(scripted.Range(0, 10), 7);
    EXPECT_EQ(Draws(scripted), Draws(seeded));
}

}  // namespace
}  // namespace engine
