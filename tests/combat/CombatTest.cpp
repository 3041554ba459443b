// Combat through a real battle scene: waves, enemy units, special kinds, bullets and the player's vitals.
#include <gtest/gtest.h>

#include <map>

#include "kit/ObjectPool.h"
#include "combat/ElementBullet.h"
#include "combat/ElementBulletS.h"
#include "combat/Enemy.h"
#include "combat/EnemyAttack.h"
#include "platform/Animator.h"
#include "platform/SpriteRenderer.h"
#include "support/BattleScene.h"
#include "support/SkillTable.h"

namespace orb::test {
namespace {

// Places enemies on known cells, then triggers waves, bullets, hurts and special actions directly
// and reads the outcome from the enemies and from the global PlayerData. Cells count in rows of
// eight from the top, so 0 to 7 is the first row and 32 to 39 the bottom one. Most tests clear the
// opening wave first, because leftover enemies would take cells, be counted or get in the way.
// Level, difficulty and curse flags are written before the call that reads them, and frames pass
// only where something has to fly or finish.
class CombatTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1")); }
  GameInitialize& gi() { return battle.gi(); }
  BattleScene battle;
};

TEST_F(CombatTest, ANewRunOpensWithSixteenBatsAndTheirLevelZeroHealth) {
  // The fixture's scene has already moved on to level 1, so the opening wave is read from a new
  // scene after a single frame, while level 0 still applies.
  BattleScene fresh;
  fresh.t.Frames(1);
  std::vector<Enemy*> bats;
  for (SceneObject* o : fresh.t.world().FindAllWithTag("Enemy")) bats.push_back(o->Get<Enemy>());
  ASSERT_EQ(bats.size(), 16u);
  for (size_t i = 0; i < bats.size(); ++i) {
    EXPECT_EQ(bats[i]->EnemyID, 0);
    // The cell is kept as text, and the bats fill cells 0 to 15 in order, which is the top two
    // rows.
    EXPECT_EQ(bats[i]->enemyIndex, std::to_string(i));
    EXPECT_FLOAT_EQ(bats[i]->enemyHP, 3);
    EXPECT_FLOAT_EQ(bats[i]->enemyEXP, 1);
  }
}

TEST_F(CombatTest, HealthAndExperienceFollowTheLevel) {
  battle.ClearEnemies();
  struct Case {
    int level;
    float bat, special, small, stone, exp;
  };
  // Up to level 10 bats follow 3 × level + 2 (level 7: 23) and special kinds 2 × level + 2 (level
  // 7: 16). At level 11 both drop, to 25 and 20, while the small kind keeps to level + 1.
  const Case cases[] = {{1, 5, 4, 2, 1, 1},    {3, 11, 8, 4, 2, 1},  {4, 14, 10, 5, 2, 2},
                        {7, 23, 16, 8, 3, 3},  {10, 32, 22, 11, 5, 3}, {11, 25, 20, 12, 5, 3}};
  for (const Case& c : cases) {
    // Health is fixed when an enemy is placed, so the level has to be set before the placements.
    PlayerData.Game_Level = c.level;
    EXPECT_FLOAT_EQ(battle.PlaceEnemy("Enemy0", 24).enemyHP, c.bat) << c.level;
    EXPECT_FLOAT_EQ(battle.PlaceEnemy("Enemy2", 25).enemyHP, c.special) << c.level;
    EXPECT_FLOAT_EQ(battle.PlaceEnemy("Enemy5Small", 26).enemyHP, c.small) << c.level;
    EXPECT_FLOAT_EQ(battle.PlaceEnemy("Enemy3Stone", 27).enemyHP, c.stone) << c.level;
    EXPECT_FLOAT_EQ(battle.PlaceEnemy("Enemy1", 28).enemyEXP, c.exp) << c.level;
    EXPECT_FLOAT_EQ(battle.PlaceEnemy("Enemy5Small", 29).enemyEXP, 0) << c.level;
    battle.ClearEnemies();
    // Stones carry a tag of their own and are returned separately; otherwise the next row would
    // place its stone on an occupied cell.
    for (SceneObject* stone : battle.t.world().FindAllWithTag("Enemy3Stone"))
      ObjectPool::Find(battle.t.world()).ReturnObject(*stone);
  }
}

TEST_F(CombatTest, OccupancyReadsWholeCellNumbers) {
  battle.ClearEnemies();
  battle.PlaceEnemy("Enemy0", 17);
  battle.PlaceEnemy("Enemy0", 10);
  EXPECT_FALSE(battle.gc().Field().IsIndexEnemyExist(1));
  EXPECT_TRUE(battle.gc().Field().IsIndexEnemyExist(17));
  Enemy& big = battle.PlaceEnemy("Enemy0", 20);
  big.enemyIndex = "2,3,4,5,10,11,12,13";
  for (int cell : {2, 5, 11, 13}) EXPECT_TRUE(battle.gc().Field().IsIndexEnemyExist(cell)) << cell;
  for (int cell : {1, 6, 18, 21}) EXPECT_FALSE(battle.gc().Field().IsIndexEnemyExist(cell)) << cell;
}

TEST_F(CombatTest, WavesDrawTheirSpecialKindsByQuota) {
  std::map<int, int> witchesPerWave;
  int ghostWaves = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    battle.ClearEnemies();
    battle.t.engine.GetRandom().Seed(seed);
    PlayerData.Game_Level = 1;
    PlayerData.System_Difficulty = seed % 2 ? 1 : 14;
    PlayerData.Game_IsEnemy2On = true;
    PlayerData.Game_IsEnemy6On = seed % 2 == 0;
    PlayerData.Game_EnemyWave = 3;
    battle.gc().Field().CreateNextWaveEnemy(3);
    std::map<int, int> kinds;
    for (Enemy* e : battle.Enemies()) ++kinds[e->EnemyID];
    if (seed % 2) {
      ++witchesPerWave[kinds[2]];
      EXPECT_EQ(battle.Enemies().size(), 3u);
    } else {
      EXPECT_LE(kinds[6], 1) << seed;
      ghostWaves += kinds[6];
    }
    EXPECT_EQ(PlayerData.Game_EnemyWave, 2);
  }
  EXPECT_EQ(witchesPerWave[1], 30);  // difficulty 1, level 1: always exactly one witch
  EXPECT_GT(ghostWaves, 0);
}

TEST_F(CombatTest, AFullRowLosesTheColumnsThatAreTaken) {
  battle.ClearEnemies();
  battle.PlaceEnemy("Enemy0", 3);
  battle.PlaceEnemy("Enemy0", 6);
  battle.gc().Field().CreateRandomEnemy(0, std::vector<std::string>(8, "Enemy0"));
  EXPECT_EQ(battle.Enemies().size(), 8u);
}

TEST_F(CombatTest, BulletsDamageByKindAndResistance) {
  battle.ClearEnemies();
  Enemy& crab = battle.PlaceEnemy("Enemy4", 20);
  // The value 2 matches the type of the first bullet, whose damage of 1 is cut to nothing. The
  // second bullet has type 1 and meets no resistance, so its 1 + 2 takes the full 3.
  crab.enemySpecialValue = 2;
  const float hp = crab.enemyHP;
  battle.gc().CreateNormalBullet("ElementBullet", crab.Owner().Position() + Vec3{0, -1.5f, 0}, 2, 0);
  battle.t.Frames(30);
  EXPECT_FLOAT_EQ(crab.enemyHP, hp);  // 1 - 1: a flash, no loss
  battle.gc().CreateNormalBullet("ElementBullet", crab.Owner().Position() + Vec3{0, -1.5f, 0}, 1, 2);
  battle.t.Frames(30);
  EXPECT_FLOAT_EQ(crab.enemyHP, hp - 3);

  PlayerData.Game_CurseBuff[5] = true;
  Enemy& wisp = battle.PlaceEnemy("Enemy1", 30);
  wisp.enemyHP = 40;
  wisp.enemySpecialValue = 10;
  // One hurt lowers both numbers, but not equally: the special value loses the full 8, from 10 to
  // 2, and the health only 5, from 40 to 35.
  wisp.BeHurt(8, false);
  EXPECT_FLOAT_EQ(wisp.enemyHP, 35);
  EXPECT_FLOAT_EQ(wisp.enemySpecialValue, 2);
  wisp.BeKill();
  EXPECT_TRUE(wisp.isDieNow);
}

// A shot that hit fades out and a cleared stone shrinks away before they go back to the pool; taken out again,
// each must look as it was built, not as its last animation left it.
TEST_F(CombatTest, APooledShotOrStoneTakenAgainLooksAsBuilt) {
  battle.ClearEnemies();
  Enemy& bat = battle.PlaceEnemy("Enemy0", 20);
  bat.enemyHP = 50;
  const auto fire = [&] {
    battle.gc().CreateNormalBullet("ElementBullet", bat.Owner().Position() + Vec3{0, -1.5f, 0}, 2, 0);
    return PlayerData.SkillTrigger_TheBullet.Get();
  };
  SceneObject* first = fire();
  battle.t.Frames(60);
  ASSERT_FALSE(first->ActiveSelf()) << "the shot hit and was put away";
  SceneObject* again = fire();
  ASSERT_EQ(again, first) << "the pool reuses it";
  const SceneObject& img = *again->FindChild("Img");
  EXPECT_FLOAT_EQ(img.Get<SpriteRenderer>()->color.a, 1);
  EXPECT_FLOAT_EQ(img.LocalScale().x, 1);

  SceneObject& stone = battle.gc().Field().CreateEnemy3Stone(3);
  const Vec3 built = stone.FindChild("Img")->LocalPosition();
  stone.FindChild("Img")->Get<Animator>()->Play("Enemy3StoneDelete");
  battle.t.Frames(40);
  ASSERT_FALSE(stone.ActiveSelf());
  SceneObject& next = battle.gc().Field().CreateEnemy3Stone(4);
  ASSERT_EQ(&next, &stone);
  const SceneObject& stoneImg = *next.FindChild("Img");
  EXPECT_FLOAT_EQ(stoneImg.Get<SpriteRenderer>()->color.a, 1);
  EXPECT_FLOAT_EQ(stoneImg.LocalScale().y, 1);
  EXPECT_FLOAT_EQ(stoneImg.LocalPosition().y, built.y);
}

TEST_F(CombatTest, ASpecialBulletIntoAnEmptyColumnMissesFiveTimesFirst) {
  battle.ClearEnemies();
  OwnOnly({GoldMarker("M", "BulletMiss", "1"), GoldMarker("C", "BulletCreate", "100")});
  battle.gc().Field().CreateEnemy3Stone(3);  // a stone alone does not fill the column
  const float gold = PlayerData.Player_Gold;
  battle.gc().CreateSpecialBullet("ElementBulletS", {0, -2, 0}, 1, 3, 2);
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 105);
  battle.PlaceEnemy("Enemy0", 11);
  battle.gc().CreateSpecialBullet("ElementBulletS", {0, -2, 0}, 1, 3, 2);
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 205);
  SceneObject* beam = PlayerData.SkillTrigger_TheBullet.Get();
  EXPECT_FLOAT_EQ(beam->Get<ElementBulletS>()->bulletDamage, 7);
}

TEST_F(CombatTest, TheBottomRowAttacksWithItsHealthAndGivesItsExperience) {
  battle.ClearEnemies();
  // Cell 37 lies in the bottom row, so the next move down leaves the board and turns the bat into
  // an attack.
  Enemy& bat = battle.PlaceEnemy("Enemy0", 37);
  bat.enemyHP = 6;
  const float exp = PlayerData.Player_EXP;
  bat.EnemyMoveDown();
  EXPECT_FALSE(bat.Owner().ActiveSelf());
  // The plain sum holds while the gain does not complete a level; a level-up would take its cost
  // out of the experience.
  EXPECT_FLOAT_EQ(PlayerData.Player_EXP, exp + bat.enemyEXP);
  std::vector<SceneObject*> shots = battle.t.world().FindAllWithTag("EnemyAttack");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots[0]->Get<EnemyAttack>()->Damage(), 6);
  const float hp = PlayerData.Player_HP;
  // The player loses nothing until the shot arrives, so the frames give it time to land and
  // disappear.
  battle.t.Frames(400);
  EXPECT_FLOAT_EQ(PlayerData.Player_HP, hp - 6);
  EXPECT_TRUE(battle.t.world().FindAllWithTag("EnemyAttack").empty());
}

TEST_F(CombatTest, AbilitiesOfTheSpecialKinds) {
  battle.ClearEnemies();
  Enemy& witch = battle.PlaceEnemy("Enemy2", 9);
  // The heal of 5 would reach 1003, but health stops at 999.
  witch.enemyHP = 998;
  witch.enemySpecialValue = 5;
  witch.IsEnemy2SpecialActionOn = true;
  witch.EnemySpecialAction();  // alone on the field: heals itself
  battle.t.Frames(60);
  EXPECT_FLOAT_EQ(witch.enemyHP, 999);

  // With no free cell listed, the slime has nowhere to aim and must fire nothing.
  PlayerData.Game_HaveNotEnemyIndexNow.clear();
  Enemy& slime = battle.PlaceEnemy("Enemy5", 12);
  slime.IsEnemy5SpecialActionOn = true;
  slime.EnemySpecialAction();
  EXPECT_TRUE(battle.t.world().FindAllWithTag("EnemyAttack").empty());

  // Only three element balls are left for a ghost that wants five. It has to turn those three and
  // stop there.
  battle.SetBoard(std::string(37, '4') + "012");
  Enemy& ghost = battle.PlaceEnemy("Enemy6", 14);
  ghost.enemySpecialValue = 5;
  ghost.IsEnemy6SpecialActionOn = true;
  ghost.EnemySpecialAction();
  battle.t.Frames(120);
  int noElement = 0;
  for (ElementBall* b : battle.Balls()) noElement += b->GetBallType() == 4 ? 1 : 0;
  EXPECT_EQ(noElement, 40);
}

TEST_F(CombatTest, TheMiserShrugsOffSmallHitsWhateverTheSavings) {
  PlayerData.OwnedSkillID = {"0062"};
  PlayerData.Player_Gold = 100000;
  const auto dodged = [&](float damage) {
    int n = 0;
    for (int i = 0; i < 60; ++i) {
      PlayerData.Player_HP = PlayerData.Player_MaxHP;
      battle.gc().PlayerHurt(damage);
      n += PlayerData.Player_HP == PlayerData.Player_MaxHP ? 1 : 0;
    }
    return n;
  };
  EXPECT_EQ(dodged(4), 0) << "savings buy no dodge";
  const int small = dodged(3);
  EXPECT_GT(small, 10) << "about 40 % of small hits";
  EXPECT_LT(small, 40);
}

TEST_F(CombatTest, ADyingGhostCursesHalfItsValue) {
  battle.ClearEnemies();
  battle.SetBoard("0123012301230123012301230123012301230123");
  Enemy& ghost = battle.PlaceEnemy("Enemy6", 14);
  // Half of 3 is 1.5, which comes out as two balls. The board holds no no-element balls
  // beforehand, so the count shows the curse alone.
  ghost.enemySpecialValue = 3;
  ghost.BeKill();
  battle.t.Frames(120);
  int noElement = 0;
  for (ElementBall* b : battle.Balls()) noElement += b->GetBallType() == 4 ? 1 : 0;
  EXPECT_EQ(noElement, 2);
}

TEST_F(CombatTest, ExperienceChainsLevelUpsAndTheTopLevelStaysFull) {
  OwnOnly({GoldMarker("L", "LevelUp", "1")});
  PlayerData.Player_Level = 0;
  PlayerData.Player_EXP = 0;
  PlayerData.Player_MaxEXP = 3;
  const float gold = PlayerData.Player_Gold;
  // The 12 points pay 3 for the first level and 5 for the second; the remaining 4 stay below the 8
  // that the third one costs. Each level-up fires its trigger once, hence 2 gold.
  battle.gc().GainExperience(12);
  EXPECT_EQ(PlayerData.Player_Level, 2);
  EXPECT_FLOAT_EQ(PlayerData.Player_EXP, 4);
  EXPECT_FLOAT_EQ(PlayerData.Player_MaxEXP, 8);
  EXPECT_EQ(PlayerData.Player_levelUpNum, 2);
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 2);

  // At the top level the gain only fills the bar: no level is added, nothing is carried over and
  // no further trigger pays gold.
  PlayerData.Player_Level = 30;
  battle.gc().GainExperience(100);
  EXPECT_FLOAT_EQ(PlayerData.Player_EXP, PlayerData.Player_MaxEXP);
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 2);

  // With this curse on, a gain of 3 adds only 1.
  PlayerData.Game_CurseBuff[1] = true;
  PlayerData.Player_Level = 5;
  PlayerData.Player_EXP = 0;
  PlayerData.Player_MaxEXP = 15;
  battle.gc().GainExperience(3);
  EXPECT_FLOAT_EQ(PlayerData.Player_EXP, 1);
}

TEST_F(CombatTest, AHurtBeyondTheLastHealthEndsTheRun) {
  PlayerData.Player_HP = 2;
  PlayerData.GameAddUp_HPMin = 2;
  battle.gc().PlayerHurt(5);
  EXPECT_FLOAT_EQ(PlayerData.Player_HP, 0);
  EXPECT_EQ(PlayerData.GameAddUp_HPMin, -3);
  EXPECT_EQ(PlayerData.System_Stage, "GameOver");
  battle.gc().PlayerHurt(4);  // an attack still on its way when the run has ended
  EXPECT_FLOAT_EQ(PlayerData.Player_HP, 0) << "the health never reads below 0";
  EXPECT_EQ(PlayerData.GameAddUp_HPMin, -4);
  PlayerData.Player_HP = 50;
  PlayerData.System_Stage = "Game_PlayerRound1";
  PlayerData.Game_CurseBuff[7] = true;
  battle.gc().PlayerHurt(0);
  EXPECT_FLOAT_EQ(PlayerData.Player_HP, 47);
}

}  // namespace
}  // namespace orb::test
