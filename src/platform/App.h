// The program shell: command line, choice of face (window or headless), the main loop and the scripted session.
#pragma once

#include <functional>
#include <string>

namespace orb {

class Engine;

struct Game {
  std::string title;
  std::string firstScene;
  // Registers every template and scene of the game.
  std::function<void(Engine&)> registerContent;
};

// Runs the program; returns the process exit code.
int RunApp(int argc, char** argv, const Game& game);

}  // namespace orb
