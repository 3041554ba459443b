// A scene of the front end running headless for one test (the title, or a battle), with taps on named controls.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "platform/UiSystem.h"
#include "kit/WindowRegistry.h"
#include "state/PlayerData.h"
#include "support/TestEngine.h"

namespace orb::test {

class FrontScene {
 public:
  // The profile the scene starts with is set up by `prepare`, before the scene loads; `face` is the headless one
  // unless given.
  template <class Prepare>
  FrontScene(const std::string& scene, Prepare prepare, std::unique_ptr<HeadlessBackend> face = TestEngine::DefaultFace())
      : t(std::move(face)) {
    PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
    RegisterContent(t.engine);
    prepare();
    t.engine.LoadSceneNow(scene);
    // The scene's fade from black takes touches until it is done.
    t.Frames(40);
  }
  explicit FrontScene(const std::string& scene) : FrontScene(scene, [] {}) {}

  // Goes to a scene as a scene change in the game would, and waits for its fade.
  void Load(const std::string& scene) {
    t.engine.LoadScene(scene);
    t.Frames(41);
  }

  // The active object of that name; fails the test when there is none.
  SceneObject& Object(const std::string& name) {
    SceneObject* o = t.world().Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) throw std::runtime_error("no active object " + name);
    return *o;
  }
  template <class T>
  T& Get(const std::string& name) {
    return *Object(name).Get<T>();
  }
  // Taps the centre of a control as a player would; the window passes the touch to whatever is on top there.
  void TapObject(const std::string& name, int frames = 2) {
    const Rect box = t.engine.Ui().ScreenRect(Object(name));
    t.Tap({box.x + box.w / 2, box.y + box.h / 2});
    t.Frames(frames);
  }
  // Taps a control found under a parent (names repeat between windows: "CloseButton").
  void TapChild(const std::string& parent, const std::string& child, int frames = 2) {
    SceneObject* o = Find(Object(parent), child);
    ASSERT_NE(o, nullptr) << parent << "/" << child;
    const Rect box = t.engine.Ui().ScreenRect(*o);
    t.Tap({box.x + box.w / 2, box.y + box.h / 2});
    t.Frames(frames);
  }
  bool Shows(const std::string& name) { return t.world().Find(name) != nullptr; }
  std::vector<std::string> OpenWindows() { return WindowRegistry::Of(t.world()).OpenWindowNames(); }
  bool Enabled(const std::string& name) { return Object(name).Get<Button>()->interactable; }
  void Seconds(float s) { t.Frames(static_cast<int>(s * 60)); }

  TestEngine t;

 private:
  static SceneObject* Find(SceneObject& under, const std::string& name) {
    for (SceneObject* child : under.Children()) {
      if (child->Name() == name && child->ActiveInHierarchy()) return child;
      if (SceneObject* found = Find(*child, name)) return found;
    }
    return nullptr;
  }
};

}  // namespace orb::test
