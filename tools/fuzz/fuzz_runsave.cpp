// Fuzz target: any bytes as a saved run. Its lines are the run's keys (the run text, the statistics, the random
// state, the skill tally, the enemies' state); the reader must take the run or discard it, never crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzedRecord.h"
#include "state/RunSave.h"
#include "state/StoredText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kKeys[] = {"GameSaveAllData", "GameSaveAddUpData", orb::RunSave::kRandomStateKey,
                                      orb::RunSave::kSkillEffectKey, orb::RunSave::kEnemyStateKey};
  const std::unique_ptr<orb::Store> store = orb::MakeMemoryStore();
  const std::vector<std::string> lines =
      orb::SplitStored(std::string(reinterpret_cast<const char*>(data), size), '\n');
  for (std::size_t i = 0; i < lines.size() && i < std::size(kKeys); ++i) store->SetString(kKeys[i], lines[i]);
  store->SetInt("HaveGameSaveData", 1);
  orb::fuzz::FreshRecord(*store);
  orb::PlayerData.GameSave_HaveGameSaveData = 1;
  orb::RunSave::Problem(*store);
  orb::RunSave::Read(orb::PlayerData);
  return 0;
}
