// The help window: a fixed number of pages of rules, turned with two buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/GameWindow.h"
#include "platform/ObjectRef.h"

namespace orb {

class HowToPlayWindow : public GameWindow {
 public:
  std::string_view WindowName() const override { return "HowToPlayWindow"; }
  // Modal: the board waits while it is open; game time runs on.
  WindowRule Rule() const override { return {.holdsBoard = true}; }
  std::vector<ObjectRef> PageContent;
  ObjectRef pageText;
  // 0 previous enabled, 1 previous disabled, 2 next enabled, 3 next disabled.
  std::array<std::string, 4> buttonImg;
  ObjectRef nextButton;
  ObjectRef lastButton;
  int nowPage = 0;
  int maxPage = 3;

  void OpenWindow();
  void CloseWindow() override;
  void NextPage();
  void LastPage();

 private:
  void RefreshInf();
};

}  // namespace orb
