// Drawing only what changed: the engine compares each frame's draw list with what the screen shows.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/DrawList.h"
#include "platform/FrameLoop.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "platform/sdl/SdlFactory.h"
#include "support/TestEngine.h"
#include "support/WindowFace.h"

namespace orb {
namespace {

using test::WindowFace;

struct ScreenEngine {
  WindowFace backend;
  Engine engine{backend, MakeMemoryStore(), std::make_unique<FixedClock>(0), {build::kAssetDir, 1}};
};

TEST(DrawListTest, OnlyAChangedOrLostFrameIsDrawn) {
  ScreenEngine s;
  SceneObject& ball = s.engine.GetWorld().Create("ball");
  ball.Add<SpriteRenderer>("ball_0", Vec2{1, 1});
  s.engine.Simulate(1.0f / 60);
  EXPECT_TRUE(s.engine.RenderIfChanged()) << "the first frame is always drawn";
  // One sprite makes one call; BeginFrame and EndFrame are not counted in Size.
  EXPECT_EQ(s.backend.drawn.Size(), 1u);
  s.engine.Simulate(1.0f / 60);
  EXPECT_FALSE(s.engine.RenderIfChanged()) << "nothing moved";

  // No Simulate follows, so the new position has to be picked up while rendering, not during a
  // step.
  ball.SetPosition({0.5f, 0, 0});
  EXPECT_TRUE(s.engine.RenderIfChanged()) << "the ball moved";
  EXPECT_FALSE(s.engine.RenderIfChanged());
  ball.Get<SpriteRenderer>()->color.a = 0.5f;
  EXPECT_TRUE(s.engine.RenderIfChanged()) << "the ball faded";

  for (InputEvent::Kind lost : {InputEvent::Kind::Expose, InputEvent::Kind::Resize}) {
    // The size given is the one the screen already has, so the event itself forces the drawing,
    // not a new layout. The second render then finds that demand used up.
    s.engine.QueueEvent({lost, {540, 960}, {}});
    s.engine.Simulate(1.0f / 60);
    EXPECT_TRUE(s.engine.RenderIfChanged()) << "the window lost its contents";
    EXPECT_FALSE(s.engine.RenderIfChanged());
  }
  s.engine.RequestRedraw();
  EXPECT_TRUE(s.engine.RenderIfChanged());
}

// A screen whose renderer is still making what the next `unready` prepared frames need.
class MakingBackend : public WindowFace {
 public:
  Renderer* FrameRenderer() override { return &making; }
  struct Making : DrawList {
    // While the count is positive, each call lowers it and answers no. From 2 the answers are no
    // (1 left), no (0 left), then yes from there on.
    bool TakePreparedReady() override { return unready == 0 || --unready < 0; }
    int unready = 0;
  } making;
};

TEST(DrawListTest, AChangedFrameWaitsAFewPassesForWhatItNeedsButAFirstFrameNever) {
  MakingBackend backend;
  Engine engine{backend, MakeMemoryStore(), std::make_unique<FixedClock>(0), {build::kAssetDir, 1}};
  SceneObject& ball = engine.GetWorld().Create("ball");
  ball.Add<SpriteRenderer>("ball_0", Vec2{1, 1});
  backend.making.unready = 1;
  EXPECT_TRUE(engine.RenderIfChanged()) << "nothing on screen yet to keep";

  for (const int unready : {2, 100}) {
    SCOPED_TRACE(unready);
    ball.SetPosition({static_cast<float>(unready) * 0.1f, 0, 0});
    backend.making.unready = unready;
    // Holding ends at whichever comes first, the renderer being ready or the limit. Were the limit
    // 5, a count of 2 would hold two passes and a count of 100 would hold five.
    const int held = std::min(unready, Engine::kMaxHeldPasses);
    for (int pass = 0; pass < held; ++pass) {
      EXPECT_FALSE(engine.RenderIfChanged()) << "the frame before stays on screen";
      EXPECT_TRUE(engine.FrameHeld());
    }
    EXPECT_TRUE(engine.RenderIfChanged()) << (unready > held ? "waited long enough" : "ready");
    EXPECT_FALSE(engine.FrameHeld());
    EXPECT_EQ(backend.making.Size(), 1u);
  }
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
  // Just the last digit differs, while the number of calls and the length of the text stay the
  // same, so the comparison has to look at the characters.
  label.text = "金币 11";
  EXPECT_TRUE(s.engine.RenderIfChanged());
  EXPECT_FALSE(s.engine.RenderIfChanged());
  // No draw call changes here, so the comparison must also cover the colour given to BeginFrame.
  s.engine.GetCamera().background = Color::Hex("#102030");
  EXPECT_TRUE(s.engine.RenderIfChanged());
}

TEST(DrawListTest, TheLoopShowsChangesAndRestsOnAStillScreenUntilInputComes) {
  ScreenEngine s;
  SceneObject& ball = s.engine.GetWorld().Create("ball");
  ball.Add<SpriteRenderer>("ball_0", Vec2{1, 1});
  FrameLoop loop(s.engine, s.backend);
  double now = 0;
  // `now` moves before the call, so the first pass comes at one step rather than at zero. Passes
  // stay one step apart, whatever wait the loop asked for.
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
  // The built scene and the moved ball make two; the press woke the loop but gave it nothing new
  // to present.
  EXPECT_EQ(s.backend.presents, 2);
}

// Shows a mark some game seconds after it is told to, while nothing on screen changes meanwhile.
class DelayedMark : public Component {
 public:
  void ShowIn(float seconds) {
    Wait(seconds, [this] { Owner().Get<SpriteRenderer>()->color.a = 1; });
  }
};

TEST(DrawListTest, AStillGameWithNothingScheduledSleepsWithoutSimulatingUntilInput) {
  ScreenEngine s;
  SceneObject& mark = s.engine.GetWorld().Create("mark");
  // Starts half transparent, so that setting alpha to 1 later is a change the draw list can see.
  mark.Add<SpriteRenderer>("ball_0", Vec2{1, 1}).color.a = 0.5f;
  DelayedMark& delayed = mark.Add<DelayedMark>();
  FrameLoop loop(s.engine, s.backend);
  double now = 0;
  const auto passes = [&](int n) {
    for (int i = 0; i < n; ++i) loop.Step(now += FrameLoop::kStep);
  };
  // The frame number counts simulated steps, so a number that stands still across passes means the
  // loop slept through them.
  const auto frame = [&] { return s.engine.GetTime().frame; };
  passes(40);
  ASSERT_TRUE(s.engine.AtRest());
  EXPECT_GE(s.backend.waits.back(), 0.5) << "asleep, it waits for input";
  const uint64_t asleep = frame();
  passes(100);
  EXPECT_EQ(frame(), asleep) << "the steps asleep would have changed nothing";

  s.backend.incoming.push_back({InputEvent::Kind::Press, {10, 10}, {}});
  loop.Step(now += 0.001);
  EXPECT_EQ(frame(), asleep + 1) << "input is simulated at once, however little time passed";
  EXPECT_LT(s.backend.waits.back(), 1.01 * FrameLoop::kStep);

  // A routine waiting is something scheduled: the game keeps time until it has run, on time.
  delayed.ShowIn(2);
  passes(60);
  EXPECT_FALSE(s.engine.AtRest());
  // One step for the press and sixty for the passes since; the hundred passes slept through are
  // not caught up.
  EXPECT_EQ(frame(), asleep + 61);
  EXPECT_EQ(s.backend.presents, 1);
  // With these, 130 steps have run since ShowIn, about 2.17 seconds at sixty a second, which is
  // past the 2 seconds asked for.
  passes(70);
  EXPECT_EQ(s.backend.presents, 2) << "the mark showed when its time came";

  // So is an animation that plays, even one that holds still for a while.
  AnimationClip hold;
  hold.duration = 3;
  // Alpha stays at 1 for two seconds (120 steps), then falls to 0 over the third. The mark is
  // already at 1, so starting the clip changes nothing on screen.
  hold.Add(TrackProperty::Alpha, {{0, 1}, {2, 1}, {3, 0}});
  Animator& animator = mark.Add<Animator>();
  animator.AddState("Hold", std::make_shared<AnimationClip>(hold));
  animator.Play("Hold");
  const uint64_t held = frame();
  // 110 steps end at about 1.83 seconds, still inside the hold: every pass is simulated although
  // none presents.
  passes(110);
  EXPECT_EQ(frame(), held + 110);
  EXPECT_EQ(s.backend.presents, 2);
  passes(100);
  EXPECT_FALSE(animator.IsPlaying());
  // The fade lasts about sixty steps. Twenty frames a second, the rate a looping animation drops
  // to in the next test, would bring the total to only about 22.
  EXPECT_GT(s.backend.presents, 30) << "it faded out on time";

  // Asleep again; a lost screen wakes it and is drawn again.
  passes(40);
  const uint64_t again = frame();
  passes(10);
  EXPECT_EQ(frame(), again);
  s.engine.RequestRedraw();
  loop.Step(now += FrameLoop::kStep);
  EXPECT_TRUE(loop.Presented());

  loop.SleepAtRest(false);
  passes(100);
  // The redraw request cost one step and the hundred passes one each, which gives 101.
  EXPECT_EQ(frame(), again + 101) << "a replayed script's steps are never slept through";
}

// Looks each update at another object, as game code polls the world, and shows a mark once it is switched off.
class OffWatcher : public Component {
 public:
  explicit OffWatcher(ObjectRef watched) : watched_(watched) {}
  void Update(float) override {
    if (const SceneObject* o = watched_.Get(); o && !o->ActiveSelf()) Owner().Get<SpriteRenderer>()->color.a = 1;
  }

 private:
  ObjectRef watched_;
};

// Switches its own object off some game seconds after it is told to.
class DelayedOff : public Component {
 public:
  void OffIn(float seconds) {
    Wait(seconds, [this] { Owner().SetActive(false); });
  }
};

// What the world did after a component's update (a routine switched an unseen object off) is answered in the next
// one: the loop must not fall asleep in between, with the answer untold, whichever of a resting pass's steps it
// came in.
TEST(DrawListTest, AHappeningAfterTheUpdatesIsAnsweredBeforeTheLoopSleeps) {
  for (const int step : {0, 1, 2}) {
    SCOPED_TRACE(step);
    ScreenEngine s;
    World& world = s.engine.GetWorld();
    SceneObject& mark = world.Create("mark");
    mark.Add<SpriteRenderer>("ball_0", Vec2{1, 1}).color.a = 0.5f;
    SceneObject& unseen = world.Create("unseen");
    mark.Add<OffWatcher>(unseen.Ref());
    unseen.Add<DelayedOff>().OffIn(2 + static_cast<float>(step) * FrameLoop::kStep);
    FrameLoop loop(s.engine, s.backend);
    double now = 0;
    s.backend.RunLoop(loop, now, 4);
    EXPECT_FALSE(unseen.ActiveSelf());
    EXPECT_FLOAT_EQ(mark.Get<SpriteRenderer>()->color.a, 1) << "the mark was shown without input";
    EXPECT_TRUE(s.engine.AtRest()) << "and then the game rests";
  }
}

TEST(DrawListTest, AnAnimationThatLoopsWhileTheGameWaitsIsShownAtAFewStepsAFrame) {
  ScreenEngine s;
  SceneObject& button = s.engine.GetWorld().Create("button");
  button.Add<SpriteRenderer>("ball_0", Vec2{1, 1});
  AnimationClip swell;
  swell.duration = 1.2f;
  swell.loop = true;
  swell.Add(TrackProperty::Scale, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}});
  Animator& animator = button.Add<Animator>();
  animator.AddState("Swell", std::make_shared<AnimationClip>(swell));
  animator.Play("Swell");
  FrameLoop loop(s.engine, s.backend);
  double now = 0;
  const auto seconds = [&](double length) { s.backend.RunLoop(loop, now, length); };
  seconds(0.45);
  EXPECT_GE(s.backend.presents, 26) << "right after the start every step is shown";
  seconds(0.5);
  const int busy = s.backend.presents;
  const uint64_t frame = s.engine.GetTime().frame;
  seconds(2);
  EXPECT_NEAR(s.backend.presents - busy, 40, 3) << "twenty frames a second";
  EXPECT_NEAR(static_cast<double>(s.engine.GetTime().frame - frame), 120, 2) << "every step is still simulated";

  s.backend.incoming.push_back({InputEvent::Kind::Press, {10, 10}, {}});
  const int before = s.backend.presents;
  seconds(0.25);
  EXPECT_GE(s.backend.presents - before, 14) << "input brings back every step";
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
  // The five are the sprite, the clip pushed, the text, the filled rectangle and the clip popped.
  EXPECT_EQ(copy.Size(), 5u);

  // A shorter frame after a longer one reuses slots without keeping the old tail.
  recorded.BeginFrame(Color::Hex("#000000"));
  // This call equals the first one in `copy`, so the two lists differ only in length, one call
  // against five.
  recorded.DrawSprite("ball_1", {10, 20, 30, 40}, 15, Color{1, 1, 1, 0.5f});
  EXPECT_FALSE(copy == recorded);
  EXPECT_EQ(recorded.Size(), 1u);
}

}  // namespace
}  // namespace orb
