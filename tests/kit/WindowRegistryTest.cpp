// The open-window list of the battle: opening order, Esc closing the topmost window that it may close, and the
// open-window flag and time scale the windows' rules give over sequences of openings and closings.
#include <functional>
#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "kit/ConfirmationWindow.h"
#include "progress/CurseWindow.h"
#include "progress/SkillShopWindow.h"
#include "screens/AllSkillWindow.h"
#include "screens/EnemyInfWindow.h"
#include "screens/GameOverWindow.h"
#include "screens/HowToPlayWindow.h"
#include "screens/OwnedSkillWindow.h"
#include "screens/SettingWindow.h"
#include "screens/VictoryWindow.h"
#include "kit/WindowRegistry.h"
#include "support/BattleScene.h"
#include "support/FrontScene.h"

namespace orb::test {
namespace {

using Names = std::vector<std::string>;

class WindowRegistryTest : public ::testing::Test {
 protected:
  World& world() { return battle.t.world(); }
  WindowRegistry& registry() { return *WindowRegistry::Find(world()); }
  EnemyInfWindow& enemyInfo() { return *battle.gc().enemyInfWindow->Get<EnemyInfWindow>(); }
  void Escape() {
    battle.t.engine.QueueEvent({InputEvent::Kind::Key, {}, "escape"});
    battle.t.Frames(1);
  }
  BattleScene battle;
};

TEST_F(WindowRegistryTest, EscClosesTheTopmostWindowFirstAndNothingWhenNoneIsOpen) {
  ASSERT_EQ(registry().OpenWindowNames(), Names{});
  enemyInfo().OpenWindow(0);
  bool declined = false;
  ConfirmationWindow::Find(world())->OpenWindow("Restart", [] {}, [&] { declined = true; });
  EXPECT_EQ(registry().OpenWindowNames(), (Names{"EnemyInfWindow", "ConfirmationWindow"}));

  Escape();
  EXPECT_TRUE(declined) << "Esc gives the confirmation its no answer";
  EXPECT_EQ(registry().OpenWindowNames(), Names{"EnemyInfWindow"});
  EXPECT_TRUE(PlayerData.System_IsInfWindowOpen);

  Escape();
  EXPECT_EQ(registry().OpenWindowNames(), Names{});
  EXPECT_FALSE(PlayerData.System_IsInfWindowOpen);
  EXPECT_FALSE(enemyInfo().Owner().ActiveSelf());

  int backs = 0;
  registry().whenNoWindowOpen = [&] { ++backs; };
  const std::string stage = PlayerData.System_Stage;
  Escape();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(PlayerData.System_Stage, stage);
}

TEST_F(WindowRegistryTest, EscPassesOverTheEndOfRunWindowAndItsCloseButtonUnlistsAWindow) {
  GameOverWindow& defeat = *battle.gc().gameOverWindow->Get<GameOverWindow>();
  defeat.OpenWindow(0);
  enemyInfo().OpenWindow(1);
  enemyInfo().OpenWindow(2);
  EXPECT_EQ(registry().OpenWindowNames(), (Names{"GameOverWindow", "EnemyInfWindow"})) << "reopening does not list twice";
  Escape();
  Escape();
  EXPECT_EQ(registry().OpenWindowNames(), Names{"GameOverWindow"});
  EXPECT_TRUE(defeat.Owner().ActiveSelf());

  enemyInfo().OpenWindow(1);
  enemyInfo().CloseWindow();
  EXPECT_FALSE(registry().IsOpen("EnemyInfWindow"));
  EXPECT_TRUE(registry().IsOpen("GameOverWindow"));
}

// The scene's window of this class, shown or not.
template <class T>
T& WindowOf(World& world) {
  for (SceneObject* o : world.Objects())
    if (T* window = o->Get<T>()) return *window;
  throw std::runtime_error("the scene has no such window");
}

struct Step {
  const char* what;
  std::function<void(World&)> act;
  bool windowOpen;  // System_IsWindowOpen after the step
  float timeScale;  // and the time scale
};

struct Sequence {
  const char* name;
  const char* scene;
  std::vector<Step> steps;
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

template <class T>
Step Open(const char* what, bool windowOpen, float timeScale) {
  return {what, [](World& w) { WindowOf<T>(w).OpenWindow(); }, windowOpen, timeScale};
}
template <class T>
Step Close(const char* what, bool windowOpen, float timeScale) {
  return {what, [](World& w) { WindowOf<T>(w).CloseWindow(); }, windowOpen, timeScale};
}
Step Ask(const char* what, bool windowOpen, float timeScale) {
  return {what, [](World& w) { WindowOf<ConfirmationWindow>(w).OpenWindow("Restart", {}); }, windowOpen, timeScale};
}

const std::vector<Sequence> kSequences = {
    {"TheShopPausesTheBattleUntilItCloses", "GameScene",
     {Open<SkillShopWindow>("open the shop", true, 0), Close<SkillShopWindow>("close the shop", false, 1)}},
    {"SettingsOverTheHiddenShopLeaveTheShopsPauseAndHold", "GameScene",
     {Open<SkillShopWindow>("open the shop", true, 0),
      {"hide the shop", [](World& w) { WindowOf<SkillShopWindow>(w).SwitchWindowHideState(); }, true, 0},
      Open<SettingWindow>("open the settings", true, 0), Close<SettingWindow>("close the settings", true, 0),
      Close<SkillShopWindow>("close the shop", false, 1)}},
    {"SettingsOverTheCurseChoiceLeaveItsPause", "GameScene",
     {Open<CurseWindow>("open the curse choice", true, 0), Open<SettingWindow>("open the settings", true, 0),
      Close<SettingWindow>("close the settings", true, 0),
      {"choose a curse", [](World& w) { WindowOf<CurseWindow>(w).SelectTheCurse(0); }, false, 1}}},
    {"AConfirmationAndTheHelpOverTheSettingsKeepTheirPause", "GameScene",
     {Open<SettingWindow>("open the settings", true, 0), Ask("ask to restart", true, 0),
      Close<ConfirmationWindow>("answer no", true, 0), Open<HowToPlayWindow>("open the help", true, 0),
      Close<HowToPlayWindow>("close the help", true, 0), Close<SettingWindow>("close the settings", false, 1)}},
    {"OwnedSkillsHoldTheBoardWithoutStoppingTime", "GameScene",
     {Open<OwnedSkillWindow>("open the owned skills", true, 1),
      Close<OwnedSkillWindow>("close the owned skills", false, 1)}},
    {"TheVictoryWindowHoldsTheBoardUnderTheOwnedSkills", "GameScene",
     {{"win", [](World& w) { WindowOf<VictoryWindow>(w).OpenWindow(0); }, true, 1},
      Open<OwnedSkillWindow>("open the owned skills", true, 1),
      Close<OwnedSkillWindow>("close the owned skills", true, 1)}},
    {"TheTitleStaysStillOnceItsSettingsHaveBeenOpen", "TitleScene",
     {Open<SettingWindow>("open the settings", true, 0), Close<SettingWindow>("close the settings", false, 0),
      Ask("ask", true, 0), Close<ConfirmationWindow>("answer no", false, 0)}},
    {"AQuestionOnTheTitleGivesTimeBack", "TitleScene",
     {Ask("ask", true, 0), Close<ConfirmationWindow>("answer no", false, 1),
      Open<AllSkillWindow>("open all skills", true, 1), Close<AllSkillWindow>("close all skills", false, 1)}},
};

class WindowRuleTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(WindowRuleTest, FlagAndTimeScaleFollowTheOpenWindows) {
  const Sequence& sequence = GetParam();
  FrontScene scene(sequence.scene, [] {
    PlayerData.System_IsFirstHowToPlayOpen = false;
    PlayerData.Player_levelUpNum = 1;
  });
  World& world = scene.t.world();
  ASSERT_FALSE(PlayerData.System_IsWindowOpen);
  ASSERT_FLOAT_EQ(scene.t.engine.GetTime().timeScale, 1);
  for (const Step& step : sequence.steps) {
    step.act(world);
    scene.t.Frames(1);
    EXPECT_EQ(PlayerData.System_IsWindowOpen, step.windowOpen) << step.what;
    EXPECT_FLOAT_EQ(scene.t.engine.GetTime().timeScale, step.timeScale) << step.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowRuleTest, ::testing::ValuesIn(kSequences),
                         [](const auto& sequence) { return std::string(sequence.param.name); });

}  // namespace
}  // namespace orb::test
