// A headless face with a window's screen: the frames the engine decides to draw land in a draw list, and the
// window's loop runs pass by pass on a made-up wall clock that waits as long as the loop asks.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/DrawList.h"
#include "platform/FrameLoop.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlFactory.h"

namespace orb::test {

class WindowFace : public HeadlessBackend {
 public:
  explicit WindowFace(Vec2 screen = {540, 960}) : HeadlessBackend(screen, MakeFontMetrics(), nullptr) {}
  Renderer* FrameRenderer() override { return &drawn; }
  void PollEvents(std::vector<InputEvent>& out) override {
    out.insert(out.end(), incoming.begin(), incoming.end());
    incoming.clear();
  }
  void Present() override { ++presents; }
  void WaitForEvents(double seconds) override { waits.push_back(seconds); }

  // Passes of the loop for `length` seconds from `now`: each comes when the loop asked to be woken, or a step
  // after a frame was shown (a window's presentation waits for the display).
  void RunLoop(FrameLoop& loop, double& now, double length) {
    for (const double end = now + length; now < end;) {
      const size_t waited = waits.size();
      loop.Step(now);
      now += waits.size() > waited ? std::max(waits.back(), 0.001) : FrameLoop::kStep;
    }
  }
  void Tap(Vec2 screen) {
    incoming.push_back({InputEvent::Kind::Press, screen, {}});
    incoming.push_back({InputEvent::Kind::Release, screen, {}});
  }

  DrawList drawn;
  std::vector<InputEvent> incoming;
  std::vector<double> waits;
  int presents = 0;
};

}  // namespace orb::test
