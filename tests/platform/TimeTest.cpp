// Routines and animations against the time scale.
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

// Registers both callbacks from OnStart, so seconds and log must be set before the object's first
// frame.
class Waiter : public Component {
 public:
  float seconds = 0;
  std::vector<std::string>* log = nullptr;
  void OnStart() override {
    Wait(seconds, [this] { log->push_back("waited"); });
    AtEndOfFrame([this] { log->push_back("endOfFrame"); });
  }
};

class HookCounter : public Component {
 public:
  int ends = 0;
  // Returning false for other names marks them as not handled, so only the clip's end hook is
  // counted.
  bool OnMessage(const std::string& name) override {
    if (name != "Done") return false;
    ++ends;
    return true;
  }
};

// Builds a half-second clip whose two tracks are easy to check midway: at 0.25 s alpha is 0.5 and
// the x offset is 1. Its end hook carries the name HookCounter listens for.
ClipPtr FadeClip(bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->duration = 0.5f;
  clip->loop = loop;
  clip->endHook = "Done";
  clip->Add(TrackProperty::Alpha, {{0, 1}, {0.5f, 0}});
  clip->Add(TrackProperty::OffsetX, {{0, 0}, {0.5f, 2}});
  return clip;
}

// One run: how fast game time goes, how many frames pass, and what must have happened by then.
struct TimeCase {
  float timeScale;
  int frames;
  bool routineRan;
  int animationEnds;
};

class TimeScaleTest : public EngineTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeScaleTest, RoutinesAndScaledAnimationsFollowGameTime) {
  const TimeCase c = GetParam();
  std::vector<std::string> log;
  SceneObject& o = world().Create("o");
  Waiter& w = o.Add<Waiter>();
  w.seconds = 0.5f;
  w.log = &log;
  o.Add<SpriteRenderer>();
  HookCounter& hooks = o.Add<HookCounter>();
  o.Add<Animator>().AddState("Fade", FadeClip(false));
  o.Get<Animator>()->Play("Fade");
  t.engine.GetTime().timeScale = c.timeScale;
  t.Frames(c.frames);
  EXPECT_EQ(std::count(log.begin(), log.end(), "waited"), c.routineRan ? 1 : 0);
  // The end-of-frame callback runs once in each case, even at scale 0, because it waits for a
  // frame and not for game time.
  EXPECT_EQ(std::count(log.begin(), log.end(), "endOfFrame"), 1);
  EXPECT_EQ(hooks.ends, c.animationEnds);
}

// With about 60 frames to a second, 20 frames at scale 1 are 0.33 s and fall short of the 0.5 s,
// while at scale 2 they make 0.67 s and pass it. The 200-frame case shows that a finished clip
// doesn't fire its hook again.
INSTANTIATE_TEST_SUITE_P(Cases, TimeScaleTest,
                         ::testing::Values(TimeCase{1, 20, false, 0}, TimeCase{1, 40, true, 1},
                                           TimeCase{1, 200, true, 1}, TimeCase{0, 200, false, 0},
                                           TimeCase{2, 20, true, 1}),
                         [](const ::testing::TestParamInfo<TimeCase>& param) {
                           const TimeCase& c = param.param;
                           // The scale is cut to a whole number because test names may hold only
                           // letters, digits and underscores.
                           return "Scale" + std::to_string(static_cast<int>(c.timeScale)) + "For" +
                                  std::to_string(c.frames) + "Frames";
                         });

TEST_F(EngineTest, UnscaledAnimationsRunWhileTimeIsStopped) {
  SceneObject& o = world().Create("o");
  SpriteRenderer& sprite = o.Add<SpriteRenderer>();
  HookCounter& hooks = o.Add<HookCounter>();
  Animator& animator = o.Add<Animator>();
  animator.unscaled = true;
  animator.AddState("Fade", FadeClip(false));
  animator.Play("Fade");
  t.engine.GetTime().timeScale = 0;
  // Fifteen frames are a quarter of a second, half of the clip, although game time stands still.
  t.Frames(15);
  EXPECT_NEAR(sprite.color.a, 0.5f, 0.02f);
  EXPECT_NEAR(o.LocalPosition().x, 1.0f, 0.05f);
  t.Frames(60);
  EXPECT_EQ(hooks.ends, 1);
  EXPECT_FLOAT_EQ(sprite.color.a, 0);
  EXPECT_FLOAT_EQ(o.LocalPosition().x, 2);
}

TEST_F(EngineTest, LoopingClipsNeverEndAndReplayRestarts) {
  SceneObject& o = world().Create("o");
  o.Add<SpriteRenderer>();
  HookCounter& hooks = o.Add<HookCounter>();
  Animator& animator = o.Add<Animator>();
  animator.AddState("Loop", FadeClip(true));
  animator.AddState("Once", FadeClip(false));
  animator.Play("Loop");
  t.Frames(120);
  EXPECT_EQ(hooks.ends, 0);
  EXPECT_TRUE(animator.IsPlaying());
  animator.Play("Once");
  t.Frames(20);
  // Played again at 0.33 s, the clip starts over. Without the restart it would end during the next
  // 20 frames, so the hook count must still be 0 after them.
  animator.Play("Once");
  t.Frames(20);
  EXPECT_EQ(hooks.ends, 0);
  t.Frames(20);
  EXPECT_EQ(hooks.ends, 1);
  EXPECT_THROW(animator.Play("Missing"), ConfigError);
}

TEST_F(EngineTest, RoutinesAreCancelledWithTheirObject) {
  std::vector<std::string> log;
  SceneObject& disabled = world().Create("disabled");
  SceneObject& destroyed = world().Create("destroyed");
  for (SceneObject* o : {&disabled, &destroyed}) {
    Waiter& w = o->Add<Waiter>();
    w.seconds = 0.2f;
    w.log = &log;
  }
  // One frame lets OnStart run, so both waits are pending when their objects go. Clearing the log
  // then drops the end-of-frame entries.
  t.Frames(1);
  log.clear();
  disabled.SetActive(false);
  world().Destroy(destroyed);
  t.Frames(60);
  // Switching the object back on must not revive its old wait, nor run OnStart a second time.
  disabled.SetActive(true);
  t.Frames(60);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace orb::test
