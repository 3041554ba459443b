// Which first calls of a frame are drawn once into the renderer's layer and copied at the start of later frames.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/DrawList.h"

namespace orb {

// Keeps the frame's unchanging bottom (the backdrop and the panels under everything that moves) in one picture, so
// a busy frame fills the screen once with a plain copy instead of once per overlapping panel. Each frame is first
// put in an order that draws the same pixels: a call (or a clip with its contents) that is as it was in the frame
// before goes ahead of the changed ones drawn before it, when it overlaps none of them, so the panels drawn over
// the moving things elsewhere (a top bar, a status panel) join the backdrop; one that had to keep its place only
// goes ahead again beyond what the layer holds, which would otherwise be drawn again for it. The layer holds the longest run of
// leading calls of that order that the last few frames drew alike, ending where no clip is open; it is drawn again
// only when one of those calls changes (then at once with the calls that stayed steady) or when its pixels were
// lost; when more calls have stayed steady it grows by drawing just those over it.
class FrameLayer {
 public:
  // Frames in a row that must share the leading calls before they are baked, and the fewest frames between two
  // bakes while the layer grows.
  static constexpr int kSteadyFrames = 4;

  // Draws `frame` on `target`, BeginFrame to EndFrame; `previous` is the frame drawn before it. On a target that
  // keeps what it shows, only the part where the two frames differ is drawn, unless `wholeScreen` (the pixels of
  // unchanged calls changed: a raster replaced its stand-in).
  void Draw(const DrawList& frame, const DrawList& previous, Renderer& target, bool wholeScreen);
  // The layer's pixels no longer show its calls (a raster it was drawn with has been replaced): the next Draw
  // draws the layer again.
  void Forget() { stale_ = true; }
  // How many leading calls the layer holds; 0 when there is none.
  size_t Calls() const { return baked_; }

 private:
  // Draws the frame's first `calls` calls into the layer; false when the renderer keeps no layer.
  bool Bake(const DrawList& frame, size_t calls, Renderer& target);
  // Draws the frame's calls after those the layer holds, up to `calls`, over the layer's pixels; a full bake when
  // the layer's pixels are gone.
  void Grow(const DrawList& frame, size_t calls, Renderer& target);
  // The fewest leading calls the last kSteadyFrames frames shared with the frame before each; 0 until there were
  // that many.
  size_t SteadyPrefix(size_t shared);

  // Draws the frame, in the order given, from the layer; `previous` is the frame drawn before, in its order.
  void DrawFrame(const DrawList& frame, const DrawList& previous, Renderer& target);
  // Fills ordered_ with the frame's calls, the unchanged ones that overlap no changed call before them first, and
  // changedBox_ with where the frame differs from `previous`: the changed calls and the calls of the frame before
  // that are gone.
  void Reorder(const DrawList& frame, const DrawList& previous);

  DrawList ordered_;      // this frame in the order it is drawn
  DrawList orderedLast_;  // the frame before, in the order it was drawn
  std::vector<std::pair<size_t, size_t>> left_;  // the frame's segments that keep their place after the others
  std::vector<Rect> changed_;                      // where they draw
  std::vector<bool> keptPlace_, keptPlaceLast_;    // by a segment's first call: whether it kept its place
  std::vector<bool> matched_;                      // by the frame before's segment's first call: found again
  Rect changedBox_;
  size_t baked_ = 0;
  int bakedFrames_ = 0;  // frames drawn since the layer was baked
  bool stale_ = false;
  std::array<size_t, kSteadyFrames> recent_{};  // the last frames' shared leading calls, a ring
  size_t next_ = 0;                              // where the next goes in recent_
  int frames_ = 0;                               // how many of recent_ are filled
};

}  // namespace orb
