// The open windows of a scene, in opening order: what Esc closes and what the headless dump lists as "windows".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class GameWindow;
class World;

class WindowRegistry : public Component {
 public:
  static constexpr const char* kObjectName = "WindowRegistry";

  // The scene's registry, made on first use; Find never makes one.
  static WindowRegistry& Of(World& world);
  static WindowRegistry* Find(const World& world);

  // A window opening again moves to the top.
  void Opened(GameWindow& window);
  void Closed(const GameWindow& window);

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
  std::vector<Entry> open_;
};

}  // namespace orb
