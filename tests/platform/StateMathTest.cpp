// The engine's own sine, cosine and arc tangent: close to the C library's and exact where the answer is.
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/StateMath.h"

namespace orb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Within two float steps of the library's answer over many turns, both signs, and every quadrant.
TEST(StateMath, SinCosAgreeWithTheLibraryOverManyTurns) {
  for (int i = -4000; i <= 4000; ++i) {
    const float x = static_cast<float>(i) * 0.0123f;
    EXPECT_NEAR(statemath::Sin(x), std::sin(x), 2e-7f) << x;
    EXPECT_NEAR(statemath::Cos(x), std::cos(x), 2e-7f) << x;
  }
}

TEST(StateMath, Atan2AgreesWithTheLibraryAllRoundTheCircle) {
  for (int i = 0; i < 720; ++i) {
    const float a = static_cast<float>(i) * kPi / 360.0f - kPi;
    for (float radius : {1e-3f, 1.0f, 37.5f}) {
      const float y = radius * std::sin(a), x = radius * std::cos(a);
      EXPECT_NEAR(statemath::Atan2(y, x), std::atan2(y, x), 4e-7f) << y << " " << x;
    }
  }
}

TEST(StateMath, ExactAnswersOnTheAxesAndAtZero) {
  struct Case { float y, x, angle; };
  const Case cases[] = {{0, 1, 0}, {1, 0, kPi / 2}, {0, -1, kPi}, {-1, 0, -kPi / 2}, {-0.0f, -1, -kPi},
                        {1, 1, kPi / 4}, {-1, -1, -3 * kPi / 4}, {0, 0, 0}, {0, -0.0f, kPi}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(statemath::Atan2(c.y, c.x), c.angle) << c.y << " " << c.x;
  EXPECT_EQ(statemath::Sin(0), 0.0f);
  EXPECT_EQ(statemath::Cos(0), 1.0f);
  EXPECT_TRUE(std::isnan(statemath::Sin(std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(statemath::Cos(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace orb
