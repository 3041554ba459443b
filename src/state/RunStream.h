// The run's random streams: each part of the game draws from its own, so what one part draws never moves another's.
#pragma once

#include <cstddef>

#include "platform/Engine.h"

namespace orb {

// The saved run names them (RunSave); a new stream goes at the end, before kCount.
enum class RunStream : std::size_t {
  Waves,    // wave composition and the columns enemies are placed in
  Enemies,  // the special enemies' abilities and the boss
  Board,    // the balls of the first board and of every refill
  Shop,     // the skill shop's offers and the grimoire's page draws
  Skills,   // skill results and random values
  Curses,   // the curses offered and the chaos debuffs
  kCount,
};

constexpr std::size_t kRunStreamCount = static_cast<std::size_t>(RunStream::kCount);

// The name of each stream in the run save.
constexpr const char* kRunStreamNames[kRunStreamCount] = {"Waves", "Enemies", "Board", "Shop", "Skills", "Curses"};

inline Random& RunRandom(Engine& engine, RunStream stream) { return engine.GetRandom(static_cast<std::size_t>(stream)); }

}  // namespace orb
