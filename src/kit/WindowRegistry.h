// The open windows of a scene, in opening order: what Esc closes, what the headless dump lists as "windows", and
// the one keeper of what they do to the battle (the open-window flag and the time scale).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class Engine;
class GameWindow;
class World;
struct WindowRule;

class WindowRegistry : public Component {
 public:
  static constexpr const char* kObjectName = "WindowRegistry";

  // The scene's registry, made on first use; Find never makes one.
  static WindowRegistry& Of(World& world);
  static WindowRegistry* Find(const World& world);

  // A window opening again moves to the top. Each applies the window's rule (kit/WindowRule.h): a window
  // closing with its scene leaves the flag and the time scale to the scene change.
  void Opened(GameWindow& window);
  void Closed(const GameWindow& window);

  // A battle begins with no window open: the board free and game time running.
  static void BeginBattle(Engine& engine);
  // A scene change runs game time again, whatever the windows left behind had stopped.
  static void ResumeForSceneChange(Engine& engine);

  // Class names of the open windows, the first opened first and the topmost last.
  std::vector<std::string> OpenWindowNames() const;
  bool IsOpen(std::string_view windowName) const;
  bool AnyOpen() const { return !OpenWindowNames().empty(); }

  // Esc: closes the topmost window that Esc may close and returns true; a window that waits for an answer is
  // passed over. With no window open it runs whenNoWindowOpen (the settings window takes Esc over there).
  bool Back();
  std::function<void()> whenNoWindowOpen;

  void Update(float deltaTime) override;

 private:
  struct Entry {
    std::string name;
    ObjectRef object;
  };
  // The live window of an entry, or null once its object is gone.
  static GameWindow* WindowOf(const Entry& entry);
  void Remove(const GameWindow& window);
  // Sets what the rule of the window that opened or closed concerns, from every window still open.
  void Apply(const WindowRule& changed);
  bool AnyOpenThat(bool WindowRule::*part) const;
  std::vector<Entry> open_;
  bool paused_ = false;          // a pausing window is open
  float scaleBeforePause_ = 1;   // the time scale the first of them found
};

}  // namespace orb
