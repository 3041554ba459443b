/*
 * Builds the SDL implementations behind the engine's interfaces; the offscreen renderer and the
 * metrics each get a font object of their own, and making either throws when no Chinese font is
 * found.
 */
#include "platform/sdl/SdlFactory.h"

#include "platform/sdl/SdlFontMetrics.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindowBackend.h"

namespace orb {

std::unique_ptr<Backend> MakeWindowBackend(const WindowOptions& options) {
  return std::make_unique<SdlWindowBackend>(options);
}

std::unique_ptr<Renderer> MakeOffscreenRenderer(int width, int height, const std::string& spriteDir) {
  return SdlRenderer::Offscreen(width, height, spriteDir, SdlFont::OpenChinese());
}

std::unique_ptr<FontMetrics> MakeFontMetrics() { return std::make_unique<SdlFontMetrics>(SdlFont::OpenChinese()); }

}  // namespace orb
