// The first-play tutorial through a scripted first battle, its guards against repeats, and the help window.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/GameControl.h"
#include "battle/RoundAnima.h"
#include "combat/Enemy.h"
#include "board/ElementBall.h"
#include "kit/ObjectPool.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Store.h"
#include "screens/FirstPlayTeach.h"
#include "screens/HollowOutMask.h"
#include "screens/HowToPlayWindow.h"
#include "support/BattleScene.h"
#include "support/FrontScene.h"
#include "support/WindowFace.h"

namespace orb::test {
namespace {

// Plays the first battle with the tutorial pending and follows the step number, the step windows
// and the time scale. The fixture builds a new battle for each test, and its helpers tap a board
// cell, run frames until a condition holds and read the time scale. A whole step number means that
// the step's window is waiting for an answer, and an added 0.1 means that it has been answered and
// the next one has not opened yet. Separate tests cover the round banner and the help window, each
// with a scene of its own.
class TutorialTest : public ::testing::Test {
 protected:
  FrontScene battle{"GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = true; }};
  FirstPlayTeach& teach() { return *FirstPlayTeach::Find(battle.t.world()); }
  void TapCell(int index) {
    battle.t.Tap(BattleScene::CellPoint(index));
    battle.t.Frames(2);
  }
  // Checks before each frame and once more at the end, so a condition that already holds costs no
  // frame and one met on the last frame still counts. 900 frames are 15 s at 60 frames a second.
  bool RunUntil(const std::function<bool()>& done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) battle.t.Frames(1);
    return done();
  }
  float TimeScale() { return battle.t.engine.GetTime().timeScale; }
};

TEST_F(TutorialTest, TheFirstBattleWalksThroughEveryStepOnce) {
  // The buttons that would open other windows are shut for as long as the tutorial runs.
  for (const char* button : {"SettingButton", "OwnedSkillButton", "ChaosButton"})
    EXPECT_FALSE(battle.Enabled(button)) << button;
  battle.t.engine.QueueEvent({InputEvent::Kind::Key, {}, "escape"});
  battle.t.Frames(2);
  EXPECT_TRUE(battle.OpenWindows().empty());  // Esc does not reach the settings the tutorial keeps shut
  ASSERT_TRUE(RunUntil([&] { return PlayerData.System_Stage == "Game_PlayerRound1"; }));
  EXPECT_FLOAT_EQ(teach().GetStep(), 0);
  EXPECT_TRUE(battle.Shows("StepWindow0"));
  EXPECT_EQ(battle.OpenWindows(), std::vector<std::string>{"FirstPlayTeach"}) << "a script sees the step it waits on";

  // Cell 32 is the first cell of the bottom row, 4 × 8 + 0. The first tap selects its group and
  // the second tap clears it.
  TapCell(32);
  EXPECT_FLOAT_EQ(teach().GetStep(), 1);
  EXPECT_TRUE(battle.Shows("StepWindow1"));
  // A stray tap beside the board keeps the group the window explains.
  battle.t.Tap({540, 1560});
  battle.t.Frames(2);
  EXPECT_TRUE(battle.Shows("StepWindow1"));
  TapCell(32);
  // Compared with a tolerance because 1.1 has no exact binary form.
  EXPECT_NEAR(teach().GetStep(), 1.1f, 1e-4);
  EXPECT_FALSE(battle.Shows("StepWindow1"));
  EXPECT_TRUE(battle.OpenWindows().empty());

  // Uses up the player's steps so that the second window comes without playing the round out.
  PlayerData.Player_Step = 0;
  ASSERT_TRUE(RunUntil([&] { return battle.Shows("StepWindow2"); }));
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  battle.t.engine.QueueEvent({InputEvent::Kind::Key, {}, "escape"});
  battle.t.Frames(2);
  EXPECT_TRUE(battle.Shows("StepWindow2")) << "Esc passes over a step: its own button answers it";
  battle.TapChild("StepWindow2", "NextButton");
  EXPECT_NEAR(teach().GetStep(), 2.1f, 1e-4);
  // Answering a step window also has to lift the pause it set.
  EXPECT_FLOAT_EQ(TimeScale(), 1);

  ASSERT_TRUE(RunUntil([&] { return battle.Shows("StepWindow3"); }));
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_EQ(PlayerData.System_Stage, "Game_EnemyRound2");
  battle.TapChild("StepWindow3", "NextButton");
  EXPECT_NEAR(teach().GetStep(), 3.1f, 1e-4);

  // Sets the level by hand to bring on the fourth window without earning a level in battle.
  PlayerData.Player_Level = 1;
  ASSERT_TRUE(RunUntil([&] { return battle.Shows("StepWindow4"); }));
  EXPECT_TRUE(PlayerData.System_IsWindowOpen);
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  battle.TapChild("StepWindow4", "NextButton");
  EXPECT_FALSE(PlayerData.System_IsFirstHowToPlayOpen);
  EXPECT_FALSE(PlayerData.System_IsWindowOpen);
  // The end of the tutorial is saved, so the next start does not repeat it. A missing key would
  // read as -1 and fail.
  EXPECT_EQ(battle.t.engine.GetStore().GetInt("IsFirstHowToPlayOpen", -1), 0);
  for (const char* button : {"SettingButton", "OwnedSkillButton", "ChaosButton"})
    EXPECT_TRUE(battle.Enabled(button)) << button;
}

// "Tap the selected group again": the hand's fingertip (the top of its picture) must be on that group, wherever
// on the board it lies.
TEST_F(TutorialTest, TheSecondStepPointsAtTheSelectedGroup) {
  ASSERT_TRUE(RunUntil([&] { return PlayerData.System_Stage == "Game_PlayerRound1"; }));
  TapCell(33);
  ASSERT_TRUE(battle.Shows("StepWindow1"));
  const Rect hand = battle.t.engine.Ui().ScreenRect(*battle.Object("StepWindow1").FindChild("Pointer"));
  // The fingertip is the middle of the picture's top edge, since y grows downwards.
  const Vec2 tip{hand.x + hand.w / 2, hand.y};
  bool onSelection = false;
  for (SceneObject* o : battle.t.world().FindAllWithTag("Ball")) {
    const ElementBall& ball = *o->Get<ElementBall>();
    const Vec2 cell = BattleScene::CellPoint(ball.GetBallIndex());
    // Treats each cell as a square of 120 pixels around its centre. The ball under the fingertip
    // decides the result; if there is none, onSelection stays false and the test fails.
    if (std::abs(tip.x - cell.x) <= 60 && std::abs(tip.y - cell.y) <= 60) onSelection = ball.GetHighLight();
  }
  EXPECT_TRUE(onSelection) << "fingertip at " << tip.x << "," << tip.y;
}

TEST_F(TutorialTest, AStepNeverShowsTwiceAndTheButtonOnlyEndsItsOwnSteps) {
  teach().step = 2.1f;
  teach().OpenWindow(2);
  EXPECT_NEAR(teach().GetStep(), 2.1f, 1e-4);
  EXPECT_FALSE(battle.Shows("StepWindow2"));
  teach().step = 1;
  teach().NextStep();
  EXPECT_FLOAT_EQ(teach().GetStep(), 1);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_TRUE(PlayerData.System_IsFirstHowToPlayOpen);
}

TEST_F(TutorialTest, TheOverlayLetsTouchesThroughOnlyInItsHole) {
  ASSERT_TRUE(RunUntil([&] { return battle.Shows("HollowOutMask"); }));
  HollowOutMask& mask = battle.Get<HollowOutMask>("HollowOutMask");
  // The first step's target is the board, so the hole must lie exactly over it. The point tested
  // is 10 pixels inside its corner.
  const Rect board = battle.t.engine.Ui().ScreenRect(*teach().stepTarget[0].Get());
  EXPECT_FALSE(mask.TakesTouch({board.x + 10, board.y + 10}));
  EXPECT_TRUE(mask.TakesTouch({540, 100}));
  EXPECT_NEAR(mask.Hole().w, board.w, 0.5f);
  // Without a target the overlay takes every touch, the hole closed.
  mask.SetTarget({});
  EXPECT_TRUE(mask.TakesTouch({board.x + 10, board.y + 10}));
  EXPECT_EQ(mask.Hole().w, 0);
  // With the hole closed, the top band alone covers the full height of 1920.
  const Rect top = battle.t.engine.Ui().ScreenRect(*mask.bands[0].Get());
  EXPECT_NEAR(top.h, 1920, 0.5f);
}

// In the window a still game sleeps until input comes. The round's last shots, missing, fly off the top of the
// screen; reused shots that once hit, they must show all the way (a faded one changes nothing on screen), and the
// round must end without a tap once they are put away.
TEST(TutorialWindowTest, TheEnemyRoundComesWithoutATapAfterTheLastShotsFlyOffTheTop) {
  auto face = std::make_unique<WindowFace>(Vec2{1080, 1920});
  WindowFace& window = *face;
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = true; }, std::move(face));
  World& world = battle.t.world();
  FrameLoop loop(battle.t.engine, window);
  double now = 0;
  window.RunLoop(loop, now, 4);
  ASSERT_EQ(PlayerData.System_Stage, "Game_PlayerRound1");
  GameControl& gc = *world.Find("GameControl")->Get<GameControl>();
  for (SceneObject* bat : world.FindAllWithTag("Enemy")) {
    bat->Get<Enemy>()->enemyHP = 50;
    gc.CreateNormalBullet("ElementBullet", bat->Position() + Vec3{0, -1, 0}, 0, 0);
  }
  battle.t.engine.RequestRedraw();  // as the tap that fired them would wake the loop
  window.RunLoop(loop, now, 2);
  ASSERT_EQ(world.CountWithTag("ElementBullet"), 0u) << "every shot hit and was put away";
  for (SceneObject* bat : world.FindAllWithTag("Enemy")) ObjectPool::Find(world).ReturnObject(*bat);
  PlayerData.Player_Step = 1;
  for (int tap = 0; tap < 2; ++tap) {
    window.Tap(BattleScene::CellPoint(32));
    window.RunLoop(loop, now, 0.5);
  }
  ASSERT_EQ(PlayerData.Player_Step, 0);
  window.RunLoop(loop, now, 8);
  EXPECT_TRUE(battle.Shows("StepWindow2")) << PlayerData.System_Stage;
}

// A tap shortens a round banner, but never while the tutorial explains the first battle.
TEST(BannerSkipTest, ATapMovesTheBannerOnOnlyOnceTheTutorialIsDone) {
  for (const bool pending : {false, true}) {
    FrontScene battle("GameScene", [pending] { PlayerData.System_IsFirstHowToPlayOpen = pending; });
    Animator& banner = *battle.Object("RoundAnima").Get<Animator>();
    ASSERT_TRUE(banner.IsPlaying());
    const float before = banner.StateTime();
    // The banner must still be before the skip point, or the check after the tap would pass
    // without the tap doing anything.
    ASSERT_LT(before, RoundAnima::kSkipTo);
    battle.t.Tap({540, 300});
    battle.t.Frames(1);
    // The two sides must agree: with the tutorial done the tap moves the banner to the skip point,
    // and while it is pending the banner must stay short of it.
    EXPECT_EQ(banner.StateTime() >= RoundAnima::kSkipTo, !pending) << pending;
  }
}

// Each banner slides in to the same place over the board: a show starts where the banner stands at rest, not where
// the show before slid it out to.
TEST(BannerSkipTest, EveryBannerHoldsAtTheSamePlace) {
  FrontScene battle("GameScene");
  SceneObject& banner = battle.Object("RoundAnima");
  Animator& animator = *banner.Get<Animator>();
  std::vector<std::pair<std::string, float>> held;
  std::string last;
  for (int frame = 0; frame < 1200 && held.size() < 3; ++frame) {
    battle.t.Frames(1);
    const std::string text = banner.Get<RoundAnima>()->Text();
    if (!banner.ActiveSelf() || !animator.IsPlaying() || animator.StateTime() < 0.5f || text == last) continue;
    last = text;
    held.emplace_back(text, banner.LocalPosition().x);
  }
  ASSERT_EQ(held.size(), 3u);
  for (const auto& [text, x] : held) EXPECT_NEAR(x, held.front().second, 0.5f) << text;
}

TEST(HelpWindowTest, ThePagesTurnBetweenTheirEnds) {
  FrontScene title("TitleScene");
  title.TapObject("SettingButton");
  title.TapObject("HelpButton");
  EXPECT_EQ(title.OpenWindows(), (std::vector<std::string>{"SettingWindow", "HowToPlayWindow"}));
  HowToPlayWindow& help = title.Get<HowToPlayWindow>("HowToPlayWindow");
  // Reads the label anew at each call, since every turn of the page changes it.
  const auto page = [&] { return help.pageText->Get<Label>()->text; };
  EXPECT_EQ(page(), "1 / 3");
  EXPECT_FALSE(title.Enabled("LastButton"));
  EXPECT_TRUE(title.Shows("Page0"));
  title.TapObject("NextButton");
  title.TapObject("NextButton");
  // The third tap on three pages meets a disabled button and must leave the page at 3.
  title.TapObject("NextButton");
  EXPECT_EQ(page(), "3 / 3");
  EXPECT_FALSE(title.Enabled("NextButton"));
  EXPECT_TRUE(title.Shows("Page2"));
  EXPECT_FALSE(title.Shows("Page0"));
  // Esc backs out of the help, then out of the settings.
  title.t.engine.QueueEvent({InputEvent::Kind::Key, {}, "escape"});
  title.t.Frames(2);
  EXPECT_EQ(title.OpenWindows(), std::vector<std::string>{"SettingWindow"});
}

}  // namespace
}  // namespace orb::test
