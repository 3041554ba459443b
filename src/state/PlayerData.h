// PlayerData: the game's one state record (settings, profile, the run in progress) and its run-level operations.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "state/PlayerDataFields.h"
#include "state/RunOrigin.h"
#include "state/RunJournal.h"
#include "state/SavedEnemyState.h"
#include "state/SavedRound.h"

namespace orb {

class Clock;
struct Time;
class ProgressRules;
class Store;
struct SavedField;

// What the record needs of the engine to keep the profile and the saved run. Without a store nothing is saved
// (unit tests of the rules).
struct StateServices {
  Store* store = nullptr;
  const Clock* clock = nullptr;
  // The run's random streams (state/RunStream.h), which the run save keeps.
  std::vector<Random>* random = nullptr;
  // The engine's time: the frame a run's journal counts from.
  const Time* time = nullptr;
  // Whether an enemy template of this name exists: a saved run that names another one is damaged.
  std::function<bool(const std::string&)> isEnemyTemplate;
};

// The fields are read and written by name all over the game; the three saved-run buffers that only the run save
// works through are private. Single-threaded: nothing here is guarded.
class PlayerDataRecord {
 public:
#define ORB_DECLARE_PLAYER_DATA_FIELD(access, type, name, ...) \
  access:                                                      \
  type name{__VA_ARGS__};
  ORB_PLAYER_DATA_FIELDS(ORB_DECLARE_PLAYER_DATA_FIELD)
#undef ORB_DECLARE_PLAYER_DATA_FIELD

 public:
  // Every field back to its value at process start, with the screen ratio from the screen size in pixels and
  // the running version from the application's version text ("0.23"). Once at start-up, and between tests.
  // The engine's store, clock and random source are detached again here.
  void InitialiseForProcess(float screenWidth, float screenHeight, const std::string& versionText);
  void AttachServices(StateServices services);
  const StateServices& Services() const { return services_; }
  // The progress rules the forwards below call (state/ProgressRules.h): installed once per process at start-up,
  // before anything uses the record, and kept across InitialiseForProcess.
  static void InstallRules(ProgressRules& rules);

  // The profile (state/PlayerData_profile.cpp). SaveData writes every profile key in one flushed transaction
  // after any change of a profile value; LoadData reads them back and upgrades an older profile; LoadDataOnce
  // does that only the first time in the process (true when it did). DeleteData resets the profile but keeps the
  // settings and the run log. AddGameLog records the finished run, keeping the newest 30.
  void SaveData();
  void LoadData();
  bool LoadDataOnce();
  void DeleteData();
  void AddGameLog(bool isVictory);
  // Every profile key as SaveData writes it, without a flush (a saved run's transaction, a replay's first line).
  void WriteProfileKeys(Store& store) const;
  // The bytes the profile and the saved run take in the store, with a diagnostic line.
  int StoreSize() const;
  // Achievements an older profile had earned before they were checked for: done in LoadData.
  std::vector<std::string> RetroactiveAchievements() const;

  // The run save (state/RunSave.h): stored on entering a player round, where a resumed run also takes back the
  // random state it was saved with. Read back by ResetPlayerData when a saved run is resumed.
  void SaveGameData(const SavedField& field);
  // The run saved within a player round at a settled moment, or at an answer in the shop: with the profile's keys
  // in the same transaction, so a redraw's gold and its new offers are kept together or not at all.
  void SaveRoundInProgress(const SavedField& field);
  // The resumed run's round as it was saved, from its saved round's start until the round is under way again;
  // null for a fresh run or an older save.
  const SavedRound* ResumedRound() const { return resumeRound_ ? &*resumeRound_ : nullptr; }
  void FinishResumingRound() { resumeRound_.reset(); }
  // Gold paid within a run (a shop redraw). In the first-play tutorial's run, which is never saved, the payment
  // stays out of the stored gold and comes back if the run is left unfinished.
  void PayInRun(float amount);

  // Prepares the record for a new run, or for resuming the saved one, before the battle scene (re)loads.
  void ResetPlayerData();

  // The seed the run in progress grew from (state/RunStart.h); none for a run resumed from an older save that kept
  // none.
  std::optional<uint64_t> RunSeed() const { return runSeed_; }
  void SetRunSeed(std::optional<uint64_t> seed) { runSeed_ = seed; }
  // Where the run in progress came from and whether it is practice (state/RunOrigin.h). A new run takes its
  // origin before the record is reset; a practice run holds the profile's gold from then on (ProfileGold).
  const RunOrigin& Origin() const { return runOrigin_; }
  void BeginRunOrigin(RunOrigin origin);
  // The run is over, or left for the title: what a practice run earned or paid goes, the profile's gold comes
  // back, and the next run starts as a fresh one unless it says otherwise.
  void EndRunOrigin();
  // The gold the store keeps: a practice run's held gold, the tutorial's run's payments given back.
  float ProfileGold() const;
  // The run's game time in seconds (time stands while a window pauses it), kept with the run save.
  double RunSeconds() const { return runSeconds_; }
  void AddRunTime(float seconds) { runSeconds_ += seconds; }
  // The run's journal of inputs (state/RunJournal.h), kept with the run save and, once the run is over, as its
  // replay beside its run-log entry.
  RunJournal& Journal() { return journal_; }
  // How the last run of this process that AddGameLog logged ended; none before one has.
  const std::optional<RunJournal::Result>& LastFinishedRun() const { return lastFinishedRun_; }
  void ForgetLastFinishedRun() { lastFinishedRun_.reset(); }
  // The frame the engine is in (0 without its time).
  uint64_t CurrentFrame() const;

  // true: the next level begins (its waves and wave size); false: one wave less to come.
  void LevelUp(bool isLevelUp);

  // Clears the skill engine's per-run trigger values, counters and once-per-run list.
  void ST_ResetTriggerValue();

  // The skill engine's scratch values and counters (state/PlayerData_counters.cpp).
  void ST_ResetResultValue();
  // Adds to the counter of tagName (with the run's bonus) and takes the threshold off as often as it was reached;
  // triggerNum is how often. True when it was reached at least once.
  bool ST_AddUpData(const std::string& tagName, int addValue, int triggerValue, int& triggerNum);
  int AddUpCount(const std::string& tagName) const;
  void ST_DeleteBall(int num, int type, ObjectRef firstBall);
  void ST_AttackEnemy(ObjectRef enemy, ObjectRef bullet);
  void ST_BulletMiss(ObjectRef bullet);
  void ST_EnemyDie(ObjectRef enemy);
  void ST_EnemyCreate(ObjectRef enemy);
  void ST_EnemyAttacking(ObjectRef enemy);
  void ST_BulletCreate(ObjectRef bullet, bool value);

  // Experience and gold (state/PlayerData_vitals.cpp). onLevelUp runs at each level-up, once the new level is
  // set and before the next one is taken, so the battle shows it and fires its skills in order (a skill may give
  // experience in turn). Returns how many levels were gained.
  void AddGold(float addValue);
  int ExpUp(float value, const std::function<void()>& onLevelUp = {});

  // Chaos progress (state/PlayerData_chaos.cpp): winning the highest unlocked level unlocks the next.
  void DifficultyUp();
  // Rebuilds Game_DifficultyInf from System_Difficulty (forwards to progress/ChaosText.h).
  void SetChaosInfText();

  // Achievements and challenges (forward to progress/AchievementBook.h). AchievementTrigger tests every open
  // record of the stage; FinishAchievement completes one (time, reward, notice queue) unless it cannot complete now.
  void AchievementTrigger(const std::string& triggerStage);
  void FinishAchievement(const std::string& AID);
  // The notice queue (state/PlayerData_progress.cpp): the next completed identifier to announce, taken off the
  // queue, or "" when a notice is already showing or nothing waits. The notice's end clears Is_AchievementUnlockNow.
  std::string AchievementUnlockEffectStart();

  // What each skill dealt or healed in this run (state/PlayerData_runSummary.cpp), and the skills that did most.
  void AddSkillEffect(const std::string& sid, int amount);
  std::vector<std::string> BestSkills(std::size_t count) const;

  // The local time for completion times, from the attached clock.
  std::string NowText() const;

  // The skill shop's draw (forwards to progress/SkillShopDraw.h): three new offers into SkillShopItem, replacing
  // the three before them.
  void RefreshSkillShop();
  // What the shop draws from: the run's shop stream, or without the engine's streams (unit tests) a seeded source
  // of the record's own.
  Random& ShopRandom();

 private:
  // The headless dump (PlayerDataJson.h) shows the private buffers too.
  friend std::string PlayerDataJson(const PlayerDataRecord& record);
  friend std::string RestorePlayerDataJson(PlayerDataRecord& record, const std::string& json);
  friend class RunSave;

  void LoadGameData();
  // The finished run's replay beside its run-log entry, the newest of the log.
  void KeepReplay(bool isVictory);

  void UpgradeFromVersion(float storedVersion);

  StateServices services_;
  // The version of the running program; System_ThisVersion holds the profile's once it is loaded.
  float runningVersion_ = 0;
  // Read with a saved run, one per stream; handed back to the streams when the resumed run reaches its saved round.
  std::vector<Random::State> resumeRandomStates_;
  // Read with a saved run that kept them: one per entry of GameSave_EnemyData, for the battle's set-up.
  std::vector<SavedEnemyState> resumeEnemyStates_;
  // Read with a saved run that kept it: the shop and the steps, handed back when the run reaches its saved round.
  std::optional<SavedRound> resumeRound_;
  std::optional<uint64_t> runSeed_;
  RunJournal journal_;
  std::optional<RunJournal::Result> lastFinishedRun_;
  // Paid in the tutorial's run so far (PayInRun).
  float tutorialRunSpend_ = 0;
  RunOrigin runOrigin_;
  double runSeconds_ = 0;
  static ProgressRules& Rules();

  void RestoreInitialValues();
  void ResetStageAndLevel();
  void ClearChaosModifiers();
  void ClearBoardCells();
  void ResetPlayerVitals();
  void ResetRunStatistics();
  void ApplyChaosModifiers();
  void LowerStartingHealth(float amount);

  Random ownRandom_{1};
};

extern PlayerDataRecord PlayerData;

}  // namespace orb
