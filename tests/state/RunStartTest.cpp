// Where a run's seed comes from: a queued start, the session's seed, then new ones; and the code that shows it.
#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "state/PlayerData.h"
#include "state/RunStart.h"
#include "state/SeedCode.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

class RunStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
    PlayerData.System_IsFirstHowToPlayOpen = false;
    RegisterContent(t.engine);
  }
  void TearDown() override { PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText()); }
  void StartBattle() {
    t.engine.LoadSceneNow("GameScene");
    t.Frames(1);
  }
  TestEngine t;
};

TEST_F(RunStartTest, AQueuedStartGivesTheRunItsSeedAndChaosAndSetsTheSavedRunAside) {
  PlayerData.System_MaxDifficulty = 15;
  PlayerData.GameSave_HaveGameSaveData = 1;
  RunStart::Queue({0xABCDEF12345ull, 7});
  StartBattle();
  EXPECT_EQ(PlayerData.RunSeed(), 0xABCDEF12345ull);
  EXPECT_EQ(PlayerData.System_Difficulty, 7);
  EXPECT_FALSE(RunStart::IsQueued());
  RunStart::Queue({5, 99});
  StartBattle();
  EXPECT_EQ(PlayerData.System_Difficulty, PlayerData.System_FinalDifficulty) << "a chaos level past the last is held at it";
}

TEST_F(RunStartTest, FreshRunsTakeTheSessionsSeedFirstThenNewShortOnes) {
  t.engine.SeedRandom(42);
  PlayerData.System_Difficulty = 3;
  StartBattle();
  EXPECT_EQ(PlayerData.RunSeed(), 42u);
  EXPECT_EQ(PlayerData.System_Difficulty, 3);
  std::set<uint64_t> seeds;
  for (int run = 0; run < 5; ++run) {
    StartBattle();
    ASSERT_TRUE(PlayerData.RunSeed());
    EXPECT_LT(*PlayerData.RunSeed(), uint64_t{1} << RunStart::kFreshSeedBits);
    seeds.insert(*PlayerData.RunSeed());
  }
  EXPECT_EQ(seeds.size(), 5u);
}

TEST(SeedCodeTest, SeedsReadAsGroupedBase32) {
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0"}, {31, "Z"}, {32, "10"}, {32 * 32 * 32 * 32, "1-0000"},
      {(uint64_t{1} << 40) - 1, "ZZZZ-ZZZZ"}, {UINT64_MAX, "F-ZZZZ-ZZZZ-ZZZZ"},
  };
  for (const auto& [seed, code] : cases) EXPECT_EQ(SeedCode::Text(seed), code) << seed;
}

}  // namespace
}  // namespace orb::test
