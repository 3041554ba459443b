// The run save: its text format, a round trip of every field, older saves, damaged saves and the random state.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/JsonData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "state/PlayerData.h"
#include "state/PlayerDataJson.h"
#include "state/RunSave.h"
#include "state/RunStream.h"

namespace orb::test {
namespace {

using Strings = std::vector<std::string>;

// Checks that an unfinished run is written to the store as separated text and resumed from it in a
// new process. PlayARun fills the global record, Field supplies the board and enemies,
// SaveGameData writes both, and Resume restarts, loads and resets as the start of a battle does.
// Several tests edit the stored text between save and resume to stand for older or damaged saves.
// Those edits search for exact pieces of text, so changing a value in PlayARun or Field can also
// mean changing the patterns.
SkillDataContent Skill(const std::string& sid, std::vector<std::string> type) {
  SkillDataContent s;
  s.SID = sid;
  s.SystemType = "Skill";
  s.SkillType = std::move(type);
  return s;
}

// Stored as one value inside the run text, so it must not contain the separators "@" and "$". Line
// breaks, tags and "#" are allowed, and this sample has all three.
const char kChaosText[] = "<color=#840004>混沌 7</color>\n敌人生命+2\n<size=30>（首领攻击）</size>";

class RunSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SkillItem skills;
    // Owned skills are looked up here when a run is resumed, so S999 counts as unknown. The 4 in
    // C004's type is the index of the flag it switches on in Game_CurseBuff.
    skills.Item = {Skill("S000", {"0", "0", "ATK", "Null"}), Skill("S010", {"0", "0", "ATK", "Null"}),
                   Skill("S011", {"1", "2", "HP", "Null"}), Skill("C004", {"10", "4", "Null", "Null"}),
                   Skill("C005", {"10", "-1", "Null", "Null"})};
    JsonData::Install(std::move(skills), {});
    Restart();
  }
  void TearDown() override { PlayerData.InitialiseForProcess(1080, 1920, "0.230"); }

  void Restart() {
    PlayerData.InitialiseForProcess(1080, 1920, "0.230");
    PlayerData.AttachServices({store.get(), nullptr, &random, nullptr, [](const std::string& name) {
                                 return name.starts_with("Enemy") || name.starts_with("Boss");
                               }});
  }

  // A run in its seventh level with something in every field the save keeps.
  static void PlayARun() {
    PlayerDataRecord& pd = PlayerData;
    pd.ResetPlayerData();
    pd.Player_EXP = 4;
    pd.Player_MaxEXP = 17;
    pd.Player_HP = 23;
    pd.Player_MaxHP = 90;
    pd.Player_MaxStep = 6;
    pd.Player_Element = {3, 0, 12, 7};
    pd.System_Difficulty = 7;
    pd.Game_Level = 7;
    pd.Game_EnemyWave = -1;
    pd.Game_MaxEnemyWave = 5;
    pd.Player_SkillRandomMode = 2;
    pd.Player_RefreshSkillNum = 3;
    pd.Player_FreeRefreshSkillNum = 1;
    pd.Player_Level = 6;
    pd.Game_KillEnemyNum = 41;
    pd.Game_CreateEnemyNum = 6;
    pd.Game_SelectCurseID = "C004";
    pd.Game_DifficultyInf = kChaosText;
    pd.SkillResult_AddUpNum = -2;
    pd.Player_ID = 1;
    pd.System_GameMode = 0;
    pd.ThisGameEquipBookSkill = {"S000", "Null", "Null", "Null", "Null"};
    pd.OwnedSkillID = {"S000", "S011", "S010", "C004"};
    // Names and values are two lists paired by index: S011_0 stands at 2 and S010_1 at -1. They
    // must keep the same length, or the save is discarded on resuming.
    pd.SkillTrigger_AddUpTagName = {"S011_0", "S010_1"};
    pd.SkillTrigger_AddUpTagValue = {2, -1};
    pd.SkillTrigger_OnlyOneSIDList = {"S010"};
    pd.GameAddUp_DeleteBallTimes = {1, 2, 3, 4, 5};
    pd.GameAddUp_DeleteBallNum = {10, 20, 30, 40, 50};
    pd.GameAddUp_ElementGetNum = {6, 7, 8, 9};
    pd.GameAddUp_RefreshSkillNum = 3;
    pd.GameAddUp_GiveUpSkillNum = 1;
    pd.GameAddUp_CleanUpBoxNum = 2;
    pd.GameAddUp_HPMin = 11;
    pd.GameAddUp_KillBossRoundNum = 0;
    pd.Player_Gold = 777;
  }

  // An entry holds the cells, the name and the health, separated by "#". Enemy2 stands on cell 19
  // with 7 health, and Boss0 covers eight cells with 250.
  static SavedField Field(std::vector<std::string> enemies = {"19#Enemy2#7", "2,3,4,5,10,11,12,13#Boss0#250"}) {
    SavedField field;
    // Cells run from 0 to 39 and types from 0 to 4, so the board ends in 3, 4. The damage cases
    // rely on that ending.
    for (int i = 0; i < 40; ++i) field.ballTypes[i] = i % 5;
    field.enemies = std::move(enemies);
    // A spent witch worth 2 experience, and an armed boss whose form value has grown.
    for (std::size_t i = 0; i < field.enemies.size(); ++i)
      field.enemyStates.push_back(i % 2 == 0 ? SavedEnemyState{{true, false, true, true, false}, 2, 0, 2}
                                             : SavedEnemyState{{true, true, true, true, true}, 23, 6.5f, 0});
    return field;
  }

  // Resumes the stored run in a new process, as the battle's start does.
  void Resume() {
    Restart();
    PlayerData.LoadData();
    PlayerData.ResetPlayerData();
  }

  // Two draws from every stream, in stream order.
  std::vector<uint32_t> Draws() {
    std::vector<uint32_t> drawn;
    for (Random& stream : random)
      for (int i = 0; i < 2; ++i) drawn.push_back(stream.NextU32());
    return drawn;
  }
  void SeedStreams(uint64_t seed) {
    for (std::size_t i = 0; i < random.size(); ++i) random[i].Seed(seed + 1000 * i);
  }

  std::unique_ptr<Store> store = MakeMemoryStore();
  std::vector<Random> random = std::vector<Random>(kRunStreamCount, Random{5});
};

TEST_F(RunSaveTest, TheStoredTextKeepsItsFormat) {
  PlayARun();
  PlayerData.SaveGameData(Field());
  EXPECT_EQ(store->GetInt("HaveGameSaveData"), 1);
  // Saving the run also stores the gold, although SaveData was not called.
  EXPECT_EQ(store->GetFloat("Gold"), 777);
  const std::string board = "0@1@2@3@4@0@1@2@3@4@0@1@2@3@4@0@1@2@3@4@0@1@2@3@4@0@1@2@3@4@0@1@2@3@4@0@1@2@3@4";
  // Eight sections are joined by "$": values, equipped books, owned skills, counter names, counter
  // values, the OnlyOne list, board and enemies. The first section has 24 values joined by "@". In
  // "12@7@7@7@-1" the sevens are the last element, the difficulty and the level, followed by the
  // wave.
  EXPECT_EQ(store->GetString("GameSaveAllData"),
            "4@17@23@90@6@3@0@12@7@7@7@-1@5@2@3@1@6@41@6@C004@" + std::string(kChaosText) +
                "@-2@1@0$S000@Null@Null@Null@Null$S000@S011@S010@C004$S011_0@S010_1$2@-1$S010$" + board +
                "$19#Enemy2#7@2,3,4,5,10,11,12,13#Boss0#250");
  EXPECT_EQ(store->GetString("GameSaveAddUpData"), "1@2@3@4@5$10@20@30@40@50$6@7@8@9$3$1$2$11$0");
  // Here "@" separates enemies and "#" the fields of one enemy, with the five flags written as
  // digits: true, false, true, true, false becomes 10110. The separate key leaves the eight
  // sections of the run text as they are.
  EXPECT_EQ(store->GetString(RunSave::kEnemyStateKey), "10110#2#0#2@11111#23#6.5#0");
}

TEST_F(RunSaveTest, TheEnemiesStateComesBackBesideTheirEntries) {
  PlayARun();
  const SavedField field = Field();
  PlayerData.SaveGameData(field);
  Resume();
  ASSERT_EQ(PlayerData.GameSave_HaveGameSaveData, 1);
  for (std::size_t i = 0; i < field.enemyStates.size(); ++i) {
    const SavedEnemyState* state = RunSave::ResumedEnemyState(PlayerData, i);
    ASSERT_NE(state, nullptr) << i;
    EXPECT_EQ(*state, field.enemyStates[i]) << i;
  }
  // Index 2 is past the two saved enemies and gives null, so callers have to check the pointer.
  EXPECT_EQ(RunSave::ResumedEnemyState(PlayerData, 2), nullptr);

  // A save of an older build has no state, and one that does not fit its enemies is set aside: either way the run
  // resumes, its enemies as freshly placed.
  const std::pair<const char*, const char*> unusable[] = {
      {"one entry for two enemies", "10110#2#0#2"},  {"six flags", "101101#2#0#2@11111#23#6.5#0"},
      {"a flag of 2", "10210#2#0#2@11111#23#6.5#0"}, {"a value that is no number", "10110#x#0#2@11111#23#6.5#0"},
      {"negative experience", "10110#2#0#-1@11111#23#6.5#0"}, {"three fields", "10110#2#0@11111#23#6.5#0"},
  };
  for (const auto& [what, text] : unusable) {
    // Saving again rewrites the enemy state, so the damage of the previous case does not carry
    // over.
    PlayerData.SaveGameData(field);
    store->SetString(RunSave::kEnemyStateKey, text);
    Log::ClearRecent();
    Resume();
    EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 1) << what;
    EXPECT_EQ(RunSave::ResumedEnemyState(PlayerData, 0), nullptr) << what;
    EXPECT_TRUE(Log::Contains("敌人状态无法读取")) << what;
  }
  PlayerData.SaveGameData(field);
  store->DeleteKey(RunSave::kEnemyStateKey);
  Log::ClearRecent();
  Resume();
  EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 1);
  EXPECT_EQ(PlayerData.GameSave_EnemyData, field.enemies);
  EXPECT_EQ(RunSave::ResumedEnemyState(PlayerData, 0), nullptr);
  // An absent key is normal and stays silent, while an unusable one is logged as in the loop
  // above.
  EXPECT_FALSE(Log::Contains("敌人状态"));
}

TEST_F(RunSaveTest, EveryFieldComesBackExactly) {
  PlayARun();
  PlayerData.SaveGameData(Field());
  // Taken after the save, because SaveGameData also puts the board and enemy texts into the
  // record's GameSave fields, which are compared below.
  const nlohmann::json saved = nlohmann::json::parse(PlayerDataJson(PlayerData));
  Resume();
  const nlohmann::json resumed = nlohmann::json::parse(PlayerDataJson(PlayerData));
  for (const char* field :
       {"Player_EXP", "Player_MaxEXP", "Player_HP", "Player_MaxHP", "Player_MaxStep", "Player_Element",
        "System_Difficulty", "Game_Level", "Game_EnemyWave", "Game_MaxEnemyWave", "Player_SkillRandomMode",
        "Player_RefreshSkillNum", "Player_FreeRefreshSkillNum", "Player_Level", "Game_KillEnemyNum",
        "Game_CreateEnemyNum", "Game_SelectCurseID", "Game_DifficultyInf", "SkillResult_AddUpNum", "Player_ID",
        "System_GameMode", "ThisGameEquipBookSkill", "OwnedSkillID", "SkillTrigger_AddUpTagName",
        "SkillTrigger_AddUpTagValue", "SkillTrigger_OnlyOneSIDList", "GameSave_BallAreaType", "GameSave_EnemyData",
        "GameAddUp_DeleteBallTimes", "GameAddUp_DeleteBallNum", "GameAddUp_ElementGetNum", "GameAddUp_RefreshSkillNum",
        "GameAddUp_GiveUpSkillNum", "GameAddUp_CleanUpBoxNum", "GameAddUp_HPMin", "GameAddUp_KillBossRoundNum",
        "Player_Gold"})
    EXPECT_EQ(resumed[field], saved[field]) << field;
  // The text came from the save itself and was not filled in on resuming.
  EXPECT_FALSE(RunSave::ChaosTextWasLeftOut(PlayerData));
  EXPECT_EQ(PlayerData.Game_EnemyWave, -1);
  // The final level's wave count goes on below zero while enemies stay on the field.
  PlayerData.Game_EnemyWave = -3;
  PlayerData.SaveGameData(Field());
  Resume();
  EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 1);
  EXPECT_EQ(PlayerData.Game_EnemyWave, -3);
  // The curse's switched effect comes back from its record; level 7's modifiers follow the saved difficulty
  // without lowering the saved health again.
  EXPECT_TRUE(PlayerData.Game_CurseBuff[4]);
  EXPECT_EQ(PlayerData.Game_ExtraBossHP, 100);
  EXPECT_EQ(PlayerData.Player_MaxHP, 90);
}

TEST_F(RunSaveTest, EmptyListsStayEmpty) {
  PlayARun();
  // Clearing the owned skills also drops C004, which is why no curse flag may be set at the end.
  PlayerData.OwnedSkillID.clear();
  PlayerData.SkillTrigger_AddUpTagName.clear();
  PlayerData.SkillTrigger_AddUpTagValue.clear();
  PlayerData.SkillTrigger_OnlyOneSIDList.clear();
  PlayerData.Game_SelectCurseID = "";
  PlayerData.SaveGameData(Field({}));
  // Five "$" in a row enclose four empty sections: owned skills, counter names, counter values and
  // the OnlyOne list. The board follows at once with 0@1@.
  EXPECT_NE(store->GetString("GameSaveAllData").find("$S000@Null@Null@Null@Null$$$$$0@1@"), std::string::npos);
  EXPECT_TRUE(store->GetString("GameSaveAllData").ends_with("@4$"));
  Resume();
  EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 1);
  // Empty sections of the run text come back as empty lists, without the single blank entry that
  // some profile lists get.
  EXPECT_EQ(PlayerData.OwnedSkillID, Strings{});
  EXPECT_EQ(PlayerData.SkillTrigger_AddUpTagName, Strings{});
  EXPECT_EQ(PlayerData.GameSave_EnemyData, Strings{});
  EXPECT_EQ(PlayerData.Game_CurseBuff, FlagArray<11>{});
}

TEST_F(RunSaveTest, AnOlderSaveWithFewerValuesReadsTheRestAsZero) {
  PlayARun();
  PlayerData.SaveGameData(Field());
  std::string text = store->GetString("GameSaveAllData");
  // Cut the values after the kill count (18 values left), the old chaos text "0" among them gone too.
  const std::size_t valuesEnd = text.find('$');
  std::string values = text.substr(0, valuesEnd);
  std::size_t cut = 0;
  // After 18 rounds cut stands just past the 18th "@", so the text kept up to cut - 1 ends with
  // the kill count of 41. The other seven sections are put back from the first "$" on.
  for (int i = 0; i < 18; ++i) cut = values.find('@', cut) + 1;
  store->SetString("GameSaveAllData", values.substr(0, cut - 1) + text.substr(valuesEnd));
  Resume();
  EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 1);
  EXPECT_EQ(PlayerData.Game_KillEnemyNum, 41);
  EXPECT_EQ(PlayerData.Game_CreateEnemyNum, 0);
  // The curse ID is text, so its zero is the string "0". The chaos text is treated differently: it
  // must not stay "0", and ChaosTextWasLeftOut reports that the save had none.
  EXPECT_EQ(PlayerData.Game_SelectCurseID, "0");
  EXPECT_NE(PlayerData.Game_DifficultyInf, "0");
  EXPECT_TRUE(RunSave::ChaosTextWasLeftOut(PlayerData));
  EXPECT_EQ(PlayerData.Player_ID, 0);
}

TEST_F(RunSaveTest, ADamagedSaveIsDiscardedAndLeavesTheProfileAlone) {
  struct Case {
    const char* what;
    // A std::function is needed because the lambdas made by replace capture their strings and
    // cannot become plain function pointers.
    std::function<void(Store&)> damage;
  };
  const auto replace = [](const char* key, const std::string& from, const std::string& to) {
    return [=](Store& s) {
      std::string text = s.GetString(key);
      const std::size_t at = text.find(from);
      // A failed ASSERT returns from this inner lambda alone, so the loop would go on with an
      // undamaged save and report further failures.
      ASSERT_NE(at, std::string::npos) << from;
      s.SetString(key, text.replace(at, from.size(), to));
    };
  };
  // Patterns include neighbouring separators so that the first match is the intended one.
  // "$S000@S011@" hits the owned skills and not the equipped books, and "@7@7@-1@" hits the
  // difficulty, not the last element. Cell 40 is the first one outside the board of 0 to 39.
  const Case cases[] = {
      {"seven sections", replace("GameSaveAllData", "$19#Enemy2#7@2,3,4,5,10,11,12,13#Boss0#250", "")},
      {"a value that is no number", replace("GameSaveAllData", "4@17@23@", "4@17@x23@")},
      {"a fractional value", replace("GameSaveAllData", "4@17@23@", "4@17@23.5@")},
      {"chaos level 16", replace("GameSaveAllData", "@7@7@-1@", "@16@7@-1@")},
      {"ball type 5", replace("GameSaveAllData", "@3@4$19#", "@3@5$19#")},
      {"39 board cells", replace("GameSaveAllData", "@3@4$19#", "@3$19#")},
      {"an unknown enemy", replace("GameSaveAllData", "#Enemy2#", "#Dragon#")},
      {"an enemy outside the grid", replace("GameSaveAllData", "19#Enemy2", "40#Enemy2")},
      {"an enemy without health", replace("GameSaveAllData", "#Enemy2#7", "#Enemy2")},
      {"an unknown owned skill", replace("GameSaveAllData", "$S000@S011@", "$S000@S999@")},
      {"counters without values", replace("GameSaveAllData", "$2@-1$", "$2$")},
      {"statistics cut short", replace("GameSaveAddUpData", "$11$0", "")},
      {"no statistics", [](Store& s) { s.DeleteKey("GameSaveAddUpData"); }},
      {"no run text", [](Store& s) { s.DeleteKey("GameSaveAllData"); }},
  };
  for (const Case& c : cases) {
    store->DeleteAll();
    Restart();
    PlayARun();
    PlayerData.Player_Gold = 777;
    // Saves the profile before the run, so there are profile values to fall back on when the run
    // is discarded.
    PlayerData.SaveData();
    PlayerData.SaveGameData(Field());
    c.damage(*store);
    // Taken after the damage: resuming must not write to the store at all, so even the unreadable
    // text stays there. The run is given up in the record alone, where the flag becomes 0.
    const auto before = store->Snapshot();
    Log::ClearRecent();
    Resume();
    EXPECT_TRUE(Log::Contains("对局存档无法读取")) << c.what;
    EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 0) << c.what;
    // A fresh run at the profile's difficulty, the gold of the profile.
    EXPECT_EQ(PlayerData.Game_Level, 0) << c.what;
    // 100 is a fresh run's health. The saved run had 23, so no part of the unreadable save was
    // applied here.
    EXPECT_EQ(PlayerData.Player_HP, 100) << c.what;
    EXPECT_EQ(PlayerData.OwnedSkillID, Strings{}) << c.what;
    EXPECT_EQ(PlayerData.Player_Gold, 777) << c.what;
    EXPECT_TRUE(store->Snapshot() == before) << c.what;
  }
}

TEST_F(RunSaveTest, AResumedRoundDrawsWhatTheSavedOneDrewInEveryStream) {
  SeedStreams(5);
  PlayARun();
  PlayerData.SaveGameData(Field());
  const std::vector<uint32_t> drawn = Draws();

  SeedStreams(99);  // the new process's own seed, and the set-up's own draws
  Resume();
  Draws();
  PlayerData.SaveGameData(Field());
  EXPECT_EQ(Draws(), drawn);

  // A save of an older build has no random state: the run resumes with the draws of the new process (after the
  // shop's first draw of the run has taken its share), the same on every resume from that seed.
  store->DeleteKey(RunSave::kRandomStateKey);
  std::vector<std::vector<uint32_t>> resumed;
  for (int i = 0; i < 2; ++i) {
    SeedStreams(42);
    Resume();
    PlayerData.SaveGameData(Field());
    resumed.push_back(Draws());
  }
  EXPECT_EQ(resumed[0], resumed[1]);
  EXPECT_NE(resumed[0], drawn);
}

// Before the streams a save kept the one generator's four words: such a run still resumes, every stream growing
// from them, the same way on every resume, whatever the new process was seeded with.
TEST_F(RunSaveTest, AnOlderSavesOneGeneratorStillResumesTheSameWayEachTime) {
  PlayARun();
  PlayerData.SaveGameData(Field());
  store->SetString(RunSave::kRandomStateKey, "9e3779b97f4a7c15@bf58476d1ce4e5b9@94d049bb133111eb@0000000000000001");
  std::vector<std::vector<uint32_t>> resumed;
  for (uint64_t seed : {7u, 8u}) {
    SeedStreams(seed);
    Resume();
    EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 1);
    PlayerData.SaveGameData(Field());
    resumed.push_back(Draws());
  }
  EXPECT_EQ(resumed[0], resumed[1]);
  // The streams are not one sequence copied.
  EXPECT_NE(resumed[0][0], resumed[0][2]);
}

// A state that reads as neither form is set aside: the run resumes and draws as one from a save without it would.
TEST_F(RunSaveTest, AnUnreadableRandomStateResumesTheRunWithFreshDraws) {
  PlayARun();
  PlayerData.SaveGameData(Field());
  const std::string whole = store->GetString(RunSave::kRandomStateKey, "");
  const auto resumedDraws = [&] {
    SeedStreams(11);
    Resume();
    EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 1);
    PlayerData.SaveGameData(Field());
    return Draws();
  };
  store->DeleteKey(RunSave::kRandomStateKey);
  const std::vector<uint32_t> withoutState = resumedDraws();
  const std::string firstEntry = whole.substr(0, whole.find('#'));
  for (const std::string& bad : {std::string("Waves@1@2@3@x"), whole.substr(0, whole.rfind('#')),
                                 "Nowhere@1@2@3@4#" + whole, whole + "#" + firstEntry, std::string("")}) {
    store->SetString(RunSave::kRandomStateKey, bad);
    EXPECT_EQ(resumedDraws(), withoutState) << bad;
  }
}

// The run's seed is kept with the run, so a resumed run still shows it and logs it; an older save kept none.
TEST_F(RunSaveTest, TheRunsSeedComesBackWithTheRun) {
  PlayARun();
  PlayerData.SetRunSeed(0xFFFFFFFFFFull);
  PlayerData.SaveGameData(Field());
  Resume();
  EXPECT_EQ(PlayerData.RunSeed(), 0xFFFFFFFFFFull);
  for (const std::string& missing : {std::string("-"), std::string("12x"), std::string()}) {
    if (missing == "-") store->DeleteKey(RunSave::kRunSeedKey);
    else store->SetString(RunSave::kRunSeedKey, missing);
    Resume();
    EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 1) << missing;
    EXPECT_FALSE(PlayerData.RunSeed()) << missing;
  }
}

}  // namespace
}  // namespace orb::test
