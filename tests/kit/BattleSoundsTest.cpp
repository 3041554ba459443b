// The battle's named sounds: each is played on its own channel at its own volume, so that a hurt never cuts off a
// level-up and a heal sounds softer than a kill; and every event a player should hear has its sound.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "combat/Enemy.h"
#include "combat/TreasureBox.h"
#include "data/EnemyKind.h"
#include "data/StageNames.h"
#include "kit/EventSound.h"
#include "kit/MusicControl.h"
#include "platform/AudioSource.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "progress/SkillShopWindow.h"
#include "skills/SkillEngine.h"
#include "state/PlayerData.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

struct SoundCase {
  const char* event;
  std::function<void(BattleScene&)> act;
  int channel;
  const char* clip;  // "" when the event must leave the channel silent
  float factor;      // of the sound effects' volume
};

Enemy& LoneEnemy(BattleScene& b, const char* name, int cell = 2) {
  b.ClearEnemies();
  Enemy& e = b.PlaceEnemy(name, cell);
  e.enemyHP = 50;
  return e;
}

// Clears the top row of element-0 balls, so that its bullets fly at the enemy above column 2.
void ShootElementZero(BattleScene& b) {
  b.SetBoard("00000000"
             "11111111"
             "22222222"
             "33333333"
             "44444444");
  b.TapCell(2);
  b.TapCell(2);
  for (int i = 0; i < 300 && b.mc().Channel(2).clip != "SE_BulletHit"; ++i) b.t.Frames(1);
}

void ShootCrab(BattleScene& b, int resisted) {
  LoneEnemy(b, "Enemy4").enemySpecialValue = static_cast<float>(resisted);
  ShootElementZero(b);
}

void RunOwnedSkill(BattleScene& b, const std::string& sid, const char* stage) {
  PlayerData.OwnedSkillID = {sid};
  b.gc().SkillTrigger(stage, true);
}

SkillShopWindow& OpenShop(BattleScene& b) {
  PlayerData.Player_levelUpNum = 2;
  SkillShopWindow& shop = *SkillShopWindow::Find(b.t.world());
  shop.OpenWindow();
  b.t.Frames(1);
  return shop;
}

void Banner(BattleScene& b, const char* stage) {
  b.gi().GameStageInitialize(stage);
  b.t.Frames(1);
}

void TheBoxTakes(BattleScene& b, int gold) {
  b.ClearEnemies();
  b.gc().ShowTreasureBoxUI();
  PlayerData.Game_BoxMaxGoldNum = gold;
  b.t.world().FindAllWithTag("TreasureBox").front()->Get<TreasureBox>()->BeHurt(3);
}

void ExpectEachPlays(const std::vector<SoundCase>& cases) {
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.event);
    BattleScene battle;
    PlayerData.System_IsFirstHowToPlayOpen = false;
    ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
    MusicControl& mc = battle.mc();
    for (int channel = 1; channel < MusicControl::kChannels; ++channel) mc.Channel(channel).clip.clear();
    c.act(battle);
    EXPECT_EQ(mc.Channel(c.channel).clip, c.clip);
    if (*c.clip) {
      EXPECT_FLOAT_EQ(mc.Channel(c.channel).Volume(), mc.seVolume * c.factor);
    }
  }
}

TEST(BattleSoundsTest, EachNamedSoundPlaysOnItsChannelAtItsVolume) {
  ExpectEachPlays({
      {"the player is hurt", [](BattleScene& b) { b.gc().PlayerHurt(1); }, 1, "SE_PlayerHurt", 1},
      {"a bullet hits",
       [](BattleScene& b) {
         LoneEnemy(b, "Enemy0");
         ShootElementZero(b);
       },
       2, "SE_BulletHit", 1},
      {"an enemy dies", [](BattleScene& b) { LoneEnemy(b, "Enemy0").BeKill(); }, 3, "SE_EnemyDie", 1},
      {"an enemy is healed", [](BattleScene& b) { LoneEnemy(b, "Enemy0").EnemyHPUp(5); }, 3, "SE_HPUp", 0.7f},
      {"the player levels up",
       [](BattleScene& b) { b.gc().GainExperience(PlayerData.Player_MaxEXP - PlayerData.Player_EXP); }, 6,
       "SE_LevelUp", 1},
  });
}

TEST(BattleSoundsTest, EveryEventAPlayerShouldHearHasItsSound) {
  ExpectEachPlays({
      {"a heal no animation shows",
       [](BattleScene& b) {
         PlayerData.Player_HP = 20;
         RunOwnedSkill(b, "S008", triggers::GameStart);
       },
       sounds::kPlayerHeal.channel, sounds::kPlayerHeal.clip, 1},
      {"a heal its skill's animation shows is heard by that alone",
       [](BattleScene& b) {
         PlayerData.Player_HP = 5;
         RunOwnedSkill(b, "0132", triggers::PlayerRoundStart);
         b.t.Frames(1);
         EXPECT_EQ(b.mc().Channel(4).clip, "SE_Heal");
       },
       sounds::kPlayerHeal.channel, "", 1},
      {"a heal at full health gives nothing to hear", [](BattleScene& b) { b.gc().Skills().AddHP(5); },
       sounds::kPlayerHeal.channel, "", 1},
      {"a step gained",
       [](BattleScene& b) {
         PlayerData.Player_Element[3] = 12;
         RunOwnedSkill(b, "0007", triggers::PlayerRoundStart);
       },
       sounds::kStepGain.channel, sounds::kStepGain.clip, 1},
      {"a level's banner",
       [](BattleScene& b) {
         PlayerData.Game_Level = 3;
         PlayerData.Game_EnemyWave = -1;
         Banner(b, stages::Game_LevelShow);
       },
       sounds::kLevelStart.channel, sounds::kLevelStart.clip, 1},
      {"the boss arrives",
       [](BattleScene& b) {
         PlayerData.Game_Level = PlayerData.Game_MaxLevel + 2;  // past the treasure, as the stage machine leaves it
         PlayerData.Game_EnemyWave = -1;
         Banner(b, stages::Game_LevelShow);
         EXPECT_EQ(b.mc().Channel(0).clip, "BGM1");
       },
       sounds::kBossArrive.channel, sounds::kBossArrive.clip, 1},
      {"the player's round", [](BattleScene& b) { Banner(b, stages::Game_PlayerRound0); },
       sounds::kPlayerRound.channel, sounds::kPlayerRound.clip, 1},
      {"the enemies' round", [](BattleScene& b) { Banner(b, stages::Game_EnemyRound0); }, sounds::kEnemyRound.channel,
       sounds::kEnemyRound.clip, 1},
      {"chaos turns balls to no element at the round's start",
       [](BattleScene& b) {
         PlayerData.Game_IsDebuff1On = true;
         Banner(b, stages::Game_PlayerRound0);
         ASSERT_TRUE(b.RunUntilStage("Game_PlayerRound1"));
       },
       sounds::kNoElement.channel, sounds::kNoElement.clip, 1},
      {"a wisp's shot leaves",
       [](BattleScene& b) {
         Enemy& wisp = LoneEnemy(b, "Enemy1");
         wisp.IsEnemy1SpecialActionOn = true;
         wisp.EnemySpecialAction();
       },
       sounds::kEnemyShot.channel, sounds::kEnemyShot.clip, 1},
      {"the golem raises its stone", [](BattleScene& b) { LoneEnemy(b, "Enemy3", 10).ShowSpecialAction(enemies::kGolem); },
       sounds::kGolemStone.channel, sounds::kGolemStone.clip, 1},
      {"the slime splits, heard as a split and not as a shot",
       [](BattleScene& b) {
         Enemy& slime = LoneEnemy(b, "Enemy5", 10);
         PlayerData.Game_HaveNotEnemyIndexNow = {20};
         slime.IsEnemy5SpecialActionOn = true;
         slime.EnemySpecialAction();
         EXPECT_EQ(b.mc().Channel(sounds::kEnemyShot.channel).clip, "");
       },
       sounds::kSlimeSplit.channel, sounds::kSlimeSplit.clip, 1},
      {"the ghost's curse",
       [](BattleScene& b) {
         Enemy& ghost = LoneEnemy(b, "Enemy6", 10);
         ghost.enemySpecialValue = 2;
         ghost.IsEnemy6SpecialActionOn = true;
         ghost.EnemySpecialAction();
       },
       sounds::kNoElement.channel, sounds::kNoElement.clip, 1},
      {"the crab resists its element", [](BattleScene& b) { ShootCrab(b, 0); }, sounds::kCrabResist.channel,
       sounds::kCrabResist.clip, 1},
      {"the crab takes an element it does not resist", [](BattleScene& b) { ShootCrab(b, 3); },
       sounds::kCrabResist.channel, "", 1},
      {"a hit on a box with gold", [](BattleScene& b) { TheBoxTakes(b, 10); }, sounds::kBoxGold.channel,
       sounds::kBoxGold.clip, 1},
      {"a hit on an empty box", [](BattleScene& b) { TheBoxTakes(b, 0); }, sounds::kBoxHit.channel,
       sounds::kBoxHit.clip, 1},
      {"an empty box pays no gold", [](BattleScene& b) { TheBoxTakes(b, 0); }, sounds::kBoxGold.channel, "", 1},
      {"a skill bought", [](BattleScene& b) { OpenShop(b).BuySkill(0); }, sounds::kSkillBuy.channel,
       sounds::kSkillBuy.clip, 1},
      {"a free redraw",
       [](BattleScene& b) {
         PlayerData.Player_FreeRefreshSkillNum = 1;
         OpenShop(b).RefreshAllSkill();
       },
       sounds::kShopRedraw.channel, sounds::kShopRedraw.clip, 1},
      {"a redraw paid in gold",
       [](BattleScene& b) {
         PlayerData.Player_Gold = 999;
         OpenShop(b).RefreshAllSkill();
       },
       sounds::kShopRedraw.channel, sounds::kShopRedraw.clip, 1},
      {"a redraw without the gold for it only scolds",
       [](BattleScene& b) {
         PlayerData.Player_Gold = 0;
         OpenShop(b).RefreshAllSkill();
         EXPECT_EQ(b.mc().Channel(5).clip, "SE_Wrong");
       },
       sounds::kShopRedraw.channel, "", 1},
  });
}

}  // namespace
}  // namespace orb::test
