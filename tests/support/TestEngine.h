// A fresh headless engine for one test: memory store, fixed clock, seeded random source, the real assets.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "BuildInfo.h"
#include "platform/Engine.h"
#include "platform/World.h"
#include "platform/sdl/NativeFaces.h"

namespace orb::test {

class TestEngine {
 public:
  explicit TestEngine(Vec2 screen = {1080, 1920}) : TestEngine(DefaultFace(screen)) {}
  // On another face (a window's screen, WindowFace).
  explicit TestEngine(std::unique_ptr<HeadlessBackend> withFace)
      : face(std::move(withFace)),
        backend(*face),
        engine(backend, MakeMemoryStore(), std::make_unique<FixedClock>(0), {build::kAssetDir, 1}) {}
  static std::unique_ptr<HeadlessBackend> DefaultFace(Vec2 screen = {1080, 1920}) {
    return MakeHeadlessFace({"", screen, std::string(build::kAssetDir) + "/sprites"});
  }

  // At the default step, 60 frames make one simulated second.
  void Frames(int count, float step = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine.Simulate(step);
  }
  void Tap(Vec2 screen) {
    engine.QueueEvent({InputEvent::Kind::Press, screen, {}});
    engine.QueueEvent({InputEvent::Kind::Release, screen, {}});
  }
  World& world() { return engine.GetWorld(); }

  // Members initialise in this order and are destroyed in reverse: backend refers to *face and
  // engine is built on backend, so face must stay first.
  std::unique_ptr<HeadlessBackend> face;
  HeadlessBackend& backend;
  Engine engine;
};

class EngineTest : public ::testing::Test {
 protected:
  TestEngine t;
  World& world() { return t.world(); }
};

}  // namespace orb::test
