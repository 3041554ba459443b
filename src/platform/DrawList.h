// One frame's drawing kept as a list of calls: a frame that would draw exactly what is on screen is not drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/Backend.h"

namespace orb {

// Records what the engine draws instead of drawing it, so any back end (window or browser) can compare two frames
// and replay only the ones that differ. Screenshots are the real renderer's business.
class DrawList : public Renderer {
 public:
  void BeginFrame(Color clear) override;
  void DrawSprite(const std::string& sprite, const Rect& dst, float rotationDegrees, Color tint) override;
  void FillRect(const Rect& dst, Color color) override;
  void DrawText(const std::string& utf8, Vec2 topLeft, int pixelSize, Color color) override;
  void PushClip(const Rect& clip) override;
  void PopClip() override;
  void EndFrame() override {}
  bool SaveScreenshot(const std::string&) override { return false; }

  // Draws the recorded frame on a real renderer, BeginFrame to EndFrame.
  void ReplayOn(Renderer& target) const;
  // Draws calls [from, to) only, with no BeginFrame or EndFrame around them.
  void ReplayCalls(Renderer& target, size_t from, size_t to) const;
  // How many leading calls this frame and `other` have in common, cut back to where no clip is open; 0 when the
  // frames clear to different colours.
  size_t SharedPrefix(const DrawList& other) const;
  // A segment is one drawing call at clip depth zero, or a clip with everything drawn inside it; `at` is where it
  // starts, the result where the next one does.
  size_t SegmentEnd(size_t at) const;
  // Whether calls [from, to) are the same as `other`'s calls starting at `otherFrom`.
  bool SameCalls(size_t from, size_t to, const DrawList& other, size_t otherFrom) const;
  // Every pixel calls [from, to) can touch lies in this box (a text line: its whole row across the screen); an
  // empty box for calls that draw nothing.
  Rect Footprint(size_t from, size_t to) const;
  Color Clear() const { return clear_; }
  size_t Size() const { return used_; }
  bool operator==(const DrawList& other) const;

 private:
  enum class Op { Sprite, Fill, Text, PushClip, PopClip };
  struct Call {
    Op op = Op::Fill;
    std::string name;  // sprite name or text
    Rect box;          // destination, clip, or the text's top-left in x/y
    float rotation = 0;
    Color color;
    int pixelSize = 0;
    bool operator==(const Call&) const = default;
  };
  // Reuses the slot of an earlier frame so that a steady frame allocates no strings.
  Call& Next(Op op);

  Color clear_;
  std::vector<Call> calls_;  // the first used_ are this frame's; the rest are spare slots
  size_t used_ = 0;
};

}  // namespace orb
