// PlayerData: the game's one state record (settings, profile, the run in progress) and its run-level operations.
#pragma once

#include <string>

#include "state/PlayerDataFields.h"

namespace orb {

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
  // the running version from the application's version text ("0.230"). Once at start-up, and between tests.
  void InitialiseForProcess(float screenWidth, float screenHeight, const std::string& versionText);

  // Prepares the record for a new run, or for resuming the saved one, before the battle scene (re)loads.
  void ResetPlayerData();

  // true: the next level begins (its waves and wave size); false: one wave less to come.
  void LevelUp(bool isLevelUp);

  // Clears the skill engine's per-run trigger values, counters and once-per-run list.
  void ST_ResetTriggerValue();

  // The skill engine's scratch values and counters (skills/PlayerData_counters.cpp).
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

  // Experience and gold (combat/PlayerData_vitals.cpp). Level-ups tell the battle in that world.
  void AddGold(float addValue);
  void ExpUp(World& world, float value);

  // Chaos progress (progress/PlayerData_chaos.cpp): winning the highest unlocked level unlocks the next.
  void DifficultyUp();

 private:
  // The headless dump (PlayerDataJson.h) shows the private buffers too.
  friend std::string PlayerDataJson(const PlayerDataRecord& record);

  void RestoreInitialValues();
  void ResetStageAndLevel();
  void ClearChaosModifiers();
  void ClearBoardCells();
  void ResetPlayerVitals();
  void ResetRunStatistics();
  void ApplyChaosModifiers();
  void LowerStartingHealth(float amount);
};

extern PlayerDataRecord PlayerData;

}  // namespace orb
