// What the two end-of-run windows share: the kills and gold texts, and the buttons to play again or leave.
#pragma once

#include <array>
#include <string>

#include "platform/ObjectRef.h"
#include "kit/GameWindow.h"

namespace orb {

class ResultWindow : public GameWindow {
 public:
  // The run is over: the window waits for play again or leave, and Esc passes it over.
  bool ClosesOnBack() const override { return false; }
  // The board waits until the scene changes; game time runs on for the windows' animations.
  WindowRule Rule() const override { return {.holdsBoard = true}; }
  ObjectRef killNumText;
  ObjectRef getGoldText;
  ObjectRef blackIn;  // the battle's full-screen fade
  ObjectRef seedText;  // the run's seed code, so the same run can be played again from the history
  ObjectRef originText;  // a challenge's, the day's or a practice run's mark
  ObjectRef copyButton;  // copies the run's challenge code; shown when it has one
  ObjectRef copyCaption;  // the button's own word, which says when the code was copied
  ObjectRef bestSkillText;  // the run summary: the three skills that dealt or healed the most
  std::array<ObjectRef, 3> bestSkillBullets;  // the mark before each summary line, shown only where a line is

  // "【name】 N" lines for the skills of the run that did most, or a line saying no skill did anything.
  static std::string BestSkillsText();

  void RefreshInf(int getGoldValue);
  // "每日挑战 · 练习局" and the like: where the run came from, "" for a fresh run.
  static std::string OriginLine();
  // "种子 … 　挑战码 ABCD-EFGH-JKMN", as much of it as the run has.
  static std::string SeedLine();
  // A fresh run at the same chaos level, after the fade; a code's or the day's run plays the same code again.
  void PlayAgain();
  // The copy button: the run's challenge code goes to the clipboard.
  void CopyCode();
  virtual void BackToTitleScene();

 protected:
  void Open(int getGoldValue);
  void Fade(const char* state);
};

}  // namespace orb
