#include "state/ChaosRecords.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/IntMath.h"
#include "state/PlayerData.h"

namespace orb {

void ChaosRecords::Count(PlayerDataRecord& pd, bool isVictory) {
  if (pd.Origin().practice || pd.System_Difficulty < 0 || pd.System_Difficulty >= static_cast<int>(kChaosLevels))
    return;
  const auto d = static_cast<std::size_t>(pd.System_Difficulty);
  int& best = pd.PlayerSystem_ChaosBestLevel[d];
  best = std::max(best, std::clamp(pd.Game_Level, 0, kBossLevel));
  int& kills = pd.PlayerSystem_ChaosMostKills[d];
  kills = std::max(kills, std::clamp(pd.Game_KillEnemyNum, 0, kMostKills));
  if (!isVictory) return;
  int& victories = pd.PlayerSystem_ChaosVictories[d];
  victories = std::min(SaturatingAdd(victories, 1), kMostVictories);
  const int seconds = std::clamp(TruncatedInt(pd.RunSeconds()), 1, kLongestSeconds);
  int& fastest = pd.PlayerSystem_ChaosFastestVictory[d];
  fastest = fastest == 0 ? seconds : std::min(fastest, seconds);
}

std::string ChaosRecords::Line(const PlayerDataRecord& pd, int chaos) {
  if (chaos < 0 || chaos >= static_cast<int>(kChaosLevels)) return "";
  const auto d = static_cast<std::size_t>(chaos);
  const int best = pd.PlayerSystem_ChaosBestLevel[d];
  if (best == 0) return "尚无记录";
  const int fastest = pd.PlayerSystem_ChaosFastestVictory[d];
  return fmt::format("最远 {}　胜利 {} 次　最快 {}　最多击杀 {}", best >= kBossLevel ? "BOSS" : fmt::format("等级 {}", best),
                     pd.PlayerSystem_ChaosVictories[d], fastest > 0 ? TimeText(fastest) : "—",
                     pd.PlayerSystem_ChaosMostKills[d]);
}

std::string ChaosRecords::TimeText(int seconds) {
  seconds = std::max(seconds, 0);
  if (seconds < 3600) return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace orb
