// Treasure boxes, the bat king and the end of a run, through a real battle scene.
#include <gtest/gtest.h>

#include "kit/ObjectPool.h"
#include "combat/Enemy.h"
#include "combat/EnemyAttack.h"
#include "combat/TreasureBox.h"
#include "platform/Label.h"
#include "platform/UiSystem.h"
#include "screens/GameOverWindow.h"
#include "screens/VictoryWindow.h"
#include "data/StageNames.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

class EndOfRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
    ClearField();
  }
  World& world() { return battle.t.world(); }
  void ClearField() {
    for (SceneObject* e : world().FindAllWithTag("Enemy")) battle.gi().Pool().ReturnObject(*e);
  }
  std::vector<SceneObject*> Boxes() { return world().FindAllWithTag("TreasureBox"); }
  Enemy& Boss(const std::string& name) {
    SceneObject& boss = battle.gc().Field().CreateBoss(name);
    return *boss.Get<Enemy>();
  }
  void PlaceBats(int n) {
    for (int i = 0; i < n; ++i) {
      SceneObject& o = battle.gi().SpriteCreate("Enemy0", 120, 120, 60 + 120.0f * static_cast<float>(i), 240 + 360, false);
      o.Get<Enemy>()->SetEnemyIndex(std::to_string(24 + i));
    }
  }
  BattleScene battle;
};

TEST_F(EndOfRunTest, TreasureBoxesPayTheirGoldUntilEmpty) {
  CompleteAllAchievements();
  battle.gc().ShowTreasureBoxUI();
  battle.gc().ShowTreasureBoxUI();  // several kills in one frame: still one row of eight
  ASSERT_EQ(Boxes().size(), 8u);
  EXPECT_EQ(PlayerData.Game_BoxMaxGoldNum, 50);
  const float gold = PlayerData.Player_Gold;
  // All eight boxes draw on one common amount, so it does not matter which one is hit: 7 damage
  // pays 7 gold and leaves 43.
  Boxes()[2]->Get<TreasureBox>()->BeHurt(7);
  EXPECT_EQ(PlayerData.Game_BoxMaxGoldNum, 43);
  PlayerData.Game_BoxMaxGoldNum = 3;
  // Only 3 gold are left for 5 damage, so 3 are paid. Together with the first hit that makes the
  // 10 checked below.
  Boxes()[5]->Get<TreasureBox>()->BeHurt(5);
  EXPECT_EQ(PlayerData.Game_BoxMaxGoldNum, 0);
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 10);
  EXPECT_EQ(PlayerData.GameAddUp_CleanUpBoxNum, 1);
  Boxes()[1]->Get<TreasureBox>()->BeHurt(4);  // empty: pays nothing
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 10);
  battle.t.Frames(1);  // the emptied boxes end the round at once, steps or not
  EXPECT_EQ(PlayerData.System_Stage, "Game_EnemyRound0");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EndOfRunTest, ABulletIntoTheBoxesPaysItsDamage) {
  battle.gc().ShowTreasureBoxUI();
  battle.gc().CreateSpecialBullet("ElementBulletS", {0, -2, 0}, 2, 4, 2);
  battle.t.Frames(2);
  // The bullet's damage of 7 comes out of the common 50.
  EXPECT_EQ(PlayerData.Game_BoxMaxGoldNum, 43);
}

TEST_F(EndOfRunTest, NoBoxesInTheBossLevel) {
  PlayerData.Game_Level = 11;
  battle.gc().ShowTreasureBoxUI();
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EndOfRunTest, TheBossHealthFollowsTheChaosLevel) {
  struct Case {
    int chaos;
    float hp;
    float ranged;
  };
  // The listed levels show the extras adding up: 500, then 2 more at level 2, 100 more at 7, 3 at
  // 8, and 100 each at 13 and 15. A ranged value of 0 stands for an ability that is switched off.
  for (const Case c : {Case{0, 500, 0}, Case{2, 502, 0}, Case{4, 502, 15}, Case{7, 602, 15}, Case{8, 605, 20},
                       Case{13, 705, 20}, Case{15, 805, 20}}) {
    PlayerData.System_Difficulty = c.chaos;
    PlayerData.GameSave_HaveGameSaveData = 0;  // a new run at this level, not the one saved by the first round
    // The reset has to come after the level is set and before the boss is created, so that the
    // boss is built with the values of that level.
    PlayerData.ResetPlayerData();
    ClearField();
    Enemy& boss = Boss("Boss0");
    EXPECT_FLOAT_EQ(boss.enemyHP, c.hp) << c.chaos;
    EXPECT_EQ(boss.IsBoss0SpecialActionOn, c.ranged > 0) << c.chaos;
    if (c.ranged > 0) {
      EXPECT_FLOAT_EQ(boss.enemySpecialValue, c.ranged) << c.chaos;
    }
    // The boss covers two rows of four cells: columns 2 to 5 of the top two rows.
    EXPECT_EQ(boss.enemyIndex, "2,3,4,5,10,11,12,13");
    EXPECT_EQ(PlayerData.Game_TheBossObj.Get(), &boss.Owner());
    battle.gi().Pool().ReturnObject(boss.Owner());
  }
  PlayerData.System_Difficulty = 2;
  PlayerData.ResetPlayerData();
  Enemy& boss = Boss("Boss0");
  // At level 2 the full health is 502. Its exact half, 251, does not count as half health yet; 250
  // does.
  boss.enemyHP = 251;
  EXPECT_FLOAT_EQ(boss.GetEnemyValue("IsHalfHP"), 0);
  boss.enemyHP = 250;
  EXPECT_FLOAT_EQ(boss.GetEnemyValue("IsHalfHP"), 1);
}

TEST_F(EndOfRunTest, TheWaterFormHealsByTheEnemiesAround) {
  PlayerData.Game_IsBossAttackOn = true;
  struct Case {
    int others;
    float start;
    float after;
  };
  // The heal is 20 plus 5 for each other enemy, up to four of them: three bats give 35, and five
  // give 40, not 45. In the last row 990 + 35 stops at 999.
  for (const Case c : {Case{0, 300, 320}, Case{3, 300, 335}, Case{5, 300, 340}, Case{3, 990, 999}}) {
    ClearField();
    Enemy& boss = Boss("Boss2");
    PlaceBats(c.others);
    boss.enemyHP = c.start;
    boss.ShowSpecialAction(12);
    boss.BossSpecialAction(12);
    EXPECT_FLOAT_EQ(boss.enemyHP, c.after) << c.others;
    // Attacks left by this row are returned, so they do not pile up in the next one.
    for (SceneObject* s : world().FindAllWithTag("EnemyAttack")) battle.gi().Pool().ReturnObject(*s);
  }
}

TEST_F(EndOfRunTest, TheFireFormSometimesHitsHarder) {
  PlayerData.Game_IsBossAttackOn = true;
  battle.SetBoard(std::string(10, '2') + std::string(30, '0'));
  Enemy& boss = Boss("Boss3");
  int bonus = 0;
  // With 2000 tries the share of a 0.2 chance varies by about 0.009, so the tolerance of 0.03 is
  // more than three times that and still tells 0.2 from 0.25.
  const int tries = 2000;
  for (int i = 0; i < tries; ++i) {
    boss.ShowSpecialAction(13);
    boss.BossSpecialAction(13);
    std::vector<SceneObject*> shots = world().FindAllWithTag("EnemyAttack");
    ASSERT_EQ(shots.size(), 1u);
    const float damage = shots[0]->Get<EnemyAttack>()->Damage();
    EXPECT_TRUE(damage == 23 || damage == 31) << damage;
    bonus += damage == 31 ? 1 : 0;
    // Returned before the next try, which again expects exactly one shot. No frame passes in the
    // loop, so the player is never hit.
    battle.gi().Pool().ReturnObject(*shots[0]);
  }
  EXPECT_NEAR(static_cast<double>(bonus) / tries, 0.2, 0.03);
}

TEST_F(EndOfRunTest, TheWindFormsChanceGrowsToForty) {
  PlayerData.Game_IsBossAttackOn = true;
  Enemy& boss = Boss("Boss4");
  EXPECT_FLOAT_EQ(boss.bossSpecialValue, 2);
  PlayerData.Player_Step = 0;  // a chance that comes up takes no step and leaves the value
  PlayerData.System_Stage = "NoGaming";  // no round ends while the bullets fly
  for (int i = 0; i < 40; ++i) {
    battle.gc().CreateNormalBullet("ElementBullet", boss.Owner().Position() + Vec3{0, -2, 0}, 1, 0);
    // Gives each bullet time to land before the next is fired; the loss of 40 health, one per
    // bullet, confirms it.
    battle.t.Frames(30);
  }
  EXPECT_FLOAT_EQ(boss.enemyHP, 500 - 40) << "every bullet hits";
  EXPECT_FLOAT_EQ(boss.bossSpecialValue, 40);
  // Announcing the special action puts the grown chance back to its starting value of 2.
  boss.ShowSpecialAction(14);
  EXPECT_FLOAT_EQ(boss.bossSpecialValue, 2);
}

TEST(EndOfRunGoldTest, GoldByResult) {
  // The same 37 kills pay 6 gold each at level 0 and 15 each at level 15.
  EXPECT_EQ(GameControl::VictoryGold(0, 37), 222);
  EXPECT_EQ(GameControl::VictoryGold(15, 37), 555);
  EXPECT_EQ(GameControl::DefeatGold(4, 10, 0), 13);
  EXPECT_EQ(GameControl::DefeatGold(1, 2, 0), 0);
  // The three numbers are the level won, the highest level unlocked and the top level. Only a win
  // at the highest unlocked level below the top announces a new one; winning at 2 with 5 unlocked
  // does not.
  EXPECT_EQ(VictoryWindow::ResultText(3, 3, 15), "恭喜通关【混沌 3】难度\n【混沌 4】难度已解锁");
  EXPECT_EQ(VictoryWindow::ResultText(2, 5, 15), "恭喜通关【混沌 2】难度");
  EXPECT_EQ(VictoryWindow::ResultText(15, 15, 15), "恭喜通关最高的\n【混沌 15】难度\n感谢您的游玩");
  EXPECT_EQ(GameOverWindow::ResultText(7, 10), "在【混沌 7】止步于等级 10");
  // Level 11 is the boss level, so the text names the bat king instead of a level number.
  EXPECT_EQ(GameOverWindow::ResultText(7, 11), "在【混沌 7】倒在了蝙蝠王面前");
}

TEST_F(EndOfRunTest, TheBossDeathWinsTheRun) {
  PlayerData.System_Difficulty = 3;
  PlayerData.System_MaxDifficulty = 3;
  PlayerData.Game_IsCurseOn = true;
  PlayerData.Game_SelectCurseID = "C001";
  // The curse is already in the list of finished ones, and the check further down makes sure that
  // winning again does not add it twice.
  PlayerData.PlayerSystem_FinishCurseID = {"C001"};
  // The boss itself is the 37th kill. The two bats that vanish with it are not counted, which the
  // kill number in the window confirms.
  PlayerData.Game_KillEnemyNum = 36;
  CompleteAllAchievements();
  Enemy& boss = Boss("Boss0");
  PlaceBats(2);
  const float gold = PlayerData.Player_Gold;
  boss.BeKill();
  EXPECT_EQ(PlayerData.System_Stage, "GameOver");
  EXPECT_TRUE(world().FindAllWithTag("Enemy").empty());
  battle.t.Frames(62);
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, static_cast<float>(GameControl::VictoryGold(3, 37)));
  SceneObject* window = world().Find("VictoryWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(PlayerData.System_IsWindowOpen);
  EXPECT_EQ(window->Get<VictoryWindow>()->resultText->Get<Label>()->text, "恭喜通关【混沌 3】难度\n【混沌 4】难度已解锁");
  EXPECT_EQ(window->Get<VictoryWindow>()->killNumText->Get<Label>()->text, "x37");
  EXPECT_EQ(PlayerData.System_MaxDifficulty, 4);
  EXPECT_EQ(PlayerData.PlayerSystem_FinishCurseID, (std::vector<std::string>{"C001"}));
  EXPECT_EQ(battle.mc().Channel(6).LastStarted(), "SE_Victory");
  EXPECT_FALSE(battle.mc().IsBGMPlayingNow());
  EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, 0);
  // Stored before the window's buttons can be used: the gold, the unlocked level, the given-up run and the log.
  Store& store = battle.t.engine.GetStore();
  EXPECT_EQ(store.GetFloat("Gold"), PlayerData.Player_Gold);
  EXPECT_EQ(store.GetInt("MaxDifficulty"), 4);
  // The default of 1 makes the check fail if the key was never written.
  EXPECT_EQ(store.GetInt("HaveGameSaveData", 1), 0);
  EXPECT_NE(store.GetString("FinishGameData").find("##胜利##37##"), std::string::npos);
}

TEST_F(EndOfRunTest, DefeatOpensTheGameOverWindowAndPlayAgainStartsAFreshRun) {
  PlayerData.Game_Level = 4;
  // Level 4, 10 kills and chaos level 0 are the numbers that DefeatGold turns into 13 above.
  PlayerData.Game_KillEnemyNum = 10;
  PlayerData.Player_HP = 1;
  battle.gc().PlayerHurt(5);
  battle.t.Frames(62);
  SceneObject* window = world().Find("GameOverWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Get<GameOverWindow>()->getGoldText->Get<Label>()->text, "x13");
  EXPECT_EQ(window->Get<GameOverWindow>()->resultText->Get<Label>()->text, "在【混沌 0】止步于等级 4");
  window->Get<GameOverWindow>()->PlayAgain();
  // Leaves time for the scene to load and for its opening fade to finish and be removed.
  battle.t.Frames(90);
  EXPECT_EQ(world().Find("GameOverWindow"), nullptr);  // the scene was loaded again
  EXPECT_NE(PlayerData.System_Stage, "GameOver");
  EXPECT_EQ(world().Find("BlackIn"), nullptr);  // and its opening fade has gone
  EXPECT_FALSE(PlayerData.System_IsWindowOpen);
  EXPECT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
}

// Every "再玩一次" reloads the battle, however often: each time the scene is named again and a fresh run starts.
TEST_F(EndOfRunTest, PlayAgainThroughTheButtonWorksEveryTime) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(battle.RunUntilStage(stages::Game_PlayerRound1));
    // A number other than 0, so that the 0 after the reload proves the run was reset.
    PlayerData.Game_KillEnemyNum = 7;
    PlayerData.Player_HP = 1;
    battle.gc().PlayerHurt(5);
    battle.t.Frames(62);
    // Looked up anew in each round, because the reload removes the old window and its pointer must
    // not be used again.
    SceneObject* window = world().Find("GameOverWindow");
    ASSERT_NE(window, nullptr);
    SceneObject* again = nullptr;
    // Buttons in the frame can share the name "Button"; the first one in child order is the one
    // that starts again.
    for (SceneObject* button : window->FindChild("Frame")->Children())
      if (button->Name() == "Button" && !again) again = button;
    ASSERT_NE(again, nullptr);
    // Tapping the centre of the button on screen sends the press through the real input path,
    // unlike the direct PlayAgain call in the test before.
    const Rect at = battle.t.engine.Ui().ScreenRect(*again);
    battle.t.Tap({at.x + at.w / 2, at.y + at.h / 2});
    battle.t.Frames(90);
    EXPECT_EQ(battle.t.engine.ActiveScene(), "GameScene");
    EXPECT_EQ(world().Find("GameOverWindow"), nullptr);
    EXPECT_NE(PlayerData.System_Stage, stages::GameOver);
    EXPECT_EQ(PlayerData.Game_KillEnemyNum, 0);
  }
  EXPECT_TRUE(battle.RunUntilStage(stages::Game_PlayerRound1));
}

}  // namespace
}  // namespace orb::test
