// Writing the battle scene's current frame into the build folder's screenshots/, for a person to look at.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/GameWindow.h"
#include "kit/WindowRegistry.h"
#include "support/BattleScene.h"

namespace orb::test {

// shown names what a picture is of: the window open on top of the others, or another object that must be showing
// (a notice, a tutorial step) that is no window; "" for the scene itself, which no window may cover. A picture of the wrong screen
// fails.
inline void ExpectShowing(World& world, const std::string& picture, const std::string& shown) {
  const std::vector<std::string> open = WindowRegistry::Of(world).OpenWindowNames();
  if (shown.empty()) {
    EXPECT_TRUE(open.empty()) << picture << " shows the scene, but these windows are open: "
                              << ::testing::PrintToString(open);
  } else if (std::find(open.begin(), open.end(), shown) != open.end()) {
    EXPECT_EQ(open.back(), shown) << picture << ": another window lies over it";
  } else {
    const SceneObject* object = world.Find(shown);
    EXPECT_NE(object, nullptr) << picture << " should show " << shown;
    // A window's object stands in the scene while the window is shut: only the window list says it is showing.
    EXPECT_FALSE(object && object->Get<GameWindow>()) << picture << " should show " << shown << ", which is not open";
  }
}

inline void Shot(BattleScene& battle, const std::string& name, const std::string& shown) {
  ExpectShowing(battle.t.world(), name, shown);
  std::filesystem::create_directories(SCREENSHOT_DIR);
  const std::string path = std::string(SCREENSHOT_DIR) + "/" + name + ".png";
  Renderer& renderer = battle.t.backend.OffscreenRenderer();
  battle.t.engine.Render(renderer);
  ASSERT_TRUE(renderer.SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 50000u) << path;
}

}  // namespace orb::test
