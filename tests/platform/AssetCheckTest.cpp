// Start-up checks of authored files: a sprite the game names must exist and be a readable SVG picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/NativeFaces.h"

namespace orb {
namespace {

namespace fs = std::filesystem;

// Tries one readable picture and three bad ones: an empty file, one that is not SVG, and one that
// does not exist.
TEST(AssetCheckTest, AnUnreadableSpriteStopsStartUpNamingItsFile) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("orb_asset_check_" + std::to_string(getpid()));
  fs::create_directories(dir / "sprites");
  std::ofstream(dir / "sprites" / "good.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
  std::ofstream(dir / "sprites" / "empty.svg");
  std::ofstream(dir / "sprites" / "text.svg") << "just words";
  const std::unique_ptr<HeadlessBackend> backend = MakeHeadlessFace({"", {100, 100}, (dir / "sprites").string()});
  // Declared after the backend it refers to, so it is destroyed first.
  Engine engine(*backend, MakeMemoryStore(), std::make_unique<FixedClock>(0), {dir.string(), 1});
  EXPECT_NO_THROW(engine.RequireSprite("good"));
  for (const char* name : {"empty", "text", "missing"}) {
    SCOPED_TRACE(name);
    // Caught by hand because the message is checked too; any other exception type leaves the test
    // and fails it.
    try {
      engine.RequireSprite(name);
      ADD_FAILURE() << "accepted";
    } catch (const ConfigError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string(name) + ".svg"), std::string::npos) << e.what();
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace orb
