#include "kit/WindowRegistry.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/GameWindow.h"
#include "kit/WindowRule.h"
#include "state/PlayerData.h"

namespace orb {

void GameWindow::MarkOpen() {
  listed_ = true;
  WindowRegistry::Of(GetWorld()).Opened(*this);
}

void GameWindow::MarkClosed() {
  if (!listed_) return;
  listed_ = false;
  if (WindowRegistry* registry = WindowRegistry::Find(GetWorld())) registry->Closed(*this);
}

WindowRegistry& WindowRegistry::Of(World& world) {
  if (WindowRegistry* registry = Find(world)) return *registry;
  return world.Create(kObjectName).Add<WindowRegistry>();
}

WindowRegistry* WindowRegistry::Find(const World& world) {
  SceneObject* o = world.Find(kObjectName);
  return o ? o->Get<WindowRegistry>() : nullptr;
}

GameWindow* WindowRegistry::WindowOf(const Entry& entry) {
  SceneObject* o = entry.object.Get();
  if (!o) return nullptr;
  for (const auto& c : o->Components())
    if (auto* w = dynamic_cast<GameWindow*>(c.get()); w && w->WindowName() == entry.name) return w;
  return nullptr;
}

void WindowRegistry::Remove(const GameWindow& window) {
  std::erase_if(open_, [&](const Entry& e) { return WindowOf(e) == &window; });
}

void WindowRegistry::Opened(GameWindow& window) {
  Remove(window);
  open_.push_back({std::string(window.WindowName()), window.Owner().Ref()});
  Apply(window.Rule());
}

void WindowRegistry::Closed(const GameWindow& window) {
  const WindowRule rule = window.Rule();
  Remove(window);
  if (!window.Owner().IsDestroying()) Apply(rule);
}

bool WindowRegistry::AnyOpenThat(bool WindowRule::*part) const {
  return std::any_of(open_.begin(), open_.end(), [&](const Entry& e) {
    const GameWindow* window = WindowOf(e);
    return window && window->Rule().*part;
  });
}

void WindowRegistry::Apply(const WindowRule& changed) {
  if (changed.holdsBoard) PlayerData.System_IsWindowOpen = AnyOpenThat(&WindowRule::holdsBoard);
  if (!changed.pauses) return;
  float& scale = GetEngine().GetTime().timeScale;
  if (AnyOpenThat(&WindowRule::pauses)) {
    if (!paused_) scaleBeforePause_ = scale;
    paused_ = true;
    scale = 0;
  } else if (paused_) {
    paused_ = false;
    scale = changed.resumesOnClose ? scaleBeforePause_ : 0;
  }
}

void WindowRegistry::BeginBattle(Engine& engine) {
  PlayerData.System_IsWindowOpen = false;
  engine.GetTime().timeScale = 1;
}

void WindowRegistry::ResumeForSceneChange(Engine& engine) { engine.GetTime().timeScale = 1; }

std::vector<std::string> WindowRegistry::OpenWindowNames() const {
  std::vector<std::string> names;
  for (const Entry& e : open_)
    if (WindowOf(e)) names.push_back(e.name);
  return names;
}

bool WindowRegistry::IsOpen(std::string_view windowName) const {
  return std::any_of(open_.begin(), open_.end(), [&](const Entry& e) { return e.name == windowName && WindowOf(e); });
}

bool WindowRegistry::Back() {
  std::erase_if(open_, [](const Entry& e) { return !WindowOf(e); });
  if (open_.empty()) {
    if (whenNoWindowOpen) whenNoWindowOpen();
    return false;
  }
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    GameWindow* window = WindowOf(*it);
    if (!window->ClosesOnBack()) continue;
    window->CloseWindow();
    return true;
  }
  return false;
}

void WindowRegistry::Update(float) {
  if (GetEngine().GetInput().KeyPressed("escape")) Back();
}

}  // namespace orb
