// The enemy area of the battle: its backdrop, where the enemy grid stands.
#include "battle/GameInitialize.h"

namespace orb {

void GameInitialize::CreateEnemyArea() {
  SpriteCreate("EnemiesArea", 1020, 765, 30, baseEnemyBuildY - 70, true);
}

}  // namespace orb
