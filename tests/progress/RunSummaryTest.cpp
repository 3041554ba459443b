// What a finished run leaves behind: the skills that dealt or healed most, and the run history's rows and totals.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuildInfo.h"
#include "combat/Enemy.h"
#include "data/JsonData.h"
#include "platform/AssetReader.h"
#include "progress/RunHistoryWindow.h"
#include "screens/ResultWindow.h"
#include "state/RunSave.h"
#include "support/BattleScene.h"
#include "support/SkillTable.h"

namespace orb::test {
namespace {

using Strings = std::vector<std::string>;

TEST(RunSummaryTest, SkillsAreCreditedWithWhatTheirResultsDid) {
  BattleScene battle;
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  OwnOnly({TestSkill("H", "PlayerRoundStart", {}, {}, {"AddHP"}, {"30"}),
           TestSkill("D", "PlayerRoundStart", {}, {}, {"AddDamage"}, {"4"}),
           TestSkill("N", "PlayerRoundStart", {}, {}, {"AddStep"}, {"1"})});
  PlayerData.Player_HP = PlayerData.Player_MaxHP - 10;
  battle.gc().SkillTrigger("PlayerRoundStart", true);
  battle.gc().SkillTrigger("PlayerRoundStart", true);
  // The first heal fills the missing 10; the second heals nothing.
  EXPECT_EQ(PlayerData.GameAddUp_SkillEffectSID, (Strings{"H", "D"}));
  EXPECT_EQ(PlayerData.GameAddUp_SkillEffectNum, (std::vector<int32_t>{10, 8}));
  EXPECT_EQ(ResultWindow::BestSkillsText(),
            "1. 【H】 <color=#ffd45a>治疗 10</color>\n2. 【D】 <color=#ffd45a>伤害 8</color>");

  // An attack made weaker is credited with what it takes off; a curse that makes it stronger is not.
  PlayerData.GameAddUp_SkillEffectSID.clear();
  PlayerData.GameAddUp_SkillEffectNum.clear();
  OwnOnly({TestSkill("Shield", "PlayerRoundStart", {}, {}, {"ChangeHurtDamage"}, {"-2"}),
           TestSkill("Curse", "PlayerRoundStart", {}, {}, {"ChangeHurtDamage"}, {"1"})});
  battle.gc().SkillTrigger("PlayerRoundStart", true);
  EXPECT_EQ(PlayerData.GameAddUp_SkillEffectSID, Strings{"Shield"});
  EXPECT_EQ(PlayerData.GameAddUp_SkillEffectNum, std::vector<int32_t>{2});

  // A hit larger than the enemy's health is credited with the health it took.
  const float health = battle.t.world().FindAllWithTag("Enemy")[0]->Get<Enemy>()->enemyHP;
  OwnOnly({TestSkill("K", "PlayerRoundStart", {}, {}, {"HurtRandomEnemy"}, {"All_1_500"})});
  battle.gc().SkillTrigger("PlayerRoundStart", true);
  EXPECT_EQ(PlayerData.GameAddUp_SkillEffectNum.back(), static_cast<int>(health));
}

TEST(RunSummaryTest, TheTallyGoesWithTheSavedRunAndAnOlderSaveResumesWithout) {
  BattleScene battle;
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  PlayerData.AddSkillEffect("S000", 12);
  PlayerData.GameSave_HaveGameSaveData = 1;
  battle.t.engine.LoadSceneNow("GameScene");  // a resumed run: the last round's save, which holds no tally yet
  battle.t.Frames(1);
  EXPECT_TRUE(PlayerData.GameAddUp_SkillEffectSID.empty());
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  PlayerData.AddSkillEffect("S000", 12);
  battle.t.engine.GetStore().SetString(RunSave::kSkillEffectKey, "S000#12");
  battle.t.engine.LoadSceneNow("GameScene");
  battle.t.Frames(1);
  EXPECT_EQ(PlayerData.GameAddUp_SkillEffectSID, Strings{"S000"});
  EXPECT_EQ(PlayerData.GameAddUp_SkillEffectNum, std::vector<int32_t>{12});
  battle.t.engine.GetStore().SetString(RunSave::kSkillEffectKey, "S000#twelve");
  battle.t.engine.LoadSceneNow("GameScene");
  battle.t.Frames(1);
  EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 0) << "a damaged tally is a damaged save: a fresh run starts";
}

TEST(RunSummaryTest, TheBestThreeAreTheLargestWithTiesInTheOrderTheyFirstActed) {
  PlayerData.InitialiseForProcess(1080, 1920, "0.230");
  for (const auto& [sid, amount] : std::vector<std::pair<std::string, int>>{
           {"A", 5}, {"B", 9}, {"C", 5}, {"D", 1}, {"A", 4}, {"E", 0}, {"", 50}})
    PlayerData.AddSkillEffect(sid, amount);
  EXPECT_EQ(PlayerData.BestSkills(3), (Strings{"A", "B", "C"}));
  EXPECT_EQ(PlayerData.BestSkills(10).size(), 4u) << "nothing credited for no effect or no skill";
  PlayerData.InitialiseForProcess(1080, 1920, "0.230");
  EXPECT_EQ(ResultWindow::BestSkillsText(), "<color=#8a8fb8>本局没有技能造成伤害或治疗</color>");
}

// Each summary line has its mark, and only a line that is there: none for a run no skill acted in.
TEST(RunSummaryTest, TheDefeatSummaryMarksOnlyTheLinesItHas) {
  for (const std::size_t credited : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
    BattleScene battle;
    ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
    const Strings sids{"0001", "0002", "0003"};
    PlayerData.GameAddUp_SkillEffectSID.assign(sids.begin(), sids.begin() + static_cast<std::ptrdiff_t>(credited));
    PlayerData.GameAddUp_SkillEffectNum.assign(credited, 10);
    PlayerData.Player_HP = 3;
    battle.gc().PlayerHurt(9);
    battle.t.Frames(70);
    SceneObject* window = battle.t.world().Find("GameOverWindow");
    ASSERT_NE(window, nullptr);
    std::size_t marks = 0;
    for (const ObjectRef& bullet : window->Get<ResultWindow>()->bestSkillBullets)
      marks += bullet.Get() && bullet.Get()->ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(marks, credited);
  }
}

TEST(RunSummaryTest, TheHistoryReadsTheRunLogNewestFirstAndSkipsDamagedEntries) {
  PlayerData.InitialiseForProcess(1080, 1920, "0.230");
  JsonData::Load(AssetReader(build::kAssetDir));  // the rows name and count the catalogue's skills
  PlayerData.PlayerSystem_FinishGameData = {
      "0##2026/01/01 10:00:00##3##12##胜利##90##S000@Null@Null@Null@Null##S000@0001",
      "",  // the empty entry a round trip of an empty log leaves
      "0##2026/01/02 10:00:00##5##4##失败##20##S000@Null@Null@Null@Null##S000",
      "0##2026/01/03 10:00:00##99##4##失败##20####",
      "0##2026/01/04 10:00:00##7##12##胜利##120##S000@Null@Null@Null@Null##S000##1099511627775",
      "0##2026/01/05 10:00:00##7##12##胜利##120##S000@Null@Null@Null@Null##S000##-1",
      "0##2026/01/06 10:00:00##7##12##胜利##120##S000@Null@Null@Null@Null##S000##"};
  const std::vector<RunRecord> runs = RunHistoryWindow::Records();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].seed, 0xFFFFFFFFFFull) << "a run logged with its seed";
  EXPECT_EQ(RunHistoryWindow::SeedLine(runs[0]), "种子 <color=#ffd45a>ZZZZ-ZZZZ</color>");
  EXPECT_FALSE(runs[1].seed) << "one logged before seeds were kept";
  EXPECT_EQ(runs[0].date, "2026/01/04 10:00:00");
  EXPECT_EQ(runs[2].books, Strings{"S000"});
  EXPECT_EQ(runs[2].skills, (Strings{"S000", "0001"}));
  EXPECT_EQ(RunHistoryWindow::TotalsText(runs), "共 3 局　胜利 2 局　最高胜利混沌 7");
  // The count is of the skills bought, as the skill names of the row are: the page S000 is listed apart.
  EXPECT_EQ(RunHistoryWindow::StatsLine(runs[0]), "到达 BOSS　击杀 120　技能 0 个");
  EXPECT_EQ(RunHistoryWindow::StatsLine(runs[1]), "到达 等级 4　击杀 20　技能 0 个");
  EXPECT_EQ(RunHistoryWindow::StatsLine(runs[2]), "到达 BOSS　击杀 90　技能 1 个");
  EXPECT_EQ(RunHistoryWindow::TotalsText({}), "共 0 局　胜利 0 局　最高胜利混沌 —");
}

}  // namespace
}  // namespace orb::test
