#include "platform/FrameLoop.h"

#include <chrono>

#include "platform/Engine.h"
#include "platform/FrameStats.h"
#include "platform/SessionRecorder.h"

namespace orb {

namespace {
constexpr int kMaxCatchUpFrames = 5;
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
  // Fixed steps keep the window and a replay in step; a long stall drops time instead of racing to catch up.
  int steps = 0;
  while (pending_ >= kStep && steps < kMaxCatchUpFrames && !engine_.QuitRequested()) {
    engine_.Simulate(kStep);
    pending_ -= kStep;
    ++steps;
  }
  if (steps == kMaxCatchUpFrames) pending_ = 0;
  // An unchanged frame is neither drawn nor presented: the desktop sleeps until the next event or step is due.
  presented_ = steps > 0 && engine_.RenderIfChanged();
  const double worked = stats_ ? SteadySeconds() - began : 0;
  if (presented_)
    backend_.Present();
  else
    backend_.WaitForEvents(kStep - pending_);
  if (stats_) stats_->Pass(worked, presented_, SteadySeconds(), steps);
  return steps;
}

}  // namespace orb
