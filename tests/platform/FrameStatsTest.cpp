// The window loop's cost summary the window benchmark reads.
#include "platform/FrameStats.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace orb {
namespace {

using Outcome = FrameStats::Outcome;

TEST(FrameStatsTest, WorkAddsUpPerShownFrameAndStillScreensAreNotLongFrames) {
  FrameStats stats;
  double t = 0;
  for (int i = 1; i <= 100; ++i) stats.Pass(i * 1e-6, Outcome::Shown, t += 1.0 / 60, 1, 0);  // 1..100 us, one a vsync
  stats.Pass(0.001, Outcome::Still, 0, 1, 0);  // a still screen: nothing shown
  stats.Pass(0.001, Outcome::Still, 0, 1, 0);
  stats.Presented(0.009);
  stats.Pass(0.002, Outcome::Shown, t += 10, 3, 2);  // shown ten seconds later, two steps late
  const auto summary = nlohmann::json::parse(stats.Summary());
  EXPECT_EQ(summary["shown"], 101);
  EXPECT_EQ(summary["steps"], 105);
  EXPECT_EQ(summary["lateSteps"], 2);
  EXPECT_NEAR(summary["workP50Us"].get<double>(), 51, 0.01);  // nearest rank of 101 frames
  EXPECT_NEAR(summary["workP99Us"].get<double>(), 100, 0.01);
  EXPECT_NEAR(summary["workMaxUs"].get<double>(), 2000, 0.01) << "a frame's work is its own pass's";
  EXPECT_NEAR(summary["intervalMaxMs"].get<double>(), 1000.0 / 60, 0.01);
  EXPECT_NEAR(summary["presentP99Us"].get<double>(), 9000, 0.01) << "presents are kept apart from the work";
  EXPECT_NEAR(summary["workPresentP99Us"].get<double>(), 100, 0.01);
  EXPECT_EQ(summary["intervalsOver33Ms"], 0) << "a still screen is rightly not redrawn";
  EXPECT_GT(summary["peakRssKb"].get<double>(), 0);
}

TEST(FrameStatsTest, StillPassesCountOnTheirOwnAndWithTheNextFrameForComparison) {
  FrameStats stats;
  stats.Pass(0.001, Outcome::Shown, 1, 1, 0);
  stats.Pass(0.004, Outcome::Still, 0, 1, 0);
  stats.Pass(0.003, Outcome::Still, 0, 1, 0);
  stats.Pass(0.0005, Outcome::NoStep, 0, 0, 0);  // woken by an event with no step due: not a pass of the simulation
  stats.Pass(0.001, Outcome::Shown, 2, 1, 0);
  const auto summary = nlohmann::json::parse(stats.Summary());
  EXPECT_NEAR(summary["workP99Us"].get<double>(), 1000, 0.01);
  EXPECT_NEAR(summary["passWorkP99Us"].get<double>(), 4000, 0.01);
  EXPECT_NEAR(summary["workWithStillP99Us"].get<double>(), 8500, 0.01);
}

// A frame held for its rasters is a frame the player waited for: the interval runs across the held passes and a
// pass woken early, and the wait is a hitch when it spans more than two refreshes.
TEST(FrameStatsTest, HeldFramesAreCountedInTheIntervalAndAsHitches) {
  FrameStats stats;
  double t = 0;
  stats.Pass(0.001, Outcome::Shown, t, 1, 0);
  stats.Pass(0.001, Outcome::Held, 0, 1, 0);
  stats.Pass(0.0002, Outcome::NoStep, 0, 0, 0);
  stats.Pass(0.001, Outcome::Held, 0, 1, 0);
  stats.Presented(0.020);
  stats.Pass(0.005, Outcome::Shown, t += 0.050, 1, 0);
  stats.Pass(0.001, Outcome::Shown, t += 1.0 / 60, 1, 0);
  const auto summary = nlohmann::json::parse(stats.Summary());
  EXPECT_EQ(summary["intervals"], 2);
  EXPECT_EQ(summary["intervalsOver33Ms"], 1);
  EXPECT_NEAR(summary["intervalMaxMs"].get<double>(), 50, 0.01);
  EXPECT_EQ(summary["heldPasses"], 2);
  EXPECT_EQ(summary["heldFrames"], 1);
  EXPECT_NEAR(summary["workPresentP99Us"].get<double>(), 25000, 0.01);
  EXPECT_NEAR(summary["workP99Us"].get<double>(), 5000, 0.01);
}

}  // namespace
}  // namespace orb
