// One frame of a battle left alone: what the window pays 60 times a second when nothing moves (simulate, then
// record the frame's drawing to compare it with the last).
#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "platform/DrawList.h"

namespace orb {
namespace {

void BM_IdleBattleFrame(benchmark::State& state) {
  bench::BattleBench battle;
  for (int i = 0; i < 600; ++i) battle.engine.Simulate(bench::kStep);  // the opening settles
  DrawList frame;
  for (auto _ : state) {
    battle.engine.Simulate(bench::kStep);
    battle.engine.Render(frame);
  }
  state.counters["objects"] = static_cast<double>(battle.engine.GetWorld().ObjectCount());
  state.counters["drawCalls"] = static_cast<double>(frame.Size());
}
BENCHMARK(BM_IdleBattleFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleBattleSimulateOnly(benchmark::State& state) {
  bench::BattleBench battle;
  for (int i = 0; i < 600; ++i) battle.engine.Simulate(bench::kStep);
  for (auto _ : state) battle.engine.Simulate(bench::kStep);
}
BENCHMARK(BM_IdleBattleSimulateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
