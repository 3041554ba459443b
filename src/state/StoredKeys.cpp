/*
 * Keeps one table of the store's keys and judges stored values against it. A caller finds a key's
 * entry by name, then has a value's type and range checked against that entry. The equipped book
 * slots have a check of their own, since their text must also agree with the skill table. Both
 * checks answer with a reason in Chinese, or with empty text when nothing is wrong.
 */
#include "state/StoredKeys.h"

#include <cmath>

#include <fmt/format.h>

#include "data/JsonData.h"
#include "state/StoredText.h"

namespace orb {

namespace {

constexpr std::size_t kInt = 0, kFloat = 1, kText = 2;
// Gold is a float that only ever holds whole amounts; beyond this it could no longer be paid out exactly.
constexpr double kMaxGold = 2147483520.0;
constexpr std::size_t kBookSlots = 5;

const char* TypeName(std::size_t type) { return type == kInt ? "整数" : type == kFloat ? "数值" : "文本"; }

}  // namespace

const std::vector<StoredKey>& StoredKeys() {
  // Built on the first call and kept for the rest of the process, so a pointer from FindStoredKey
  // stays valid. Text keys leave both bounds at 0, which are not read for them.
  static const std::vector<StoredKey> keys = {
      {"HaveData", kText},
      {"LastVersion", kFloat, 0, 1000},
      {"Gold", kFloat, 0, kMaxGold},
      {"MaxDifficulty", kInt, 0, 15},
      {"EquipBookSkill", kText},
      {"OwnedBookSkillID", kText},
      {"UnlockSkillInfID", kText},
      {"FinishCurseID", kText},
      {"FinishAchievementID", kText},
      {"FinishAchievementTime", kText},
      {"FinishGameData", kText},
      {"HaveGameSaveData", kInt, 0, 1},
      {"IsAllDifficultyPass", kInt, 0, 1},
      {"IsFirstHowToPlayOpen", kInt, 0, 1},
      {"IsSkillBookLock", kInt, 0, 1},
      {"BGM", kInt, 0, 1},
      {"SE", kInt, 0, 1},
      {"Icon", kInt, 0, 1},
      {"Grid", kInt, 0, 1},
      {"BallNum", kInt, 0, 1},
      {"AnimationSpeed", kFloat, 1, 2},
      {"GameSaveAllData", kText},
      {"GameSaveAddUpData", kText},
      {"GameSaveRandomState", kText},
      {"GameSaveSkillEffect", kText},
      {"GameSaveEnemyState", kText},
  };
  return keys;
}

const StoredKey* FindStoredKey(const std::string& name) {
  for (const StoredKey& key : StoredKeys())
    if (key.name == name) return &key;
  return nullptr;
}

std::string StoredValueProblem(const StoredKey& key, const StoreValue& value) {
  // A float 1 under an integer key is refused, not converted.
  if (value.index() != key.type) return fmt::format("应为{}", TypeName(key.type));
  double number = 0;
  if (const int* n = std::get_if<int>(&value)) number = *n;
  if (const float* f = std::get_if<float>(&value)) number = *f;
  if (key.type == kText) return "";
  // Both bounds are allowed values. NaN compares false with either, so without isfinite it would
  // pass as in range.
  if (!std::isfinite(number) || number < key.low || number > key.high)
    return fmt::format("{} 不在 {} 到 {} 之间", number, key.low, key.high);
  return "";
}

std::string EquippedBooksProblem(const std::string& text) {
  // Empty text splits into one empty piece, so it fails the count with 1.
  const std::vector<std::string> slots = SplitStored(text, ',');
  if (slots.size() != kBookSlots) return fmt::format("有 {} 个技能书栏位，应为 5 个", slots.size());
  for (const std::string& slot : slots)
    if (slot != "Null" && !JsonData::HasSkill(slot)) return "技能表中没有技能 \"" + slot + "\"";
  return "";
}

}  // namespace orb
