// What the window's loop costs, pass by pass: the main thread's work per shown frame, the intervals between shown
// frames and the steps that had to catch up. The window benchmark reads its summary; the empty-window floor
// program writes the same one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orb {

class FrameStats {
 public:
  // What a pass of the loop did with the screen.
  enum class Outcome {
    Shown,   // drew and presented a frame
    Held,    // had a changed frame but kept the one before while its rasters and glyphs were made
    Still,   // simulated steps and found the frame unchanged: nothing to show
    NoStep,  // simulated nothing (woken early, or asleep at rest)
  };
  // One pass of the loop: `workSeconds` of main-thread work (events, steps, drawing; not the present, not the wait
  // for vsync or for the next event), what it did, `shownAt` (seconds on any steady clock: when the present
  // returned, for a shown frame), how many fixed steps it simulated and how many of them were late (steps beyond
  // the first while frames were being shown or held: frames the player never saw). A frame's work is the work of
  // the pass that showed it: the passes of a still screen before it stand in no frame's way and are counted on
  // their own. The interval before a shown frame runs from the frame shown before, across held passes and passes
  // without a step; only a still screen, rightly not redrawn, ends it uncounted.
  void Pass(double workSeconds, Outcome outcome, double shownAt, int steps, int lateSteps);
  // How long handing the frame of the pass about to be counted to the screen took: on a software GL driver that is
  // where the pixels are filled, so it is kept apart from the main thread's work and also added to it.
  void Presented(double seconds);
  // One JSON object: shown frames, simulated steps, late steps, the work per shown frame (p50, p99, max, in
  // microseconds), the work and present per shown frame (p50, p99), the work of every pass that ran a step, shown
  // or not (p99), the work per shown frame with the unshown passes before it added in (p99: how a frame's work was
  // once counted, kept for comparison), the intervals between shown frames (count, p50, p99, max in
  // milliseconds, and how many were over 33 ms: two refreshes or more at 60 Hz, a hitch the player sees), the
  // passes that held a frame and the frames shown after being held, the time each present took (p50, p99, in
  // microseconds) and the peak resident memory in kilobytes.
  std::string Summary() const;
  // Writes the summary to the file; false when it cannot.
  bool Write(const std::string& path) const;

  static constexpr double kHitchSeconds = 0.033;

 private:
  std::vector<double> workPerShown_;
  std::vector<double> workAndPresent_;
  std::vector<double> workPerPass_;
  std::vector<double> workWithStillPasses_;
  std::vector<double> intervals_;
  std::vector<double> presents_;
  double pendingWork_ = 0;
  double lastPresent_ = 0;
  double lastShownAt_ = -1;  // -1 when a still screen came after the last shown frame
  int64_t steps_ = 0;
  int64_t lateSteps_ = 0;
  int64_t heldPasses_ = 0;
  int64_t heldFrames_ = 0;
  bool holding_ = false;
};

}  // namespace orb
