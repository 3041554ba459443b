// The chaos description text: every active level's modifiers, the current level highlighted at the bottom.
#pragma once

#include <cstddef>
#include <string>

namespace orb {

// PlayerData.SetChaosInfText forwards here and keeps the result in Game_DifficultyInf.
class ChaosText {
 public:
  // The text for chaos level difficulty; level 15's line counts the curses completed so far.
  static std::string Describe(int difficulty, std::size_t finishedCurses);

 private:
  static std::string HighLightText(const std::string& text, int level, int difficulty);
};

}  // namespace orb
