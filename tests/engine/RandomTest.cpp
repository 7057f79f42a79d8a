/*
 * Checks the random numbers in two ways: the mapping from a step to a float is tested exactly,
 * without drawing, and the draws are tested for range, spread and repeatability. The float tests
 * share one table of ranges, which includes a reversed and a very narrow one. Draws come from one
 * shared generator, so tests set its seed first.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::Random;

namespace {

struct FloatRange {
    const char* name;
    // min may be greater than max, so tests that need the lower end work it out themselves.
    float min, max;
};
const FloatRange Ranges[] = {
    {"unit", 0.0f, 1.0f},        {"opponent score factor", 0.1f, 20.0f},
    {"negative", -5.5f, -0.25f}, {"across zero", -3.0f, 7.0f},
    {"reversed", 4.0f, 1.0f},    {"tiny", 0.3f, 0.30001f},
};

TEST(RandomTest, AFloatRangeIncludesBothEnds) {
    for (const auto& r : Ranges) {
        EXPECT_EQ(Random::AtStep(r.min, r.max, 0), r.min) << r.name;
        EXPECT_EQ(Random::AtStep(r.min, r.max, Random::FloatSteps), r.max) << r.name;
        // Steps past the last are held at max instead of running beyond it.
        EXPECT_EQ(Random::AtStep(r.min, r.max, Random::FloatSteps + 9), r.max) << r.name << ": past the end";
        const float mid = Random::AtStep(r.min, r.max, Random::FloatSteps / 2);
        // The tolerance grows with the size of max: for 0.1 to 20 the middle is 10.05 and may be
        // off by 2e-4.
        EXPECT_NEAR(mid, (r.min + r.max) / 2, 1e-5f * std::max(1.0f, std::abs(r.max))) << r.name;
    }
}

TEST(RandomTest, FloatStepsClimbWithoutLeavingTheRange) {
    for (const auto& r : Ranges) {
        const float lo = std::min(r.min, r.max), hi = std::max(r.min, r.max);
        float previous = r.min;
        // The odd stride samples the range without visiting each step, and still varies the low
        // bits of the step number.
        for (uint32_t step = 0; step <= Random::FloatSteps; step += 4099) {
            const float v = Random::AtStep(r.min, r.max, step);
            ASSERT_GE(v, lo) << r.name << " step " << step;
            ASSERT_LE(v, hi) << r.name << " step " << step;
            // A reversed range runs downwards. Equal neighbours are allowed, since in a narrow
            // range such as 0.3 to 0.30001 several steps can round to the same float.
            if (r.max > r.min)
                ASSERT_GE(v, previous) << r.name << " step " << step;
            else
                ASSERT_LE(v, previous) << r.name << " step " << step;
            previous = v;
        }
    }
}

TEST(RandomTest, FloatDrawsStayInTheRangeAndSpreadOverIt) {
    Random::InitState(7);
    for (const auto& r : Ranges) {
        const float lo = std::min(r.min, r.max), hi = std::max(r.min, r.max);
        double sum = 0;
        int lowQuarter = 0, highQuarter = 0;
        const int draws = 20000;
        for (int i = 0; i < draws; ++i) {
            const float v = Random::Range(r.min, r.max);
            ASSERT_GE(v, lo) << r.name;
            ASSERT_LE(v, hi) << r.name;
            sum += v;
            lowQuarter += v < lo + (hi - lo) / 4;
            highQuarter += v > hi - (hi - lo) / 4;
        }
        EXPECT_NEAR(sum / draws, (lo + hi) / 2.0, (hi - lo) * 0.02) << r.name;
        // A quarter of 20000 draws is 5000, and 1000 either way is accepted. With the fixed seed
        // the result does not change from run to run.
        EXPECT_NEAR(lowQuarter, draws / 4, draws / 20) << r.name;
        EXPECT_NEAR(highQuarter, draws / 4, draws / 20) << r.name;
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f) << "an empty range is its one value";
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    auto draws = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Range(-1.0f, 1.0f));
            out.push_back(static_cast<float>(Random::Range(0, 100)));
        }
        return out;
    };
    // Each call seeds the generator before drawing, so the order in which the two arguments are
    // evaluated does not matter.
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

TEST(RandomTest, AnIntegerRangeExcludesItsMaximum) {
    Random::InitState(3);
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        // The possible values are -2 to 2. With five values and 2000 draws, missing either end by
        // chance is practically impossible.
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        sawMin |= v == -2;
        sawLast |= v == 2;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawLast);
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its minimum";
    // Unlike a float range, a reversed integer range is not drawn from backwards: it counts as
    // empty and gives its first argument.
    EXPECT_EQ(Random::Range(5, 1), 5) << "an empty range gives its minimum";
}

} // namespace
