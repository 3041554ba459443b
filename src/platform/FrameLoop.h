// The program's per-frame step: the desktop's loop and the browser's animation frame both call Step.
#pragma once

#include <vector>

#include "platform/Backend.h"

namespace orb {

class Engine;
class FrameStats;
class SessionRecorder;

class FrameLoop {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  // recorder may be null; it sees every event with the frame it reaches.
  FrameLoop(Engine& engine, Backend& backend, SessionRecorder* recorder = nullptr);

  // One pass at wall-clock time `nowSeconds`: the events that came, as many fixed steps as time has come for,
  // then the frame is drawn and shown if it changed, else the back end waits for the next event or step. The first
  // pass simulates one step at once, so the first frame shown is of a scene whose objects have started. Returns
  // the number of steps simulated.
  int Step(double nowSeconds);
  // Whether the last Step drew and showed a frame.
  bool Presented() const { return presented_; }
  // Whether a game at rest (nothing scheduled or moving, the screen unchanged for a while) may sleep until input
  // comes instead of simulating steps that change nothing, and a game that waits with only looping animations
  // playing may show a frame every few steps; a replayed script, whose input comes at set steps, does neither.
  // On by default.
  void SleepAtRest(bool allowed) { sleepAtRest_ = allowed; }
  // Records what each pass costs from now on (null: nothing).
  void MeasureInto(FrameStats* stats) { stats_ = stats; }

 private:
  Engine& engine_;
  Backend& backend_;
  SessionRecorder* recorder_;
  FrameStats* stats_ = nullptr;
  std::vector<InputEvent> events_;
  double last_ = 0;
  bool started_ = false;
  float pending_ = kStep;
  bool presented_ = false;
  bool held_ = false;  // the last pass kept the frame before while a changed one waited for its rasters
  int stillPasses_ = 0;  // passes in a row that simulated, had no input and nothing new to show
  int quietPasses_ = 0;  // passes in a row that simulated and had no input
  bool idleLoopRate_ = false;  // the last pass showed a looping animation's frame and waited a few steps
  bool sleepAtRest_ = true;
  bool asleep_ = false;  // at rest: passes simulate nothing until input or a redraw request comes
};

}  // namespace orb
