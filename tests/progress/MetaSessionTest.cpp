// The meta progression through the program itself: autoplay runs that complete achievements into the store, and a
// scripted cursed run at the highest chaos level.
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace orb::test {
namespace {

// A store of this test process alone: other checkouts may run the same tests at the same time.
std::string FreshStore(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("orbsiege-meta-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path store = dir / (name + ".db");
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
  return store.string();
}

TEST(MetaSessionTest, SeededAutoplayRunsCompleteAchievementsIntoTheStore) {
  const std::string store = FreshStore("autoplay");
  ASSERT_EQ(RunProgram("--autoplay --runs 10 --seed 1 --chaos 0 --store " + store).status, 0);
  const Result read = RunGame("--store " + store, "dump\nquit\n");
  const nlohmann::json dump = Dumps(read.out).at(0);
  const std::string done = dump["store"]["FinishAchievementID"];
  EXPECT_NE(done.find("A001"), std::string::npos) << "level 5 is reached in these runs: " << done;
  EXPECT_EQ(dump["playerData"]["PlayerSystem_FinishGameData"].size(), 10u);
}

// The skills each run line lists as bought, in order.
std::vector<std::string> BoughtLists(const std::string& out) {
  std::vector<std::string> lists;
  for (size_t at = out.find(" bought "); at != std::string::npos; at = out.find(" bought ", at + 1)) {
    const size_t from = at + 8;
    lists.push_back(out.substr(from, out.find(' ', from) - from));
  }
  return lists;
}

// Exploring purchases are drawn from the run's seed, so they repeat run for run, and they leave the scoring's
// choices: every purchase exploring buys other skills than the default bot does.
TEST(MetaSessionTest, ExploringPurchasesRepeatForASeedAndDepartFromTheScoring) {
  const std::string runs = "--autoplay --runs 3 --seed 11 --chaos 0 --store :memory: ";
  const Result scored = RunProgram(runs);
  const Result exploring = RunProgram(runs + "--explore 1");
  ASSERT_EQ(scored.status, 0);
  ASSERT_EQ(exploring.status, 0);
  EXPECT_EQ(BoughtLists(exploring.out), BoughtLists(RunProgram(runs + "--explore 1").out));
  ASSERT_EQ(BoughtLists(exploring.out).size(), 3u) << exploring.out;
  EXPECT_NE(BoughtLists(exploring.out), BoughtLists(scored.out));
  EXPECT_EQ(BoughtLists(scored.out), BoughtLists(RunProgram(runs + "--explore 0").out));
}

TEST(MetaSessionTest, AScriptedRunAtChaosFifteenStartsWithItsCurse) {
  const std::string store = FreshStore("cursed");
  // The first offer's card is at the middle of the window's top card (1080 × 1920 screen).
  const Result run = RunGame("--scene GameScene --chaos 15 --tutorial done --seed 3 --store " + store,
                             "seconds 2\ndump\ntap 540 540\nframes 2\ndump\nseconds 6\ndump\nquit\n");
  const std::vector<nlohmann::json> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["windows"], nlohmann::json::array({"CurseWindow"}));
  EXPECT_EQ(dumps[0]["timeScale"], 0);
  const nlohmann::json& chosen = dumps[1]["playerData"];
  const std::string curse = chosen["Game_SelectCurseID"];
  EXPECT_EQ(curse.front(), 'C');
  EXPECT_EQ(chosen["OwnedSkillID"].back(), curse);
  EXPECT_EQ(dumps[1]["windows"], nlohmann::json::array());
  // The curse is no purchase: "返璞归真", whose counts would all tie at 0, waits for the first skill bought.
  const nlohmann::json& store1 = dumps[1]["store"];
  EXPECT_EQ(store1.value("FinishAchievementID", nlohmann::json()).dump().find("A020"), std::string::npos);
  EXPECT_EQ(dumps[2]["stage"], "Game_PlayerRound1");
  EXPECT_EQ(dumps[2]["store"]["HaveGameSaveData"], 1) << "the cursed run is saved like any other";
}

TEST(MetaSessionTest, TheTitleOpensTheHistoryAndAPageBoughtThereIsOwnedInTheNextRun) {
  const std::string store = FreshStore("grimoire");
  // Taps on a 1080 × 1920 screen: the skill-book introduction's button, the run history and its close button,
  // the title's grimoire button, chapter 1, buy, the reveal's confirm, the bought page, "装备所选", the grimoire's
  // close button, then the start button.
  const Result run = RunGame("--tutorial done --seed 2 --store " + store,
                             "seconds 1\ntap 540 1272\nframes 3\ntap 505 87\nframes 2\ndump\ntap 945 215\nframes 2\n"
                             "tap 830 1655\nframes 3\ntap 540 763\nframes 3\n"
                             "tap 785 1415\nseconds 1\ntap 540 1095\nframes 3\ntap 540 452\nframes 2\ntap 540 1610\n"
                             "frames 3\ndump\ntap 945 215\nframes 2\ntap 340 1655\nseconds 3\ndump\nquit\n");
  const std::vector<nlohmann::json> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["windows"], nlohmann::json::array({"RunHistoryWindow"}));
  const nlohmann::json& title = dumps[1];
  EXPECT_EQ(title["scene"], "TitleScene");
  EXPECT_EQ(title["playerData"]["Player_Gold"], 0) << "chapter 1's page costs the starting 300 gold";
  const std::string page = title["playerData"]["PlayerSystem_OwnedBookSkillID"].back();
  EXPECT_EQ(title["store"]["EquipBookSkill"], "S000," + page + ",Null,Null,Null");
  const nlohmann::json& battle = dumps[2];
  EXPECT_EQ(battle["scene"], "GameScene");
  EXPECT_EQ(battle["playerData"]["OwnedSkillID"], nlohmann::json::array({"S000", page}));
}

}  // namespace
}  // namespace orb::test
