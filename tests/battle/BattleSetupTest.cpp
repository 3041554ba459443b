// The battle's set-up: camera fitting, the object pool, sounds and the three battle buttons.
#include <gtest/gtest.h>

#include "kit/ObjectPool.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

TEST(CameraFitTest, TheDesignWidthAlwaysFillsTheScreen) {
  struct Case {
    Vec2 screen;
    bool ballNumbers;
    float halfHeight;
    float cameraY;
    bool topBarLowered;
  };
  // 2.8125 is half the design width in world units: 5 * 1080 / 1920. The taller 1080x2340 screen
  // must see more height to keep that width, 2.8125 / 0.4615 = 6.09, and then ball numbers change
  // nothing. The wider 1200x1920 screen keeps the plain half height of 5.
  const Case cases[] = {
      {{1080, 1920}, false, 5, 0, false},   {{1080, 1920}, true, 5.2f, -0.4f, false},
      {{1080, 2340}, false, 2.8125f / (1080.0f / 2340), 0, true},
      {{1080, 2340}, true, 2.8125f / (1080.0f / 2340), 0, true},
      {{1200, 1920}, false, 5, 0, false},   {{1200, 1920}, true, 5.2f, -0.4f, false},
  };
  for (const Case& c : cases) {
    BattleScene battle(c.screen);
    PlayerData.System_IsBallNumOn = c.ballNumbers;
    // Run again after the flag is set, so that the camera is fitted for this case's ball number
    // setting.
    battle.gi().MainCameraInitialize();
    const Camera& camera = battle.t.engine.GetCamera();
    EXPECT_NEAR(camera.halfHeight, c.halfHeight, 1e-4) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(camera.position.y, c.cameraY, 1e-6);
    SceneObject* top = battle.t.world().Find("TopUI");
    EXPECT_EQ(top->LocalPosition().y > 0, c.topBarLowered);
  }
}

TEST(ObjectPoolTest, IdleObjectsAreReusedFirstAndIdleEffectsTrimmed) {
  BattleScene battle;
  ObjectPool& pool = ObjectPool::Find(battle.t.world());
  SceneObject& first = pool.GetObject("BallDeleteEffect", {1, 1, 0});
  pool.ReturnObject(first);
  EXPECT_EQ(first.Position(), (Vec3{-20, 0, 0}));
  EXPECT_FALSE(first.ActiveSelf());
  // One object is idle at this point, so this request must take it and the next must get a
  // different one.
  SceneObject& again = pool.GetObject("BallDeleteEffect", {2, 2, 0});
  SceneObject& another = pool.GetObject("BallDeleteEffect", {3, 3, 0});
  EXPECT_EQ(&again, &first);
  EXPECT_NE(&another, &first);
  EXPECT_TRUE(again.ActiveSelf());
  EXPECT_EQ(again.Position(), (Vec3{2, 2, 0}));

  // Effects return themselves when their clip ends; after 20 seconds idle ones go, balls stay.
  const ObjectRef effect = another.Ref();
  SceneObject& ball = battle.BallAt(0)->Owner();
  pool.ReturnObject(ball);
  const ObjectRef idleBall = ball.Ref();
  // 20 seconds at 60 frames each, and two frames to spare.
  battle.t.Frames(20 * 60 + 2);
  // The refs are asked because a destroyed object turns its ref false, while a plain reference
  // such as `another` would dangle.
  EXPECT_FALSE(effect);
  EXPECT_TRUE(idleBall);
  EXPECT_THROW(pool.GetObject("NoSuchTemplate", {}), ConfigError);
}

TEST(MusicControlTest, SettingsGateEveryStartAndAChannelPlaysOneClip) {
  BattleScene battle;
  MusicControl& mc = battle.mc();
  auto& mixer = battle.t.backend.SilentMixer();
  EXPECT_EQ(mc.Channel(0).LastStarted(), "BGM0");
  EXPECT_TRUE(mc.IsBGMPlayingNow());

  PlayerData.System_IsSEOn = false;
  // Taken before the blocked call, to show that a start refused by the setting leaves the
  // channel's volume alone as well.
  const float volume = mixer.Volume(mc.Channel(5).Voice());
  mc.PlayMusic("SE_Wrong", 5, 2);
  EXPECT_EQ(mixer.StartCount(mc.Channel(5).Voice()), 0);
  EXPECT_FLOAT_EQ(mixer.Volume(mc.Channel(5).Voice()), volume);

  PlayerData.System_IsSEOn = true;
  mc.PlayMusic("SE_Wrong", 5, 1);
  // Shares channel 5 with the clip just started, so the button's clip must replace it as the last
  // one.
  mc.ButtonSE();
  EXPECT_EQ(mixer.LastClip(mc.Channel(5).Voice()), "SE_Button");
  EXPECT_NEAR(mixer.Volume(mc.Channel(5).Voice()), mc.seVolume, 1e-6);

  // The music from the set-up is still playing, so it is paused first; after that only a start
  // that slipped past the setting could make the check below true.
  mc.PauseMusic(0);
  PlayerData.System_IsBGMOn = false;
  mc.PlayMusic("BGM0", 0, 1);
  EXPECT_FALSE(mc.IsBGMPlayingNow());
  EXPECT_THROW(mc.PlayMusic("SE_NoSuchClip", 3, 1), ConfigError);
}

TEST(BattleButtonsTest, APendingTutorialDisablesTheButtonsUntilReset) {
  TestEngine t;
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  RegisterContent(t.engine);
  // Nothing before this marks the tutorial as done, so the scene comes up with it pending.
  t.engine.LoadSceneNow("GameScene");
  t.Frames(1);
  GameInitialize& gi = *t.world().Find("GameInitialize")->Get<GameInitialize>();
  for (int i = 0; i < 3; ++i) {
    SceneObject* b = gi.gameButton[i].Get();
    EXPECT_FALSE(b->Get<Button>()->interactable);
    // The images lie in pairs, the enabled one at 2 * i and the disabled one after it: button 2
    // uses 4 and 5.
    EXPECT_EQ(b->Get<Image>()->sprite, gi.buttonImg[2 * i + 1]);
  }
  gi.ResetButton();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gi.gameButton[i]->Get<Image>()->sprite, gi.buttonImg[2 * i]);
}

TEST(LayoutTest, PositionsConvertBetweenDesignAndWorld) {
  EXPECT_FLOAT_EQ(GameInitialize::ChangePositionValue(60, 120, "X"), -2.1875f);
  EXPECT_FLOAT_EQ(GameInitialize::ChangePositionValue(920 + 480, 120, "Y"), -500.0f / 192);
  EXPECT_FLOAT_EQ(GameInitialize::ChangePositionValue(240, 120, "Y"), 3.4375f);
  EXPECT_FLOAT_EQ(GameInitialize::ChangePositionValue(1, 2, "Z"), 0);
  BattleScene battle;
  EXPECT_FLOAT_EQ(BattleGrid::FieldRowY(BattleGrid::kBottomRow), 0.9375f);
  const Vec3 ball = battle.BallAt(0)->Owner().Position();
  EXPECT_NEAR(ball.x, -2.1875f, 1e-5);
  EXPECT_NEAR(battle.BallAt(0)->Owner().LocalScale().x, 0.625f, 1e-6);
}

}  // namespace
}  // namespace orb::test
