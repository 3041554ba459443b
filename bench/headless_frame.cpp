// One headless frame of a busy scene: 500 active objects, 200 colliders (half of them moving), 50 labels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BuildInfo.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "platform/sdl/NativeFaces.h"


namespace orb {
namespace {

class Spin : public Component {
 public:
  // Scaling by dt gives 90 per second, or 1.5 for a frame of 1/60, so each object's transform
  // changes in every frame.
  void Update(float dt) override { Owner().SetLocalRotation(Owner().LocalRotation() + 90 * dt); }
};

void BuildBusyScene(Engine& engine) {
  World& world = engine.GetWorld();
  auto pulse = std::make_shared<AnimationClip>();
  pulse->duration = 1;
  pulse->loop = true;
  // Keys are time and alpha. The first and last values are equal, so the looping clip has no jump
  // where it restarts.
  pulse->Add(TrackProperty::Alpha, {{0, 1}, {0.5f, 0.3f}, {1, 1}});
  for (int i = 0; i < 450; ++i) {
    SceneObject& o = world.Create("object" + std::to_string(i));
    o.SetTag(i % 2 ? "Ball" : "Enemy");
    // Places repeat every 80 objects (8 columns by 10 rows), so objects 0, 80 and 160 share a spot
    // and their colliders overlap.
    o.SetPosition({static_cast<float>(i % 8) * 0.6f - 2.1f, static_cast<float>(i / 8 % 10) * 0.6f - 3, 0});
    o.Add<SpriteRenderer>("ball_2", Vec2{0.5f, 0.5f});
    o.Add<Spin>();
    // The comma keeps both calls under the one condition. All 150 animators share the single clip
    // through its shared pointer.
    if (i % 3 == 0) o.Add<Animator>().AddState("Pulse", pulse), o.Get<Animator>()->Play("Pulse");
    if (i < 200) {
      Collider::Circle(o, 0.25f);
      // Odd numbers below 200 get a body, which leaves the 100 even colliders without one.
      if (i % 2) o.Add<Body>().velocity = {0, i % 4 ? 0.5f : -0.5f};
    }
  }
  // The canvas comes before the labels because each label is created as its child.
  SceneObject& canvas = world.Create("Canvas");
  canvas.Add<UiCanvas>();
  UiRect::Stretch(canvas);
  for (int i = 0; i < 50; ++i) {
    SceneObject& o = world.Create("label" + std::to_string(i), &canvas);
    o.Add<UiRect>(Vec2{20, 36.0f * static_cast<float>(i)}, Vec2{1000, 36});
    o.Add<Label>("<color=#DE5C00>[高阶]</color>第" + std::to_string(i) + "行：元素球阵的文字标签", 30);
  }
}

void BM_HeadlessFrame(benchmark::State& state) {
  // Declared before the engine that is built on it, so it is destroyed after the engine.
  const auto face = MakeHeadlessFace({"", {1080, 1920}, std::string(build::kAssetDir) + "/sprites"});
  Engine engine(*face, MakeMemoryStore(), std::make_unique<FixedClock>(0), {build::kAssetDir, 1});
  BuildBusyScene(engine);
  // One untimed frame keeps first-frame set-up out of the measurement.
  engine.Simulate(1.0f / 60);
  for (auto _ : state) engine.Simulate(1.0f / 60);
  state.counters["objects"] = static_cast<double>(engine.GetWorld().ObjectCount());
  state.counters["colliders"] = static_cast<double>(engine.GetPhysics().ColliderCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
