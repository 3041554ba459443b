// The window frames are opened over other windows and over the board: their night centre must be opaque, or the
// texts underneath show through the text on top.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "BuildInfo.h"
#include "platform/sdl/SdlHandles.h"

namespace orb::test {
namespace {

TEST(WindowArtTest, FrameCentresHideWhatLiesBelow) {
  for (const char* name : {"window_settings", "window_help", "window_skills", "window_bookteach", "panel_teach"}) {
    const std::string path = std::string(build::kAssetDir) + "/sprites/" + name + ".svg";
    SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_NE(loaded, nullptr) << path << ": " << IMG_GetError();
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_NE(rgba, nullptr) << name;
    // Points well inside the gold band, clear of the corner ornaments.
    for (const float fx : {0.3f, 0.5f, 0.7f})
      for (const float fy : {0.3f, 0.5f, 0.7f}) {
        const int x = static_cast<int>(fx * static_cast<float>(rgba->w));
        const int y = static_cast<int>(fy * static_cast<float>(rgba->h));
        const auto* pixel = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        EXPECT_EQ(pixel[3], 255) << name << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace orb::test
