// What the SDL back end offers the rest of the engine; no SDL type crosses this header.
#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"

namespace orb {

struct WindowOptions {
  std::string title = "元素球阵";
  int width = 540;
  int height = 960;
  std::string spriteDir;  // folder of <name>.svg files
  std::string iconFile;   // the window's icon (an SVG file); none when empty
  std::string rasterCacheFolder;  // where big rasters are kept between starts; empty: nowhere
};

// Opens the resizable window with a vsync renderer; its mixer opens the sound device when told (silence, with a
// log line, when no device opens). Throws std::runtime_error with a clear message when the window or the Chinese font is missing.
std::unique_ptr<Backend> MakeWindowBackend(const WindowOptions& options);

// Draws into an offscreen surface of the given size, for headless screenshots; needs no video device.
std::unique_ptr<Renderer> MakeOffscreenRenderer(int width, int height, const std::string& spriteDir);

// Metrics of the game's Chinese font, shared by both faces so text lays out alike in the window and headless.
std::unique_ptr<FontMetrics> MakeFontMetrics();

}  // namespace orb
