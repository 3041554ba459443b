#include "platform/FrameLayer.h"

#include <algorithm>

namespace orb {

namespace {

// How many of the frame before's segments, from the last one matched, are looked through for a segment's twin.
constexpr size_t kTwinSearch = 24;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void FrameLayer::Reorder(const DrawList& frame, const DrawList& previous) {
  ordered_.BeginFrame(frame.Clear());
  left_.clear();
  changed_.clear();
  keptPlace_.assign(frame.Size(), false);
  keptPlaceLast_.resize(previous.Size(), false);
  matched_.assign(previous.Size(), false);
  changedBox_ = {};
  size_t twin = 0;  // where the search in the frame before goes on
  for (size_t at = 0; at < frame.Size();) {
    const size_t end = frame.SegmentEnd(at);
    bool unchanged = false, keptPlaceBefore = false;
    for (size_t p = twin, tried = 0; p < previous.Size() && tried < kTwinSearch; p = previous.SegmentEnd(p), ++tried) {
      if (previous.SegmentEnd(p) - p == end - at && frame.SameCalls(at, end, previous, p)) {
        unchanged = true;
        keptPlaceBefore = keptPlaceLast_[p];
        matched_[p] = true;
        twin = previous.SegmentEnd(p);
        break;
      }
    }
    const Rect footprint = frame.Footprint(at, end);
    // Drawn ahead of calls it does not overlap, a segment leaves every pixel as it was.
    const bool ahead = unchanged && !(keptPlaceBefore && ordered_.Size() < baked_) &&
                       std::none_of(changed_.begin(), changed_.end(),
                                    [&](const Rect& box) { return Overlap(box, footprint); });
    if (ahead) {
      frame.ReplayCalls(ordered_, at, end);
    } else {
      left_.emplace_back(at, end);
      changed_.push_back(footprint);
      if (!unchanged) changedBox_ = changedBox_.Cover(footprint);
      keptPlace_[at] = true;
    }
    at = end;
  }
  for (const auto& [from, to] : left_) frame.ReplayCalls(ordered_, from, to);
  for (size_t p = 0; p < previous.Size(); p = previous.SegmentEnd(p))
    if (!matched_[p]) changedBox_ = changedBox_.Cover(previous.Footprint(p, previous.SegmentEnd(p)));
  std::swap(keptPlace_, keptPlaceLast_);
}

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

void FrameLayer::Draw(const DrawList& frame, const DrawList& previous, Renderer& target, bool wholeScreen) {
  Reorder(frame, previous);
  // An unchanged call that kept its place draws the same pixels in the same order among the changed ones, and every
  // call that moved ahead overlaps none of them, so outside the changed box every pixel is as it was.
  const bool inPart = !wholeScreen && frame.Clear() == previous.Clear() && previous.Size() > 0 && !stale_;
  if (inPart && target.KeepsShownPixels()) target.LimitFrameTo(changedBox_);
  DrawFrame(ordered_, orderedLast_, target);
  std::swap(ordered_, orderedLast_);
}

void FrameLayer::DrawFrame(const DrawList& frame, const DrawList& previous, Renderer& target) {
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
