#include "platform/FrameLayer.h"

#include <algorithm>

namespace orb {

size_t FrameLayer::SteadyPrefix(size_t shared) {
  recent_[next_] = shared;
  next_ = (next_ + 1) % recent_.size();
  if (frames_ < kSteadyFrames) ++frames_;
  if (frames_ < kSteadyFrames) return 0;
  return *std::min_element(recent_.begin(), recent_.end());
}

bool FrameLayer::Bake(const DrawList& frame, size_t calls, Renderer& target) {
  stale_ = false;
  baked_ = 0;
  bakedFrames_ = 0;
  if (calls == 0 || !target.BeginLayer()) return false;
  target.BeginFrame(frame.Clear());
  frame.ReplayCalls(target, 0, calls);
  target.EndLayer();
  baked_ = calls;
  return true;
}

void FrameLayer::Grow(const DrawList& frame, size_t calls, Renderer& target) {
  // Drawing the later calls over the earlier ones' pixels gives the pixels of drawing them all in order.
  if (stale_ || !target.ResumeLayer()) {
    Bake(frame, calls, target);
    return;
  }
  frame.ReplayCalls(target, baked_, calls);
  target.EndLayer();
  baked_ = calls;
  bakedFrames_ = 0;
}

void FrameLayer::Draw(const DrawList& frame, const DrawList& previous, Renderer& target) {
  const size_t shared = frame.SharedPrefix(previous);
  if (shared < baked_) baked_ = 0;  // one of the layer's calls changed
  const size_t steady = SteadyPrefix(shared);
  if (steady > baked_ && baked_ == 0) {
    Bake(frame, steady, target);
  } else if (steady > baked_ && bakedFrames_ >= kSteadyFrames) {
    Grow(frame, steady, target);
  } else if (stale_ && baked_ > 0) {
    Bake(frame, baked_, target);
  }
  // A layer whose pixels were lost (or whose screen changed size) is drawn again at once.
  if (baked_ > 0 && !target.BeginFrameFromLayer() && Bake(frame, baked_, target) &&
      !target.BeginFrameFromLayer()) {
    baked_ = 0;
  }
  ++bakedFrames_;
  if (baked_ == 0) {
    frame.ReplayOn(target);
    return;
  }
  frame.ReplayCalls(target, baked_, frame.Size());
  target.EndFrame();
}

}  // namespace orb
