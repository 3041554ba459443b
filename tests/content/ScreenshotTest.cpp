// Renders the main battle screens headless into the build folder's screenshots/, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "kit/ObjectPool.h"
#include "combat/Enemy.h"
#include "platform/Label.h"
#include "screens/EnemyInfWindow.h"
#include "progress/SkillShopWindow.h"
#include "kit/ConfirmationWindow.h"
#include "support/BattleScene.h"
#include "support/Screenshot.h"

namespace orb::test {
namespace {

// Takes a battle to a known stage, sets up the rest of the picture by hand and saves it under a
// name carrying the screen size. The parameterised tests run once per screen size, while the
// single tests at the end use the default scene. PlayerData is written before the window or event
// that shows it, and a few frames are run afterwards so that the change reaches the picture.
class ScreenshotTest : public ::testing::TestWithParam<Vec2> {};

TEST_P(ScreenshotTest, MainBattleScreens) {
  const Vec2 screen = GetParam();
  const std::string size = std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
  BattleScene battle(screen, 14);
  battle.t.Frames(20);
  Shot(battle, "battle-banner-" + size, "");
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  battle.gc().CreateNormalBullet("ElementBullet", {-1, -1, 0}, 2, 0);
  battle.gc().CreateNormalBullet("ElementBullet", {0.5f, -0.5f, 0}, 1, 0);
  battle.gc().CreateSpecialBullet("ElementBulletS", {0, -2, 0}, 3, 6, 0);
  battle.gi().Pool().GetObject("EnemyAttack0", {1.5f, 1.2f, 0});
  // A golem in the last row but one holds its stone on the field's frame; a counted skill shows its icon.
  battle.PlaceEnemy("Enemy3", 25);
  battle.gc().Field().CreateEnemy3Stone(25);
  battle.t.Frames(8);
  Shot(battle, "battle-fight-" + size, "");

  for (SceneObject* e : battle.t.world().FindAllWithTag("Enemy")) battle.gi().Pool().ReturnObject(*e);
  PlayerData.Game_IsBossAttackOn = true;
  battle.gc().Field().CreateBoss("Boss3");
  battle.t.Frames(2);
  Shot(battle, "battle-boss-" + size, "");

  PlayerData.Game_KillEnemyNum = 37;
  battle.gc().WaitToDo(0, "Victory");
  battle.t.Frames(2);
  Shot(battle, "window-victory-" + size, "VictoryWindow");
}

TEST_P(ScreenshotTest, SkillShop) {
  const Vec2 screen = GetParam();
  const std::string size = std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
  BattleScene battle(screen);
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  PlayerData.Player_levelUpNum = 2;
  PlayerData.Player_Gold = 60;
  SkillShopWindow* shop = SkillShopWindow::Find(battle.t.world());
  shop->OpenWindow();
  battle.t.Frames(30);
  Shot(battle, "window-shop-" + size, "SkillShopWindow");
  shop->OpenSureWindow();
  battle.t.Frames(2);
  Shot(battle, "window-skip-confirm-" + size, "ConfirmationWindow");
  // Closed with a choice still waiting: the level-up button shows beside the experience bar.
  ConfirmationWindow::Find(battle.t.world())->CloseWindow();
  shop->CloseWindow();
  battle.t.Frames(2);
  Shot(battle, "battle-levelup-button-" + size, "LevelUpButton");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTest, ::testing::Values(Vec2{1080, 1920}, Vec2{1080, 2340}),
                         [](const ::testing::TestParamInfo<Vec2>& param) {
                           // The height alone tells the two sizes apart, giving "Screen1920" and
                           // "Screen2340"; test names must be unique.
                           return "Screen" + std::to_string(static_cast<int>(param.param.y));
                         });

// The boss form's ability line, authored dark brown, reads on the window's dark panel.
TEST(InfoWindowScreenshotTest, BossFormInformation) {
  BattleScene battle;
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  EnemyInfWindow& window = *battle.gc().enemyInfWindow->Get<EnemyInfWindow>();
  window.OpenWindow(11);
  battle.t.Frames(2);
  EXPECT_TRUE(window.enemyContent->Get<Label>()->readableOn.has_value());
  Shot(battle, "window-enemy-info-1080x1920", "EnemyInfWindow");
}

TEST(GameOverScreenshotTest, DefeatWindow) {
  BattleScene battle;
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  PlayerData.Game_Level = 4;
  PlayerData.Game_KillEnemyNum = 10;
  PlayerData.Player_HP = 3;
  battle.gc().PlayerHurt(9);
  battle.t.Frames(70);
  Shot(battle, "window-defeat-1080x1920", "GameOverWindow");
}

}  // namespace
}  // namespace orb::test
