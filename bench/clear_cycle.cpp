// One full clear-fall-refill cycle of a 12-ball group in the battle scene, headless: the frames from the second
// tap until the board is full and still again.
#include <benchmark/benchmark.h>

#include <string>

#include "BattleBench.h"
#include "battle/GameControl.h"
#include "board/ElementBall.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "state/PlayerData.h"

namespace orb {
namespace {

using bench::kStep;

// Twelve fire balls in the lower three rows of columns 0 to 3; a checkerboard of earth and wind elsewhere.
char CellType(int i) {
  const int row = i / 8, column = i % 8;
  if (row >= 2 && column < 4) return 2;
  return (row + column) % 2 == 0 ? 0 : 3;
}

bool Settled(World& world) {
  const auto balls = world.FindAllWithTag("Ball");
  if (balls.size() != 40) return false;
  for (SceneObject* o : balls)
    if (o->Get<ElementBall>()->GetIsMoving()) return false;
  return true;
}

void BM_ClearFallRefillCycle(benchmark::State& state) {
  bench::BattleBench battle;
  Engine& engine = battle.engine;
  while (PlayerData.System_Stage != "Game_PlayerRound1") engine.Simulate(kStep);
  GameControl& gc = battle.Find<GameControl>("GameControl");
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlayerData.Player_Step = 5;
    for (SceneObject* o : engine.GetWorld().FindAllWithTag("Ball")) {
      auto* ball = o->Get<ElementBall>();
      ball->SetBallType(CellType(ball->GetBallIndex()));
    }
    gc.ResetBallHighLight();
    ElementBall* corner = nullptr;
    for (SceneObject* o : engine.GetWorld().FindAllWithTag("Ball"))
      if (o->Get<ElementBall>()->GetBallIndex() == 32) corner = o->Get<ElementBall>();
    gc.BallControl(*corner);
    state.ResumeTiming();
    gc.BallControl(*corner);
    do {
      engine.Simulate(kStep);
      ++frames;
    } while (!Settled(engine.GetWorld()));
  }
  const double simulated = static_cast<double>(frames) * kStep;
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["gameSecondsPerIteration"] =
      benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClearFallRefillCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
