// Achievements and challenges: goals by tag, completion and rewards, the notice queue, the stages the battle fires,
// the list window's rows and tabs, the retroactive check when the profile loads.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/GameControl.h"
#include "combat/TreasureBox.h"
#include "data/JsonData.h"
#include "platform/AssetReader.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "progress/AchievementEffect.h"
#include "progress/AchievementOneUI.h"
#include "progress/AchievementWindow.h"
#include "state/PlayerData.h"
#include "support/BattleScene.h"
#include "state/RunStream.h"

namespace orb::test {
namespace {

using Strings = std::vector<std::string>;

// Builds one record with readable texts derived from its id. By default it is an achievement
// without a reward, and IsSaveCheck is "0"; the profile load test switches that to "1".
AchievementDataContent Goal(const std::string& aid, const std::string& stage, const std::string& tag,
                            const std::string& value, const std::string& reward = "Null",
                            const std::string& type = "Achievement") {
  AchievementDataContent a;
  a.AID = aid;
  a.Name = "名" + aid;
  a.Introduction = "说明" + aid;
  a.TriggerStage = stage;
  a.TriggerTag = tag;
  a.TriggerValue = value;
  a.Type = type;
  a.IsSaveCheck = "0";
  a.Reward = reward;
  return a;
}

// SkillType is read by position: the elements as a comma-separated list, then the chapter. "2,3"
// makes a skill count for both elements 2 and 3.
SkillDataContent Skill(const std::string& sid, const std::string& elements, const std::string& system = "Skill",
                       const std::string& chapter = "0") {
  SkillDataContent s;
  s.SID = sid;
  s.Name = "技" + sid;
  s.SystemType = system;
  s.SkillType = {elements, chapter, "ATK", "Null"};
  return s;
}

bool Done(const std::string& aid) {
  const Strings& done = PlayerData.PlayerSystem_FinishAchievementID;
  return std::find(done.begin(), done.end(), aid) != done.end();
}

// The rules alone, with a store and a fixed clock so that completions are saved and timed.
class AchievementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerData.InitialiseForProcess(1080, 1920, "0.230");
    PlayerData.AttachServices({store.get(), &clock, &random, nullptr, nullptr});
  }
  void TearDown() override { PlayerData.InitialiseForProcess(1080, 1920, "0.230"); }

  static void Tables(std::vector<AchievementDataContent> goals, std::vector<SkillDataContent> skills = {}) {
    SkillItem s;
    s.Item = std::move(skills);
    AchievementItem a;
    a.Item = std::move(goals);
    JsonData::Install(std::move(s), std::move(a));
  }
  std::unique_ptr<Store> store = MakeMemoryStore();
  FixedClock clock{1767225600};
  std::vector<Random> random = std::vector<Random>(kRunStreamCount);
};

TEST_F(AchievementTest, EachTagMeasuresItsValue) {
  struct Case {
    const char* tag;
    const char* value;
    // The setters capture nothing, so they fit a plain function pointer and change only the record
    // they are given.
    void (*set)(PlayerDataRecord&);
    bool completes;
  };
  // Up and Down include the bound itself: level 5 meets Up_5. One accepts any single element,
  // while a number names the element, so 50 points in element 3 don't meet 2_Up_50. All needs
  // every element covered: K01 and K23 do that together, but K01 and K2 leave element 3 without a
  // skill. For SkillTypeNumMax the named element must not be behind another: with K01 alone,
  // element 2 has 0 against 1 and fails.
  const Case cases[] = {
      {"LevelNum", "Up_5", [](PlayerDataRecord& p) { p.Player_Level = 5; }, true},
      {"LevelNum", "Up_5", [](PlayerDataRecord& p) { p.Player_Level = 4; }, false},
      {"HPMin", "Down_5", [](PlayerDataRecord& p) { p.GameAddUp_HPMin = 5; }, true},
      {"HPNow", "Up_MaxHP", [](PlayerDataRecord& p) { p.Player_HP = p.Player_MaxHP = 90; }, true},
      {"HPNow", "Up_MaxHP", [](PlayerDataRecord& p) { p.Player_HP = 89; p.Player_MaxHP = 90; }, false},
      {"GoldNum", "Sideways_0", [](PlayerDataRecord&) {}, false},
      {"UnlockBookSkillNum", "Up_MaxBookSkillNum",
       [](PlayerDataRecord& p) { p.PlayerSystem_OwnedBookSkillID = {"B1", "B2"}; }, true},
      {"BookSkillNum", "Up_2", [](PlayerDataRecord& p) { p.PlayerSystem_EquipBookSkill[3] = "B2"; }, true},
      {"BookSkillSet", "B2", [](PlayerDataRecord& p) { p.PlayerSystem_EquipBookSkill[3] = "B2"; }, true},
      {"BookSkillSet", "B2", [](PlayerDataRecord&) {}, false},
      {"FinishCurseNum", "Up_1", [](PlayerDataRecord& p) { p.PlayerSystem_FinishCurseID = {"C1"}; }, true},
      {"UseSkillNum", "Up_1", [](PlayerDataRecord& p) { p.PlayerSystem_UnlockSkillInfID = {""}; }, true},
      {"DeleteBall", "4_Up_3", [](PlayerDataRecord& p) { p.GameAddUp_DeleteBallTimes[4] = 3; }, true},
      {"ElementGetNum", "One_Up_50", [](PlayerDataRecord& p) { p.Player_Element[3] = 50; }, true},
      {"ElementGetNum", "2_Up_50", [](PlayerDataRecord& p) { p.Player_Element[3] = 50; }, false},
      {"SkillTypeNum", "All_Up_1", [](PlayerDataRecord& p) { p.OwnedSkillID = {"K01", "K23"}; }, true},
      {"SkillTypeNum", "All_Up_1", [](PlayerDataRecord& p) { p.OwnedSkillID = {"K01", "K2"}; }, false},
      {"SkillTypeNum", "2_Up_2", [](PlayerDataRecord& p) { p.OwnedSkillID = {"K2", "K23", "B1"}; }, true},
      {"SkillTypeNumMax", "2", [](PlayerDataRecord& p) { p.OwnedSkillID = {"K2", "K01"}; }, true},  // a tie
      {"SkillTypeNumMax", "2", [](PlayerDataRecord&) {}, true},  // nothing owned: every count is 0
      {"SkillTypeNumMax", "2", [](PlayerDataRecord& p) { p.OwnedSkillID = {"K01"}; }, false},
      {"Difficulty", "3", [](PlayerDataRecord& p) { p.System_Difficulty = 3; }, true},
      {"Difficulty", "3", [](PlayerDataRecord& p) { p.System_Difficulty = 4; }, false},
      {"NoSuchTag", "Up_0", [](PlayerDataRecord&) {}, false},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh profile, since a completed A1 would otherwise stay completed for the
    // cases after it.
    SetUp();
    Tables({Goal("A1", "GameVictory", c.tag, c.value)},
           {Skill("K01", "0,1"), Skill("K2", "2"), Skill("K23", "2,3"), Skill("B1", "2", "Book"), Skill("B2", "1", "Book")});
    c.set(PlayerData);
    PlayerData.AchievementTrigger("GameVictory");
    EXPECT_EQ(Done("A1"), c.completes) << c.tag << " " << c.value;
  }
}

TEST_F(AchievementTest, ARecordCompletesOnceAtItsOwnStageWithItsTimeAndReward) {
  Tables({Goal("A1", "LevelUp", "LevelNum", "Up_5", "Gold_100")});
  PlayerData.Player_Level = 5;
  // The value is already met, but the record belongs to another stage, so it must stay open.
  PlayerData.AchievementTrigger("GetGold");
  EXPECT_FALSE(Done("A1"));
  // The reward is measured as a difference, so the test doesn't depend on the gold a new profile
  // starts with.
  const float gold = PlayerData.Player_Gold;
  PlayerData.AchievementTrigger("LevelUp");
  PlayerData.Player_Level = 6;
  // The level still meets the goal, but a finished record must not be listed, timed or rewarded
  // twice.
  PlayerData.AchievementTrigger("LevelUp");
  EXPECT_EQ(PlayerData.PlayerSystem_FinishAchievementID, Strings{"A1"});
  EXPECT_EQ(PlayerData.PlayerSystem_FinishAchievementTime, Strings{clock.Now()});
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 100);
  EXPECT_EQ(PlayerData.AchievementUnlockNowList, Strings{"A1"});
  EXPECT_EQ(store->GetString("FinishAchievementID", ""), "A1") << "a completion is saved at once";
}

TEST_F(AchievementTest, AChallengeWaitsForChaosTen) {
  // H1 can't complete in either run: at 9 challenges are still closed, and at 10 the difficulty no
  // longer equals 9. H2 meets its goal from the start, so only the difficulty holds it back. X1
  // has a type that is neither of the two and stays open.
  Tables({Goal("H1", "GameVictory", "Difficulty", "9", "Null", "Challenge"),
          Goal("H2", "GameVictory", "KillEnemyNum", "Up_1", "Null", "Challenge"),
          Goal("X1", "GameVictory", "KillEnemyNum", "Up_1", "Null", "Other")});
  PlayerData.System_Difficulty = 9;
  PlayerData.Game_KillEnemyNum = 1;
  PlayerData.AchievementTrigger("GameVictory");
  EXPECT_TRUE(PlayerData.PlayerSystem_FinishAchievementID.empty());
  PlayerData.System_Difficulty = 10;
  PlayerData.AchievementTrigger("GameVictory");
  EXPECT_EQ(PlayerData.PlayerSystem_FinishAchievementID, Strings{"H2"});
}

TEST_F(AchievementTest, RewardsFireTheirOwnStagesAndNoticesKeepTheirOrder) {
  // The records form a chain. A1's gold fires GetGold and lifts the total to A2's 1000, A2's book
  // fires UnlockBookSkill, and that book is the fourth one owned, which completes A3.
  Tables({Goal("A1", "GameVictory", "KillEnemyNum", "Up_1", "Gold_700"),
          Goal("A2", "GetGold", "GoldNum", "Up_1000", "Book_B1"),
          Goal("A3", "UnlockBookSkill", "UnlockBookSkillNum", "Up_4")},
         {Skill("B1", "4", "Book", "2")});
  PlayerData.Game_KillEnemyNum = 1;
  PlayerData.AchievementTrigger("GameVictory");
  // One trigger completes all three, and each record is listed before those its reward sets off.
  EXPECT_EQ(PlayerData.PlayerSystem_FinishAchievementID, (Strings{"A1", "A2", "A3"}));
  EXPECT_EQ(PlayerData.PlayerSystem_OwnedBookSkillID, (Strings{"S000", "S001", "S002", "B1"}));
  EXPECT_EQ(PlayerData.AchievementUnlockEffectStart(), "A1");
  EXPECT_EQ(PlayerData.AchievementUnlockEffectStart(), "") << "one notice at a time";
  // Cleared by hand here, since no notice object is running; until then the next id is held back.
  PlayerData.Is_AchievementUnlockNow = false;
  EXPECT_EQ(PlayerData.AchievementUnlockEffectStart(), "A2");
  EXPECT_EQ(AchievementEffect::RewardLine("Gold_700"), "金币+700");
  // The chapter comes from the skill's second SkillType entry: "2" reads as the second chapter,
  // and "0", used in the next test, as the prologue.
  EXPECT_EQ(AchievementEffect::RewardLine("Book_B1"), "新魔导书解锁：【第二章】技B1");
  EXPECT_EQ(AchievementEffect::RewardLine("Null"), "");
}

TEST_F(AchievementTest, RowsShowCompletedAndOpenRecords) {
  Tables({Goal("A1", "GetGold", "GoldNum", "Up_1", "Book_B1"), Goal("A2", "GetGold", "GoldNum", "Up_1"),
          Goal("H1", "GetGold", "GoldNum", "Up_1", "Gold_5", "Challenge")},
         {Skill("B1", "4", "Book", "0")});
  PlayerData.PlayerSystem_FinishAchievementID = {"A1"};
  // The times run parallel to the ids, so an entry in one list needs its partner at the same index
  // in the other.
  PlayerData.PlayerSystem_FinishAchievementTime = {"2026/01/02 03:04:05"};
  // The four texts are the name, the completion time or open state, the description and the
  // reward.
  EXPECT_EQ(AchievementOneUI::RowTexts("A1"), (std::array<std::string, 4>{"名A1", "<color=#076607>2026/01/02 03:04:05</color>",
                                                                         "说明A1", "奖励：魔导书【序章】技B1"}));
  // An open achievement hides its name but still tells what to do; without a reward the last text
  // stays empty.
  EXPECT_EQ(AchievementOneUI::RowTexts("A2"),
            (std::array<std::string, 4>{"？？？", "<color=#840004>未完成</color>", "说明A2", ""}));
  // An open challenge admits that there is a reward but not which one.
  EXPECT_EQ(AchievementOneUI::RowTexts("H1")[3], "<color=#000000>奖励：？？？</color>");
}

TEST_F(AchievementTest, TheProfileLoadCompletesWhatAnOlderProfileHadEarned) {
  Tables({Goal("A1", "GetGold", "GoldNum", "Up_500", "Gold_50")});
  JsonData::AchievementData.Item[0].IsSaveCheck = "1";
  PlayerData.Player_Gold = 600;
  PlayerData.SaveData();
  PlayerData.InitialiseForProcess(1080, 1920, "0.230");
  PlayerData.AttachServices({store.get(), &clock, &random, nullptr, nullptr});
  PlayerData.LoadData();
  EXPECT_TRUE(Done("A1"));
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, 650);
}

// The stages the battle fires, each completing a record of its kind, and the notice that shows it.
class AchievementStageTest : public ::testing::Test {
 protected:
  BattleScene battle;
  void SetUp() override {
    AchievementItem goals;
    // The bounds are as low as they can be, so what decides is whether the stage fires. The order
    // matters too: the tab test changes the last record by its index.
    goals.Item = {Goal("L", "LevelUp", "LevelNum", "Up_1", "Gold_10"), Goal("B", "CleanBox", "CleanUpBoxNum", "Up_1"),
                  Goal("E", "GetElementGetNum", "ElementGetNum", "One_Up_1"),
                  Goal("V", "GameVictory", "KillEnemyNum", "Up_0"), Goal("G", "GetGold", "GoldNum", "Up_1")};
    // Only the goals are replaced; the current skill table is handed back, because the battle
    // needs its skills.
    JsonData::Install(JsonData::SkillData, std::move(goals));
    ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
    // Reaching the player's round may already have completed some of these easy goals, so the
    // tests start from empty lists.
    PlayerData.PlayerSystem_FinishAchievementID.clear();
    PlayerData.PlayerSystem_FinishAchievementTime.clear();
    PlayerData.AchievementUnlockNowList.clear();
  }
  // Loads the game's own tables again, so that later tests don't run on these five records.
  void TearDown() override { JsonData::Load(AssetReader(build::kAssetDir)); }
};

TEST_F(AchievementStageTest, TheBattleFiresEveryStageWhereItsValueChanges) {
  // Five rows of eight cells, each row of one element, so that a clear at cell 0 has neighbours of
  // its own kind.
  battle.SetBoard("00000000"
                  "11111111"
                  "22222222"
                  "33333333"
                  "44444444");
  battle.TapCell(0);
  battle.TapCell(0);
  EXPECT_TRUE(Done("E")) << "a clear gains element points";
  // Exactly the experience a level needs, enough to fire LevelUp.
  PlayerData.ExpUp(PlayerData.Player_MaxEXP);
  EXPECT_TRUE(Done("L"));
  // Nothing here triggers GetGold directly; it comes from the 10 gold that L pays.
  EXPECT_TRUE(Done("G")) << "the level-up's gold reward fires GetGold";
  battle.gc().ShowTreasureBoxUI();
  // Set after the boxes are shown and kept low, so that a single hit of 5 is enough to clean one
  // up.
  PlayerData.Game_BoxMaxGoldNum = 1;
  battle.t.world().FindAllWithTag("TreasureBox")[0]->Get<TreasureBox>()->BeHurt(5);
  EXPECT_TRUE(Done("B"));
  // V's value of 0 kills was met all along, so this shows that it waits for its stage.
  EXPECT_FALSE(Done("V"));
  battle.gc().GameOverInitialize(true);
  EXPECT_TRUE(Done("V"));
}

TEST_F(AchievementStageTest, NoticesPlayOneAfterAnotherAndCarryOverToTheNextScreen) {
  // Filling the queue directly tests the notices alone, without completing anything.
  PlayerData.AchievementUnlockNowList = {"L", "V"};
  battle.t.Frames(1);
  // The notice object is found once and kept, because the same one shows the second record further
  // down.
  SceneObject* notice = battle.t.world().Find("AchievementEffect");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->FindChild("Text")->Get<Label>()->text, "已达成成就 【名L】");
  EXPECT_EQ(notice->FindChild("UnlockReward")->FindChild("RewardText")->Get<Label>()->text, "金币+10");
  EXPECT_EQ(battle.mc().Channel(6).LastStarted(), "SE_Victory");
  // About one second in, L has left the queue but its notice is still playing, so V has to stay
  // queued.
  battle.t.Frames(60);
  EXPECT_EQ(PlayerData.AchievementUnlockNowList, Strings{"V"}) << "the second waits for the first";
  battle.t.Frames(120);
  EXPECT_TRUE(PlayerData.AchievementUnlockNowList.empty());
  EXPECT_EQ(notice->FindChild("Text")->Get<Label>()->text, "已达成成就 【名V】");
  // The reward line was open for L, so it has to be folded away again when V brings no reward.
  EXPECT_EQ(notice->FindChild("UnlockReward")->LocalScale().y, 0) << "no reward hides the reward line";
}

TEST_F(AchievementStageTest, TheChallengeTabOpensAtChaosTen) {
  // The title screen's windows are built into the battle's world, so the list can be tested
  // without loading another scene.
  BuildTitleMetaWindows(battle.t.engine);
  AchievementWindow& window = *battle.t.world().Find("MetaCanvas")->FindChild("AchievementWindow")->Get<AchievementWindow>();
  const auto text = [](const ObjectRef& r) { return r->Get<Label>()->text; };
  // This is G, the last of the five records; as a challenge it must vanish from the first tab.
  JsonData::AchievementData.Item[4].Type = "Challenge";
  window.OpenWindow();
  // The first tab lists the achievements in table order, without G.
  EXPECT_EQ(window.ListedRecords(), (Strings{"L", "B", "E", "V"}));
  window.ChooseItem(1);
  // With challenges locked the choice is refused: the first tab stays selected and the tip line
  // explains why.
  EXPECT_EQ(window.nowSelectItem, 0);
  EXPECT_EQ(text(window.tipText), "<color=#f86565>解锁混沌10难度时开启[挑战]</color>");
  EXPECT_EQ(text(window.challengeText), "<color=#dfe7e8>挑战</color>");
  // After about two seconds the warning gives way to the tab's usual tip.
  battle.t.Frames(125);
  EXPECT_EQ(text(window.tipText), "任意混沌难度下达成条件可完成对应成就");
  // The tab depends on the highest difficulty unlocked, not on the one being played.
  PlayerData.System_MaxDifficulty = 10;
  window.ChooseItem(1);
  EXPECT_EQ(window.ListedRecords(), Strings{"G"});
  EXPECT_EQ(text(window.titleText), "挑战");
  // Changing tabs has to clear the four old rows, or they would be found along with the new one.
  EXPECT_EQ(battle.t.world().FindAllWithTag(AchievementOneUI::kTag).size(), 1u);
}

}  // namespace
}  // namespace orb::test
