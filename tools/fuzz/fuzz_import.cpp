// Fuzz target: any bytes as a profile file to import. The import may refuse it; what it takes in must then load as
// the game loads its profile and its saved run, without a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzedRecord.h"
#include "state/ProfileTransfer.h"
#include "state/RunSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::unique_ptr<orb::Store> store = orb::MakeMemoryStore();
  if (!orb::ProfileTransfer::ImportText(std::string(reinterpret_cast<const char*>(data), size), *store).empty())
    return 0;
  orb::fuzz::FreshRecord(*store);
  orb::PlayerData.LoadData();
  if (orb::PlayerData.GameSave_HaveGameSaveData == 1) orb::RunSave::Read(orb::PlayerData);
  return 0;
}
