// The records of each chaos level: the best level reached, victories, the fastest victory and the most kills.
#pragma once

#include <string>

namespace orb {

class PlayerDataRecord;

class ChaosRecords {
 public:
  // The bounds of what a record holds, and of what the profile reader takes: the boss stage is level 11; kills,
  // seconds and victories far beyond what play reaches.
  static constexpr int kBossLevel = 11;
  static constexpr int kMostKills = 1000000;
  static constexpr int kLongestSeconds = 100000000;
  static constexpr int kMostVictories = 100000000;

  // A finished run enters the records of its chaos level, unless it was practice: the level it reached, and for
  // a victory its game time in whole seconds (at least one).
  static void Count(PlayerDataRecord& pd, bool isVictory);
  // One line for the chaos ladder and the history: "最远 等级 7　胜利 2 次　最快 12:34　最多击杀 150", or
  // "尚无记录" for a level no counted run was played at.
  static std::string Line(const PlayerDataRecord& pd, int chaos);
  // Game time as "m:ss", or "h:mm:ss" from an hour on.
  static std::string TimeText(int seconds);
};

}  // namespace orb
