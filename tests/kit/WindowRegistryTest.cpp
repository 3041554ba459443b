// The open-window list of the battle: opening order, Esc closing the topmost window that it may close.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "kit/ConfirmationWindow.h"
#include "screens/EnemyInfWindow.h"
#include "screens/GameOverWindow.h"
#include "kit/WindowRegistry.h"
#include "support/BattleScene.h"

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

}  // namespace
}  // namespace orb::test
