// The profile save: every value that outlives a run, one store key each, written whole and read once per process.
#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "data/JsonData.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Store.h"
#include "state/PlayerData.h"
#include "state/StoredKeys.h"
#include "state/StoredText.h"

namespace orb {

namespace {

constexpr std::size_t kGameLogLength = 30;
constexpr float kDeletedDataGold = 300;
constexpr int kStoreSizeLimit = 20480;

// The keys the size measure counts; "Grid" and "BallNum" came later and were never counted.
constexpr const char* kMeasuredKeys[] = {
    "HaveData",         "LastVersion",       "Gold",          "MaxDifficulty",       "EquipBookSkill",
    "OwnedBookSkillID", "UnlockSkillInfID",  "FinishCurseID", "FinishAchievementID", "FinishAchievementTime",
    "FinishGameData",   "HaveGameSaveData",  "IsAllDifficultyPass", "IsFirstHowToPlayOpen", "IsSkillBookLock",
    "BGM",              "SE",                "Icon",          "GameSaveAllData",     "GameSaveAddUpData"};

// Reads profile keys from one snapshot of the store. A key that is missing takes the table's default quietly; one
// that holds a value of the wrong type or out of range (StoredKeys.h) takes the same default with a log line, and
// the rest of the profile loads.
class ProfileReader {
 public:
  explicit ProfileReader(const Store& store) : values_(store.Snapshot()) {}

  bool Has(const std::string& key) const { return values_.contains(key); }
  int Int(const std::string& key, int fallback) const { return Find<int>(key).value_or(fallback); }
  bool Flag(const std::string& key) const { return Int(key, 0) == 1; }
  float Float(const std::string& key) const { return Find<float>(key).value_or(0.0f); }
  std::string Text(const std::string& key, const std::string& fallback) const {
    return Find<std::string>(key).value_or(fallback);
  }

  static void Damaged(const std::string& key, const std::string& why) {
    Log::Warning(fmt::format("存档数据 \"{}\" 无法读取（{}），已使用默认值", key, why));
  }

 private:
  template <typename T>
  std::optional<T> Find(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const StoredKey* stored = FindStoredKey(key);
    const std::string problem = stored ? StoredValueProblem(*stored, it->second) : "不在存档项表中";
    if (!problem.empty()) {
      Damaged(key, problem);
      return std::nullopt;
    }
    return std::get<T>(it->second);
  }

  std::map<std::string, StoreValue> values_;
};

// The pieces of a stored list other than the "Null" of a list that was never written.
std::vector<std::string> PiecesOtherThanNull(const std::string& text) {
  std::vector<std::string> pieces;
  for (std::string& piece : SplitStored(text, ','))
    if (piece != "Null") pieces.push_back(std::move(piece));
  return pieces;
}

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// A slot naming a skill this version lacks would stop the battle at its start, so bad equipment falls back to the
// starting one.
void ReadEquippedBooks(const ProfileReader& read, TextArray<5>& slots) {
  if (!read.Has("EquipBookSkill")) return;
  const std::string text = read.Text("EquipBookSkill", "");
  if (const std::string problem = EquippedBooksProblem(text); !problem.empty()) {
    ProfileReader::Damaged("EquipBookSkill", problem);
    return;
  }
  const std::vector<std::string> pieces = SplitStored(text, ',');
  std::copy(pieces.begin(), pieces.end(), slots.begin());
}

}  // namespace

void PlayerDataRecord::SaveData() {
  if (!services_.store) return;
  WriteProfileKeys(*services_.store);
  services_.store->Flush();
  StoreSize();
}

void PlayerDataRecord::WriteProfileKeys(Store& store) const {
  store.SetString("HaveData", "yes");
  store.SetFloat("LastVersion", System_ThisVersion);
  store.SetFloat("Gold", Player_Gold);
  store.SetInt("MaxDifficulty", System_MaxDifficulty);
  store.SetString("EquipBookSkill", JoinStored(PlayerSystem_EquipBookSkill, ","));
  store.SetString("OwnedBookSkillID", JoinStored(PlayerSystem_OwnedBookSkillID, ","));
  store.SetString("UnlockSkillInfID", JoinStored(PlayerSystem_UnlockSkillInfID, ","));
  store.SetString("FinishCurseID", JoinStored(PlayerSystem_FinishCurseID, ","));
  store.SetString("FinishAchievementID", JoinStored(PlayerSystem_FinishAchievementID, ","));
  store.SetString("FinishAchievementTime", JoinStored(PlayerSystem_FinishAchievementTime, ","));
  store.SetString("FinishGameData", JoinStored(PlayerSystem_FinishGameData, ","));
  store.SetInt("HaveGameSaveData", GameSave_HaveGameSaveData);
  store.SetInt("IsAllDifficultyPass", PlayerSystem_IsAllDifficultyPass);
  store.SetInt("IsFirstHowToPlayOpen", System_IsFirstHowToPlayOpen ? 1 : 0);
  store.SetInt("IsSkillBookLock", System_IsSkillBookLock ? 1 : 0);
  store.SetInt("BGM", System_IsBGMOn ? 1 : 0);
  store.SetInt("SE", System_IsSEOn ? 1 : 0);
  store.SetInt("Icon", System_IsIconOn ? 1 : 0);
  store.SetInt("Grid", System_IsGridOn ? 1 : 0);
  store.SetInt("BallNum", System_IsBallNumOn ? 1 : 0);
  store.SetFloat("AnimationSpeed", System_AnimationSpeed);
}

bool PlayerDataRecord::LoadDataOnce() {
  if (!System_IsGameStart) return false;
  System_IsGameStart = false;
  LoadData();
  return true;
}

void PlayerDataRecord::LoadData() {
  if (!services_.store || !services_.store->Has("HaveData")) return;
  const ProfileReader read(*services_.store);
  System_ThisVersion = read.Float("LastVersion");
  Player_Gold = read.Float("Gold");
  System_MaxDifficulty = read.Int("MaxDifficulty", 0);
  ReadEquippedBooks(read, PlayerSystem_EquipBookSkill);
  PlayerSystem_OwnedBookSkillID = SplitStored(read.Text("OwnedBookSkillID", ""), ',');
  PlayerSystem_UnlockSkillInfID = PiecesOtherThanNull(read.Text("UnlockSkillInfID", "Null"));
  PlayerSystem_FinishCurseID.clear();
  for (const std::string& curse : PiecesOtherThanNull(read.Text("FinishCurseID", "Null")))
    if (!Contains(PlayerSystem_FinishCurseID, curse)) PlayerSystem_FinishCurseID.push_back(curse);
  PlayerSystem_FinishAchievementID = PiecesOtherThanNull(read.Text("FinishAchievementID", "Null"));
  PlayerSystem_FinishAchievementTime = PiecesOtherThanNull(read.Text("FinishAchievementTime", "Null"));
  // The two lists are read side by side: a time is kept for every achievement, and no time without one.
  if (PlayerSystem_FinishAchievementTime.size() != PlayerSystem_FinishAchievementID.size()) {
    ProfileReader::Damaged("FinishAchievementTime", "成就与完成时间数目不一致");
    PlayerSystem_FinishAchievementTime.resize(PlayerSystem_FinishAchievementID.size());
  }
  PlayerSystem_FinishGameData = PiecesOtherThanNull(read.Text("FinishGameData", "Null"));
  GameSave_HaveGameSaveData = read.Int("HaveGameSaveData", 0);
  PlayerSystem_IsAllDifficultyPass = read.Int("IsAllDifficultyPass", 0);
  System_IsFirstHowToPlayOpen = read.Flag("IsFirstHowToPlayOpen");
  System_IsSkillBookLock = read.Flag("IsSkillBookLock");
  System_IsBGMOn = read.Flag("BGM");
  System_IsSEOn = read.Flag("SE");
  System_IsIconOn = read.Flag("Icon");
  System_IsGridOn = read.Flag("Grid");
  System_IsBallNumOn = read.Flag("BallNum");
  // A profile from before the animation speed setting plays at normal speed; the settings window keeps the
  // value to one of its choices.
  System_AnimationSpeed = read.Has("AnimationSpeed") ? read.Float("AnimationSpeed") : 1;
  if (runningVersion_ > System_ThisVersion) {
    UpgradeFromVersion(System_ThisVersion);
    AchievementTrigger("UnlockBookSkill");
    System_ThisVersion = runningVersion_;
    SaveData();
  }
  System_Difficulty = System_MaxDifficulty;
  const auto emptyCurse = std::find(PlayerSystem_FinishCurseID.begin(), PlayerSystem_FinishCurseID.end(), "");
  if (emptyCurse != PlayerSystem_FinishCurseID.end()) PlayerSystem_FinishCurseID.erase(emptyCurse);
  for (const std::string& aid : RetroactiveAchievements()) FinishAchievement(aid);
}

// Gifts and changed defaults of earlier versions, applied once to a profile written by one of them.
void PlayerDataRecord::UpgradeFromVersion(float storedVersion) {
  if (storedVersion == 0.178f) {
    System_MaxDifficulty = 10;
    Player_Gold += 50000;
  }
  if (storedVersion == 0.181f && System_MaxDifficulty == 10) System_MaxDifficulty = 11;
  if (storedVersion <= 0.212f) System_IsGridOn = true;
  if (storedVersion <= 0.221f) System_IsBallNumOn = false;
  if (storedVersion <= 0.223f) Player_Gold += 10000;
}

std::vector<std::string> PlayerDataRecord::RetroactiveAchievements() const {
  std::vector<std::string> earned;
  for (const AchievementDataContent& a : JsonData::AchievementData.Item) {
    if (a.IsSaveCheck != "1" || Contains(PlayerSystem_FinishAchievementID, a.AID)) continue;
    const bool difficulty = a.TriggerTag == "Difficulty" && StoredIntOr(a.TriggerValue, INT32_MAX) < System_MaxDifficulty;
    const std::size_t underscore = a.TriggerValue.find('_');
    const bool gold = a.TriggerTag == "GoldNum" && underscore != std::string::npos &&
                      Player_Gold >= static_cast<float>(StoredIntOr(a.TriggerValue.substr(underscore + 1), INT32_MAX));
    if (difficulty || gold) earned.push_back(a.AID);
  }
  return earned;
}

void PlayerDataRecord::DeleteData() {
  if (services_.store) services_.store->DeleteAll();
  Player_Gold = kDeletedDataGold;
  System_Difficulty = 0;
  System_MaxDifficulty = 0;
  System_IsFirstHowToPlayOpen = true;
  System_IsSkillBookLock = true;
  System_IsBallNumOn = false;
  GameSave_HaveGameSaveData = 0;
  PlayerSystem_EquipBookSkill = {"S000", "Null", "Null", "Null", "Null"};
  PlayerSystem_OwnedBookSkillID = {"S000", "S001", "S002"};
  PlayerSystem_UnlockSkillInfID.clear();
  PlayerSystem_FinishCurseID.clear();
  PlayerSystem_FinishAchievementID.clear();
  PlayerSystem_FinishAchievementTime.clear();
  SaveData();
}

void PlayerDataRecord::AddGameLog(bool isVictory) {
  const std::string when = services_.clock ? services_.clock->Now() : "";
  PlayerSystem_FinishGameData.push_back(fmt::format(
      "{}##{}##{}##{}##{}##{}##{}##{}", System_GameMode, when, System_Difficulty, Game_Level,
      isVictory ? "胜利" : "失败", Game_KillEnemyNum, JoinStored(ThisGameEquipBookSkill, "@"), JoinStored(OwnedSkillID, "@")));
  if (PlayerSystem_FinishGameData.size() > kGameLogLength)
    PlayerSystem_FinishGameData.erase(PlayerSystem_FinishGameData.begin(),
                                      PlayerSystem_FinishGameData.end() - kGameLogLength);
  SaveData();
}

// Nothing enforces the limit; the line warns a developer while there is still room.
int PlayerDataRecord::StoreSize() const {
  if (!services_.store) return 0;
  const Store& store = *services_.store;
  int bytes = 0;
  for (const char* key : kMeasuredKeys) {
    if (!store.Has(key)) continue;
    bytes += static_cast<int>(std::string_view(key).size() + store.GetString(key, "").size());
  }
  const float padded = static_cast<float>(bytes) * 1.3f;
  if (padded > static_cast<float>(kStoreSizeLimit))
    Log::Warning(fmt::format("当前占用:{}字节；加30%后为{}字节;上限20480字节，目前占用{}%、{}%", bytes, padded,
                             static_cast<float>(bytes) / 204.8f, padded / 204.8f));
  return bytes;
}

}  // namespace orb
