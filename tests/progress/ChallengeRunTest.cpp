// Runs started from a challenge code or as the day's run: the code's pages lent for the run alone, its curse taken
// without the choice, practice above the unlocked levels earning nothing, the day's first attempt counting and
// every later one practice, and what the history and the records keep of each.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/GameControl.h"
#include "content/Content.h"
#include "kit/WindowRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Store.h"
#include "progress/ChallengeStart.h"
#include "progress/DailyRun.h"
#include "progress/RunHistoryWindow.h"
#include "state/ChaosRecords.h"
#include "state/PlayerData.h"
#include "state/RunSave.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

using Strings = std::vector<std::string>;

class ChallengeRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
    RegisterContent(t.engine);
    PlayerData.System_IsFirstHowToPlayOpen = false;
    PlayerData.PlayerSystem_FinishAchievementID.clear();
  }
  void TearDown() override {
    RunStart::Clear();
    PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  }
  void Begin(const RunStart& start) {
    RunStart::Queue(start);
    t.engine.LoadSceneNow("GameScene");
    for (int i = 0; i < 400 && PlayerData.System_Stage != "Game_PlayerRound1"; ++i) t.Frames(1);
    ASSERT_EQ(PlayerData.System_Stage, "Game_PlayerRound1");
  }
  // Loses the run with this many kills at this level, and lets the window open.
  void Lose(int kills, int level) {
    PlayerData.Game_KillEnemyNum = kills;
    PlayerData.Game_Level = level;
    PlayerData.Player_HP = 1;
    t.world().Find("GameControl")->Get<GameControl>()->PlayerHurt(5);
    t.Frames(62);
    ASSERT_EQ(PlayerData.System_Stage, "GameOver");
  }
  static ChallengeRun Code(int chaos, std::string curse, std::array<std::string, 5> pages) {
    return {.seed = 4242, .chaos = chaos, .curse = std::move(curse), .pages = std::move(pages)};
  }
  Store& store() { return t.engine.GetStore(); }
  RunRecord LastLogged() {
    RunRecord record;
    EXPECT_TRUE(RunHistoryWindow::ParseRecord(PlayerData.PlayerSystem_FinishGameData.back(), record));
    return record;
  }
  TestEngine t;
};

TEST_F(ChallengeRunTest, ACodesPagesAreLentForItsRunAndItsCurseIsTakenWithoutTheChoice) {
  PlayerData.System_MaxDifficulty = 15;
  const ChallengeRun code = Code(15, "C004", {"S001", "S006", "Null", "S026", "Null"});
  EXPECT_EQ(ChallengeStart::LentPages(code, PlayerData), (Strings{"S006", "S026"}));
  Begin(ChallengeStart::FromCode(code));
  EXPECT_EQ(PlayerData.ThisGameEquipBookSkill, (TextArray<5>{"S001", "S006", "Null", "S026", "Null"}));
  for (const char* page : {"S001", "S006", "S026", "C004"})
    EXPECT_NE(std::find(PlayerData.OwnedSkillID.begin(), PlayerData.OwnedSkillID.end(), page),
              PlayerData.OwnedSkillID.end()) << page;
  EXPECT_EQ(PlayerData.Game_SelectCurseID, "C004");
  EXPECT_TRUE(PlayerData.Game_CurseBuff[0]) << "the curse's effect is on";
  EXPECT_EQ(WindowRegistry::Of(t.world()).OpenWindowNames(), Strings{}) << "no curse choice opens";
  EXPECT_FALSE(PlayerData.Origin().practice);
  // The profile's own equipment is never touched, in the record or in the store.
  EXPECT_EQ(PlayerData.PlayerSystem_EquipBookSkill, (TextArray<5>{"S000", "Null", "Null", "Null", "Null"}));
  EXPECT_EQ(store().GetString("EquipBookSkill", ""), "S000,Null,Null,Null,Null");
  EXPECT_EQ(ChallengeStart::CodeOfRun(PlayerData), ChallengeCode::Encode(code)) << "the run shows its own code";
  Lose(12, 3);
  EXPECT_EQ(PlayerData.PlayerSystem_EquipBookSkill[1], "Null");
  EXPECT_EQ(LastLogged().origin.kind, RunOrigin::Kind::kChallenge);
  EXPECT_EQ(ChallengeStart::CodeOfRecord(LastLogged()), ChallengeCode::Encode(code)) << "and the history too";
}

TEST_F(ChallengeRunTest, ACodeAboveTheUnlockedLevelsIsPracticeAndEarnsNothing) {
  PlayerData.System_MaxDifficulty = 2;
  PlayerData.Player_Gold = 500;
  PlayerData.SaveData();
  Begin(ChallengeStart::FromCode(Code(9, "", {"S000", "Null", "Null", "Null", "Null"})));
  ASSERT_TRUE(PlayerData.Origin().practice);
  EXPECT_EQ(PlayerData.System_Difficulty, 9);
  PlayerData.AddGold(250);  // a treasure box's gold in the run: it pays the run's redraws, then goes
  PlayerData.AchievementTrigger("LevelUp");
  Lose(40, 6);
  EXPECT_EQ(PlayerData.Player_Gold, 500);
  EXPECT_EQ(store().GetFloat("Gold"), 500);
  EXPECT_EQ(PlayerData.PlayerSystem_FinishAchievementID, Strings{});
  EXPECT_EQ(PlayerData.PlayerSystem_ChaosBestLevel[9], 0) << "practice counts for no record";
  EXPECT_EQ(PlayerData.System_MaxDifficulty, 2);
  EXPECT_EQ(LastLogged().origin.Mark(), "CP");
  EXPECT_NE(RunHistoryWindow::HeadLine(LastLogged()).find("练习"), std::string::npos);
}

TEST_F(ChallengeRunTest, APracticeRunLeftForTheTitleAndResumedKeepsItsOwnGold) {
  PlayerData.System_MaxDifficulty = 0;
  PlayerData.Player_Gold = 300;
  Begin(ChallengeStart::FromCode(Code(4, "", {"S000", "Null", "Null", "Null", "Null"})));
  PlayerData.AddGold(70);
  t.Frames(2);
  PlayerData.SaveGameData(SavedField{});
  EXPECT_EQ(store().GetFloat("Gold"), 300) << "the store keeps the profile's gold";
  PlayerData.EndRunOrigin();  // back to the title
  EXPECT_EQ(PlayerData.Player_Gold, 300);
  PlayerData.GameSave_HaveGameSaveData = 1;
  t.engine.LoadSceneNow("GameScene");
  t.Frames(1);
  EXPECT_TRUE(PlayerData.Origin().practice);
  EXPECT_EQ(PlayerData.Player_Gold, 370) << "the resumed run has what it had";
  EXPECT_EQ(PlayerData.ProfileGold(), 300);
}

TEST_F(ChallengeRunTest, TheDaysFirstAttemptCountsAndTheSecondIsMarkedPractice) {
  PlayerData.System_MaxDifficulty = 15;
  const CalendarDay day = *DailyRun::Today(t.engine.GetClock());
  const ChallengeRun daily = DailyRun::ForDay(day);
  Begin(ChallengeStart::Today(PlayerData, day));
  EXPECT_EQ(PlayerData.System_Difficulty, daily.chaos);
  EXPECT_FALSE(PlayerData.Origin().practice);
  EXPECT_EQ(DailyRun::Streak(PlayerData, day), 1);
  Lose(30, 5);
  EXPECT_EQ(LastLogged().origin.Mark(), "D");
  EXPECT_EQ(PlayerData.PlayerSystem_ChaosBestLevel[static_cast<std::size_t>(daily.chaos)], 5);
  EXPECT_EQ(PlayerData.PlayerSystem_ChaosMostKills[static_cast<std::size_t>(daily.chaos)], 30);

  Begin(ChallengeStart::Today(PlayerData, day));
  EXPECT_TRUE(PlayerData.Origin().practice);
  Lose(50, 8);
  EXPECT_EQ(LastLogged().origin.Mark(), "DP");
  const std::string head = RunHistoryWindow::HeadLine(LastLogged());
  EXPECT_NE(head.find("每日"), std::string::npos);
  EXPECT_NE(head.find("练习"), std::string::npos);
  EXPECT_EQ(PlayerData.PlayerSystem_ChaosBestLevel[static_cast<std::size_t>(daily.chaos)], 5) << "practice counts for no record";
  EXPECT_EQ(DailyRun::Streak(PlayerData, day), 1);
}

TEST_F(ChallengeRunTest, AVictoryRecordsItsGameTimeAndTheFastestStays) {
  PlayerData.System_MaxDifficulty = 3;
  PlayerData.System_Difficulty = 3;
  PlayerData.PlayerSystem_ChaosFastestVictory[3] = 5000;
  PlayerData.PlayerSystem_ChaosVictories[3] = 1;
  t.engine.LoadSceneNow("GameScene");
  t.Frames(600);  // ten seconds of game time
  PlayerData.Game_Level = 11;
  ChaosRecords::Count(PlayerData, true);
  EXPECT_EQ(PlayerData.PlayerSystem_ChaosVictories[3], 2);
  EXPECT_GE(PlayerData.PlayerSystem_ChaosFastestVictory[3], 9);
  EXPECT_LE(PlayerData.PlayerSystem_ChaosFastestVictory[3], 10);
  EXPECT_EQ(PlayerData.PlayerSystem_ChaosBestLevel[3], 11);
  EXPECT_EQ(ChaosRecords::Line(PlayerData, 3).substr(0, 11), "最远 BOSS");
  PlayerData.PlayerSystem_ChaosFastestVictory[3] = 4;
  ChaosRecords::Count(PlayerData, true);
  EXPECT_EQ(PlayerData.PlayerSystem_ChaosFastestVictory[3], 4);
  EXPECT_EQ(ChaosRecords::TimeText(754), "12:34");
  EXPECT_EQ(ChaosRecords::TimeText(3723), "1:02:03");
}

}  // namespace
}  // namespace orb::test
