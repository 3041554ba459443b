// The faces the native program can show, window or headless, made in one place: App never names a back end.
#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"

namespace orb {

struct FaceOptions {
  std::string title;
  Vec2 screen;            // pixels; the window's first size, the headless screen
  std::string spriteDir;  // folder of <name>.svg files
};

// The silent face with the window's text metrics and an offscreen renderer for screenshots.
std::unique_ptr<HeadlessBackend> MakeHeadlessFace(const FaceOptions& options);
// The window with its sound device; throws std::runtime_error with a clear message when it cannot open.
// iconFile: the window's icon, an SVG file; none when empty.
std::unique_ptr<Backend> MakeWindowFace(const FaceOptions& options, const std::string& iconFile);

}  // namespace orb
