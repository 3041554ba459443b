// A battle scene for benchmarks: a headless engine, the game's content and a fresh run past its first frame.
#pragma once

#include <memory>
#include <string>

#include "BuildInfo.h"
#include "content/Content.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/sdl/NativeFaces.h"
#include "state/PlayerData.h"

namespace orb::bench {

constexpr float kStep = 1.0f / 60;

struct BattleBench {
  BattleBench()
      : face(MakeHeadlessFace({"", {1080, 1920}, std::string(build::kAssetDir) + "/sprites"})),
        backend(*face),
        engine(backend, MakeMemoryStore(), std::make_unique<FixedClock>(0), {build::kAssetDir, 1}) {
    PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
    PlayerData.System_IsFirstHowToPlayOpen = false;
    RegisterContent(engine);
    engine.LoadSceneNow("GameScene");
    engine.Simulate(kStep);
  }
  template <class T>
  T& Find(const char* name) {
    return *engine.GetWorld().Find(name)->Get<T>();
  }
  std::unique_ptr<HeadlessBackend> face;
  HeadlessBackend& backend;
  Engine engine;
};

}  // namespace orb::bench
