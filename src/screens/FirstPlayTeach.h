// The first-play tutorial: five steps through the first battle, each a window that explains one thing; it stops
// time where the player must read and, at its end, gives the battle's buttons back and is stored as done.
#pragma once

#include <array>
#include <string>

#include "platform/ObjectRef.h"
#include "kit/GameWindow.h"

namespace orb {

class World;

// While a step window shows, the tutorial is listed as an open window that Esc passes over: the step is
// answered with its own button.
class FirstPlayTeach : public GameWindow {
 public:
  std::string_view WindowName() const override { return "FirstPlayTeach"; }
  bool ClosesOnBack() const override { return false; }
  // Steps 2 to 4 stop game time until their button is pressed; step 4 (after the first level-up) holds the board.
  WindowRule Rule() const override { return {.holdsBoard = AtStep(4), .pauses = WaitsForNextStep()}; }
  std::array<ObjectRef, 5> stepWindow;
  ObjectRef step4Area;   // the highlighted area of step 3's window
  ObjectRef BG1;         // the overlay that follows step4Area
  ObjectRef SkillShopTeach;
  // What each step's overlay leaves uncovered (interface objects of the battle).
  std::array<ObjectRef, 5> stepTarget;
  ObjectRef mask;  // the HollowOutMask
  // −1 before the first step; i while window i shows; i + 0.1 once it has been closed.
  float step = -1;

  // Shows step index if it comes after the current one; a step never shows twice or out of order.
  void OpenWindow(int index);
  void ShowStep();
  void CloseWindow() override;
  void NextStep();
  float GetStep() const { return step; }
  // Whether a step window that ends with its button (steps 2, 3 and 4) is showing.
  bool WaitsForNextStep() const { return AtStep(2) || AtStep(3) || AtStep(4); }
  void OpenSkillShopTeach();
  void CloseSkillShopTeach();

  // The scene's tutorial (the object named "FirstPlayTeach"); null where there is none.
  static FirstPlayTeach* Find(World& world);
  // Whether the tutorial is pending and shows exactly this step.
  static bool IsAtStep(World& world, float value);

 private:
  void HideAll();
  void PointAtSelection();
  bool AtStep(float value) const;
};

}  // namespace orb
