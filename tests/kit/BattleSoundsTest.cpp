// The battle's named sounds: each is played on its own channel at its own volume, so that a hurt never cuts off a
// level-up and a heal sounds softer than a kill.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "battle/GameControl.h"
#include "combat/Enemy.h"
#include "kit/MusicControl.h"
#include "platform/AudioSource.h"
#include "state/PlayerData.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

struct SoundCase {
  const char* event;
  std::function<void(BattleScene&)> act;
  int channel;
  const char* clip;
  float factor;  // of the sound effects' volume
};

TEST(BattleSoundsTest, EachNamedSoundPlaysOnItsChannelAtItsVolume) {
  const auto enemy = [](BattleScene& b) -> Enemy& {
    b.ClearEnemies();
    Enemy& e = b.PlaceEnemy("Enemy0", 2);
    e.enemyHP = 50;
    return e;
  };
  const SoundCase cases[] = {
      {"the player is hurt", [](BattleScene& b) { b.gc().PlayerHurt(1); }, 1, "SE_PlayerHurt", 1},
      {"a bullet hits",
       [&](BattleScene& b) {
         enemy(b);
         b.SetBoard("00000000"
                    "11111111"
                    "22222222"
                    "33333333"
                    "44444444");
         b.TapCell(2);
         b.TapCell(2);
         for (int i = 0; i < 300 && b.mc().Channel(2).clip != "SE_BulletHit"; ++i) b.t.Frames(1);
       },
       2, "SE_BulletHit", 1},
      {"an enemy dies", [&](BattleScene& b) { enemy(b).BeKill(); }, 3, "SE_EnemyDie", 1},
      {"an enemy is healed", [&](BattleScene& b) { enemy(b).EnemyHPUp(5); }, 3, "SE_HPUp", 0.7f},
      {"the player levels up",
       [](BattleScene& b) { b.gc().GainExperience(PlayerData.Player_MaxEXP - PlayerData.Player_EXP); }, 6,
       "SE_LevelUp", 1},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.event);
    BattleScene battle;
    PlayerData.System_IsFirstHowToPlayOpen = false;
    ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
    MusicControl& mc = battle.mc();
    for (int channel = 1; channel < 7; ++channel) mc.Channel(channel).clip.clear();
    c.act(battle);
    EXPECT_EQ(mc.Channel(c.channel).clip, c.clip);
    EXPECT_FLOAT_EQ(mc.Channel(c.channel).Volume(), mc.seVolume * c.factor);
  }
}

}  // namespace
}  // namespace orb::test
