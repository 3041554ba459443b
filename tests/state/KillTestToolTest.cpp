// The kill test's own safety: it plays only in a folder that is new or empty, and never clears one it is given.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace orb::test {
namespace {

namespace fs = std::filesystem;

int RunKillTest(const std::string& args) {
  const int status = std::system((std::string(KILLTEST_BINARY) + " --game " + ORBSIEGE_BINARY + " " + args +
                                  " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(KillTestTool, RefusesAFolderThatIsNotEmptyAndLeavesItAsItWas) {
  const TempFolder dir(fs::temp_directory_path(), "orbsiege-killtest-dir");
  std::ofstream(dir.Path() / "notes.txt") << "mine";
  fs::create_directory(dir.Path() / "photos");
  EXPECT_EQ(RunKillTest("--trials 1 --dir " + dir.Path().string()), 2);
  EXPECT_TRUE(fs::exists(dir.Path() / "notes.txt"));
  EXPECT_TRUE(fs::is_directory(dir.Path() / "photos"));
  EXPECT_FALSE(fs::exists(dir.Path() / "profile.db"));
  EXPECT_EQ(RunKillTest("--trials 1 --dir " + (dir.Path() / "notes.txt").string()), 2);
  EXPECT_EQ(RunKillTest("--trials 0"), 2);
}

}  // namespace
}  // namespace orb::test
