// A window that is open exactly while its object shows (the chaos description, the skill-book introduction):
// it lists itself under its name and closes through the action its screen gives it.
#pragma once

#include <functional>
#include <string>

#include "kit/GameWindow.h"

namespace orb {

class ShownWindow : public GameWindow {
 public:
  ShownWindow(std::string name, std::function<void()> close) : name_(std::move(name)), close_(std::move(close)) {}
  std::string_view WindowName() const override { return name_; }
  void CloseWindow() override {
    if (close_) close_();
  }
  void OnEnable() override { MarkOpen(); }

 private:
  std::string name_;
  std::function<void()> close_;
};

}  // namespace orb
