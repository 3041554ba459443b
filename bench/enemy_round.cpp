// A headless enemy round: 30 enemies on the field, 10 enemy projectiles in flight and a full board.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BuildInfo.h"
#include "battle/GameInitialize.h"
#include "battle/ObjectPool.h"
#include "combat/Enemy.h"
#include "combat/EnemyAttack.h"
#include "content/Content.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "state/PlayerData.h"

namespace orb {
namespace {

constexpr float kStep = 1.0f / 60;

void FillField(Engine& engine, GameInitialize& gi) {
  ObjectPool& pool = ObjectPool::Find(engine.GetWorld());
  for (SceneObject* o : engine.GetWorld().FindAllWithTag("Enemy")) pool.ReturnObject(*o);
  const char* kinds[] = {"Enemy0", "Enemy1", "Enemy2", "Enemy4", "Enemy0", "Enemy6"};
  for (int cell = 0; cell < 30; ++cell) {
    SceneObject& o = gi.SpriteCreate(kinds[cell % 6], 120, 120, 60 + 120.0f * static_cast<float>(cell % 8),
                                     240 + 120.0f * static_cast<float>(cell / 8), false);
    o.Get<Enemy>()->SetEnemyIndex(std::to_string(cell));
  }
}

void KeepProjectilesFlying(Engine& engine) {
  ObjectPool& pool = ObjectPool::Find(engine.GetWorld());
  for (size_t n = engine.GetWorld().FindAllWithTag("EnemyAttack").size(); n < 10; ++n)
    pool.GetObject("EnemyAttack0", {static_cast<float>(n % 5) - 2.0f, 2.5f, 0}).Get<EnemyAttack>()->SetDamage(0);
}

void BM_EnemyRoundFrame(benchmark::State& state) {
  HeadlessBackend backend({1080, 1920}, std::string(build::kAssetDir) + "/sprites");
  Engine engine(backend, MakeMemoryStore(), std::make_unique<FixedClock>(0), {build::kAssetDir, 1});
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  PlayerData.System_IsFirstHowToPlayOpen = false;
  RegisterContent(engine);
  engine.LoadSceneNow("GameScene");
  engine.Simulate(kStep);
  GameInitialize& gi = *engine.GetWorld().Find("GameInitialize")->Get<GameInitialize>();
  PlayerData.Game_Level = 5;
  FillField(engine, gi);
  // Hold the stage machine in the enemies' round, with the projectiles still flying.
  PlayerData.System_Stage = "Game_EnemyRound1";
  PlayerData.Player_HP = 1e9f;
  for (auto _ : state) {
    state.PauseTiming();
    KeepProjectilesFlying(engine);
    state.ResumeTiming();
    engine.Simulate(kStep);
  }
  state.counters["enemies"] = static_cast<double>(engine.GetWorld().FindAllWithTag("Enemy").size());
}
BENCHMARK(BM_EnemyRoundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
