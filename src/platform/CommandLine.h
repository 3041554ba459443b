// The program's command-line options and their parsing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace orb {

// An option the game adds, such as "--chaos D": a name with its leading dashes, a value name (empty for a switch
// that takes no value; it then reads as "1") and a help line.
struct GameOption {
  std::string name;
  std::string value;
  std::string help;
  // How many arguments follow the option (for a value at all); more than one are kept joined by newlines, the last
  // as given (a file name may hold anything).
  int arguments = 1;
};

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
  std::string replay;      // a script the window plays in real time
  std::string frameStats;  // where the window writes what its frames cost
  float frameStep = 1.0f / 60.0f;
  std::map<std::string, std::string> gameOptions;  // by name, with the dashes
};

// Parses argv; on a bad option returns nothing and sets error to a message for the player.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error,
                                           const std::vector<GameOption>& gameOptions = {});
std::string UsageText(const std::vector<GameOption>& gameOptions = {});
// --help: the usage, then the keys (the engine's and the game's, as GameOption name and help), the files the game
// keeps, the environment variables and the exit codes.
std::string HelpText(const std::vector<GameOption>& gameOptions, const std::vector<GameOption>& gameKeys);

}  // namespace orb
