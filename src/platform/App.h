// The program shell: command line, choice of face (window or headless), the main loop and the scripted session.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace orb {

class Engine;

struct Game {
  std::string title;
  std::string icon;  // the window's icon: a sprite name, or "" for none
  std::string firstScene;
  // Registers every template and scene of the game.
  std::function<void(Engine&)> registerContent;
  // The game's own command-line options.
  std::vector<GameOption> options;
  // The keys the game answers to, for --help (name and help; the value is unused).
  std::vector<GameOption> keys;
  // Applies the game's options once the engine exists, before the first scene loads; may choose another first
  // scene. Returns a message for the player when an option's value is wrong, else "".
  std::function<std::string(Engine&, const std::map<std::string, std::string>&, std::string& firstScene)> configure;
  // A headless session the game runs itself instead of a script (such as playing whole runs); returns the exit
  // code, or nothing when the options ask for no such session.
  std::function<std::optional<int>(Engine&, const std::map<std::string, std::string>&)> headlessSession;
  // Options that make the session headless by themselves.
  std::vector<std::string> headlessOptions;
  // Headless options that work on the player's own store, which they open as the window does.
  std::vector<std::string> profileOptions;
  // The game's commands a replayed file (--replay) may give beside a recorded session's; nothing else in such a
  // file runs, since it may come from anywhere.
  std::vector<std::string> replayCommands;
};

// Registers the content, applies the game's options and loads the first scene; false (with the message and the
// usage on standard error) when an option's value is wrong. Every face starts the game through this.
bool StartGame(Engine& engine, const Game& game, const std::map<std::string, std::string>& gameOptions);

// Runs the program; returns the process exit code.
int RunApp(int argc, char** argv, const Game& game);

}  // namespace orb
