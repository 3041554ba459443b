// The battle controller's check that opens the enemy information window on a touch.
#include "battle/GameControl.h"
#include "combat/Enemy.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "screens/EnemyInfWindow.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

bool InfoMayOpen() {
  return !PlayerData.System_IsWindowOpen && !PlayerData.System_IsInfWindowOpen && !PlayerData.System_IsFirstHowToPlayOpen;
}

}  // namespace

void GameControl::CheckEnemyInfoTap() {
  Engine& engine = GetEngine();
  const Input& input = engine.GetInput();
  if (!input.TouchBegan() || !InfoMayOpen()) return;
  EnemyInfWindow* window = enemyInfWindow ? enemyInfWindow->Get<EnemyInfWindow>() : nullptr;
  if (!window) return;
  const Vec2 point = engine.GetCamera().ScreenToWorld(input.TouchPosition(), engine.ScreenSize());
  for (Collider* c : engine.GetPhysics().CollidersAt(point)) {
    if (c->Owner().Tag() != "Enemy") continue;
    if (const Enemy* enemy = c->Owner().Get<Enemy>())
      window->OpenWindow(TruncatedInt(enemy->GetEnemyValue("ID")));
    return;
  }
}

}  // namespace orb
