// Which first calls of a frame are drawn once into the renderer's layer and copied at the start of later frames.
#pragma once

#include <array>
#include <cstddef>

#include "platform/Backend.h"
#include "platform/DrawList.h"

namespace orb {

// Keeps the frame's unchanging bottom (the backdrop and the panels under everything that moves) in one picture, so
// a busy frame fills the screen once with a plain copy instead of once per overlapping panel. The layer holds the
// longest run of leading calls that the last few frames drew alike, ending where no clip is open; it is drawn again
// only when one of those calls changes (then at once with the calls that stayed steady) or when its pixels were
// lost; when more calls have stayed steady it grows by drawing just those over it.
class FrameLayer {
 public:
  // Frames in a row that must share the leading calls before they are baked, and the fewest frames between two
  // bakes while the layer grows.
  static constexpr int kSteadyFrames = 4;

  // Draws `frame` on `target`, BeginFrame to EndFrame; `previous` is the frame drawn before it.
  void Draw(const DrawList& frame, const DrawList& previous, Renderer& target);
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

  size_t baked_ = 0;
  int bakedFrames_ = 0;  // frames drawn since the layer was baked
  bool stale_ = false;
  std::array<size_t, kSteadyFrames> recent_{};  // the last frames' shared leading calls, a ring
  size_t next_ = 0;                              // where the next goes in recent_
  int frames_ = 0;                               // how many of recent_ are filled
};

}  // namespace orb
