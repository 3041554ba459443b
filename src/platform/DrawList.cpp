#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

namespace orb {

void DrawList::BeginFrame(Color clear) {
  clear_ = clear;
  // The old slots stay in calls_ and are filled again, which saves allocating them and their
  // strings every frame. Code that reads calls_ must therefore stop at used_.
  used_ = 0;
}

DrawList::Call& DrawList::Next(Op op) {
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& call = calls_[used_++];
  // The slot may hold a call from an earlier frame, so the fields are reset here; a fill, for one,
  // sets neither name nor rotation.
  call.op = op;
  call.name.clear();  // keeps its capacity
  call.box = {};
  call.rotation = 0;
  call.color = {};
  call.pixelSize = 0;
  return call;
}

void DrawList::DrawSprite(const std::string& sprite, const Rect& dst, float rotationDegrees, Color tint) {
  Call& call = Next(Op::Sprite);
  call.name.assign(sprite);
  call.box = dst;
  call.rotation = rotationDegrees;
  call.color = tint;
}

void DrawList::FillRect(const Rect& dst, Color color) {
  Call& call = Next(Op::Fill);
  call.box = dst;
  call.color = color;
}

void DrawList::DrawText(const std::string& utf8, Vec2 topLeft, int pixelSize, Color color) {
  Call& call = Next(Op::Text);
  call.name.assign(utf8);
  call.box = {topLeft.x, topLeft.y, 0, 0};
  call.color = color;
  call.pixelSize = pixelSize;
}

void DrawList::PushClip(const Rect& clip) { Next(Op::PushClip).box = clip; }

void DrawList::PopClip() { Next(Op::PopClip); }

bool DrawList::operator==(const DrawList& other) const {
  // The counts are compared first, which also ensures that other has enough slots for std::equal
  // to read.
  return clear_ == other.clear_ && used_ == other.used_ &&
         std::equal(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(used_), other.calls_.begin());
}

size_t DrawList::SharedPrefix(const DrawList& other) const {
  // Another clear colour changes the whole background, so nothing counts as shared.
  if (!(clear_ == other.clear_)) return 0;
  const size_t common = std::min(used_, other.used_);
  size_t shared = 0;
  int depth = 0;
  for (size_t i = 0; i < common && calls_[i] == other.calls_[i]; ++i) {
    // A pop with no clip open is ignored by the renderers, so it opens no negative depth here either.
    if (calls_[i].op == Op::PushClip) ++depth;
    if (calls_[i].op == Op::PopClip) depth = std::max(0, depth - 1);
    // Moves on just where no clip is open, so the prefix does not end inside one. If two lists
    // share a fill, a push and a second fill and then differ, the result is 1, not 3.
    if (depth == 0) shared = i + 1;
  }
  return shared;
}

size_t DrawList::SegmentEnd(size_t at) const {
  // Anything but a push is a segment of its own; an index at or past the end gives used_.
  if (at >= used_ || calls_[at].op != Op::PushClip) return std::min(at + 1, used_);
  int depth = 0;
  for (size_t i = at; i < used_; ++i) {
    if (calls_[i].op == Op::PushClip) ++depth;
    // Nested clips are counted, so push, push, fill, pop, pop from index 0 ends at 5.
    if (calls_[i].op == Op::PopClip && --depth == 0) return i + 1;
  }
  // A clip that is still open runs to the end of the list.
  return used_;
}

bool DrawList::SameCalls(size_t from, size_t to, const DrawList& other, size_t otherFrom) const {
  // Needs from <= to, since the unsigned difference would wrap otherwise.
  if (to > used_ || otherFrom + (to - from) > other.used_) return false;
  return std::equal(calls_.begin() + static_cast<std::ptrdiff_t>(from), calls_.begin() + static_cast<std::ptrdiff_t>(to),
                    other.calls_.begin() + static_cast<std::ptrdiff_t>(otherFrom));
}

namespace {

// Grows the box by a pixel each way: drawing rounds edges to whole pixels.
Rect Widened(const Rect& r) { return {r.x - 1, r.y - 1, r.w + 2, r.h + 2}; }

// Wider than any screen, for a text line whose width only the renderer's font knows.
constexpr float kAcross = 1.0e7f;

}  // namespace

Rect DrawList::Footprint(size_t from, size_t to) const {
  to = std::min(to, used_);
  if (from < to && calls_[from].op == Op::PushClip) return Widened(calls_[from].box);  // nothing shows outside it
  Rect box;
  for (size_t i = from; i < to; ++i) {
    const Call& call = calls_[i];
    switch (call.op) {
      case Op::Sprite:
        if (call.rotation == 0) {
          box = box.Cover(Widened(call.box));
        } else {
          // Turned about its centre, it stays inside the circle through its corners.
          const float side = std::hypot(call.box.w, call.box.h);
          const float cx = call.box.x + call.box.w / 2, cy = call.box.y + call.box.h / 2;
          box = box.Cover(Widened({cx - side / 2, cy - side / 2, side, side}));
        }
        break;
      case Op::Fill: box = box.Cover(Widened(call.box)); break;
      case Op::Text: {
        // A line's glyphs stay within a few of its pixel sizes below its top, one line for each line break.
        const auto lines = static_cast<float>(1 + std::count(call.name.begin(), call.name.end(), '\n'));
        const auto size = static_cast<float>(std::max(call.pixelSize, 1));
        box = box.Cover({-kAcross, call.box.y - size, 2 * kAcross, size * (3 * lines + 1)});
        break;
      }
      case Op::PushClip:
      case Op::PopClip: break;
    }
  }
  return box;
}

void DrawList::ReplayOn(Renderer& target) const {
  target.BeginFrame(clear_);
  ReplayCalls(target, 0, used_);
  target.EndFrame();
}

// Leaves out BeginFrame and EndFrame, so the caller must supply them. The range should hold whole
// segments, or the target is left with a push or pop that has no partner.
void DrawList::ReplayCalls(Renderer& target, size_t from, size_t to) const {
  for (size_t i = from; i < std::min(to, used_); ++i) {
    const Call& call = calls_[i];
    switch (call.op) {
      case Op::Sprite: target.DrawSprite(call.name, call.box, call.rotation, call.color); break;
      case Op::Fill: target.FillRect(call.box, call.color); break;
      case Op::Text: target.DrawText(call.name, {call.box.x, call.box.y}, call.pixelSize, call.color); break;
      case Op::PushClip: target.PushClip(call.box); break;
      case Op::PopClip: target.PopClip(); break;
    }
  }
}

}  // namespace orb
