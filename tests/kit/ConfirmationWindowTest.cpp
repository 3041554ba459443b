// The shared confirmation window in the battle scene: its questions, its answers by tap, and the pause it holds.
#include <gtest/gtest.h>

#include "platform/Label.h"
#include "kit/ConfirmationWindow.h"
#include "progress/SkillShopWindow.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

constexpr Vec2 kYes{340, 1130};
constexpr Vec2 kNo{740, 1130};

class ConfirmationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
    window = ConfirmationWindow::Find(battle.t.world());
    ASSERT_NE(window, nullptr);
  }
  void Tap(Vec2 at) {
    battle.t.Tap(at);
    battle.t.Frames(1);
  }
  std::string Shown() { return window->contentText->Get<Label>()->text; }
  float TimeScale() { return battle.t.engine.GetTime().timeScale; }

  BattleScene battle;
  ConfirmationWindow* window = nullptr;
};

TEST_F(ConfirmationWindowTest, YesAnswersAndGivesTheGameBack) {
  int yes = 0, no = 0;
  window->OpenWindow("SkipGetSkill", [&] { ++yes; }, [&] { ++no; });
  battle.t.Frames(1);
  EXPECT_EQ(Shown(), "确认放弃本次技能选择吗？\n<size=38>（这将浪费一次获得技能的机会）</size>");
  EXPECT_TRUE(PlayerData.System_IsWindowOpen);
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  battle.TapCell(0);  // the backdrop keeps the board out
  EXPECT_EQ(battle.CountHighlighted(), 0);
  Tap(kYes);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(window->IsOpen());
  EXPECT_FALSE(PlayerData.System_IsWindowOpen);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_EQ(battle.mc().Channel(5).LastStarted(), "SE_Button");
}

TEST_F(ConfirmationWindowTest, NoCanAskTheNextQuestionAndAPauseBeneathIsKept) {
  // Opened over a window that already paused the game (the skill shop): closing leaves that pause in place.
  PlayerData.Player_levelUpNum = 1;
  SkillShopWindow::Find(battle.t.world())->OpenWindow();
  int fresh = 0;
  window->OpenWindow("LastGameLoad", {}, [&] { window->OpenWindow("ResetThisGame", [&] { ++fresh; }); });
  Tap(kNo);
  EXPECT_TRUE(window->IsOpen());
  EXPECT_EQ(window->windowType, "ResetThisGame");
  EXPECT_EQ(Shown(), ConfirmationWindow::QuestionText("ResetThisGame"));
  Tap(kNo);
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(fresh, 0);
  EXPECT_TRUE(PlayerData.System_IsWindowOpen);
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  // A type without a text of its own shows the previous question.
  window->OpenWindow("Unknown", {});
  EXPECT_EQ(Shown(), ConfirmationWindow::QuestionText("ResetThisGame"));
}

}  // namespace
}  // namespace orb::test
