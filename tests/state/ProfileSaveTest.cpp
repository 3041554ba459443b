// The profile save: what a save writes, what a load reads back, upgrades, the run log, deleting, bad values.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/JsonData.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "state/PlayerData.h"
#include "state/PlayerDataJson.h"
#include "state/RunStream.h"

namespace orb::test {
namespace {

using Strings = std::vector<std::string>;

// Checks that a profile put into the key-value store has the same values when a new process loads
// it. A test fills the global PlayerData, saves it, calls Restart, loads and compares, so what it
// sees afterwards came from the store and not from memory. The store belongs to the fixture and
// outlives Restart, while the record starts again. Restart has to stand between save and load:
// LoadDataOnce works once per process, and values left in memory would hide a failed read.
SkillDataContent Book(const std::string& sid) {
  SkillDataContent s;
  s.SID = sid;
  s.SystemType = "Book";
  s.SkillType = {"0", "0", "ATK", "Null"};
  return s;
}

// saveCheck fills IsSaveCheck, which decides whether RetroactiveAchievements considers the goal:
// A3 below passes "0" and is not returned, although its difficulty has been reached.
AchievementDataContent Goal(const std::string& aid, const std::string& tag, const std::string& value,
                            const std::string& saveCheck = "1") {
  AchievementDataContent a;
  a.AID = aid;
  a.TriggerStage = "GameVictory";
  a.TriggerTag = tag;
  a.TriggerValue = value;
  a.IsSaveCheck = saveCheck;
  return a;
}

// A process with a store: the record as it starts, attached to a store that outlives "restarts".
class ProfileSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SkillItem skills;
    // Loading checks equipped books against this catalogue: S001 is accepted in a slot, while S999
    // in the damage test is not. A book ID used in a saved profile therefore has to be listed
    // here.
    for (const char* sid : {"S000", "S001", "S002", "S005"}) skills.Item.push_back(Book(sid));
    JsonData::Install(std::move(skills), {});
    Restart();
  }
  // PlayerData is global and outlives the fixture, so it is started again here. Otherwise the next
  // test in the same binary would begin with this one's gold and lists.
  void TearDown() override { PlayerData.InitialiseForProcess(1080, 1920, "0.230"); }

  // A new process on the same store, running the given version.
  void Restart(const std::string& version = "0.230") {
    PlayerData.InitialiseForProcess(1080, 1920, version);
    PlayerData.AttachServices({store.get(), &clock, &random, nullptr, nullptr});
  }

  std::unique_ptr<Store> store = MakeMemoryStore();
  FixedClock clock{1767225600};
  std::vector<Random> random = std::vector<Random>(kRunStreamCount);
};

TEST_F(ProfileSaveTest, EveryProfileValueSurvivesARestart) {
  PlayerDataRecord& pd = PlayerData;
  pd.Player_Gold = 1234;
  pd.System_MaxDifficulty = 7;
  pd.System_Difficulty = 2;
  pd.PlayerSystem_EquipBookSkill = {"S001", "Null", "S005", "Null", "Null"};
  pd.PlayerSystem_OwnedBookSkillID = {"S000", "S001", "S005"};
  pd.PlayerSystem_UnlockSkillInfID = {"S101", "S102"};
  pd.PlayerSystem_FinishCurseID = {"C003"};
  pd.PlayerSystem_FinishAchievementID = {"A001", "A007"};
  pd.PlayerSystem_FinishAchievementTime = {"2026/01/01 10:00:00", "2026/01/02 11:30:00"};
  pd.PlayerSystem_IsAllDifficultyPass = 1;
  pd.System_IsFirstHowToPlayOpen = false;
  pd.System_IsSkillBookLock = false;
  pd.System_IsBGMOn = false;
  pd.System_IsSEOn = true;
  pd.System_IsIconOn = false;
  pd.System_IsGridOn = false;
  pd.System_IsBallNumOn = true;
  pd.PlayerSystem_ChaosBestLevel[3] = 11;
  pd.PlayerSystem_ChaosVictories[3] = 2;
  pd.PlayerSystem_ChaosFastestVictory[3] = 754;
  pd.PlayerSystem_ChaosMostKills[15] = 180;
  pd.PlayerSystem_DailyLastDay = "2026/12/31";
  pd.PlayerSystem_DailyStreak = 4;
  pd.AddGameLog(true);
  const std::string saved = PlayerDataJson(pd);

  Restart();
  EXPECT_TRUE(pd.LoadDataOnce());
  pd.System_IsGameStart = true;  // the only field the load itself changes, besides the title's difficulty
  pd.System_Difficulty = 2;
  EXPECT_EQ(PlayerDataJson(pd), saved);
  EXPECT_EQ(store->GetString("EquipBookSkill"), "S001,Null,S005,Null,Null");
  EXPECT_EQ(store->GetString("FinishGameData"), "0##2026/01/01 00:00:00##2##1##胜利##0##@@@@########0");
}

TEST_F(ProfileSaveTest, ALoadHappensOncePerProcessAndStartsOnTheHighestDifficulty) {
  PlayerData.System_MaxDifficulty = 4;
  PlayerData.SaveData();
  Restart();
  EXPECT_TRUE(PlayerData.LoadDataOnce());
  EXPECT_EQ(PlayerData.System_Difficulty, 4);
  // Changed in memory but not saved, so the store still holds 4. A second real load would bring
  // the 4 back and fail the last check.
  PlayerData.System_MaxDifficulty = 9;
  EXPECT_FALSE(PlayerData.LoadDataOnce());
  EXPECT_EQ(PlayerData.System_MaxDifficulty, 9);
}

// A list without entries is stored as empty text. The curse list reads that back as no entries,
// the other two as one empty entry, so code that counts their entries must allow for the blank
// one.
TEST_F(ProfileSaveTest, EmptyListsReadBackAsTheyAlwaysHave) {
  PlayerData.PlayerSystem_FinishCurseID.clear();
  PlayerData.PlayerSystem_UnlockSkillInfID.clear();
  PlayerData.PlayerSystem_FinishGameData.clear();
  PlayerData.SaveData();
  Restart();
  PlayerData.LoadData();
  EXPECT_EQ(PlayerData.PlayerSystem_FinishCurseID, Strings{});
  EXPECT_EQ(PlayerData.PlayerSystem_UnlockSkillInfID, Strings{""});
  EXPECT_EQ(PlayerData.PlayerSystem_FinishGameData, Strings{""});
}

// A profile written before the records and the daily run loads with none of either.
TEST_F(ProfileSaveTest, AProfileWithoutRecordsOrDailyRunsLoads) {
  PlayerData.System_MaxDifficulty = 3;
  PlayerData.PlayerSystem_ChaosVictories[2] = 5;
  PlayerData.SaveData();
  for (const char* key : {"ChaosBestLevel", "ChaosVictories", "ChaosFastestVictory", "ChaosMostKills", "DailyLastDay",
                          "DailyStreak"})
    store->DeleteKey(key);
  Restart();
  Log::ClearRecent();
  PlayerData.LoadData();
  EXPECT_EQ(PlayerData.System_MaxDifficulty, 3);
  EXPECT_EQ(PlayerData.PlayerSystem_ChaosVictories, IntArray<kChaosLevels>{});
  EXPECT_EQ(PlayerData.PlayerSystem_DailyLastDay, "");
  EXPECT_FALSE(Log::Contains("无法读取"));
}

TEST_F(ProfileSaveTest, AStoreWithoutAProfileLeavesTheStartingValues) {
  // Gold alone does not make a profile, so the load must ignore the 999 and leave each value in
  // the JSON text as it was.
  store->SetFloat("Gold", 999);
  const std::string fresh = PlayerDataJson(PlayerData);
  PlayerData.LoadData();
  EXPECT_EQ(PlayerDataJson(PlayerData), fresh);
}

TEST_F(ProfileSaveTest, OldProfilesAreUpgradedOnceAndSavedAtOnce) {
  struct Case {
    // The version the profile was last saved with, which decides the upgrades it gets. For
    // example, 0.178 with 100 gold ends at 60100 and difficulty 10, while 0.222 gets 10000 gold
    // and keeps both switches.
    float stored;
    // Matters for 0.181: a maximum of 10 is raised to 11, but 9 stays 9.
    int maxDifficultyBefore;
    float gold;
    int maxDifficulty;
    bool grid, ballNum;
  };
  // Gold starts at 100; every profile starts with the grid off and the ball numbers on.
  for (const Case& c : {Case{0.178f, 3, 60100, 10, true, false}, Case{0.181f, 10, 10100, 11, true, false},
                        Case{0.181f, 9, 10100, 9, true, false}, Case{0.215f, 3, 10100, 3, false, false},
                        Case{0.222f, 3, 10100, 3, false, true}, Case{0.224f, 3, 100, 3, false, true},
                        Case{0.230f, 3, 100, 3, false, true}}) {
    // The store is shared by the cases, so the upgraded profile of the previous case has to go
    // first.
    store->DeleteAll();
    PlayerData.Player_Gold = 100;
    PlayerData.System_MaxDifficulty = c.maxDifficultyBefore;
    PlayerData.System_IsGridOn = false;
    PlayerData.System_IsBallNumOn = true;
    // SaveData stores the record's own version, so overwriting it here produces an old profile.
    // Restart then sets the running version back to 0.230.
    PlayerData.System_ThisVersion = c.stored;
    PlayerData.SaveData();
    Restart();
    PlayerData.LoadData();
    EXPECT_EQ(PlayerData.Player_Gold, c.gold) << c.stored;
    EXPECT_EQ(PlayerData.System_MaxDifficulty, c.maxDifficulty) << c.stored;
    EXPECT_EQ(PlayerData.System_IsGridOn, c.grid) << c.stored;
    EXPECT_EQ(PlayerData.System_IsBallNumOn, c.ballNum) << c.stored;
    // Nothing was saved by hand after the load, so the new version and gold can be in the store
    // only because the load wrote them.
    EXPECT_FLOAT_EQ(store->GetFloat("LastVersion"), 0.23f) << c.stored;
    EXPECT_EQ(store->GetFloat("Gold"), c.gold) << c.stored;
    // Loading the upgraded profile again gives nothing more.
    Restart();
    // If the old version had stayed in the store, the 0.178 case would gain its 60000 again and
    // reach 120100.
    PlayerData.LoadData();
    EXPECT_EQ(PlayerData.Player_Gold, c.gold) << c.stored;
  }
}

TEST_F(ProfileSaveTest, TheRunLogKeepsTheNewest30) {
  for (int run = 1; run <= 31; ++run) {
    // The kill count doubles as the run's number, so an entry can be recognised by the count in
    // its text.
    PlayerData.Game_KillEnemyNum = run;
    PlayerData.AddGameLog(run % 2 == 0);
  }
  Restart();
  PlayerData.LoadData();
  const Strings& log = PlayerData.PlayerSystem_FinishGameData;
  // Stops the test on a wrong size, because front() and back() must not be called on an empty
  // list.
  ASSERT_EQ(log.size(), 30u);
  // Of 31 runs the first is dropped. Run 2 is even, so it was won and now leads the list; run 31
  // is odd, so it was lost and stands last.
  EXPECT_NE(log.front().find("##胜利##2##"), std::string::npos) << log.front();
  EXPECT_NE(log.back().find("##失败##31##"), std::string::npos) << log.back();
}

TEST_F(ProfileSaveTest, DeletingKeepsSettingsAndTheLogButResetsProgress) {
  PlayerDataRecord& pd = PlayerData;
  pd.Player_Gold = 5000;
  pd.System_MaxDifficulty = 12;
  pd.System_Difficulty = 12;
  pd.System_IsFirstHowToPlayOpen = false;
  pd.System_IsSkillBookLock = false;
  pd.System_IsBallNumOn = true;
  pd.System_IsBGMOn = false;
  pd.System_IsGridOn = false;
  pd.PlayerSystem_IsAllDifficultyPass = 1;
  pd.PlayerSystem_EquipBookSkill = {"S001", "S005", "Null", "Null", "Null"};
  pd.PlayerSystem_OwnedBookSkillID = {"S000", "S001", "S002", "S005"};
  pd.PlayerSystem_UnlockSkillInfID = {"S101"};
  pd.PlayerSystem_FinishCurseID = {"C001"};
  pd.PlayerSystem_FinishAchievementID = {"A001"};
  pd.PlayerSystem_FinishAchievementTime = {"2026/01/01 10:00:00"};
  pd.GameSave_HaveGameSaveData = 1;
  // Placeholder text is enough here, since deleting removes the key before anything reads it as a
  // run.
  store->SetString("GameSaveAllData", "a saved run");
  pd.AddGameLog(false);

  pd.DeleteData();
  EXPECT_FALSE(store->Has("GameSaveAllData"));
  Restart();
  // Reading through a new process shows that DeleteData stored the reset values and did not just
  // change the record.
  pd.LoadData();
  EXPECT_EQ(pd.Player_Gold, 300);
  EXPECT_EQ(pd.System_MaxDifficulty, 0);
  EXPECT_EQ(pd.System_Difficulty, 0);
  EXPECT_TRUE(pd.System_IsFirstHowToPlayOpen);
  EXPECT_TRUE(pd.System_IsSkillBookLock);
  // Unlike the music and grid switches, this one is not kept: it was turned on above and comes
  // back off.
  EXPECT_FALSE(pd.System_IsBallNumOn);
  EXPECT_EQ(pd.GameSave_HaveGameSaveData, 0);
  EXPECT_EQ(pd.PlayerSystem_EquipBookSkill[0], "S000");
  EXPECT_EQ(pd.PlayerSystem_EquipBookSkill[1], "Null");
  // S005, owned before the deletion, is gone, and S000 is back in the first slot in place of S001.
  EXPECT_EQ(pd.PlayerSystem_OwnedBookSkillID, (Strings{"S000", "S001", "S002"}));
  EXPECT_EQ(pd.PlayerSystem_FinishCurseID, Strings{});
  // Written empty, these read back with one empty entry.
  EXPECT_EQ(pd.PlayerSystem_UnlockSkillInfID, Strings{""});
  EXPECT_EQ(pd.PlayerSystem_FinishAchievementID, Strings{""});
  // Kept: the settings, the pass flag and the log.
  EXPECT_FALSE(pd.System_IsBGMOn);
  EXPECT_FALSE(pd.System_IsGridOn);
  EXPECT_EQ(pd.PlayerSystem_IsAllDifficultyPass, 1);
  ASSERT_EQ(pd.PlayerSystem_FinishGameData.size(), 1u);
  EXPECT_NE(pd.PlayerSystem_FinishGameData[0].find("失败"), std::string::npos);
}

TEST_F(ProfileSaveTest, AchievementsEarnedBeforeTheyWereCheckedAreFound) {
  AchievementItem goals;
  goals.Item = {Goal("A1", "Difficulty", "5"),      Goal("A2", "Difficulty", "6"), Goal("A3", "Difficulty", "2", "0"),
                Goal("A4", "GoldNum", "0_5000"),    Goal("A5", "GoldNum", "0_5001"), Goal("A6", "Difficulty", "1"),
                Goal("A7", "PlayerLevel", "1")};
  JsonData::Install({}, std::move(goals));
  PlayerData.System_MaxDifficulty = 6;
  PlayerData.Player_Gold = 5000;
  PlayerData.PlayerSystem_FinishAchievementID = {"A6"};
  // The bounds differ by tag. With a maximum difficulty of 6, a goal of 5 is met but 6 is not,
  // while 5000 gold does meet "0_5000" and misses "0_5001". A6 is already finished, and the
  // PlayerLevel goal A7 is not found from a profile.
  EXPECT_EQ(PlayerData.RetroactiveAchievements(), (Strings{"A1", "A4"}));
}

TEST_F(ProfileSaveTest, ADamagedValueTakesItsDefaultAndTheRestLoads) {
  struct Case {
    const char* what;
    void (*damage)(Store&);
    void (*check)(const PlayerDataRecord&);
  };
  const Case cases[] = {
      {"gold as text", [](Store& s) { s.SetString("Gold", "lots"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.Player_Gold, 0); }},
      {"negative gold", [](Store& s) { s.SetFloat("Gold", -5); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.Player_Gold, 0); }},
      {"difficulty 99", [](Store& s) { s.SetInt("MaxDifficulty", 99); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.System_MaxDifficulty, 0); }},
      {"four book slots", [](Store& s) { s.SetString("EquipBookSkill", "S001,Null,Null,Null"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.PlayerSystem_EquipBookSkill[0], "S000"); }},
      {"unknown book", [](Store& s) { s.SetString("EquipBookSkill", "S001,S999,Null,Null,Null"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.PlayerSystem_EquipBookSkill[0], "S000"); }},
      {"book not owned", [](Store& s) { s.SetString("EquipBookSkill", "S001,S005,Null,Null,Null"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.PlayerSystem_EquipBookSkill[0], "S000"); }},
      {"one book in two slots", [](Store& s) { s.SetString("EquipBookSkill", "S001,S001,Null,Null,Null"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.PlayerSystem_EquipBookSkill[0], "S000"); }},
      {"fractional gold", [](Store& s) { s.SetFloat("Gold", 12.5f); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.Player_Gold, 0); }},
      {"saved-run flag 2", [](Store& s) { s.SetInt("HaveGameSaveData", 2); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.GameSave_HaveGameSaveData, 0); }},
      {"music switch 7", [](Store& s) { s.SetInt("BGM", 7); },
       [](const PlayerDataRecord& pd) { EXPECT_FALSE(pd.System_IsBGMOn); }},
      {"achievement without a time", [](Store& s) { s.SetString("FinishAchievementTime", "Null"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.PlayerSystem_FinishAchievementTime.size(), 2u); }},
      {"a record level beyond the boss", [](Store& s) { s.SetString("ChaosBestLevel", "12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.PlayerSystem_ChaosBestLevel[0], 0); }},
      {"fifteen records", [](Store& s) { s.SetString("ChaosMostKills", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.PlayerSystem_ChaosMostKills[0], 0); }},
      {"a negative victory count", [](Store& s) { s.SetString("ChaosVictories", "-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.PlayerSystem_ChaosVictories[0], 0); }},
      {"a daily day that is no date", [](Store& s) { s.SetString("DailyLastDay", "2026/02/30"); },
       [](const PlayerDataRecord& pd) { EXPECT_EQ(pd.PlayerSystem_DailyLastDay, ""); }},
  };
  for (const Case& c : cases) {
    store->DeleteAll();
    PlayerData.Player_Gold = 4321;
    PlayerData.System_MaxDifficulty = 5;
    PlayerData.PlayerSystem_FinishAchievementID = {"A1", "A2"};
    PlayerData.PlayerSystem_FinishAchievementTime = {"t1", "t2"};
    PlayerData.SaveData();
    c.damage(*store);
    Restart();
    Log::ClearRecent();
    PlayerData.LoadData();
    c.check(PlayerData);
    EXPECT_TRUE(Log::Contains("无法读取")) << c.what;
    // The undamaged values around it loaded.
    EXPECT_EQ(PlayerData.PlayerSystem_FinishAchievementID, (Strings{"A1", "A2"})) << c.what;
    if (std::string(c.what).find("gold") == std::string::npos) {
      EXPECT_EQ(PlayerData.Player_Gold, 4321) << c.what;
    }
  }
}

}  // namespace
}  // namespace orb::test
