#include "combat/PlayerVitals.h"

#include "data/StageNames.h"
#include "platform/IntMath.h"
#include "state/PlayerData.h"

namespace orb {

int PlayerVitals::HurtLoss(int hurt) { return hurt < 3 && PlayerData.Game_CurseBuff[curses::kHurtAtLeastThree] ? 3 : hurt; }

bool PlayerVitals::LoseHealth(float loss) {
  PlayerDataRecord& pd = PlayerData;
  pd.Player_HP -= loss;
  if (pd.Player_HP < static_cast<float>(pd.GameAddUp_HPMin)) pd.GameAddUp_HPMin = TruncatedInt(pd.Player_HP);
  const bool ended = pd.Player_HP <= 0 && pd.System_Stage != stages::GameOver;
  if (pd.Player_HP <= 0) pd.Player_HP = 0;
  return ended;
}

}  // namespace orb
