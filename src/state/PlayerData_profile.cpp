// The profile save: every value that outlives a run, one store key each, written whole and read once per process.
#include <algorithm>
#include <map>
#include <variant>

#include <fmt/format.h>

#include "data/JsonData.h"
#include "platform/Clock.h"
#include "platform/IntMath.h"
#include "platform/Log.h"
#include "platform/Store.h"
#include "state/PlayerData.h"
#include "state/ReplayStore.h"
#include "state/StoredKeys.h"
#include "state/StoredText.h"

namespace orb {

namespace {

constexpr std::size_t kGameLogLength = 30;
constexpr float kDeletedDataGold = 300;
constexpr int kStoreSizeLimit = 20480;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// The browser build's compiler does not deduce an aggregate's template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Reads profile keys from one snapshot of the store. A key that is missing takes the table's fallback quietly; one
// that holds a value of the wrong type or out of range (StoredKeys.h) takes the same fallback with a log line, and
// the rest of the profile loads.
class ProfileReader {
 public:
  explicit ProfileReader(const Store& store) : values_(store.Snapshot()) {}

  bool Has(const std::string& key) const { return values_.contains(key); }

  template <typename T>
  T Read(const StoredKey& key) const {
    const auto it = values_.find(key.name);
    if (it == values_.end()) return std::get<T>(key.fallback);
    if (const std::string problem = StoredValueProblem(key, it->second); !problem.empty()) {
      Damaged(key.name, problem);
      return std::get<T>(key.fallback);
    }
    return std::get<T>(it->second);
  }

  static void Damaged(const std::string& key, const std::string& why) {
    Log::Warning(fmt::format("存档数据 \"{}\" 无法读取（{}），已使用默认值", key, why));
  }

 private:
  std::map<std::string, StoreValue> values_;
};

// A list's entries as the table shapes them: the "Null" of a list never written dropped, and a repeated entry of a
// list that names each once kept only the first time.
std::vector<std::string> ListEntries(const StoredKey& key, const std::string& text) {
  std::vector<std::string> entries = SplitStored(text, key.list.separator);
  if (key.list.nullMeansEmpty) std::erase(entries, "Null");
  if (!key.list.unique) return entries;
  std::vector<std::string> once;
  for (std::string& entry : entries)
    if (std::find(once.begin(), once.end(), entry) == once.end()) once.push_back(std::move(entry));
  return once;
}

// Fixed slots cannot be repaired entry by entry: a slot naming a skill this version lacks would stop the battle at
// its start, so bad equipment falls back to the starting one.
template <std::size_t N>
void ReadSlots(const StoredKey& key, const std::string& text, TextArray<N>& slots) {
  std::string checked = text;
  if (const std::string problem = StoredListProblem(key, text); !problem.empty()) {
    ProfileReader::Damaged(key.name, problem);
    checked = std::get<std::string>(key.fallback);
  }
  const std::vector<std::string> entries = SplitStored(checked, key.list.separator);
  std::copy(entries.begin(), entries.end(), slots.begin());
}

// A list of whole numbers is read whole or not at all: one entry out of range falls back to the empty record.
template <std::size_t N>
void ReadNumbers(const StoredKey& key, const std::string& text, IntArray<N>& numbers) {
  std::string checked = text;
  if (const std::string problem = StoredListProblem(key, text); !problem.empty()) {
    ProfileReader::Damaged(key.name, problem);
    checked = std::get<std::string>(key.fallback);
  }
  const std::vector<std::string> entries = SplitStored(checked, key.list.separator);
  for (std::size_t i = 0; i < N; ++i) numbers[i] = StoredIntOr(entries[i], 0);
}

void WriteKey(const PlayerDataRecord& pd, const StoredKey& key, Store& store) {
  const std::string separator(1, key.list.separator);
  std::visit(Overloaded{
                 [&](std::monostate) { store.SetString(key.name, std::get<std::string>(key.fallback)); },
                 [&](float PlayerDataRecord::*f) { store.SetFloat(key.name, pd.*f); },
                 [&](int32_t PlayerDataRecord::*f) { store.SetInt(key.name, pd.*f); },
                 [&](bool PlayerDataRecord::*f) { store.SetInt(key.name, pd.*f ? 1 : 0); },
                 [&](std::string PlayerDataRecord::*f) { store.SetString(key.name, pd.*f); },
                 [&](IntArray<kChaosLevels> PlayerDataRecord::*f) {
                   store.SetString(key.name, JoinStored(pd.*f, separator, [](int32_t n) { return std::to_string(n); }));
                 },
                 [&](std::vector<std::string> PlayerDataRecord::*f) {
                   store.SetString(key.name, JoinStored(pd.*f, separator));
                 },
                 [&](TextArray<5> PlayerDataRecord::*f) { store.SetString(key.name, JoinStored(pd.*f, separator)); },
             },
             key.field);
}

void ReadKey(PlayerDataRecord& pd, const StoredKey& key, const ProfileReader& read) {
  std::visit(Overloaded{
                 [&](std::monostate) {},
                 [&](float PlayerDataRecord::*f) { pd.*f = read.Read<float>(key); },
                 [&](int32_t PlayerDataRecord::*f) { pd.*f = read.Read<int>(key); },
                 [&](bool PlayerDataRecord::*f) { pd.*f = read.Read<int>(key) == 1; },
                 [&](std::string PlayerDataRecord::*f) { pd.*f = read.Read<std::string>(key); },
                 [&](IntArray<kChaosLevels> PlayerDataRecord::*f) { ReadNumbers(key, read.Read<std::string>(key), pd.*f); },
                 [&](std::vector<std::string> PlayerDataRecord::*f) {
                   pd.*f = ListEntries(key, read.Read<std::string>(key));
                 },
                 [&](TextArray<5> PlayerDataRecord::*f) { ReadSlots(key, read.Read<std::string>(key), pd.*f); },
             },
             key.field);
}

// A list that breaks its cross-key rule is repaired where it can be: as many times as achievements, or the
// starting equipment for slots holding a book the profile does not own.
void RepairCrossKeys(PlayerDataRecord& pd, const StoredKey& key) {
  const auto entriesOf = [&pd](const StoredKey& list) {
    return std::visit(Overloaded{
                          [&](std::vector<std::string> PlayerDataRecord::*f) { return pd.*f; },
                          [&](TextArray<5> PlayerDataRecord::*f) {
                            return std::vector<std::string>((pd.*f).begin(), (pd.*f).end());
                          },
                          [](auto) { return std::vector<std::string>{}; },
                      },
                      list.field);
  };
  const std::string problem = CrossKeyProblem(key, entriesOf);
  if (problem.empty()) return;
  ProfileReader::Damaged(key.name, problem);
  std::visit(Overloaded{
                 [&](std::vector<std::string> PlayerDataRecord::*f) {
                   const StoredKey& other = *FindStoredKey(key.sameCountAs);
                   (pd.*f).resize((pd.*std::get<std::vector<std::string> PlayerDataRecord::*>(other.field)).size());
                 },
                 [&](TextArray<5> PlayerDataRecord::*f) {
                   ReadSlots(key, std::get<std::string>(key.fallback), pd.*f);
                 },
                 [](auto) {},
             },
             key.field);
}

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

void PlayerDataRecord::SaveData() {
  if (!services_.store) return;
  WriteProfileKeys(*services_.store);
  services_.store->Flush();
  StoreSize();
}

void PlayerDataRecord::WriteProfileKeys(Store& store) const {
  for (const StoredKey& key : StoredKeys())
    if (key.owner == StoredKey::Owner::kProfile) WriteKey(*this, key, store);
  // The tutorial's run is never saved: until it is over, what was paid in it is not spent in the store. A practice
  // run's gold never reaches it.
  store.SetFloat("Gold", ProfileGold());
}

void PlayerDataRecord::PayInRun(float amount) {
  Player_Gold -= amount;
  if (System_IsFirstHowToPlayOpen) tutorialRunSpend_ += amount;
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
  for (const StoredKey& key : StoredKeys())
    if (key.owner == StoredKey::Owner::kProfile) ReadKey(*this, key, read);
  for (const StoredKey& key : StoredKeys())
    if (key.owner == StoredKey::Owner::kProfile) RepairCrossKeys(*this, key);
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
  // Beside the rules' eight fields: the run's seed ("" when unknown), where it came from (RunOrigin::Mark) and its
  // game time in whole seconds.
  PlayerSystem_FinishGameData.push_back(fmt::format(
      "{}##{}##{}##{}##{}##{}##{}##{}##{}##{}##{}", System_GameMode, when, System_Difficulty, Game_Level,
      isVictory ? "胜利" : "失败", Game_KillEnemyNum, JoinStored(ThisGameEquipBookSkill, "@"), JoinStored(OwnedSkillID, "@"),
      runSeed_ ? std::to_string(*runSeed_) : std::string(), runOrigin_.Mark(), std::max(TruncatedInt(runSeconds_), 0)));
  KeepReplay(isVictory);
  if (PlayerSystem_FinishGameData.size() > kGameLogLength)
    PlayerSystem_FinishGameData.erase(PlayerSystem_FinishGameData.begin(),
                                      PlayerSystem_FinishGameData.end() - kGameLogLength);
  SaveData();
}

void PlayerDataRecord::KeepReplay(bool isVictory) {
  const RunJournal::Result result{isVictory, Game_Level, Game_KillEnemyNum, static_cast<long long>(Player_Gold)};
  lastFinishedRun_ = result;
  const bool journalled = journal_.IsRecording();
  const std::string replay = journal_.Finish(CurrentFrame(), result);
  if (!replay.empty() && services_.store) ReplayStore::Add(*services_.store, PlayerSystem_FinishGameData.back(), replay);
  else if (journalled)
    Log::Info(fmt::format("本局的回放超过 {} 字节，未保存（对局记录不受影响）", RunJournal::kMaxBytes));
}

std::string PlayerDataRecord::NowText() const { return services_.clock ? services_.clock->Now() : std::string(); }

// Nothing enforces the limit; the line warns a developer while there is still room.
int PlayerDataRecord::StoreSize() const {
  if (!services_.store) return 0;
  const Store& store = *services_.store;
  int bytes = 0;
  for (const StoredKey& key : StoredKeys()) {
    if (!key.measured || !store.Has(key.name)) continue;
    bytes += static_cast<int>(key.name.size() + store.GetString(key.name, "").size());
  }
  const float padded = static_cast<float>(bytes) * 1.3f;
  if (padded > static_cast<float>(kStoreSizeLimit))
    Log::Warning(fmt::format("当前占用:{}字节；加30%后为{}字节;上限20480字节，目前占用{}%、{}%", bytes, padded,
                             static_cast<float>(bytes) / 204.8f, padded / 204.8f));
  return bytes;
}

}  // namespace orb
