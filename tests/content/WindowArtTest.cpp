// The window frames are opened over other windows and over the board: their night centre must be opaque, or the
// texts underneath show through the text on top. The HUD's bars carry their counts in light text.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "BuildInfo.h"
#include "platform/TextContrast.h"
#include "platform/sdl/SdlHandles.h"

namespace orb::test {
namespace {

SurfacePtr LoadRgba(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

const Uint8* Pixel(const SDL_Surface& s, float fx, float fy) {
  const int x = static_cast<int>(fx * static_cast<float>(s.w));
  const int y = static_cast<int>(fy * static_cast<float>(s.h));
  return static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
}

TEST(WindowArtTest, FrameCentresHideWhatLiesBelow) {
  for (const char* name : {"window_settings", "window_help", "window_skills", "window_bookteach", "panel_teach"}) {
    const std::string path = std::string(build::kAssetDir) + "/sprites/" + name + ".svg";
    SurfacePtr rgba = LoadRgba(path);
    ASSERT_NE(rgba, nullptr) << path << ": " << IMG_GetError();
    // Points well inside the gold band, clear of the corner ornaments.
    for (const float fx : {0.3f, 0.5f, 0.7f})
      for (const float fy : {0.3f, 0.5f, 0.7f}) {
        EXPECT_EQ(Pixel(*rgba, fx, fy)[3], 255) << name << " at " << fx << "," << fy;
      }
  }
}

// The health and experience counts are written in the HUD's light text across the middle of their bars.
TEST(WindowArtTest, TheHudBarsLetTheirCountsRead) {
  const Color text = Color::Hex("#FFF3D6");
  for (const char* name : {"hud_bar_hp", "hud_bar_exp"}) {
    SurfacePtr rgba = LoadRgba(std::string(build::kAssetDir) + "/sprites/" + name + ".svg");
    ASSERT_NE(rgba, nullptr) << name << ": " << IMG_GetError();
    for (const float fx : {0.3f, 0.5f, 0.7f})
      for (const float fy : {0.45f, 0.6f}) {
        const Uint8* p = Pixel(*rgba, fx, fy);
        EXPECT_GE(ContrastRatio(text, Color::Bytes(p[0], p[1], p[2])), 3.0f) << name << " at " << fx << "," << fy;
      }
  }
}

}  // namespace
}  // namespace orb::test
