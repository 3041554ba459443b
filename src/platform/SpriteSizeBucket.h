// The few pixel sizes a sprite is rasterised at. A sprite first drawn at one size is rasterised at exactly that size;
// a raster serves any box up to one bucket step smaller, shrunk by the renderer; a size no raster serves is
// rasterised at the next bucket up. A sprite that pulses, grows or shrinks in an animation is then rasterised a
// handful of times instead of once for every size it passes through, and a still one stays pixel-exact.
#pragma once

#include <algorithm>
#include <cmath>

namespace orb {

class SpriteSizeBucket {
 public:
  // Each bucket is this much larger than the one below: the most a raster is ever shrunk when drawn.
  static constexpr double kStep = 1.25;
  // Sizes up to this are rasterised exactly; below it, a bucket would waste more than it saves.
  static constexpr int kExactUpTo = 8;
  static constexpr int kMaxPixels = 4096;

  // The bucket that serves a side of `pixels` (clamped to 1..kMaxPixels): the smallest bucket at least that large.
  static int For(int pixels) {
    pixels = std::clamp(pixels, 1, kMaxPixels);
    if (pixels <= kExactUpTo) return pixels;
    double bucket = kExactUpTo;
    while (static_cast<int>(std::ceil(bucket)) < pixels) bucket *= kStep;
    return std::min(static_cast<int>(std::ceil(bucket)), kMaxPixels);
  }

  // Whether a raster of rasterW × rasterH pixels may be drawn into a box of width × height pixels.
  static bool Serves(int rasterW, int rasterH, int width, int height) {
    return Covers(rasterW, width) && Covers(rasterH, height);
  }

 private:
  static bool Covers(int raster, int side) {
    return raster >= side && static_cast<double>(raster) <= std::max(static_cast<double>(side) * kStep, side + 1.0);
  }
};

}  // namespace orb
