// Chaos difficulty progress kept in the state record: a won run unlocks the next level.
#include "state/PlayerData.h"

namespace orb {

void PlayerDataRecord::DifficultyUp() {
  if (runOrigin_.practice) return;
  if (System_Difficulty == System_MaxDifficulty && System_Difficulty < System_FinalDifficulty) {
    System_MaxDifficulty += 1;
    SaveData();
  }
  if (System_Difficulty == System_MaxDifficulty && System_Difficulty == System_FinalDifficulty &&
      PlayerSystem_IsAllDifficultyPass == 0) {
    PlayerSystem_IsAllDifficultyPass = 1;
    SaveData();
  }
}

}  // namespace orb
