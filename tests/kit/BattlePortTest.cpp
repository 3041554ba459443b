// The battle port: the running battle's controller answers in a battle, the null port everywhere else.
#include <gtest/gtest.h>

#include "kit/BattlePort.h"
#include "support/BattleScene.h"
#include "support/FrontScene.h"

namespace orb::test {
namespace {

TEST(BattlePortTest, InABattleThePortIsTheBattleController) {
  BattleScene battle;
  BattlePort& port = BattlePort::Of(battle.t.world());
  EXPECT_EQ(&port, static_cast<BattlePort*>(&battle.gc()));
  const float hp = PlayerData.Player_HP;
  port.PlayerHurt(2);
  EXPECT_EQ(PlayerData.Player_HP, hp - 2) << "a hurt asked through the port reaches the player";
  EXPECT_NE(port.CreateEnemy3Stone(26), nullptr);
}

TEST(BattlePortTest, OnTheTitleTheNullPortAnswersAndChangesNothing) {
  FrontScene title{"TitleScene"};
  BattlePort& port = BattlePort::Of(title.t.world());
  const float hp = PlayerData.Player_HP, exp = PlayerData.Player_EXP;
  const std::string stage = PlayerData.System_Stage;
  port.SkillTrigger("GetSkill", true);
  port.PlayerHurt(5);
  port.GainExperience(100);
  port.WaitToDo(0, "GameOver");
  port.RefillBoardAnew();
  port.OpenVictoryWindow(10);
  title.t.Frames(2);
  EXPECT_EQ(port.CreateEnemy3Stone(26), nullptr);
  EXPECT_EQ(port.CreateEnemy5Small(26), nullptr);
  EXPECT_EQ(PlayerData.Player_HP, hp);
  EXPECT_EQ(PlayerData.Player_EXP, exp);
  EXPECT_EQ(PlayerData.System_Stage, stage);
  EXPECT_TRUE(title.t.world().FindAllWithTag("Ball").empty());
}

}  // namespace
}  // namespace orb::test
