// Skill effects on the board and on enemies through a real battle scene: position words, marks, type changes,
// hurts, kills and stones.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "kit/ObjectPool.h"
#include "battle/RoundAnima.h"
#include "combat/Enemy.h"
#include "support/BattleScene.h"
#include "support/SkillTable.h"

namespace orb::test {
namespace {

// A fixed board, row by row from the top: every position word is judged against it.
const char* kBoard =
    "01234012"
    "11111230"
    "22340341"
    "33333333"
    "40123400";

class SkillEffectsTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs in the wrong stage.
  void SetUp() override { ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1")); }
  GameControl& gc() { return battle.gc(); }

  std::set<int> Matching(const std::string& position, int RX = 0, int typeResult = -1) {
    std::set<int> cells;
    for (ElementBall* b : battle.Balls())
      if (gc().Skills().ElementBallPosition(*b, position, RX, typeResult)) cells.insert(b->GetBallIndex());
    return cells;
  }
  std::set<int> Marked() {
    std::set<int> cells;
    for (const ObjectRef& r : gc().GetBoard().skillSelectBalls) cells.insert(r->Get<ElementBall>()->GetBallIndex());
    return cells;
  }
  std::set<int> CellsOfType(int type) {
    std::set<int> cells;
    for (ElementBall* b : battle.Balls())
      if (b->GetBallType() == type) cells.insert(b->GetBallIndex());
    return cells;
  }
  void Select(const std::vector<int>& cells) {
    gc().GetBoard().nowSelectedBalls.clear();
    for (int c : cells) gc().GetBoard().nowSelectedBalls.push_back(battle.BallAt(c)->Owner().Ref());
  }

  // The health is cut to a whole number. The reference is meant for use only until the enemies are
  // next cleared.
  Enemy& Place(const std::string& name, int cell, float hp) {
    Enemy& e = battle.PlaceEnemy(name, cell);
    e.SetHP(static_cast<int>(hp));
    return e;
  }

  BattleScene battle;
};

// Both ends are included. A step of 8 runs down a column: Range(3, 35, 8) is 3, 11, 19, 27, 35.
std::set<int> Range(int from, int to, int step = 1) {
  std::set<int> cells;
  for (int c = from; c <= to; c += step) cells.insert(c);
  return cells;
}

TEST_F(SkillEffectsTest, BoardPositionWords) {
  battle.SetBoard(kBoard);
  // "Near" is judged from this ball. In the corner at 0 it has only the neighbours 1 and 8.
  PlayerData.SkillTrigger_TheFirstBall = battle.BallAt(0)->Owner().Ref();
  std::set<int> outer;
  for (int r = 0; r < 5; ++r) outer.insert({r * 8, r * 8 + 7});
  std::set<int> sixColumns;
  // The digits in "123678X" count columns from one, so they stand for columns 0 to 2 and 5 to 7
  // here.
  for (int c = 0; c < 40; ++c)
    if (c % 8 <= 2 || c % 8 >= 5) sixColumns.insert(c);
  struct Case {
    const char* position;
    int RX;
    int typeResult;
    std::set<int> cells;
  };
  // The sets can be checked by hand: type 1 lies at 1, 6, 8 to 12, 23 and 34, and without the
  // inner cells 9 to 12 that leaves the set for "OutsideElement1Ball". The counting words trust
  // the type handed in: "MostAllBallNum" is given 2 and matches type 2, although type 3 is the
  // most common with 13 balls.
  const Case cases[] = {
      {"All", 0, -1, Range(0, 39)},
      {"Random", 0, -1, Range(0, 39)},
      {"RandomX", 3, -1, Range(3, 35, 8)},
      {"Outermost", 0, -1, outer},
      {"18X", 0, -1, outer},
      {"123678X", 0, -1, sixColumns},
      {"AllElement1Ball", 0, -1, CellsOfType(1)},
      {"AllElement3Ball", 0, -1, CellsOfType(3)},
      {"OutsideElement1Ball", 0, -1, {1, 6, 8, 23, 34}},
      {"OutsideElement3Ball", 0, -1, {3, 24, 31, 36}},
      {"MostAllBallNum", 0, 2, CellsOfType(2)},
      {"MostAllBallNumElseElement0", 0, 4, CellsOfType(4)},
      {"MostAllBallNumElseElement2", 0, 1, CellsOfType(1)},
      {"LeastAllBallNum", 0, 0, CellsOfType(0)},
      {"LeastAllBallNumElseElement0", 0, 3, CellsOfType(3)},
      {"MostAllBallNumElseElement3", 0, 1, {}},  // a type word without a position entry
      {"NoSameNear", 0, -1, {0, 2, 3, 4, 5, 6, 7, 13, 14, 15, 19, 20, 22, 23, 32, 33, 34, 35, 37}},
      {"Near", 0, -1, {1, 8}},  // the tapped ball in the corner: two neighbours
      {"Nowhere", 0, -1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Matching(c.position, c.RX, c.typeResult), c.cells) << c.position;
}

TEST_F(SkillEffectsTest, TypeCountsChooseAmongTiesAtRandom) {
  // Counts 10, 10, 8, 8, 4: the most common is 0 or 1; the least common present is 4.
  battle.SetBoard("0000000000111111111122222222333333334444");
  std::map<int, int> most;
  for (int i = 0; i < 400; ++i) ++most[gc().Skills().GetBallNumResult("MostAllBallNum")];
  EXPECT_EQ(most.size(), 2u);
  EXPECT_NEAR(most[0], 200, 50);
  EXPECT_EQ(gc().Skills().GetBallNumResult("MostAllBallNumElseElement0"), 1);
  EXPECT_EQ(gc().Skills().GetBallNumResult("LeastAllBallNum"), 4);
  EXPECT_EQ(gc().Skills().GetBallNumResult("Outermost"), -1);
  // With type 4 gone, the least common present is 2 or 3; types without balls never count.
  battle.SetBoard("0000000000111111111122222222333333330000");
  std::set<int> least;
  for (int i = 0; i < 100; ++i) least.insert(gc().Skills().GetBallNumResult("LeastAllBallNum"));
  EXPECT_EQ(least, (std::set<int>{2, 3}));
  EXPECT_TRUE(gc().Skills().ElementBallNumInArea(3, "Same", 8));
  EXPECT_TRUE(gc().Skills().ElementBallNumInArea(3, "Up", 8));
  EXPECT_FALSE(gc().Skills().ElementBallNumInArea(3, "Down", 7));
  EXPECT_FALSE(gc().Skills().ElementBallNumInArea(3, "Sideways", 8));
}

TEST_F(SkillEffectsTest, MarksOutsideAClearWaitForTheBoard) {
  battle.SetBoard(kBoard);
  gc().Skills().DeleteRandomBall("3_Outermost");
  const std::set<int> marked = Marked();
  ASSERT_EQ(marked.size(), 3u);
  for (int c : marked) EXPECT_TRUE(c % 8 == 0 || c % 8 == 7) << c;

  gc().GetBoard().skillSelectBalls.clear();
  std::vector<int> outer;
  for (int r = 0; r < 5; ++r) outer.insert(outer.end(), {r * 8, r * 8 + 7});
  Select(outer);
  gc().Skills().DeleteRandomBall("3_Outermost");
  EXPECT_TRUE(Marked().empty());
  gc().GetBoard().nowSelectedBalls.clear();

  struct Case {
    const char* tag;
    size_t count;
    int type;  // −1: any
  };
  for (const Case& c : {Case{"-1_Random5", 5, -1}, Case{"2_All", CellsOfType(2).size(), 2}, Case{"2_RandomX", 0, -1}}) {
    gc().GetBoard().skillSelectBalls.clear();
    gc().Skills().DeleteBallWithPosition(c.tag);
    EXPECT_EQ(Marked().size(), c.count) << c.tag;
    if (c.type >= 0) {
      EXPECT_EQ(Marked(), CellsOfType(c.type)) << c.tag;
    }
  }
  gc().GetBoard().skillSelectBalls.clear();
}

TEST_F(SkillEffectsTest, TheRoundClearsMarkedBallsWithoutAStep) {
  battle.SetBoard(kBoard);
  const int steps = PlayerData.Player_Step;
  gc().Skills().DeleteBallWithPosition("3_All");
  battle.t.Frames(1);
  EXPECT_TRUE(gc().GetBoard().skillSelectBalls.empty());
  EXPECT_EQ(PlayerData.GameAddUp_DeleteBallNum[3], 13);
  EXPECT_EQ(PlayerData.Player_Step, steps);
}

TEST_F(SkillEffectsTest, AMarkDuringTheClearJoinsItWithItsExtraDamage) {
  battle.SetBoard(kBoard);
  // Clearing the water group of row 1 marks every wind ball too, and adds 4 damage to every bullet.
  OwnOnly({TestSkill("M", "DeleteBall", {}, {}, {"DeleteBallWithPosition", "AddDamage"}, {"3_All", "4"})});
  battle.TapCell(9);
  battle.TapCell(9);
  EXPECT_EQ(PlayerData.GameAddUp_DeleteBallNum[1], 6);
  EXPECT_EQ(PlayerData.GameAddUp_DeleteBallNum[3], 13);
  EXPECT_TRUE(gc().GetBoard().skillSelectBalls.empty());
  EXPECT_EQ(PlayerData.SkillTrigger_DeleteBallNum, 6);
  EXPECT_EQ(battle.t.world().FindAllWithTag("ElementBullet").size(), 19u);
  EXPECT_EQ(PlayerData.SkillResult_FinalAddDamage, 4);
}

TEST_F(SkillEffectsTest, TypeChanges) {
  // "NumLeastElementBallType" is evaluated once: every lone ball becomes type 4, the least common before the
  // change, although type 4 is no longer the least common once the first lone balls have changed.
  battle.SetBoard(kBoard);
  const std::set<int> lone = Matching("NoSameNear");
  gc().Skills().PositionBallChangeTo("NumLeastElementBallType_NoSameNear");
  for (int c : lone) EXPECT_EQ(battle.BallAt(c)->GetBallType(), 4) << c;

  // Six balls of another type and none selected: "0_10" changes all six.
  battle.SetBoard("0000000000000000000000000000000000123123");
  OwnOnly({TestSkill("C", "GameLevelUp", {}, {}, {"RandomNumBallChangeTo"}, {"0_10"})});
  gc().SkillTrigger("GameLevelUp", true);
  EXPECT_EQ(CellsOfType(0).size(), 40u);

  // Selected balls keep their type; no-element balls may change even when selected.
  battle.SetBoard("4444444444444444444411111111111111111111");
  Select({0, 1, 20});
  gc().Skills().RandomNumBallChangeTo(40, 2, false);
  EXPECT_EQ(battle.BallAt(20)->GetBallType(), 1);
  EXPECT_EQ(battle.BallAt(25)->GetBallType(), 2);
  gc().Skills().RandomNumBallChangeTo(3, 3, true);
  EXPECT_EQ(CellsOfType(3), (std::set<int>{0, 1}));
  gc().GetBoard().nowSelectedBalls.clear();
}

TEST_F(SkillEffectsTest, RandomHurtsAndKillsPickDistinctUnits) {
  battle.ClearEnemies();
  Enemy& bottom = Place("Enemy0", 34, 10);
  Place("Enemy0", 10, 10);
  gc().Skills().HurtRandomEnemy("Bottom_2_3", false, "");
  EXPECT_FLOAT_EQ(bottom.enemyHP, 7);

  std::map<int, int> killed;
  for (int i = 0; i < 60; ++i) {
    battle.ClearEnemies();
    Enemy& a = Place("Enemy0", 1, 4);
    Enemy& b = Place("Enemy0", 2, 5);
    Enemy& c = Place("Enemy0", 3, 6);
    gc().Skills().KillPositionEnemy("All_1_5", false, "");
    EXPECT_FALSE(c.isDieNow);
    EXPECT_NE(a.isDieNow, b.isDieNow);
    ++killed[a.isDieNow ? 4 : 5];
  }
  EXPECT_NEAR(killed[4], 30, 14);
}

TEST_F(SkillEffectsTest, ColumnHurtsAndKillsFireTheirTriggers) {
  battle.ClearEnemies();
  // The dying enemy in column 2: every other unit of that column takes 2.
  OwnOnly({TestSkill("X", "EnemyDie", {}, {}, {"HurtPositionEnemy"}, {"SameX_2"})});
  Enemy& dying = Place("Enemy0", 26, 1);
  Enemy& above = Place("Enemy0", 10, 9);
  Enemy& aside = Place("Enemy0", 11, 9);
  dying.BeHurt(5, false);
  EXPECT_FLOAT_EQ(above.enemyHP, 7);
  EXPECT_FLOAT_EQ(aside.enemyHP, 9);

  battle.ClearEnemies();
  OwnOnly({});
  for (int c = 0; c < 8; ++c) Place("Enemy0", c, 9);
  gc().Skills().HurtPositionEnemy("Random2X_1", false, "");
  int hurt = 0;
  for (Enemy* e : battle.Enemies()) hurt += e->enemyHP == 8 ? 1 : 0;
  EXPECT_EQ(hurt, 2);
  gc().Skills().HurtPositionEnemy("All_0", false, "");  // 0 or less: animation only
  for (Enemy* e : battle.Enemies()) EXPECT_GE(e->enemyHP, 8);

  // A trigger enemy hurt and killed by the results that name it.
  OwnOnly({TestSkill("H", "AttackEnemy", {}, {}, {"HurtThisEnemy", "KillThisEnemy"}, {"2", "5"})});
  Enemy& target = Place("Enemy0", 20, 8);
  PlayerData.SkillTrigger_TheEnemy = target.Owner().Ref();
  gc().SkillTrigger("AttackEnemy", true);
  EXPECT_FLOAT_EQ(target.enemyHP, 6);
  EXPECT_FALSE(target.isDieNow);
  Enemy& weak = Place("Enemy0", 21, 5);
  PlayerData.SkillTrigger_TheEnemy = weak.Owner().Ref();
  const int kills = PlayerData.Game_KillEnemyNum;
  gc().SkillTrigger("AttackEnemy", true);
  EXPECT_TRUE(weak.isDieNow);
  EXPECT_EQ(PlayerData.Game_KillEnemyNum, kills + 1);
}

// Every enemy position word over one field. The event's enemy t stands in cell 27 (row 3, column 3); a in cell 8
// is on the ring's edge column, b in cell 19 is inside and on no edge, g covers cells 5 and 6 with h beside its
// first cell only; b and d share the lowest health, c and e the highest.
TEST_F(SkillEffectsTest, EnemyPositionWords) {
  battle.ClearEnemies();
  struct Unit {
    char name;
    const char* cells;
    float hp;
  };
  const Unit units[] = {{'a', "8", 5}, {'b', "19", 3}, {'c', "2", 9}, {'d', "35", 3}, {'e', "20", 9},
                        {'f', "30", 6}, {'t', "27", 7}, {'g', "5,6", 8},  {'h', "4", 4}};
  std::map<char, Enemy*> field;
  for (const Unit& u : units) {
    Enemy& e = Place("Enemy0", std::stoi(u.cells), u.hp);
    e.SetEnemyIndex(u.cells);
    field[u.name] = &e;
  }
  struct Case {
    const char* word;
    std::vector<int> columns;
    bool withTrigger;
    std::string matching;
  };
  const Case cases[] = {
      {"All", {}, true, "abcdeftgh"},
      {"Mid", {}, true, "abcdeftgh"},
      {"Top", {}, true, "cgh"},
      {"Bottom", {}, true, "d"},
      {"Inside", {}, true, "beft"},
      {"Outside", {}, true, "acdgh"},
      {"Outermost", {}, true, "a"},
      {"SameX", {}, true, "bd"},
      {"SameY", {}, true, "f"},
      {"Near", {}, true, "bd"},
      {"UpNextOne", {}, true, "b"},
      {"SameX", {}, false, ""},
      {"SameY", {}, false, ""},
      {"Near", {}, false, ""},
      {"UpNextOne", {}, false, ""},
      {"RandomX", {3}, true, "bdt"},
      {"Random2X", {0, 6}, true, "afg"},
      {"RandomX", {}, true, ""},
      {"MaxHPEnemy", {}, true, "ce"},
      {"MinHPEnemy", {}, true, "bd"},
      {"NoNearEnemy", {}, true, "acf"},
      {"NoNearEnemyX", {}, true, "acdftg"},
      {"Left", {}, true, ""},
  };
  for (const Case& c : cases) {
    PlayerData.SkillTrigger_TheEnemy = c.withTrigger ? field['t']->Owner().Ref() : ObjectRef{};
    std::string matching;
    for (const Unit& u : units)
      if (gc().Skills().EnemyPosition(*field[u.name], c.word, c.columns)) matching += u.name;
    EXPECT_EQ(matching, c.matching) << c.word << (c.withTrigger ? "" : " with no event's enemy");
  }
}

// An effect over several enemies in which a hit kills one, and that death's own skill kills the next: each unit
// dies once, gives its experience once and fires one "EnemyDie"; a unit already dead is passed over; the one left
// takes the outer effect's hit as the rule says.
TEST_F(SkillEffectsTest, EnemiesDyingInTheMiddleOfAnEffect) {
  struct Case {
    const char* name;
    std::function<void(SkillEngine&)> effect;
  };
  const Case cases[] = {
      {"HurtPositionEnemy", [](SkillEngine& s) { s.HurtPositionEnemy("All_5", false, ""); }},
      {"HurtRandomEnemy", [](SkillEngine& s) { s.HurtRandomEnemy("All_3_5", false, ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle.ClearEnemies();
    OwnOnly({TestSkill("Chain", "EnemyDie", {}, {}, {"AddGold", "HurtPositionEnemy"}, {"1", "Near_5"})});
    Enemy& first = Place("Enemy0", 10, 5);
    Enemy& beside = Place("Enemy0", 11, 5);  // next to the first: the first's death kills it
    Enemy& apart = Place("Enemy0", 20, 9);
    PlayerData.Player_EXP = 0;
    PlayerData.Player_MaxEXP = 1000;
    const float experience = first.enemyEXP + beside.enemyEXP;
    const int kills = PlayerData.Game_KillEnemyNum;
    const float gold = PlayerData.Player_Gold;
    c.effect(gc().Skills());
    EXPECT_TRUE(first.isDieNow);
    EXPECT_TRUE(beside.isDieNow);
    EXPECT_FLOAT_EQ(apart.enemyHP, 4);
    EXPECT_EQ(PlayerData.Game_KillEnemyNum, kills + 2);
    EXPECT_FLOAT_EQ(PlayerData.Player_EXP, experience);
    EXPECT_FLOAT_EQ(PlayerData.Player_Gold - gold, 2) << "one \"EnemyDie\" a death";
    EXPECT_EQ(battle.Enemies().size(), 1u);
    battle.t.Frames(2);
  }
}

TEST_F(SkillEffectsTest, StonesRiseInFreeCellsOfRowThree) {
  struct Case {
    int level;
    std::vector<int> golems;
    size_t stones;
    float health;
  };
  for (const Case& c : {Case{1, {}, 1, 1}, Case{10, {}, 6, 5}, Case{10, {24, 27, 31}, 5, 5}}) {
    battle.ClearEnemies();
    for (SceneObject* s : battle.t.world().FindAllWithTag("Enemy3Stone")) ObjectPool::Find(battle.t.world()).ReturnObject(*s);
    PlayerData.Game_Level = c.level;
    for (int g : c.golems) Place("Enemy3", g, 9);  // each golem raises its own stone below it
    const size_t golemStones = battle.t.world().FindAllWithTag("Enemy3Stone").size();
    gc().Skills().CreateStone();
    const std::vector<SceneObject*> stones = battle.t.world().FindAllWithTag("Enemy3Stone");
    EXPECT_EQ(stones.size() - golemStones, c.stones) << c.level;
    for (size_t i = golemStones; i < stones.size(); ++i)
      EXPECT_FLOAT_EQ(stones[i]->Get<Enemy>()->enemyHP, c.health) << c.level;
  }
}

TEST_F(SkillEffectsTest, ABossKilledAtTheRoundsStartEndsTheRun) {
  battle.ClearEnemies();
  OwnOnly({TestSkill("K", "PlayerRoundStart", {}, {}, {"KillPositionEnemy"}, {"All_9_99999"})});
  battle.gc().Field().CreateBoss("Boss0");
  PlayerData.System_Stage = "Game_PlayerRound0";
  battle.gi().Banner().RoundShowEnd();
  EXPECT_EQ(PlayerData.System_Stage, "GameOver");
  battle.t.Frames(90);
  EXPECT_EQ(PlayerData.System_Stage, "GameOver");
  EXPECT_TRUE(battle.t.world().Find("VictoryWindow") != nullptr);
}

}  // namespace
}  // namespace orb::test
