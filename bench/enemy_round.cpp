// A headless enemy round: 30 enemies on the field, 10 enemy projectiles in flight and a full board.
#include <benchmark/benchmark.h>

#include <string>

#include "BattleBench.h"
#include "battle/GameInitialize.h"
#include "kit/ObjectPool.h"
#include "combat/Enemy.h"
#include "combat/EnemyAttack.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "state/PlayerData.h"

namespace orb {
namespace {

using bench::kStep;

// Enemies already on the field go back to the pool before the grid is laid out, so old ones do not
// mix with the new.
void FillField(Engine& engine, GameInitialize& gi) {
  ObjectPool& pool = ObjectPool::Find(engine.GetWorld());
  for (SceneObject* o : engine.GetWorld().FindAllWithTag("Enemy")) pool.ReturnObject(*o);
  const char* kinds[] = {"Enemy0", "Enemy1", "Enemy2", "Enemy4", "Enemy0", "Enemy6"};
  // Eight cells make a row, 120 apart: cell 10 is column 2 of row 1, so it lands at x 300, y 360
  // and takes kinds[4], an "Enemy0".
  for (int cell = 0; cell < 30; ++cell) {
    SceneObject& o = gi.SpriteCreate(kinds[cell % 6], 120, 120, 60 + 120.0f * static_cast<float>(cell % 8),
                                     240 + 120.0f * static_cast<float>(cell / 8), false);
    o.Get<Enemy>()->SetEnemyIndex(std::to_string(cell));
  }
}

// Starts n at the number still flying and stops at ten: with 7 left it adds n = 7, 8 and 9, at x =
// 0, 1 and 2.
void KeepProjectilesFlying(Engine& engine) {
  ObjectPool& pool = ObjectPool::Find(engine.GetWorld());
  for (size_t n = engine.GetWorld().FindAllWithTag("EnemyAttack").size(); n < 10; ++n)
    pool.GetObject("EnemyAttack0", {static_cast<float>(n % 5) - 2.0f, 2.5f, 0}).Get<EnemyAttack>()->SetDamage(0);
}

void BM_EnemyRoundFrame(benchmark::State& state) {
  bench::BattleBench battle;
  Engine& engine = battle.engine;
  GameInitialize& gi = battle.Find<GameInitialize>("GameInitialize");
  PlayerData.Game_Level = 5;
  FillField(engine, gi);
  // Hold the stage machine in the enemies' round, with the projectiles still flying.
  PlayerData.System_Stage = "Game_EnemyRound1";
  // The huge HP keeps losses over many iterations from bringing the player down to zero.
  PlayerData.Player_HP = 1e9f;
  for (auto _ : state) {
    // The top-up runs with the timer paused, so the measured time is the frame alone.
    state.PauseTiming();
    KeepProjectilesFlying(engine);
    state.ResumeTiming();
    engine.Simulate(kStep);
  }
  // Counted after the loop, so it shows how many enemies remain rather than how many were placed.
  state.counters["enemies"] = static_cast<double>(engine.GetWorld().FindAllWithTag("Enemy").size());
}
BENCHMARK(BM_EnemyRoundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
