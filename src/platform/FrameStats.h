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
  // One pass of the loop: `workSeconds` of main-thread work (events, steps, drawing; not the wait for vsync or
  // for the next event), whether it showed a frame (then `shownAt`, seconds on any steady clock, is when the
  // present returned), how many fixed steps it simulated and how many of them were late (steps beyond the first
  // while frames were being shown: frames the player never saw). A frame's work is the work of the pass that showed
  // it: the passes of a still screen before it show nothing, stand in no frame's way and are counted on their own.
  void Pass(double workSeconds, bool shown, double shownAt, int steps, int lateSteps);
  // How long handing a shown frame to the screen took: on a software GL driver that is where the pixels are filled,
  // so it is kept apart from the main thread's work.
  void Presented(double seconds) { presents_.push_back(seconds); }
  // One JSON object: shown frames, simulated steps, late steps, the work per shown frame (p50, p99, max, in
  // microseconds), the work of every pass that ran a step, shown or not (p99), the work per shown frame with the
  // unshown passes before it added in (p99: how a frame's work was once counted, kept for comparison), the intervals between shown frames (p50, p99, max, in milliseconds; only between frames shown one
  // pass after the other, so a still screen that is rightly not redrawn does not count as a long frame), the time
  // each present took (p50, p99, in microseconds) and the peak resident memory in kilobytes.
  std::string Summary() const;
  // Writes the summary to the file; false when it cannot.
  bool Write(const std::string& path) const;

 private:
  std::vector<double> workPerShown_;
  std::vector<double> workPerPass_;
  std::vector<double> workWithStillPasses_;
  std::vector<double> intervals_;
  std::vector<double> presents_;
  double pendingWork_ = 0;
  double lastShownAt_ = -1;  // -1 when the last pass showed nothing
  int64_t steps_ = 0;
  int64_t lateSteps_ = 0;
};

}  // namespace orb
