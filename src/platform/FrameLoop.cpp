#include "platform/FrameLoop.h"

#include <algorithm>
#include <chrono>

#include "platform/Engine.h"
#include "platform/FrameStats.h"
#include "platform/SessionRecorder.h"

namespace orb {

namespace {
constexpr int kMaxCatchUpFrames = 5;
// After this many passes without a change or an input the screen is resting: the loop then wakes every
// kRestingSteps steps (50 ms) and simulates them together, which halves what an idle game costs; a change shows at
// most two steps late and input still wakes it at once. An animation that loops while the game waits is shown at
// that rate too (20 frames a second).
constexpr int kStillPassesBeforeRest = 30;
constexpr int kRestingSteps = 3;
// A resting game with nothing scheduled or moving sleeps until input comes; it looks in this often all the same.
constexpr double kAsleepSeconds = 1.0;
}  // namespace

FrameLoop::FrameLoop(Engine& engine, Backend& backend, SessionRecorder* recorder)
    : engine_(engine), backend_(backend), recorder_(recorder) {}

namespace {
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

int FrameLoop::Step(double nowSeconds) {
  const double began = stats_ ? SteadySeconds() : 0;
  events_.clear();
  backend_.PollEvents(events_);
  for (const InputEvent& e : events_) {
    if (recorder_) recorder_->Record(e, engine_.GetTime().frame + 1);
    engine_.QueueEvent(e);
  }
  if (started_) pending_ += static_cast<float>(nowSeconds - last_);
  started_ = true;
  last_ = nowSeconds;
  if (asleep_ && events_.empty() && !engine_.RedrawRequested()) {
    // The time asleep is not simulated: those steps would have changed nothing.
    pending_ = 0;
    presented_ = false;
    backend_.WaitForEvents(kAsleepSeconds);
    if (stats_) stats_->Pass(SteadySeconds() - began, FrameStats::Outcome::NoStep, SteadySeconds(), 0, 0);
    return 0;
  }
  if (asleep_) {
    // What woke it is simulated at once.
    asleep_ = false;
    pending_ = std::max(pending_, kStep);
  }
  // Fixed steps keep the window and a replay in step; a long stall drops time instead of racing to catch up.
  int steps = 0;
  while (pending_ >= kStep && steps < kMaxCatchUpFrames && !engine_.QuitRequested()) {
    engine_.Simulate(kStep);
    pending_ -= kStep;
    ++steps;
  }
  if (steps == kMaxCatchUpFrames) pending_ = 0;
  // Steps beyond the first while frames were being shown (or one held for its rasters) are frames the player never
  // saw, unless the loop chose to show only every few of them.
  const int late = (presented_ || held_) && !idleLoopRate_ ? std::max(0, steps - 1) : 0;
  // An unchanged frame is neither drawn nor presented: the desktop sleeps until the next event or step is due.
  presented_ = steps > 0 && engine_.RenderIfChanged();
  held_ = steps > 0 && !presented_ && engine_.FrameHeld();
  if (!events_.empty()) {
    stillPasses_ = 0;
    quietPasses_ = 0;
  } else if (steps > 0) {
    stillPasses_ = presented_ || engine_.FrameHeld() ? 0 : stillPasses_ + 1;
    ++quietPasses_;
  }
  const double worked = stats_ ? SteadySeconds() - began : 0;
  idleLoopRate_ = false;
  if (presented_) {
    const double presenting = stats_ ? SteadySeconds() : 0;
    backend_.Present();
    if (stats_) stats_->Presented(SteadySeconds() - presenting);
    // All that moves is an animation playing over and over while the game waits for the player: its frames are
    // shown at a few steps apart, which looks the same and costs a fraction.
    idleLoopRate_ = quietPasses_ >= kStillPassesBeforeRest && sleepAtRest_ &&
                    engine_.CurrentActivity() == Engine::Activity::IdleLoops;
    if (idleLoopRate_) backend_.WaitForEvents(kRestingSteps * kStep - pending_);
  } else if (stillPasses_ >= kStillPassesBeforeRest && sleepAtRest_ && engine_.AtRest()) {
    asleep_ = true;
    pending_ = 0;
    backend_.WaitForEvents(kAsleepSeconds);
  } else {
    // A screen that has stayed still wakes for a few steps at once, unless input comes first.
    const bool resting = stillPasses_ >= kStillPassesBeforeRest;
    backend_.WaitForEvents((resting ? kRestingSteps : 1) * kStep - pending_);
  }
  if (stats_) {
    using Outcome = FrameStats::Outcome;
    const Outcome outcome = presented_ ? Outcome::Shown : held_ ? Outcome::Held : steps > 0 ? Outcome::Still : Outcome::NoStep;
    stats_->Pass(worked, outcome, SteadySeconds(), steps, late);
  }
  return steps;
}

}  // namespace orb
