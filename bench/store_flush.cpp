// The cost of saving the profile: one flush of 30 changed keys of mixed types to an SQLite store on disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/Store.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChangedKeys = 30;

void ChangeKeys(orb::Store& store, int round) {
  for (int i = 0; i < kChangedKeys; ++i) {
    const std::string key = "run." + std::to_string(i);
    switch (i % 3) {
      case 0: store.SetInt(key, round * 31 + i); break;
      case 1: store.SetFloat(key, static_cast<float>(round) * 0.5f + static_cast<float>(i)); break;
      default: store.SetString(key, "关卡" + std::to_string(round) + "-" + std::to_string(i)); break;
    }
  }
}

// The argument is how many other keys the store already holds, as a long-played profile would.
void BM_FlushThirtyChangedKeys(benchmark::State& state) {
  const orb::test::TempFolder folder(fs::temp_directory_path(), "orbbench");
  auto store = orb::OpenSqliteStore((folder.Path() / "profile.db").string());
  for (int i = 0; i < state.range(0); ++i) store->SetInt("profile." + std::to_string(i), i);
  if (!store->Flush()) state.SkipWithError("initial flush failed");
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ChangeKeys(*store, ++round);
    state.ResumeTiming();
    if (!store->Flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_FlushThirtyChangedKeys)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
