/*
 * Registers a game's content, lets its optional configure step read the options, then loads the
 * first scene.
 */
#include <iostream>

#include "platform/App.h"
#include "platform/Engine.h"

namespace orb {

bool StartGame(Engine& engine, const Game& game, const std::map<std::string, std::string>& gameOptions) {
  game.registerContent(engine);
  std::string firstScene = game.firstScene;
  if (game.configure) {
    // A non-empty result is an error message, and no scene is loaded.
    const std::string error = game.configure(engine, gameOptions, firstScene);
    if (!error.empty()) {
      std::cerr << error << "\n" << UsageText(game.options);
      return false;
    }
  }
  engine.LoadSceneNow(firstScene);
  return true;
}

}  // namespace orb
