#include "platform/DrawList.h"

#include <algorithm>

namespace orb {

void DrawList::BeginFrame(Color clear) {
  clear_ = clear;
  used_ = 0;
}

DrawList::Call& DrawList::Next(Op op) {
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& call = calls_[used_++];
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
  return clear_ == other.clear_ && used_ == other.used_ &&
         std::equal(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(used_), other.calls_.begin());
}

size_t DrawList::SharedPrefix(const DrawList& other) const {
  if (!(clear_ == other.clear_)) return 0;
  const size_t common = std::min(used_, other.used_);
  size_t shared = 0;
  int depth = 0;
  for (size_t i = 0; i < common && calls_[i] == other.calls_[i]; ++i) {
    // A pop with no clip open is ignored by the renderers, so it opens no negative depth here either.
    if (calls_[i].op == Op::PushClip) ++depth;
    if (calls_[i].op == Op::PopClip) depth = std::max(0, depth - 1);
    if (depth == 0) shared = i + 1;
  }
  return shared;
}

void DrawList::ReplayOn(Renderer& target) const {
  target.BeginFrame(clear_);
  ReplayCalls(target, 0, used_);
  target.EndFrame();
}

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
