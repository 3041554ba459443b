#include "state/RunStart.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Store.h"
#include "state/PlayerData.h"
#include "state/PlayerDataJson.h"
#include "state/RunJournal.h"
#include "state/RunSave.h"

namespace orb {

namespace {

std::optional<RunStart>& Queued() {
  static std::optional<RunStart> queued;
  return queued;
}

}  // namespace

void RunStart::Queue(const RunStart& start) { Queued() = start; }

bool RunStart::IsQueued() { return Queued().has_value(); }

void RunStart::Clear() { Queued().reset(); }

void RunStart::Begin(Engine& engine) {
  std::optional<RunStart> start = std::exchange(Queued(), std::nullopt);
  // A start handed in from outside the chaos selector (a code, the day's run, a seed played again) above the
  // highest unlocked level is practice; the selector offers no such level.
  const bool aboveUnlocked = start && start->chaos > PlayerData.System_MaxDifficulty;
  if (start) {
    PlayerData.GameSave_HaveGameSaveData = 0;
  } else {
    if (RunSave::IsResuming()) return;
    start = RunStart{engine.FreshSeed(kFreshSeedBits), PlayerData.System_Difficulty};
  }
  PlayerData.System_Difficulty = std::clamp(start->chaos, 0, PlayerData.System_FinalDifficulty);
  PlayerData.BeginRunOrigin({.kind = start->kind,
                             .practice = start->practice || aboveUnlocked,
                             .pages = start->pages,
                             .curse = start->curse});
  PlayerData.SetRunSeed(start->seed);
  engine.SeedStreams(start->seed);
  // The record's profile, which a session may have set without saving it (autoplay's chaos and tutorial).
  const std::unique_ptr<Store> profile = MakeMemoryStore();
  PlayerData.WriteProfileKeys(*profile);
  PlayerData.Journal().Begin(engine.GetTime().frame, {RunJournal::ProfileJson(*profile), PlayerDataJson(PlayerData),
                                                      start->seed, PlayerData.System_Difficulty});
}

}  // namespace orb
