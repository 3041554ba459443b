// The profile as sessions of the real program find it: two copies on one store, a store held by another copy, one
// in a read-only place or closed to the player, a file-size limit, and what the title screen says about each.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Store.h"
#include "state/StoredText.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace orb::test {
namespace {

namespace fs = std::filesystem;

// Root may read and write anything: the cases of a closed file or folder run the program as an ordinary user.
std::string AsOrdinaryUser() { return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : ""; }

class StoreSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::permissions(dir_.Path(), fs::perms(0777)); }
  std::string Game() const { return ORBSIEGE_BINARY; }
  // A played profile to start from: two autoplay runs.
  void PlayTwoRuns() const {
    ASSERT_EQ(RunProgram("--autoplay --runs 2 --seed 4 --store " + store_.string()).status, 0);
  }
  int RunLogEntries() const {
    const std::string log = OpenSqliteStore(store_.string())->GetString("FinishGameData", "");
    return log.empty() ? 0 : static_cast<int>(SplitStored(log, ',').size());
  }

  TempFolder dir_{fs::temp_directory_path(), "orbsiege-store-session"};
  fs::path store_ = dir_.Path() / "profile.db";
};

int Status(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Two copies started together on one store: one may be refused, but what a copy reports as played and saved is
// in the store when both have ended.
TEST_F(StoreSessionTest, TwoCopiesOnOneStoreLoseNothingEitherReportedAsSaved) {
  const std::string args = " --autoplay --runs 3 --store " + store_.string();
  struct Copy {
    std::string out;
    int status = 0;
  };
  Copy copies[2];
  std::thread first([&] {
    const Result r = RunProgram("--seed 1" + args, true);
    copies[0] = {r.out, r.status};
  });
  std::thread second([&] {
    const Result r = RunProgram("--seed 50" + args, true);
    copies[1] = {r.out, r.status};
  });
  first.join();
  second.join();
  int reportedRuns = 0;
  for (const Copy& copy : copies) {
    if (copy.status == 0) {
      std::istringstream lines(copy.out);
      for (std::string line; std::getline(lines, line);) reportedRuns += line.starts_with("run ") ? 1 : 0;
    } else {
      EXPECT_EQ(copy.status, 2) << copy.out;
      EXPECT_NE(copy.out.find("正由另一个正在运行的游戏使用"), std::string::npos) << copy.out;
      EXPECT_EQ(copy.out.find("run 1 "), std::string::npos) << "a refused copy plays nothing";
    }
  }
  EXPECT_GE(reportedRuns, 3);
  EXPECT_EQ(RunLogEntries(), reportedRuns);
}

TEST_F(StoreSessionTest, AStoreHeldByAnotherCopyRefusesAHeadlessSessionAndOnlyThatStore) {
  PlayTwoRuns();
  const auto before = OpenSqliteStore(store_.string())->Snapshot();
  // flock(1) holds the same lock a running copy of the game holds.
  const std::string held = "flock " + store_.string() + ".lock ";
  EXPECT_EQ(Status(held + Game() + " --autoplay --store " + store_.string() + " >/dev/null 2>&1"), 2);
  EXPECT_EQ(Status(held + Game() + " --import-profile /dev/null --store " + store_.string() + " >/dev/null 2>&1"), 2);
  EXPECT_EQ(Status(held + Game() + " --autoplay --store " + (dir_.Path() / "other.db").string() + " >/dev/null 2>&1"),
            0);
  EXPECT_TRUE(OpenSqliteStore(store_.string())->Snapshot() == before);
}

// In the window the title screen says so, and waiting for the other copy gives the profile back to this one.
TEST_F(StoreSessionTest, TheTitleScreenTellsOfAHeldProfileAndWaitingTakesItOver) {
  PlayTwoRuns();
  // The wait button, at the window's size (the design's 1080 × 1920 times 0.375), once the title has faded in.
  std::ofstream(dir_.Path() / "title.txt") << "frames 120\ndump\ntap 289 503\nseconds 4\ndump\nquit\n";
  // The window's face (SDL's dummy driver in the tests), for a headless session would be refused the held store.
  const std::string session = Game() + " --screen 405x720 --store " + store_.string() + " --replay " +
                              (dir_.Path() / "title.txt").string() + " > " + (dir_.Path() / "out.txt").string() +
                              " 2>&1";
  EXPECT_EQ(Status("flock " + store_.string() + ".lock sleep 2 & sleep 0.3; " + session + "; wait"), 0);
  const std::vector<nlohmann::json> dumps = Dumps([&] {
    std::string json;
    std::istringstream lines(FileText(dir_.Path() / "out.txt"));
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("{")) json += line + "\n";
    return json;
  }());
  ASSERT_EQ(dumps.size(), 2u) << FileText(dir_.Path() / "out.txt");
  EXPECT_NE(dumps[0]["windows"].dump().find("StoreNoticeWindow"), std::string::npos) << dumps[0]["windows"];
  EXPECT_EQ(dumps[1]["windows"].dump().find("StoreNoticeWindow"), std::string::npos) << dumps[1]["windows"];
  EXPECT_NE(FileText(dir_.Path() / "out.txt").find("the profile is free again"), std::string::npos);
}

// A store in a folder the player cannot write is read (the export shows it) and the session says it cannot save; a
// store the player cannot read at all is left alone with the system's reason.
TEST_F(StoreSessionTest, AReadOnlyStoreIsReadAndAClosedOneGivesItsRealReason) {
  PlayTwoRuns();
  const std::string gold = OpenSqliteStore(store_.string())->Snapshot().count("Gold") ? "\"Gold\"" : "";
  ASSERT_FALSE(gold.empty());
  const fs::path out = dir_.Path() / "out";
  fs::create_directory(out);
  fs::permissions(out, fs::perms(0777));
  fs::permissions(store_, fs::perms(0644));
  fs::permissions(dir_.Path(), fs::perms(0555));
  const std::string exported = (out / "p.json").string();
  const std::string as = AsOrdinaryUser() + Game();
  EXPECT_EQ(Status(as + " --store " + store_.string() + " --export-profile " + exported + " >/dev/null 2>&1"), 0);
  EXPECT_NE(FileText(exported).find("\"FinishGameData\": \"0##"), std::string::npos) << FileText(exported);
  const std::string script = (out / "title.txt").string();
  std::ofstream(script) << "frames 30\ndump\nquit\n";
  const std::string log = (out / "log.txt").string();
  EXPECT_EQ(Status(as + " --store " + store_.string() + " --script " + script + " > " + log + " 2>&1"), 0);
  EXPECT_NE(FileText(log).find("StoreNoticeWindow"), std::string::npos) << FileText(log);

  fs::permissions(dir_.Path(), fs::perms(0777));
  fs::permissions(store_, fs::perms(0));
  EXPECT_EQ(Status(as + " --store " + store_.string() + " --script " + script + " > " + log + " 2>&1"), 0);
  EXPECT_NE(FileText(log).find("Permission denied"), std::string::npos) << FileText(log);
  EXPECT_EQ(FileText(log).find("not an SQLite database"), std::string::npos) << FileText(log);
  EXPECT_NE(Status(as + " --store " + store_.string() + " --export-profile " + exported + " >/dev/null 2>&1"), 0);
  fs::permissions(store_, fs::perms(0644));
}

// Past a file-size limit the save fails and says so; the game is not ended by the signal.
TEST_F(StoreSessionTest, AFileSizeLimitEndsInAReportedFailedSaveNotASignal) {
  const std::string log = (dir_.Path() / "log.txt").string();
  const int status = Status("bash -c 'ulimit -f 4; exec " + Game() + " --autoplay --store " + store_.string() +
                            "' > " + log + " 2>&1");
  EXPECT_LT(status, 128) << "ended by a signal";
  EXPECT_NE(FileText(log).find("File too large"), std::string::npos) << FileText(log);
}

}  // namespace
}  // namespace orb::test
