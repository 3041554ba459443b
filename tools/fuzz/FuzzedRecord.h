// The game's record as a fuzz target meets it: the shipped tables loaded once, the record fresh for every input.
#pragma once

#include <vector>

#include "content/Content.h"
#include "data/JsonData.h"
#include "platform/AssetLocation.h"
#include "platform/AssetReader.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "progress/RecordRules.h"
#include "state/PlayerData.h"
#include "state/RunStream.h"

namespace orb::fuzz {

// Readies the record to read `store`, as the game's start does: a profile load may complete achievements.
inline void FreshRecord(Store& store) {
  static std::vector<Random> random(kRunStreamCount, Random{1});
  static const bool loaded = [] {
    Log::SetEchoLevel(Log::Level::Error);
    JsonData::Load(AssetReader(FindAssetDir()));
    RecordRules::Install();
    return true;
  }();
  (void)loaded;
  PlayerData.InitialiseForProcess(1080, 1920, "0.230");
  PlayerData.AttachServices({&store, nullptr, &random, nullptr, IsEnemyTemplate});
}

}  // namespace orb::fuzz
