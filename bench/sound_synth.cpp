// Synthesising every game sound, as the game does at start.
#include <benchmark/benchmark.h>

#include "BuildInfo.h"
#include "platform/SoundSynth.h"

namespace {

void BM_LoadGameSounds(benchmark::State& state) {
  const std::string folder = std::string(orb::build::kAssetDir) + "/sounds";
  for (auto _ : state) benchmark::DoNotOptimize(orb::LoadSoundFolder(folder));
}
BENCHMARK(BM_LoadGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace
