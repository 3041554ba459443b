// Where a run came from: a practice run's hold on the profile's gold, and the run's game time.
#include "state/PlayerData.h"

namespace orb {

void PlayerDataRecord::BeginRunOrigin(RunOrigin origin) {
  EndRunOrigin();
  origin.heldGold = Player_Gold;
  runOrigin_ = std::move(origin);
}

void PlayerDataRecord::EndRunOrigin() {
  if (runOrigin_.practice) Player_Gold = runOrigin_.heldGold;
  runOrigin_ = {};
}

float PlayerDataRecord::ProfileGold() const {
  if (runOrigin_.practice) return runOrigin_.heldGold;
  return System_IsFirstHowToPlayOpen ? Player_Gold + tutorialRunSpend_ : Player_Gold;
}

}  // namespace orb
