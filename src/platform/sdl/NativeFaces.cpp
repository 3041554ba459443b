#include "platform/sdl/NativeFaces.h"

#include "platform/CacheFolder.h"
#include "platform/sdl/SdlFactory.h"

namespace orb {

std::unique_ptr<HeadlessBackend> MakeHeadlessFace(const FaceOptions& options) {
  return std::make_unique<HeadlessBackend>(options.screen, MakeFontMetrics(),
                                           [dir = options.spriteDir](int width, int height) {
                                             return MakeOffscreenRenderer(width, height, dir);
                                           });
}

std::unique_ptr<Backend> MakeWindowFace(const FaceOptions& options, const std::string& iconFile) {
  WindowOptions window;
  window.title = options.title;
  window.width = static_cast<int>(options.screen.x);
  window.height = static_cast<int>(options.screen.y);
  window.spriteDir = options.spriteDir;
  window.iconFile = iconFile;
  window.rasterCacheFolder = UserCacheFolder();
  return MakeWindowBackend(window);
}

}  // namespace orb
