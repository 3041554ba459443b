// The table checks over the game's own tables copied 1, 16, 64 and 512 times: the time per record should stay flat.
#include <benchmark/benchmark.h>

#include "BuildInfo.h"
#include "data/JsonData.h"
#include "data/TableChecker.h"
#include "platform/AssetReader.h"

namespace orb {
namespace {

// Copies keep their SIDs, so every copy after the first also reports its SIDs as already used, as a designer's
// pasted table would.
void BM_CheckTables(benchmark::State& state) {
  JsonData::Load(AssetReader(build::kAssetDir));
  SkillItem skills;
  for (int64_t copy = 0; copy < state.range(0); ++copy)
    skills.Item.insert(skills.Item.end(), JsonData::SkillData.Item.begin(), JsonData::SkillData.Item.end());
  for (auto _ : state) {
    std::vector<std::string> warnings;
    benchmark::DoNotOptimize(CheckTables(skills, JsonData::AchievementData, &warnings));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(skills.Item.size()));
}
BENCHMARK(BM_CheckTables)->Arg(1)->Arg(16)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orb
