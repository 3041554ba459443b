#include "kit/BattlePort.h"

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace orb {

BattlePort& BattlePort::Of(const World& world) {
  static BattlePort none;
  SceneObject* o = world.Find(kObjectName);
  BattlePort* port = o ? o->Get<BattlePort>() : nullptr;
  return port ? *port : none;
}

}  // namespace orb
