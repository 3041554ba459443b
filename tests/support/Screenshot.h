// Writing the battle scene's current frame into the build folder's screenshots/, for a person to look at.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/BattleScene.h"

namespace orb::test {

inline void Shot(BattleScene& battle, const std::string& name) {
  std::filesystem::create_directories(SCREENSHOT_DIR);
  const std::string path = std::string(SCREENSHOT_DIR) + "/" + name + ".png";
  Renderer& renderer = battle.t.backend.OffscreenRenderer();
  battle.t.engine.Render(renderer);
  ASSERT_TRUE(renderer.SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 50000u) << path;
}

}  // namespace orb::test
