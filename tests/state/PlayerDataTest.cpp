#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/SceneObject.h"
#include "platform/Store.h"
#include "state/PlayerData.h"
#include "state/RunSave.h"
#include "state/PlayerDataJson.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

using Json = nlohmann::json;

// The default Json type sorts its keys, so comparisons made with this do not depend on field
// order; that is tested separately with ordered_json.
Json Dump() { return Json::parse(PlayerDataJson(PlayerData)); }

class PlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerData.InitialiseForProcess(1080, 1920, "0.230"); }
  // A reference left in the record must not outlive the world of the test that made it.
  void TearDown() override { PlayerData.InitialiseForProcess(1080, 1920, "0.230"); }
};

TEST_F(PlayerDataTest, ProcessValuesComeFromScreenAndVersion) {
  struct Case {
    float width, height, ratio;
  };
  // The ratio is width over 1080: 540 gives 0.5 and 720 gives about 0.667. The taller 1080 x 2400
  // still gives 1, so extra height does not count.
  for (const Case& c : {Case{1080, 1920, 1}, Case{540, 960, 0.5f}, Case{1440, 2560, 1440.0f / 1080},
                        Case{1080, 2400, 1}, Case{720, 1280, 720.0f / 1080}}) {
    PlayerData.InitialiseForProcess(c.width, c.height, "0.230");
    EXPECT_FLOAT_EQ(PlayerData.Screen_UIRatio, c.ratio) << c.width << " x " << c.height;
  }
  EXPECT_FLOAT_EQ(PlayerData.System_ThisVersion, 0.23f);
  PlayerData.InitialiseForProcess(1080, 1920, "not a version");
  EXPECT_EQ(PlayerData.System_ThisVersion, 0.0f);
}

TEST_F(PlayerDataTest, InitialiseForProcessUndoesAWholeRun) {
  // The whole dump is the reference, so a dumped field that InitialiseForProcess fails to restore
  // shows up in the final comparison, even one added to the record later.
  const std::string fresh = PlayerDataJson(PlayerData);
  EXPECT_EQ(PlayerData.Game_Level, 1);
  EXPECT_EQ(PlayerData.Game_MaxEnemyWave, 3);
  EXPECT_EQ(PlayerData.Player_HP, 0.0f);
  EXPECT_EQ(PlayerData.System_Stage, "NoGaming");
  EXPECT_EQ(PlayerData.PlayerSystem_EquipBookSkill[0], "S000");
  EXPECT_TRUE(PlayerData.Game_IsBallHere.empty());

  // Changes the run at the top chaos level, then profile fields such as gold and owned book
  // skills, which ResetPlayerData alone would keep.
  PlayerData.System_Difficulty = 15;
  PlayerData.ResetPlayerData();
  PlayerData.LevelUp(true);
  PlayerData.Player_Gold = 5;
  PlayerData.PlayerSystem_OwnedBookSkillID.push_back("S009");
  PlayerData.QualityColor[0] = "#000000";
  PlayerData.test = "debug";
  PlayerData.InitialiseForProcess(1080, 1920, "0.230");
  EXPECT_EQ(PlayerDataJson(PlayerData), fresh);
}

TEST_F(PlayerDataTest, ResettingTwiceEqualsResettingOnce) {
  // Leftovers for the first reset to clear. The second starts from a record already reset, so a
  // value that accumulates from one reset to the next makes the two dumps differ.
  PlayerData.System_Difficulty = 15;
  PlayerData.Game_IsBallHere.assign(12, true);
  PlayerData.OwnedSkillID = {"S010", "S011"};
  PlayerData.SkillTrigger_AddUpTagName = {"Kill"};
  PlayerData.SkillTrigger_AddUpTagValue = {4};
  PlayerData.GameAddUp_DeleteBallNum[2] = 9;
  // Every reset draws a fresh shop from the skill table, which is random whenever an earlier test loaded the table.
  const auto withoutShopDraw = [] {
    Json state = Dump();
    state.erase("SkillShopItem");
    return state;
  };
  PlayerData.ResetPlayerData();
  const Json once = withoutShopDraw();
  PlayerData.ResetPlayerData();
  EXPECT_EQ(withoutShopDraw(), once);
}

// What a run starts with at chaos level d: everything off at 0, then each level's row on top of the last.
Json ChaosAtLevelZero() {
  return {{"Player_HP", 100},
          {"Player_MaxHP", 100},
          {"GameAddUp_HPMin", 100},
          {"Game_IsEnemy1On", false},
          {"Game_IsEnemy2On", false},
          {"Game_IsEnemy3On", false},
          {"Game_IsEnemy4On", false},
          {"Game_IsEnemy5On", false},
          {"Game_IsEnemy6On", false},
          {"Game_IsDebuff1On", false},
          {"Game_IsDebuff2On", false},
          {"Game_IsBossAttackOn", false},
          {"Game_IsBossTypeChange", false},
          {"Game_IsBossCreateSpecialEnemy", false},
          {"Game_IsCurseOn", false},
          {"Game_ExtraEXPNeed", 0},
          {"Game_ExtraEnemyHP", 0},
          {"Game_ExtraEnemyHPUp", 0},
          {"Game_ExtraBossCreateEnemyHP", 0},
          {"Game_ExtraBossHP", 0},
          {"Game_BossExtraATK", 0},
          {"Game_Enemy1SpecialValueUp", 0},
          {"Game_Enemy2SpecialValueUp", 0},
          {"Game_Enemy3SpecialValueUp", 0},
          {"Game_Enemy5SpecialValueUp", 0},
          {"Game_Enemy6SpecialValueUp", 0},
          {"Game_Debuff1ValueUp", 0},
          {"Game_Debuff2Value", 0},
          {"Game_RefreshSkillNeedUp", 0}};
}

// Level 6 without its health change: a fresh run starts with 80, while a resumed one keeps the 100
// from its save, so both cases can share this table.
const Json kChaosSixWithoutHealth = {{"Game_IsEnemy1On", true},
                                     {"Game_IsEnemy2On", true},
                                     {"Game_IsEnemy5On", true},
                                     {"Game_IsBossAttackOn", true},
                                     {"Game_ExtraEnemyHP", 2},
                                     {"Game_ExtraEXPNeed", 1},
                                     {"Game_ExtraBossCreateEnemyHP", 5},
                                     {"Game_Enemy1SpecialValueUp", 1},
                                     {"Game_Enemy2SpecialValueUp", 1}};

// Takes the base by value, so the shared tables stay unchanged; update overwrites keys that exist
// and adds those that do not.
Json With(Json base, const Json& changes) {
  base.update(changes);
  return base;
}

// A saved run of the record's difficulty, at level zero with 100 of 100 health and an empty field.
void SaveRunWithFullHealth(Store& store) {
  PlayerData.AttachServices({&store, nullptr, nullptr, nullptr, nullptr});
  PlayerData.Player_HP = 100;
  PlayerData.Player_MaxHP = 100;
  PlayerData.GameAddUp_HPMin = 100;
  PlayerData.ThisGameEquipBookSkill.fill("Null");
  SavedField field;
  field.ballTypes.fill(0);
  PlayerData.SaveGameData(field);
}

TEST_F(PlayerDataTest, ChaosLevelSetsTheRunModifiers) {
  const std::unique_ptr<Store> store = MakeMemoryStore();
  // A case lists only what differs from level zero, but the check covers the full table, so a
  // modifier switched on too early fails as well. Levels build on each other: extra enemy health
  // is 2 at level 6 and 5 at level 15.
  struct Case {
    int difficulty;
    int savedRun;
    Json changes;
  };
  const std::vector<Case> cases = {
      {0, 0, Json::object()},
      {1, 0, {{"Game_IsEnemy2On", true}}},
      {6, 0, With(kChaosSixWithoutHealth, {{"Player_HP", 80}, {"Player_MaxHP", 80}})},
      {6, 1, kChaosSixWithoutHealth},
      {15,
       0,
       {{"Player_HP", 80},
        {"Player_MaxHP", 80},
        {"Game_IsEnemy1On", true},
        {"Game_IsEnemy2On", true},
        {"Game_IsEnemy3On", true},
        {"Game_IsEnemy4On", true},
        {"Game_IsEnemy5On", true},
        {"Game_IsEnemy6On", true},
        {"Game_IsDebuff1On", true},
        {"Game_IsDebuff2On", true},
        {"Game_IsBossAttackOn", true},
        {"Game_IsBossTypeChange", true},
        {"Game_IsBossCreateSpecialEnemy", true},
        {"Game_IsCurseOn", true},
        {"Game_ExtraEnemyHP", 5},
        {"Game_ExtraEXPNeed", 1},
        {"Game_ExtraBossCreateEnemyHP", 10},
        {"Game_ExtraBossHP", 300},
        {"Game_BossExtraATK", 5},
        {"Game_Enemy1SpecialValueUp", 2},
        {"Game_Enemy2SpecialValueUp", 2},
        {"Game_Enemy3SpecialValueUp", 2},
        {"Game_Enemy5SpecialValueUp", 3},
        {"Game_Enemy6SpecialValueUp", 1},
        {"Game_Debuff1ValueUp", 2},
        {"Game_Debuff2Value", 2},
        {"Game_RefreshSkillNeedUp", 13}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("chaos " + std::to_string(c.difficulty) + (c.savedRun ? " resumed" : " fresh"));
    // A run at the top level first, so that whatever the next reset fails to clear shows.
    PlayerData.GameSave_HaveGameSaveData = 0;
    // With the save flag cleared, this reset builds a fresh run and does not pick up one saved by
    // an earlier case.
    PlayerData.System_Difficulty = 15;
    PlayerData.ResetPlayerData();
    PlayerData.System_Difficulty = c.difficulty;
    // Saved only after the difficulty is set, because the saved run takes its difficulty from the
    // record. The reset below then resumes it and keeps its health.
    if (c.savedRun) SaveRunWithFullHealth(*store);
    PlayerData.ResetPlayerData();

    const Json dump = Dump();
    const Json expectations = With(ChaosAtLevelZero(), c.changes);
    // Names in the table must match dumped fields exactly: operator[] on a const Json does not add
    // an absent key, and its result is undefined.
    for (const auto& [field, expected] : expectations.items()) EXPECT_EQ(dump[field], expected) << field;
  }
}

TEST_F(PlayerDataTest, BoardCellsEndAsFortyEmptyCells) {
  // Covers growing, the exact size and shrinking. The old cells are all true, so one that survives
  // the reset stands out.
  for (size_t before : {0u, 3u, 40u, 57u}) {
    PlayerData.Game_IsBallHere.assign(before, true);
    PlayerData.ResetPlayerData();
    EXPECT_EQ(PlayerData.Game_IsBallHere, std::vector<bool>(40, false)) << "from " << before << " cells";
  }
}

TEST_F(PlayerDataTest, ProfileAndSkillModeOutliveTheRunButOwnedSkillsDoNot) {
  PlayerData.Player_Gold = 1234;
  PlayerData.PlayerSystem_OwnedBookSkillID.push_back("S007");
  PlayerData.PlayerSystem_EquipBookSkill = {"S000", "S007", "Null", "S002", "Null"};
  PlayerData.Player_SkillRandomMode = 3;
  PlayerData.OwnedSkillID = {"S000", "S010"};
  PlayerData.System_MaxDifficulty = 4;
  PlayerData.Game_DifficultyInf = "chaos text";
  PlayerData.Game_HaveNotEnemyIndexNow = {1, 2};
  PlayerData.SkillShopItem = {"S020", "S021", "S022"};
  PlayerData.Game_MaxLevel = 12;
  PlayerData.test = "debug";
  PlayerData.ResetPlayerData();

  EXPECT_EQ(PlayerData.Player_Gold, 1234.0f);
  EXPECT_EQ(PlayerData.PlayerSystem_OwnedBookSkillID, (std::vector<std::string>{"S000", "S001", "S002", "S007"}));
  EXPECT_EQ(PlayerData.PlayerSystem_EquipBookSkill, (TextArray<5>{"S000", "S007", "Null", "S002", "Null"}));
  // The run gets its own copy of the equipped book skills, taken from the profile at the reset.
  EXPECT_EQ(PlayerData.ThisGameEquipBookSkill, PlayerData.PlayerSystem_EquipBookSkill);
  EXPECT_EQ(PlayerData.Player_SkillRandomMode, 3);
  EXPECT_TRUE(PlayerData.OwnedSkillID.empty());
  EXPECT_EQ(PlayerData.System_MaxDifficulty, 4);
  EXPECT_EQ(PlayerData.Game_DifficultyInf, "chaos text");
  EXPECT_EQ(PlayerData.Game_HaveNotEnemyIndexNow, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(PlayerData.SkillShopItem.size(), 3u);
  EXPECT_EQ(PlayerData.Game_MaxLevel, 12);
  EXPECT_EQ(PlayerData.test, "debug");
}

TEST_F(PlayerDataTest, ResetClearsTheRunButOnlyTheTriggerScratchItOwns) {
  PlayerData.Player_Element = {1, 2, 3, 4};
  PlayerData.Player_EXP = 2;
  PlayerData.Player_Level = 7;
  PlayerData.Game_CurseBuff[4] = true;
  PlayerData.Game_SelectCurseID = "S100";
  PlayerData.GameAddUp_ElementGetNum = {5, 6, 7, 8};
  PlayerData.GameAddUp_KillBossRoundNum = 3;
  PlayerData.SkillResult_AddUpNum = 6;
  PlayerData.System_IsWindowOpen = true;
  PlayerData.SkillTrigger_AddStepValue = 1;
  PlayerData.SkillTrigger_DeleteBallNum = 4;
  PlayerData.SkillTrigger_DownHPValue = 2;
  PlayerData.SkillTrigger_OnlyOneSIDList = {"S030"};
  // The reset leaves this field and the next two alone; the last three checks expect their values
  // unchanged.
  PlayerData.SkillTrigger_OutAddHPValue = 9;
  PlayerData.SkillTrigger_IsDeletingBall = true;
  PlayerData.SkillResult_AddDamage = 3;
  PlayerData.ResetPlayerData();

  // Level 0 and wave -1 describe a run that has not begun; the first LevelUp(true) turns them into
  // level 1 with 3 waves.
  EXPECT_EQ(PlayerData.Game_Level, 0);
  EXPECT_EQ(PlayerData.Game_EnemyWave, -1);
  EXPECT_EQ(PlayerData.Game_MaxEnemyWave, -1);
  EXPECT_FALSE(PlayerData.System_IsWindowOpen);
  EXPECT_EQ(PlayerData.Player_Step, 5);
  EXPECT_EQ(PlayerData.Player_Element, (FloatArray<4>{}));
  EXPECT_EQ(PlayerData.Player_EXP, 0.0f);
  EXPECT_EQ(PlayerData.Player_MaxEXP, 3.0f);
  EXPECT_EQ(PlayerData.Player_Level, 0);
  EXPECT_EQ(PlayerData.Game_CurseBuff, FlagArray<11>{});
  EXPECT_EQ(PlayerData.Game_SelectCurseID, "");
  EXPECT_EQ(PlayerData.GameAddUp_ElementGetNum, (IntArray<4>{}));
  EXPECT_EQ(PlayerData.GameAddUp_KillBossRoundNum, 0);
  EXPECT_EQ(PlayerData.SkillResult_AddUpNum, 0);
  EXPECT_EQ(PlayerData.SkillTrigger_AddStepValue, 0);
  EXPECT_EQ(PlayerData.SkillTrigger_DeleteBallNum, 0);
  EXPECT_EQ(PlayerData.SkillTrigger_DownHPValue, 0);
  EXPECT_TRUE(PlayerData.SkillTrigger_OnlyOneSIDList.empty());
  EXPECT_EQ(PlayerData.SkillTrigger_OutAddHPValue, 9);
  EXPECT_TRUE(PlayerData.SkillTrigger_IsDeletingBall);
  EXPECT_EQ(PlayerData.SkillResult_AddDamage, 3);
}

TEST_F(PlayerDataTest, LevelsSetTheirWavesAndWaveSize) {
  struct Row {
    int waves, enemies, enemiesUnderCurse;
  };
  // The first row is level 1. Curse flag 10 holds the wave size down to the number of waves and
  // leaves that number alone: level 8 has 5 waves of 7 enemies, or of 5 under the curse.
  const Row table[] = {{3, 3, 3}, {3, 4, 3}, {4, 4, 4}, {4, 5, 4}, {4, 5, 4},
                       {5, 6, 5}, {5, 6, 5}, {5, 7, 5}, {6, 7, 6}, {6, 8, 6}};
  for (bool curse : {false, true}) {
    PlayerData.ResetPlayerData();
    // Set after the reset, which clears the curse flags. LevelUp(true) then climbs one level per
    // call, so the loop has to run in order from 1.
    PlayerData.Game_CurseBuff[10] = curse;
    for (int level = 1; level <= 10; ++level) {
      SCOPED_TRACE("level " + std::to_string(level) + (curse ? " under curse effect 10" : ""));
      const Row& row = table[level - 1];
      PlayerData.LevelUp(true);
      EXPECT_EQ(PlayerData.Game_Level, level);
      EXPECT_EQ(PlayerData.Game_EnemyWave, row.waves);
      EXPECT_EQ(PlayerData.Game_MaxEnemyWave, row.waves);
      EXPECT_EQ(PlayerData.Game_CreateEnemyNum, curse ? row.enemiesUnderCurse : row.enemies);
    }
  }
}

TEST_F(PlayerDataTest, PassingTheFinalLevelHoldsItAndEndsTheWaves) {
  PlayerData.ResetPlayerData();
  PlayerData.Game_Level = 10;
  PlayerData.LevelUp(true);
  EXPECT_EQ(PlayerData.Game_Level, 10);
  // -2 tells a run past its last level from one not yet begun, which has -1. Wave count and size
  // are still those of level 10.
  EXPECT_EQ(PlayerData.Game_EnemyWave, -2);
  EXPECT_EQ(PlayerData.Game_MaxEnemyWave, 6);
  EXPECT_EQ(PlayerData.Game_CreateEnemyNum, 8);
}

TEST_F(PlayerDataTest, WaveSizeStopsAtEight) {
  PlayerData.ResetPlayerData();
  // Leaves room to reach level 12; at the limit the level would be held, as in the test above. The
  // size already is 8 at level 10 and does not grow beyond that.
  PlayerData.Game_MaxLevel = 20;
  PlayerData.Game_Level = 11;
  PlayerData.LevelUp(true);
  EXPECT_EQ(PlayerData.Game_Level, 12);
  EXPECT_EQ(PlayerData.Game_CreateEnemyNum, 8);
}

TEST_F(PlayerDataTest, LevelDownOnlyCountsAWaveOff) {
  PlayerData.ResetPlayerData();
  PlayerData.LevelUp(true);
  // With false the call only takes one wave off, from 3 to 2; the maximum and the level stay.
  PlayerData.LevelUp(false);
  EXPECT_EQ(PlayerData.Game_EnemyWave, 2);
  EXPECT_EQ(PlayerData.Game_MaxEnemyWave, 3);
  EXPECT_EQ(PlayerData.Game_Level, 1);
}

TEST_F(PlayerDataTest, DumpHoldsEveryFieldInOrderWithItsJsonType) {
  std::vector<std::string> names;
// The field list is a macro that applies its argument to each field, so this collects the names in
// the order of the list. The trailing ... takes up whatever arguments follow the name.
#define ORB_FIELD_NAME(access, type, name, ...) names.push_back(#name);
  ORB_PLAYER_DATA_FIELDS(ORB_FIELD_NAME)
#undef ORB_FIELD_NAME
  const nlohmann::ordered_json dump = nlohmann::ordered_json::parse(PlayerDataJson(PlayerData));
  // ordered_json keeps the order of the text; the default type would sort the keys and hide a
  // misplaced field.
  std::vector<std::string> keys;
  for (const auto& [key, value] : dump.items()) keys.push_back(key);
  EXPECT_EQ(keys, names);

  // Spelled out instead of taken from the macro, so that a field dropped from the list itself is
  // noticed.
  for (const char* name : {"Game_Level", "Player_HP", "GameAddUp_DeleteBallTimes", "SkillTrigger_TheFirstBall",
                           "test", "QualityColor", "GameSave_PlayerValue", "Is_AchievementUnlockNow"})
    EXPECT_TRUE(dump.contains(name)) << name;
  EXPECT_TRUE(dump["Game_Level"].is_number_integer());
  EXPECT_TRUE(dump["Player_Gold"].is_number_float());
  EXPECT_EQ(dump["System_IsGameStart"], true);
  EXPECT_EQ(dump["System_Stage"], "NoGaming");
  EXPECT_EQ(dump["GameSave_BallAreaType"], nlohmann::ordered_json(std::vector<std::string>(40)));
  EXPECT_EQ(dump["Game_CurseBuff"], nlohmann::ordered_json(std::vector<bool>(11, false)));
  EXPECT_EQ(dump["QualityColor"], nlohmann::ordered_json({"#008208", "#0078CF", "#DE5C00"}));
  EXPECT_EQ(dump["PlayerSystem_OwnedBookSkillID"], nlohmann::ordered_json({"S000", "S001", "S002"}));
}

TEST_F(PlayerDataTest, DumpWritesFloatsAsTheyRead) {
  PlayerData.InitialiseForProcess(720, 1280, "0.230");
  PlayerData.Player_HP = 0.1f;
  PlayerData.Player_Element[0] = 12.5f;
  // Works on the text, since parsing would hide how the digits were written. The closing comma
  // rules out extra digits, such as 0.10000000149 for 0.1f, and 720 / 1080 ends at 0.6666667,
  // which is enough to read the same float back.
  const std::string text = PlayerDataJson(PlayerData);
  EXPECT_NE(text.find("\"Player_HP\":0.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Player_Element\":[12.5,0.0,0.0,0.0]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Screen_UIRatio\":0.6666667,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"System_ThisVersion\":0.23,"), std::string::npos) << text;
}

TEST_F(PlayerDataTest, DumpShowsAReferenceAsItsLiveObjectOrNull) {
  TestEngine t;
  SceneObject& boss = t.world().Create("Boss0(Clone)");
  boss.SetTag("Enemy");
  // The record holds a reference, and the dump looks up its object at the time of the call. One
  // that was not set reads as null, and so does this one after the object is destroyed, although
  // the test does not clear the field.
  PlayerData.Game_TheBossObj = boss.Ref();
  EXPECT_EQ(Dump()["Game_TheBossObj"], (Json{{"tag", "Enemy"}, {"name", "Boss0(Clone)"}}));
  EXPECT_TRUE(Dump()["SkillTrigger_TheBullet"].is_null());

  t.world().Destroy(boss);
  t.Frames(1);
  EXPECT_TRUE(Dump()["Game_TheBossObj"].is_null());
}

}  // namespace
}  // namespace orb::test
