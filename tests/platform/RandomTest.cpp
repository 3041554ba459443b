/*
 * Tests that Random gives a repeatable stream for a seed and that Range keeps to its bounds. The
 * integer Range leaves out its upper end, while the float Range can return it. Most checks run
 * many draws from a fixed seed, so a failure comes back the same on each run.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace orb {
namespace {

// Takes the generator by reference, so a second call carries on where the first one stopped.
std::vector<uint32_t> Draws(Random& random, int count) {
  std::vector<uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.NextU32());
  return out;
}

// Runs and replays depend on these exact numbers; a change here breaks every saved seed.
TEST(RandomTest, GoldenSequence) {
  Random random(42);
  EXPECT_EQ(Draws(random, 4), (std::vector<uint32_t>{360188718u, 1627707782u, 2920764210u, 3971525959u}));
  Random ranges(7);
  EXPECT_EQ(ranges.Range(0, 100), 70);
  // The hexadecimal literal, about -0.4425, states the float bit for bit, and the comparison is
  // exact.
  EXPECT_EQ(ranges.Range(-1.0f, 1.0f), -0x1.c51e14p-2f);
}

TEST(RandomTest, SameSeedSameSequenceAndReseedRestarts) {
  Random a(123), b(123), c(124);
  const auto first = Draws(a, 16);
  EXPECT_EQ(first, Draws(b, 16));
  EXPECT_NE(first, Draws(c, 16));
  a.Seed(123);
  EXPECT_EQ(Draws(a, 16), first);
}

TEST(RandomTest, EmptyRangesReturnTheLowEndWithoutDrawing) {
  Random random(5), untouched(5);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  // The second generator has drawn nothing, so equal numbers show that the three calls above left
  // the state alone. A reversed range such as (5, 3) counts as empty.
  EXPECT_EQ(random.NextU32(), untouched.NextU32());
}

TEST(RandomTest, IntRangesCoverEveryValueAndStayInside) {
  struct Case {
    int a, b;
  };
  // Each range holds at most seven values, so 1000 draws should meet them all: {-3, 4} must give
  // -3 to 3. The last two ranges touch the limits of int.
  const Case cases[] = {{0, 1}, {0, 2}, {-3, 4}, {-10, -7}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  Random random(99);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
      const int value = random.Range(c.a, c.b);
      ASSERT_GE(value, c.a);
      ASSERT_LT(value, c.b);
      seen.insert(value);
    }
    EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.b) - c.a) << c.a << ".." << c.b;
  }
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 4294967295, does not fit an int, so computing it in int would
    // overflow.
    const int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
}

TEST(RandomTest, FloatRangeReachesBothEnds) {
  // The upper end is two float steps above 1, which leaves just three possible results, so both
  // ends should turn up.
  const float low = 1.0f, high = std::nextafter(std::nextafter(low, 2.0f), 2.0f);
  Random random(3);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 1000; ++i) {
    const float value = random.Range(low, high);
    ASSERT_GE(value, low);
    ASSERT_LE(value, high);
    sawLow |= value == low;
    sawHigh |= value == high;
  }
  EXPECT_TRUE(sawLow);
  EXPECT_TRUE(sawHigh);
}

TEST(RandomTest, FloatRangeStaysInsideWideAndRoundingProneRanges) {
  struct Case {
    float a, b;
  };
  // Scaling a draw to such bounds can round to a value just outside them, hence the many draws per
  // range.
  const Case cases[] = {{0.1f, 0.3f}, {-1e30f, 1.0f}, {-5.0f, 5.0f}, {1e-30f, 3e-30f}};
  Random random(11);
  for (const Case& c : cases) {
    for (int i = 0; i < 20000; ++i) {
      const float value = random.Range(c.a, c.b);
      ASSERT_GE(value, c.a);
      ASSERT_LE(value, c.b);
    }
  }
}

}  // namespace
}  // namespace orb
