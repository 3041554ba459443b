// Whether a battle has come to rest: a full board with no ball moving, no shot in flight and no enemy attack.
#pragma once

#include "board/ElementBall.h"
#include "support/TestEngine.h"

namespace orb::test {

inline bool Settled(TestEngine& t) {
  const auto balls = t.world().FindAllWithTag("Ball");
  if (balls.size() != 40 || !t.world().FindAllWithTag("ElementBullet").empty()) return false;
  for (SceneObject* o : balls)
    if (o->Get<ElementBall>()->GetIsMoving()) return false;
  return t.world().FindAllWithTag("EnemyAttack").empty();
}

}  // namespace orb::test
