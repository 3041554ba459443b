// Drawing only what changed: the engine compares each frame's draw list with what the screen shows.
#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "platform/FrameLoop.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiRect.h"
#include "platform/sdl/SdlFactory.h"
#include "support/TestEngine.h"

namespace orb {
namespace {

// A back end with a screen: every frame the engine decides to draw lands in `drawn`.
class ScreenBackend : public HeadlessBackend {
 public:
  ScreenBackend() : HeadlessBackend({540, 960}, MakeFontMetrics(), nullptr) {}
  Renderer* FrameRenderer() override { return &drawn; }
  void PollEvents(std::vector<InputEvent>& out) override {
    out.insert(out.end(), incoming.begin(), incoming.end());
    incoming.clear();
  }
  void Present() override { ++presents; }
  void WaitForEvents(double seconds) override { waits.push_back(seconds); }
  DrawList drawn;
  std::vector<InputEvent> incoming;
  std::vector<double> waits;
  int presents = 0;
};

struct ScreenEngine {
  ScreenBackend backend;
  Engine engine{backend, MakeMemoryStore(), std::make_unique<FixedClock>(0), {build::kAssetDir, 1}};
};

TEST(DrawListTest, OnlyAChangedOrLostFrameIsDrawn) {
  ScreenEngine s;
  SceneObject& ball = s.engine.GetWorld().Create("ball");
  ball.Add<SpriteRenderer>("ball_0", Vec2{1, 1});
  s.engine.Simulate(1.0f / 60);
  EXPECT_TRUE(s.engine.RenderIfChanged()) << "the first frame is always drawn";
  EXPECT_EQ(s.backend.drawn.Size(), 1u);
  s.engine.Simulate(1.0f / 60);
  EXPECT_FALSE(s.engine.RenderIfChanged()) << "nothing moved";

  ball.SetPosition({0.5f, 0, 0});
  EXPECT_TRUE(s.engine.RenderIfChanged()) << "the ball moved";
  EXPECT_FALSE(s.engine.RenderIfChanged());
  ball.Get<SpriteRenderer>()->color.a = 0.5f;
  EXPECT_TRUE(s.engine.RenderIfChanged()) << "the ball faded";

  for (InputEvent::Kind lost : {InputEvent::Kind::Expose, InputEvent::Kind::Resize}) {
    s.engine.QueueEvent({lost, {540, 960}, {}});
    s.engine.Simulate(1.0f / 60);
    EXPECT_TRUE(s.engine.RenderIfChanged()) << "the window lost its contents";
    EXPECT_FALSE(s.engine.RenderIfChanged());
  }
  s.engine.RequestRedraw();
  EXPECT_TRUE(s.engine.RenderIfChanged());
}

TEST(DrawListTest, ChangedTextOrClearColourIsAChange) {
  ScreenEngine s;
  SceneObject& canvas = s.engine.GetWorld().Create("canvas");
  canvas.Add<UiCanvas>();
  UiRect::Stretch(canvas);
  SceneObject& score = s.engine.GetWorld().Create("score", &canvas);
  score.Add<UiRect>(Vec2{0, 0}, Vec2{400, 60});
  Label& label = score.Add<Label>("金币 10", 30);
  s.engine.Simulate(1.0f / 60);
  ASSERT_TRUE(s.engine.RenderIfChanged());
  label.text = "金币 11";
  EXPECT_TRUE(s.engine.RenderIfChanged());
  EXPECT_FALSE(s.engine.RenderIfChanged());
  s.engine.GetCamera().background = Color::Hex("#102030");
  EXPECT_TRUE(s.engine.RenderIfChanged());
}

TEST(DrawListTest, TheLoopShowsChangesAndRestsOnAStillScreenUntilInputComes) {
  ScreenEngine s;
  SceneObject& ball = s.engine.GetWorld().Create("ball");
  ball.Add<SpriteRenderer>("ball_0", Vec2{1, 1});
  FrameLoop loop(s.engine, s.backend);
  double now = 0;
  const auto pass = [&] { loop.Step(now += FrameLoop::kStep); };
  pass();
  EXPECT_TRUE(loop.Presented()) << "the first pass simulates and shows the built scene";
  for (int i = 0; i < 40; ++i) pass();
  EXPECT_EQ(s.backend.presents, 1) << "nothing changed";
  EXPECT_NEAR(s.backend.waits.front(), FrameLoop::kStep, 1e-4) << "a still screen first waits one step at a time";
  EXPECT_GT(s.backend.waits.back(), 2.5 * FrameLoop::kStep) << "then rests for several";

  s.backend.incoming.push_back({InputEvent::Kind::Press, {10, 10}, {}});
  pass();
  EXPECT_LT(s.backend.waits.back(), 1.01 * FrameLoop::kStep) << "input cuts the rest short";
  ball.SetPosition({1, 0, 0});
  pass();
  EXPECT_TRUE(loop.Presented());
  EXPECT_EQ(s.backend.presents, 2);
}

TEST(DrawListTest, ReplayDrawsTheSameCallsInOrder) {
  DrawList recorded;
  recorded.BeginFrame(Color::Hex("#000000"));
  recorded.DrawSprite("ball_1", {10, 20, 30, 40}, 15, Color{1, 1, 1, 0.5f});
  recorded.PushClip({0, 0, 100, 100});
  recorded.DrawText("第一关", {5, 6}, 24, Color::Hex("#FFCC00"));
  recorded.FillRect({1, 2, 3, 4}, Color::Hex("#FF0000"));
  recorded.PopClip();
  recorded.EndFrame();
  DrawList copy;
  recorded.ReplayOn(copy);
  EXPECT_TRUE(copy == recorded);
  EXPECT_EQ(copy.Size(), 5u);

  // A shorter frame after a longer one reuses slots without keeping the old tail.
  recorded.BeginFrame(Color::Hex("#000000"));
  recorded.DrawSprite("ball_1", {10, 20, 30, 40}, 15, Color{1, 1, 1, 0.5f});
  EXPECT_FALSE(copy == recorded);
  EXPECT_EQ(recorded.Size(), 1u);
}

}  // namespace
}  // namespace orb
