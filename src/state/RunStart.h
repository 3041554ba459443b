// How a fresh run begins: the seed its randomness grows from and its chaos level, handed to the battle's set-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/PlayerDataFields.h"
#include "state/RunOrigin.h"

namespace orb {

class Engine;

struct RunStart {
  // A new run's seed keeps this many bits, so that its challenge code (progress/ChallengeCode.h) carries it whole; a
  // seed given on the command line is kept whole, and a run of a longer one shows no challenge code.
  static constexpr int kFreshSeedBits = 24;

  uint64_t seed = 0;
  int chaos = 0;
  // A challenge code's run or the day's: where it came from, whether it is practice already (a day's run after
  // the first), its curse at chaos 15 and the pages it plays with, lent for the run where the player lacks them.
  // Any start above the highest unlocked chaos level is practice too.
  RunOrigin::Kind kind = RunOrigin::Kind::kFresh;
  bool practice = false;
  std::string curse{};
  std::optional<TextArray<5>> pages{};

  // The next fresh run the battle sets up begins like this. Whoever queues it has settled what becomes of a saved
  // run: the battle that takes it sets the saved run aside.
  static void Queue(const RunStart& start);
  // Whether a start is waiting for the battle (one queued and not yet taken).
  static bool IsQueued();
  // The battle's set-up of a run, before the record is reset: a queued start, or for a fresh run a new seed from the
  // engine at the chaos level chosen on the title. Seeds the run's randomness and notes the seed in the record. A
  // resumed run keeps the seed and randomness its save gives back.
  static void Begin(Engine& engine);
  // Forgets a queued start (between tests, and when the process starts over).
  static void Clear();
};

}  // namespace orb
