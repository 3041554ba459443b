// Draws the engine's frames on the page's 2D canvas: sprites from the same SVG files, tinted and rotated, text
// through the canvas with a Chinese font stack, clip rectangles, screenshots as PNG data handed to the page.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/AssetReader.h"
#include "platform/Backend.h"

namespace orb {

class CanvasRenderer : public Renderer {
 public:
  explicit CanvasRenderer(const AssetReader& assets);
  // Starts the browser decoding these sprites now, so the first frames have them (decoding is asynchronous).
  void DefineSprites(const std::vector<std::string>& sprites);

  void BeginFrame(Color clear) override;
  void DrawSprite(const std::string& sprite, const Rect& dst, float rotationDegrees, Color tint) override;
  void FillRect(const Rect& dst, Color color) override;
  void DrawText(const std::string& utf8, Vec2 topLeft, int pixelSize, Color color) override;
  void PushClip(const Rect& clip) override;
  void PopClip() override;
  void EndFrame() override;
  // Hands the canvas as PNG data to the page under this name (a browser has no files to write).
  bool SaveScreenshot(const std::string& path) override;

 private:
  // The browser decodes each SVG once, from the text the asset reader gives.
  void DefineSprite(const std::string& sprite);
  // The raster a box of width × height pixels is drawn from: one of this sprite's rasters that serves the box,
  // else its first raster at exactly that size, else one at the buckets above (SpriteSizeBucket's rule).
  std::pair<int, int> RasterSize(const std::string& sprite, int width, int height);

  const AssetReader& assets_;
  std::set<std::string> defined_;
  std::map<std::string, std::vector<std::pair<int, int>>> rasterSizes_;
};

}  // namespace orb
