// What every window of the game shares: its class name, whether Esc closes it, and its place in the window list.
#pragma once

#include <string_view>

#include "kit/WindowRule.h"
#include "platform/Component.h"

namespace orb {

// A window calls MarkOpen when it opens and MarkClosed when it closes; while open it is listed by the scene's
// WindowRegistry under WindowName(), in opening order. A window whose object is switched off leaves the list too.
class GameWindow : public Component {
 public:
  // The window's class name as the list shows it ("EnemyInfWindow", "SkillShopWindow", ...).
  virtual std::string_view WindowName() const = 0;
  // False for a window that waits for an answer Esc cannot give (the end-of-run windows).
  virtual bool ClosesOnBack() const { return true; }
  // What the window does to the battle while it is open (held board, stopped time); the registry applies it
  // when the window opens and closes. A window that does neither keeps this one.
  virtual WindowRule Rule() const { return {}; }
  // Closes the window as its own close or "no" button would; Esc calls it. A window that Esc passes over and
  // that only leaves with its scene keeps this empty one.
  virtual void CloseWindow() {}
  bool IsListedOpen() const { return listed_; }

  void OnDisable() override { MarkClosed(); }

 protected:
  void MarkOpen();
  void MarkClosed();

 private:
  bool listed_ = false;
};

}  // namespace orb
