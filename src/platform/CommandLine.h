// The program's command-line options and their parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace orb {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::string script;      // "-" for standard input
  std::optional<uint64_t> seed;
  std::string store;       // ":memory:" for a store that is not kept
  std::optional<Vec2> screen;
  std::string screenshot;
  std::string record;
  float frameStep = 1.0f / 60.0f;
};

// Parses argv; on a bad option returns nothing and sets error to a message for the player.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace orb
