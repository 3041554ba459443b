// The stage machine through a real battle scene: banners, rounds, levels and the timed routines.
#include <gtest/gtest.h>

#include "kit/ObjectPool.h"
#include "battle/RoundAnima.h"
#include "support/BattleScene.h"
#include "support/SkillTable.h"

namespace orb::test {
namespace {

// Drives the stage machine from outside and checks it through two things: the global PlayerData,
// which holds the stage, level, waves and steps, and the text of the banner. A test either lets
// frames pass until a stage is reached, or writes PlayerData by hand and then enters a stage
// through GameStageInitialize or the next frame. The writes must come first, because the level,
// wave and step counters decide which banner, level or music follows.
class StageMachineTest : public ::testing::Test {
 protected:
  const std::string& BannerText() { return battle.gi().Banner().Text(); }
  bool BannerShown() { return battle.gi().Banner().Owner().ActiveSelf(); }
  BattleScene battle;
};

TEST_F(StageMachineTest, AFreshRunOpensWithItsBannersAndTheFirstLevel) {
  EXPECT_EQ(PlayerData.System_Stage, "Game_Start");
  EXPECT_EQ(BannerText(), "游戏开始");
  ASSERT_TRUE(battle.RunUntilStage("Game_LevelShow"));
  EXPECT_EQ(PlayerData.Game_Level, 1);
  EXPECT_EQ(PlayerData.Game_EnemyWave, 3);
  EXPECT_EQ(PlayerData.Game_MaxEnemyWave, 3);
  EXPECT_EQ(BannerText(), "等级 1");
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound0"));
  EXPECT_EQ(BannerText(), "我方回合");
  EXPECT_EQ(PlayerData.Player_Step, 5);
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  EXPECT_FALSE(BannerShown());
}

TEST_F(StageMachineTest, OnlyLevelsAfterTheFirstFireGameLevelUp) {
  // The two markers pay different sums so that the total tells which trigger fired: 10 is one
  // round start without a level-up, and 11 adds one level-up.
  OwnOnly({GoldMarker("L", "GameLevelUp", "1"), GoldMarker("R", "PlayerRoundStart", "10")});
  const float gold = PlayerData.Player_Gold;
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 10);  // level 0 → 1 fired no "GameLevelUp"
  PlayerData.Game_Level = 4;
  // A wave count of -1 marks the level as used up, so entering Game_LevelShow moves on from level
  // 4 to 5.
  PlayerData.Game_EnemyWave = -1;
  battle.gi().GameStageInitialize("Game_LevelShow");
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 11);
}

TEST_F(StageMachineTest, UsedUpStepsHandTheRoundToTheEnemiesAndBack) {
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  // Nothing reacts to the write itself; the used-up steps are noticed in the next frame, so one
  // has to pass before the checks.
  PlayerData.Player_Step = 0;
  battle.t.Frames(1);
  EXPECT_EQ(PlayerData.System_Stage, "Game_EnemyRound0");
  EXPECT_EQ(BannerText(), "敌方回合");
  // With no enemy on the field the enemies' stages pass at once, then 0.3 s until the next player round.
  ASSERT_TRUE(battle.RunUntilStage("Game_EnemyRound2"));
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound0", 30));
  EXPECT_EQ(PlayerData.Player_Step, PlayerData.Player_MaxStep);
  EXPECT_EQ(BannerText(), "我方回合");
  EXPECT_EQ(PlayerData.Game_Level, 1);
}

TEST_F(StageMachineTest, ANewLevelShowsItsBannerByLevel) {
  struct Case {
    int level;
    int levelAfter;
    int waves;
    const char* banner;
    const char* stageAfter;
  };
  // With the field empty a level's first wave arrives with its banner, one wave fewer to come.
  const Case cases[] = {
      {4, 5, 3, "等级 5", "Game_LevelShow"},
      {9, 10, 5, "最终等级", "Game_LevelShow"},
      // The final level, exhausted: straight to the player's round without a banner of its own; with the field
      // empty that round opens the treasure stage.
      {10, 12, -1, "我方回合", "Game_PlayerRound0"},
  };
  for (const Case& c : cases) {
    // The rows share one scene, and enemies left over from the row before would break the empty
    // field that the expected waves and stages rest on.
    for (SceneObject* e : battle.t.world().FindAllWithTag("Enemy")) battle.gi().Pool().ReturnObject(*e);
    PlayerData.Game_Level = c.level;
    PlayerData.Game_EnemyWave = -1;
    battle.gi().GameStageInitialize("Game_LevelShow");
    EXPECT_EQ(PlayerData.Game_Level, c.levelAfter) << c.level;
    EXPECT_EQ(PlayerData.Game_EnemyWave, c.waves) << c.level;
    EXPECT_EQ(BannerText(), c.banner) << c.level;
    EXPECT_EQ(PlayerData.System_Stage, c.stageAfter) << c.level;
  }
}

TEST_F(StageMachineTest, TheTreasureStageLeadsToTheBossLevelWithItsMusic) {
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  // Sets by hand what an exhausted final level leaves behind: two levels further on, with wave -1.
  // Running out of steps then ends the round and brings on level 11 within one frame.
  PlayerData.Game_Level = PlayerData.Game_MaxLevel + 2;
  PlayerData.Game_EnemyWave = -1;
  PlayerData.Player_Step = 0;
  battle.t.Frames(1);
  EXPECT_EQ(PlayerData.Game_Level, 11);
  EXPECT_EQ(PlayerData.Game_EnemyWave, -2);
  EXPECT_EQ(BannerText(), "BOSS出现");
  EXPECT_EQ(PlayerData.System_BGMName, "BGM1");
  EXPECT_EQ(battle.mc().Channel(0).LastStarted(), "BGM1");
  // The boss music plays at 1.25 times the configured volume; the tolerance only absorbs float
  // rounding.
  EXPECT_NEAR(battle.mc().Channel(0).Volume(), battle.mc().bgmVolume * 1.25f, 1e-6);
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound0"));
  EXPECT_EQ(PlayerData.GameAddUp_KillBossRoundNum, 1);
}

TEST_F(StageMachineTest, ChaosDebuffOneTurnsBallsIntoNoElementBalls) {
  struct Case {
    int valueUp;
    int level;
    int turned;
  };
  for (const Case c : {Case{2, 10, 7}, Case{0, 1, 1}, Case{2, 4, 3}}) {
    // Each row needs a new scene, since balls turned by an earlier row would be counted again.
    BattleScene fresh;
    ASSERT_TRUE(fresh.RunUntilStage("Game_PlayerRound1"));
    PlayerData.Game_IsDebuff1On = true;
    PlayerData.Game_Debuff1ValueUp = c.valueUp;
    PlayerData.Game_Level = c.level;
    PlayerData.System_Stage = "Game_PlayerRound0";
    // Ending the banner by hand turns the balls and moves the stage from Game_PlayerRound0 to
    // Game_PlayerRound1 in the same call, so no frame has to pass before counting.
    fresh.gi().Banner().RoundShowEnd();
    int noElement = 0;
    for (ElementBall* b : fresh.Balls()) noElement += b->GetBallType() == 4 ? 1 : 0;
    EXPECT_EQ(noElement, c.turned) << c.valueUp << " " << c.level;
    EXPECT_EQ(PlayerData.System_Stage, "Game_PlayerRound1");
  }
}

TEST_F(StageMachineTest, TheGameOverRoutineEndsTheRunAfterASecond) {
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  CompleteAllAchievements();
  // The stage changes at once, but the sound and the end of the music wait for the second to run
  // out: not yet after 30 frames, done after 62.
  battle.gc().WaitToDo(1, "GameOver");
  EXPECT_EQ(PlayerData.System_Stage, "GameOver");
  battle.t.Frames(30);
  EXPECT_TRUE(battle.mc().IsBGMPlayingNow());
  battle.t.Frames(32);
  EXPECT_EQ(battle.mc().Channel(6).LastStarted(), "SE_GameOver");
  EXPECT_FALSE(battle.mc().IsBGMPlayingNow());
  // A long wait shows that no later stage change takes the run out of GameOver.
  battle.t.Frames(600);
  EXPECT_EQ(PlayerData.System_Stage, "GameOver");
}

}  // namespace
}  // namespace orb::test
