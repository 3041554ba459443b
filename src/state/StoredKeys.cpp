#include "state/StoredKeys.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/JsonData.h"
#include "platform/CalendarDay.h"
#include "platform/NumberParse.h"
#include "state/ChaosRecords.h"
#include "state/PlayerData.h"
#include "state/ReplayStore.h"
#include "state/RunJournal.h"
#include "state/StoredText.h"

namespace orb {

namespace {

using R = PlayerDataRecord;
using Entry = StoredKey::Entry;
using Owner = StoredKey::Owner;

// Gold is a float that only ever holds whole amounts; beyond this it could no longer be paid out exactly.
constexpr double kMaxGold = 2147483520.0;
constexpr std::size_t kBookSlots = 5;
// Days in a row of the daily run: far beyond what play reaches.
constexpr double kLongestStreak = 100000000;

const char* TypeName(std::size_t type) {
  return type == StoredKey::kInt ? "整数" : type == StoredKey::kFloat ? "数值" : "文本";
}

StoredKey Flag(const char* name, bool R::*field, bool measured) {
  return {.name = name, .type = StoredKey::kInt, .field = field, .high = 1, .fallback = 0, .measured = measured};
}

StoredKey ProfileList(const char* name, std::vector<std::string> R::*field, StoredKey::List list,
                      const char* fallback) {
  return {.name = name, .field = field, .isList = true, .list = list, .fallback = fallback, .measured = true};
}

// One whole number per chaos level, within [0, high].
StoredKey ChaosRecord(const char* name, IntArray<kChaosLevels> R::*field, double high) {
  return {.name = name, .field = field, .high = high, .isList = true,
          .list = {.count = kChaosLevels, .entries = Entry::kWholeNumber}, .fallback = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"};
}

StoredKey SavedRunText(const char* name, bool measured) {
  return {.name = name, .owner = Owner::kSavedRun, .fallback = "", .measured = measured};
}

// An empty entry is no name: a list written empty reads back as one empty entry, which later entries follow.
bool IsPlaceholder(const std::string& entry) { return entry.empty() || entry == "Null"; }

// A whole number in decimal digits within [low, high].
std::string NumberEntryProblem(const StoredKey& key, const std::string& entry) {
  int value = 0;
  if (ParseInt(entry, static_cast<int>(key.low), static_cast<int>(key.high), value)) return "";
  return fmt::format("\"{}\" 不是 {} 到 {} 之间的整数", entry, key.low, key.high);
}

std::string EntryProblem(const StoredKey& key, const std::string& entry) {
  const StoredKey::List& list = key.list;
  const Entry entries = list.entries;
  if (entries == Entry::kWholeNumber) return NumberEntryProblem(key, entry);
  const bool known = entries == Entry::kAny || (entries == Entry::kSkillOrNull && entry == "Null") ||
                     (list.count == 0 && entry.empty()) ||
                     (entries != Entry::kAchievement && entries != Entry::kAny && JsonData::HasSkill(entry)) ||
                     (entries == Entry::kAchievement && JsonData::HasAchievement(entry));
  if (known) return "";
  return fmt::format("{}表中没有 \"{}\"", entries == Entry::kAchievement ? "成就" : "技能", entry);
}

// The entries a list of the key holds in a store or document: its own value there, or its fallback.
std::vector<std::string> Entries(const StoredKey& key, const std::map<std::string, StoreValue>& values) {
  const auto it = values.find(key.name);
  const StoreValue& value = it != values.end() ? it->second : key.fallback;
  const std::string* text = std::get_if<std::string>(&value);
  std::vector<std::string> entries =
      SplitStored(text ? *text : std::get<std::string>(key.fallback), key.list.separator);
  if (key.list.nullMeansEmpty) std::erase(entries, "Null");
  return entries;
}

}  // namespace

const std::vector<StoredKey>& StoredKeys() {
  static const std::vector<StoredKey> keys = {
      {.name = "HaveData", .fallback = "yes", .measured = true},
      {.name = "LastVersion", .type = StoredKey::kFloat, .field = &R::System_ThisVersion, .high = 1000,
       .fallback = 0.0f, .measured = true},
      {.name = "Gold", .type = StoredKey::kFloat, .field = &R::Player_Gold, .high = kMaxGold, .whole = true,
       .fallback = 0.0f, .measured = true},
      {.name = "MaxDifficulty", .type = StoredKey::kInt, .field = &R::System_MaxDifficulty, .high = 15,
       .fallback = 0, .measured = true},
      {.name = "EquipBookSkill", .field = &R::PlayerSystem_EquipBookSkill, .isList = true,
       .list = {.count = kBookSlots, .entries = Entry::kSkillOrNull, .unique = true},
       .fallback = "S000,Null,Null,Null,Null", .entriesWithin = "OwnedBookSkillID", .measured = true},
      ProfileList("OwnedBookSkillID", &R::PlayerSystem_OwnedBookSkillID,
                  {.entries = Entry::kSkill, .unique = true}, ""),
      ProfileList("UnlockSkillInfID", &R::PlayerSystem_UnlockSkillInfID,
                  {.entries = Entry::kSkill, .unique = true, .nullMeansEmpty = true}, "Null"),
      ProfileList("FinishCurseID", &R::PlayerSystem_FinishCurseID, {.unique = true, .nullMeansEmpty = true}, "Null"),
      ProfileList("FinishAchievementID", &R::PlayerSystem_FinishAchievementID,
                  {.entries = Entry::kAchievement, .nullMeansEmpty = true}, "Null"),
      // A time is kept for every achievement, and no time without one.
      {.name = "FinishAchievementTime", .field = &R::PlayerSystem_FinishAchievementTime, .isList = true,
       .list = {.nullMeansEmpty = true}, .fallback = "Null", .sameCountAs = "FinishAchievementID", .measured = true},
      ProfileList("FinishGameData", &R::PlayerSystem_FinishGameData, {.nullMeansEmpty = true}, "Null"),
      {.name = "HaveGameSaveData", .type = StoredKey::kInt, .field = &R::GameSave_HaveGameSaveData, .high = 1,
       .fallback = 0, .measured = true},
      {.name = "IsAllDifficultyPass", .type = StoredKey::kInt, .field = &R::PlayerSystem_IsAllDifficultyPass,
       .high = 1, .fallback = 0, .measured = true},
      Flag("IsFirstHowToPlayOpen", &R::System_IsFirstHowToPlayOpen, true),
      Flag("IsSkillBookLock", &R::System_IsSkillBookLock, true),
      Flag("BGM", &R::System_IsBGMOn, true),
      Flag("SE", &R::System_IsSEOn, true),
      Flag("Icon", &R::System_IsIconOn, true),
      Flag("Grid", &R::System_IsGridOn, false),
      Flag("BallNum", &R::System_IsBallNumOn, false),
      // A profile from before the animation speed setting plays at normal speed.
      {.name = "AnimationSpeed", .type = StoredKey::kFloat, .field = &R::System_AnimationSpeed, .low = 1,
       .high = 2, .fallback = 1.0f},
      // A profile from before the records and the daily run has none of either.
      ChaosRecord("ChaosBestLevel", &R::PlayerSystem_ChaosBestLevel, ChaosRecords::kBossLevel),
      ChaosRecord("ChaosVictories", &R::PlayerSystem_ChaosVictories, ChaosRecords::kMostVictories),
      ChaosRecord("ChaosFastestVictory", &R::PlayerSystem_ChaosFastestVictory, ChaosRecords::kLongestSeconds),
      ChaosRecord("ChaosMostKills", &R::PlayerSystem_ChaosMostKills, ChaosRecords::kMostKills),
      {.name = "DailyLastDay", .field = &R::PlayerSystem_DailyLastDay, .maxBytes = 10, .isDay = true, .fallback = ""},
      {.name = "DailyStreak", .type = StoredKey::kInt, .field = &R::PlayerSystem_DailyStreak, .high = kLongestStreak,
       .fallback = 0},
      SavedRunText("GameSaveAllData", true),
      SavedRunText("GameSaveRoundState", false),
      SavedRunText("GameSaveAddUpData", true),
      SavedRunText("GameSaveRandomState", false),
      SavedRunText("GameSaveSkillEffect", false),
      SavedRunText("GameSaveEnemyState", false),
      SavedRunText("GameSaveRunSeed", false),
      SavedRunText("GameSaveRunOrigin", false),
      {.name = "GameSaveJournal", .owner = Owner::kSavedRun, .maxBytes = RunJournal::kMaxBytes, .fallback = ""},
      {.name = ReplayStore::kKey, .owner = Owner::kSavedRun,
       .maxBytes = ReplayStore::kKept * (RunJournal::kMaxBytes + 4096), .fallback = ""},
  };
  return keys;
}

const StoredKey* FindStoredKey(const std::string& name) {
  for (const StoredKey& key : StoredKeys())
    if (key.name == name) return &key;
  return nullptr;
}

std::string StoredValueProblem(const StoredKey& key, const StoreValue& value) {
  if (value.index() != key.type) return fmt::format("应为{}", TypeName(key.type));
  if (key.type == StoredKey::kText) {
    const std::string& text = std::get<std::string>(value);
    if (text.size() > key.maxBytes) return fmt::format("文本长 {} 字节，超过 {} 字节", text.size(), key.maxBytes);
    return key.isDay && !text.empty() && !CalendarDay::Parse(text) ? fmt::format("\"{}\" 不是日期", text) : "";
  }
  const double number = key.type == StoredKey::kInt ? static_cast<double>(std::get<int>(value))
                                                   : static_cast<double>(std::get<float>(value));
  if (!std::isfinite(number) || number < key.low || number > key.high)
    return fmt::format("{} 不在 {} 到 {} 之间", number, key.low, key.high);
  if (key.whole && number != std::trunc(number)) return fmt::format("{} 不是整数", number);
  return "";
}

std::string StoredListProblem(const StoredKey& key, const std::string& text) {
  if (!key.isList) return "";
  std::vector<std::string> entries = SplitStored(text, key.list.separator);
  if (key.list.nullMeansEmpty) std::erase(entries, "Null");
  if (key.list.count != 0 && entries.size() != key.list.count)
    return fmt::format("有 {} 项，应为 {} 项", entries.size(), key.list.count);
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (const std::string problem = EntryProblem(key, *it); !problem.empty()) return problem;
    if (key.list.unique && !IsPlaceholder(*it) && std::find(entries.begin(), it, *it) != it)
      return fmt::format("\"{}\" 出现了不止一次", *it);
  }
  return "";
}

std::string CrossKeyProblem(const StoredKey& key, const std::map<std::string, StoreValue>& values) {
  return CrossKeyProblem(key, [&values](const StoredKey& list) { return Entries(list, values); });
}

std::string CrossKeyProblem(const StoredKey& key,
                            const std::function<std::vector<std::string>(const StoredKey&)>& entriesOf) {
  if (key.sameCountAs.empty() && key.entriesWithin.empty()) return "";
  const std::vector<std::string> entries = entriesOf(key);
  if (!key.sameCountAs.empty()) {
    const std::size_t other = entriesOf(*FindStoredKey(key.sameCountAs)).size();
    if (entries.size() != other)
      return fmt::format("有 {} 项，而 \"{}\" 有 {} 项", entries.size(), key.sameCountAs, other);
  }
  if (!key.entriesWithin.empty()) {
    const std::vector<std::string> within = entriesOf(*FindStoredKey(key.entriesWithin));
    for (const std::string& entry : entries)
      if (!IsPlaceholder(entry) && std::find(within.begin(), within.end(), entry) == within.end())
        return fmt::format("\"{}\" 不在 \"{}\" 中", entry, key.entriesWithin);
  }
  return "";
}

}  // namespace orb
