// The skill interpreter through a real battle scene: values, conditions, counters, results and nested triggers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "data/JsonData.h"
#include "platform/Log.h"
#include "support/BattleScene.h"
#include "support/SkillTable.h"

namespace orb::test {
namespace {



// Each test gets its own battle, already played up to the first player round, then equips a few
// hand-made skills and fires their stage. PlayerData is a global record shared with the engine, so
// preconditions are written into it directly.
class SkillEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1")); }
  void Own(std::vector<SkillDataContent> skills) { OwnOnly(std::move(skills)); }
  // Gold works as a marker: each test skill adds its own amount when it fires.
  float GoldGained() const { return PlayerData.Player_Gold - 300; }
  GameControl& gc() { return battle.gc(); }
  void Fire(const std::string& stage) { gc().SkillTrigger(stage, true); }
  // Lays the balls out as digits, sorted by type. Counts are cast to size_t, so they must not be
  // negative, and the callers pass five that add up to 40, such as 12 + 0 + 12 + 9 + 7.
  void SetBoardCounts(std::array<int, 5> counts) {
    std::string board;
    for (int t = 0; t < 5; ++t) board.append(static_cast<size_t>(counts[t]), static_cast<char>('0' + t));
    battle.SetBoard(board);
  }

  BattleScene battle;
};

// Products of PlayerMaxHP are truncated: 105 * 0.1 = 10.5 gives 10. Text that cannot be read in
// full gives 0, as for the fraction, the unknown name and the trailing space. LoseHP keeps its
// fraction, and Gold is capped at 100000000 although a larger literal passes.
TEST_F(SkillEngineTest, ValueExpressions) {
  PlayerData.Player_MaxHP = 105;
  PlayerData.Player_HP = 93;
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {
      {"-5", -5},          {"0.05", 0.05f},      {"1/3", 0},          {"PlayerMaxHP*0.1", 10},
      {"PlayerHP ", 0},    {"Unknown", 0},       {"1e2", 100},        {"200000000", 200000000},
      {"PlayerStep+3", 8}, {"GameLevel*1.5", 1}, {"EnemyNum", 16},    {"PlayerMaxHP*0.05", 5},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(gc().SkillValue(c.text), c.value) << c.text;
  PlayerData.Player_MaxHP = 100;
  EXPECT_NEAR(gc().SkillValue("LoseHP*0.2"), 1.4f, 1e-5);
  PlayerData.Player_Gold = 250000000;
  EXPECT_FLOAT_EQ(gc().SkillValue("Gold"), 100000000);
}

TEST_F(SkillEngineTest, BoardCountValues) {
  // Type 1 has no balls and is passed over, so the least is type 4 with 7. Types 2 and 3 hold 12 +
  // 9 = 21, and half of that is truncated to 10.
  SetBoardCounts({12, 0, 12, 9, 7});
  EXPECT_FLOAT_EQ(gc().SkillValue("NumLeastElementBallType"), 4);
  EXPECT_FLOAT_EQ(gc().SkillValue("Element23BallNumSum*0.5"), 10);
  SetBoardCounts({12, 7, 12, 9, 0});
  EXPECT_FLOAT_EQ(gc().SkillValue("NumLeastElementBallType"), 1);
  // Types 0 and 1 tie at 10 balls and are drawn evenly, while ElseElement2 picks one of the four
  // types other than 2. The tolerances exceed four standard deviations (about 22 and 19 hits), so
  // a chance failure is rare.
  SetBoardCounts({10, 10, 8, 8, 4});
  std::map<int, int> most, elseTwo;
  for (int i = 0; i < 2000; ++i) {
    ++most[static_cast<int>(gc().SkillValue("NumMostElementBallType"))];
    ++elseTwo[static_cast<int>(gc().SkillValue("ElseElement2"))];
  }
  EXPECT_EQ(most.size(), 2u);
  EXPECT_NEAR(most[0], 1000, 120);
  EXPECT_EQ(elseTwo.count(2), 0u);
  for (int t : {0, 1, 3, 4}) EXPECT_NEAR(elseTwo[t], 500, 90) << t;
}

TEST_F(SkillEngineTest, OnlyOneSpendsItselfWhereverItStands) {
  // "OnlyOne" first: a clear that is too small still uses the skill up.
  Own({TestSkill("A", "DeleteBall", {"OnlyOne", "DeleteBallNumUp"}, {"0", "3"}, {"AddGold"}, {"1"}),
       TestSkill("B", "DeleteBall", {"DeleteBallNumUp", "OnlyOne"}, {"3", "0"}, {"AddGold"}, {"10"})});
  // With 2 balls, A passes OnlyOne and is listed as spent before its ball count fails; B fails on
  // the count first and stays unspent.
  PlayerData.SkillTrigger_DeleteBallNum = 2;
  Fire("DeleteBall");
  // Now A is used up, so only B fires and is spent in turn; the third event adds nothing.
  PlayerData.SkillTrigger_DeleteBallNum = 3;
  Fire("DeleteBall");
  Fire("DeleteBall");
  EXPECT_FLOAT_EQ(GoldGained(), 10);
  EXPECT_EQ(PlayerData.SkillTrigger_OnlyOneSIDList, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SkillEngineTest, AConditionAfterAFailingOneIsNotEvaluated) {
  Own({TestSkill("A", "EnemyDie", {"Random", "AddUp_KillEnemyNum"}, {"-1", "1"}, {"AddGold"}, {"1"})});
  Fire("EnemyDie");
  EXPECT_TRUE(PlayerData.SkillTrigger_AddUpTagName.empty());
  EXPECT_FLOAT_EQ(GoldGained(), 0);
}

TEST_F(SkillEngineTest, EverySkillIsSelectedBeforeAnyEffectRuns) {
  PlayerData.Player_Step = 5;
  // A raises the steps from 5 to 6, yet B, which needs exactly 5, still fires because its
  // condition was checked earlier: 1 + 10 = 11. C waits for another stage.
  Own({TestSkill("A", "PlayerRoundStart", {}, {}, {"AddStepEnd", "AddGold"}, {"1", "1"}),
       TestSkill("B", "PlayerRoundStart", {"ValueSame"}, {"PlayerStep_5"}, {"AddGold"}, {"10"}),
       TestSkill("C", "SomethingElse", {}, {}, {"AddGold"}, {"100"})});
  Fire("PlayerRoundStart");
  EXPECT_FLOAT_EQ(GoldGained(), 11);
  EXPECT_EQ(PlayerData.Player_Step, 6);
}

// The result runs once for each time the threshold fits into the counter, and the remainder stays:
// 7 balls against 3 give two repetitions with 1 left. A counter that ends at zero leaves the tag
// list.
TEST_F(SkillEngineTest, CountersAddUpAndFireAtTheirThreshold) {
  struct Case {
    const char* name;
    int threshold;
    int perEvent;  // balls of element 1 per clear
    int events;
    float gold;    // 1 per repetition
    int countLeft;
  };
  const Case cases[] = {
      {"fifth of five", 5, 1, 5, 1, 0},    {"sixth starts anew", 5, 1, 6, 1, 1},
      {"seven over five", 5, 7, 1, 1, 2},  {"seven over three repeats", 3, 7, 1, 2, 1},
      {"zero adds nothing", 5, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // Puts the gold back to 300, which GoldGained relies on, and drops the previous case's
    // counters.
    PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
    Own({TestSkill("A", "DeleteBall", {"AddUp_DeleteElement1BallNum"}, {std::to_string(c.threshold)}, {"AddGold"}, {"1"})});
    for (int i = 0; i < c.events; ++i) {
      // Records the clear that the counter condition reads when the stage fires, so it has to come
      // first.
      PlayerData.ST_DeleteBall(c.perEvent, 1, {});
      Fire("DeleteBall");
    }
    EXPECT_FLOAT_EQ(GoldGained(), c.gold) << c.name;
    EXPECT_EQ(PlayerData.AddUpCount("AddUp_DeleteElement1BallNum"), c.countLeft) << c.name;
    EXPECT_EQ(PlayerData.SkillTrigger_AddUpTagName.size(), c.countLeft ? 1u : 0u) << c.name;
  }
}

// Both skills name the same tag and so add to one counter in turn: a single kill counts once for
// each skill, and each compares the shared count with its own threshold.
TEST_F(SkillEngineTest, SkillsShareACounterAndTheRunBonusAddsToEveryStep) {
  Own({TestSkill("A", "EnemyDie", {"AddUp_KillEnemyNum"}, {"3"}, {"AddGold"}, {"1"}),
       TestSkill("B", "EnemyDie", {"AddUp_KillEnemyNum"}, {"4"}, {"AddGold"}, {"10"})});
  Fire("EnemyDie");  // A: 1 → counter 1; B: 2 → counter 2
  EXPECT_EQ(PlayerData.AddUpCount("AddUp_KillEnemyNum"), 2);
  PlayerData.SkillResult_AddUpNum = 1;
  Fire("EnemyDie");  // A: 2 + 2 = 4 ≥ 3 → fires, 1 left; B: 1 + 2 = 3
  EXPECT_FLOAT_EQ(GoldGained(), 1);
  EXPECT_EQ(PlayerData.AddUpCount("AddUp_KillEnemyNum"), 3);
}

TEST_F(SkillEngineTest, HealsRecordWhatTheyGaveAndWhatOverflowed) {
  Own({TestSkill("H", "HPUp", {}, {}, {"AddGold"}, {"1"})});
  struct Case {
    float hp;
    int heal;
    bool curseSix;
    float hpAfter;
    int added;
    int overflow;
  };
  // 98 + 5 is cut at 100, so 2 count as given and 3 as overflow. At full health the whole heal
  // overflows and the stage still fires. Under curse flag 6 a heal of 10 gives 3, and the lost 7
  // are not overflow.
  for (const Case c : {Case{98, 5, false, 100, 2, 3}, Case{100, 5, false, 100, 0, 5}, Case{50, 10, true, 53, 3, 0}}) {
    PlayerData.Player_HP = c.hp;
    PlayerData.Player_MaxHP = 100;
    PlayerData.Game_CurseBuff[6] = c.curseSix;
    const float gold = GoldGained();
    gc().AddHP(c.heal);
    EXPECT_FLOAT_EQ(PlayerData.Player_HP, c.hpAfter);
    EXPECT_EQ(PlayerData.SkillTrigger_AddHPValue, c.added);
    EXPECT_EQ(PlayerData.SkillTrigger_OutAddHPValue, c.overflow);
    EXPECT_FLOAT_EQ(GoldGained() - gold, 1);  // "HPUp" fired
  }
}

TEST_F(SkillEngineTest, ResultsOnThePlayerAndTheRun) {
  // Equips one skill with this result and fires its stage. PlayerData carries over from call to
  // call, including the curse flags set on the way.
  const auto apply = [&](const std::string& tag, const std::string& value) {
    Own({TestSkill("R", "GameLevelUp", {}, {}, {tag}, {value})});
    Fire("GameLevelUp");
  };
  // The maximum stops at 10, or at 5 once curse flag 0 is on, and raising it does not refill the
  // current steps.
  PlayerData.Player_Step = 2;
  apply("AddMaxStep", "20");
  EXPECT_EQ(PlayerData.Player_MaxStep, 10);
  EXPECT_EQ(PlayerData.Player_Step, 2);
  PlayerData.Game_CurseBuff[0] = true;
  apply("AddMaxStep", "20");
  EXPECT_EQ(PlayerData.Player_MaxStep, 5);

  PlayerData.Player_MaxHP = 60;
  PlayerData.Game_CurseBuff[2] = true;
  apply("AddMaxHP", "50");
  EXPECT_FLOAT_EQ(PlayerData.Player_MaxHP, 70);

  // The factor is applied to each element and truncated, so 7 becomes 3 and 1 becomes 0. The run
  // total ignores this loss but follows the later gain from 7 to 14.
  PlayerData.Player_Element = {7, 4, 0, 1};
  PlayerData.GameAddUp_ElementGetNum = {7, 4, 0, 1};
  apply("SetAllElementGetNum", "0.5");
  EXPECT_EQ(PlayerData.Player_Element, (std::array<float, 4>{3, 2, 0, 0}));
  EXPECT_EQ(PlayerData.GameAddUp_ElementGetNum, (std::array<int, 4>{7, 4, 0, 1}));
  PlayerData.Player_Element = {7, 0, 0, 0};
  apply("SetAllElementGetNum", "2");
  EXPECT_FLOAT_EQ(PlayerData.Player_Element[0], 14);
  EXPECT_EQ(PlayerData.GameAddUp_ElementGetNum[0], 14);

  apply("GameSwitchOn", "AddUp_2");
  apply("GameSwitchOn", "AddUp_2");
  EXPECT_EQ(PlayerData.SkillResult_AddUpNum, 2);
  apply("GameSwitchOn", "CurseBuff_4");
  EXPECT_TRUE(PlayerData.Game_CurseBuff[4]);
  apply("GameSwitchOn", "EnemyHP_3");
  EXPECT_EQ(PlayerData.Game_ExtraEnemyHPUp, 3);
  PlayerData.Player_EXP = 0;
  PlayerData.Player_MaxEXP = 3;
  PlayerData.Player_Level = 0;
  apply("AddEXP", "4");
  EXPECT_EQ(PlayerData.Player_Level, 1);
  EXPECT_FLOAT_EQ(PlayerData.Player_EXP, 1);
  apply("SetRandomMode", "0");
  EXPECT_EQ(PlayerData.Player_SkillRandomMode, 0);
  PlayerData.Player_HP = 100;
  apply("SetMaxHP", "80");
  EXPECT_FLOAT_EQ(PlayerData.Player_HP, 80);
}

// Numbers too large for an int saturate instead of wrapping; values the checker would refuse do nothing harmful.
TEST_F(SkillEngineTest, HugeNumbersSaturateInsteadOfWrapping) {
  const auto apply = [&](const std::string& tag, const std::string& value, int times = 1) {
    Own({TestSkill("R", "GameLevelUp", {}, {}, {tag}, {value})});
    for (int i = 0; i < times; ++i) Fire("GameLevelUp");
  };
  const float gold = PlayerData.Player_Gold;
  apply("AddGold", "1e30");
  EXPECT_GE(PlayerData.Player_Gold - gold, 2e9f) << "gold grows by the largest int, never becomes negative";

  PlayerData.Player_HP = 10;
  PlayerData.Player_MaxHP = 100;
  apply("AddHP", "1e10");
  EXPECT_FLOAT_EQ(PlayerData.Player_HP, 100) << "a huge heal fills the health and never kills";

  apply("AddStepEnd", "2147483647", 2);
  EXPECT_EQ(PlayerData.Player_Step, std::numeric_limits<int>::max());
  apply("AddDamage", "-1e20", 1);
  EXPECT_EQ(PlayerData.SkillResult_AddDamage, std::numeric_limits<int>::min());

  // The leading 2 of "2abc" is not used on its own, and special values and hexadecimal are refused
  // too; the factor of 0 then empties the elements.
  for (const char* unreadable : {"nan", "inf", "2abc", "0x10"}) {
    PlayerData.Player_Element = {7, 4, 0, 1};
    apply("SetAllElementGetNum", unreadable);
    EXPECT_EQ(PlayerData.Player_Element, (std::array<float, 4>{0, 0, 0, 0})) << unreadable << " reads as 0";
  }
  PlayerData.Player_Element = {7, 0, 0, 0};
  apply("SetAllElementGetNum", "1e30");
  EXPECT_EQ(PlayerData.GameAddUp_ElementGetNum[0], std::numeric_limits<int>::max());

  // With this bonus on top, adding 5 would overflow, so the counter is held at 2147483647. A
  // threshold of 1 turns that into equally many crossings.
  apply("GameSwitchOn", "AddUp_2147483647");
  int crossings = 0;
  for (int i = 0; i < 3; ++i) PlayerData.ST_AddUpData("AddUp_KillEnemyNum", 5, 1, crossings);
  EXPECT_EQ(crossings, std::numeric_limits<int>::max()) << "the counter never wraps below its threshold";
  // The held count is 3 * 715827882 + 1, so 1 remains.
  PlayerData.ST_AddUpData("AddUp_HPUpTimes", 2147483647, 3, crossings);
  EXPECT_EQ(PlayerData.AddUpCount("AddUp_HPUpTimes"), 1);

  Own({TestSkill("C", "GameLevelUp", {"AddUp_MissBulletNum"}, {"1"}, {"AddGold"}, {"1"})});
  // Gold is above two billion by now, where neighbouring floats lie more than a hundred apart and
  // adding 1 would be lost, so the repetitions are counted from zero.
  PlayerData.Player_Gold = 0;
  Fire("GameLevelUp");
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, 1000) << "two billion crossings repeat the skill a bounded number of times";
}

TEST_F(SkillEngineTest, TheHitOnThePlayerCanShrinkButNeverGrow) {
  // The value 1 acts as an upper limit on the hit: 4 falls to 1, while 0 stays 0 instead of rising
  // to 1.
  for (const auto& [hit, after] : std::vector<std::pair<int, int>>{{4, 1}, {0, 0}}) {
    Own({TestSkill("D", "HurtPlayer", {}, {}, {"ChangeFinalDamage"}, {"1"})});
    PlayerData.SkillTrigger_DownHPValue = hit;
    Fire("HurtPlayer");
    EXPECT_EQ(PlayerData.SkillTrigger_DownHPValue, after) << hit;
  }
  Own({TestSkill("C", "HurtPlayer", {"DeleteBallNumUp"}, {"3"}, {"CanNotBeHurt"}, {"0"})});
  PlayerData.SkillTrigger_DeleteBallNum = 3;
  Fire("HurtPlayer");
  EXPECT_TRUE(PlayerData.SkillResult_CanNotBeHurt);
  // The flag holds for one hit: firing the stage again with a failing condition clears what the
  // earlier hit set.
  PlayerData.SkillTrigger_DeleteBallNum = 0;
  Fire("HurtPlayer");
  EXPECT_FALSE(PlayerData.SkillResult_CanNotBeHurt);
}

TEST_F(SkillEngineTest, LoweringAnElementFiresElementDownAndSpendsItOnce) {
  Own({TestSkill("E", "ElementDown", {"ElementGetType"}, {"1"}, {"AddGold"}, {"ElementDownValue"}),
       TestSkill("N", "GameStart", {"ElementGetNumNeed"}, {"2_3"}, {"AddGold"}, {"10"})});
  PlayerData.Player_Element = {0, 5, 2, 0};
  gc().Skills().AddElementGetNum("1_-2");
  EXPECT_FLOAT_EQ(PlayerData.Player_Element[1], 3);
  EXPECT_EQ(PlayerData.SkillTrigger_ElementGetDownNum, 2);
  EXPECT_EQ(PlayerData.SkillTrigger_ElementGetType, 1);
  EXPECT_FLOAT_EQ(GoldGained(), 0);  // an unknown value name adds nothing, but the skill fired
  gc().Skills().AddElementGetNum("1_0");
  EXPECT_FLOAT_EQ(PlayerData.Player_Element[1], 3);
  Fire("GameStart");  // fire stock 2 < 3: not enough
  EXPECT_FLOAT_EQ(GoldGained(), 0);
  PlayerData.Player_Element[2] = 4;
  Fire("GameStart");
  EXPECT_FLOAT_EQ(PlayerData.Player_Element[2], 1);
  EXPECT_FLOAT_EQ(GoldGained(), 10);
}

TEST_F(SkillEngineTest, AStepGainedDuringAClearFiresStepUpInsideIt) {
  // AddStep fires "StepUp" while D is still being worked through, so S adds its gold there; D then
  // goes on with AddDamage, whose 2 must still reach the final damage.
  Own({TestSkill("D", "DeleteBall", {"DeleteBallNumUp"}, {"1"}, {"AddStep", "AddDamage"}, {"1", "2"}),
       TestSkill("S", "StepUp", {}, {}, {"AddGold"}, {"5"})});
  battle.TapCell(0);
  battle.TapCell(0);
  EXPECT_EQ(PlayerData.Player_Step, 5);  // one spent, one gained
  EXPECT_FLOAT_EQ(GoldGained(), 5);
  EXPECT_EQ(PlayerData.SkillResult_FinalAddDamage, 2);
  EXPECT_EQ(PlayerData.GameAddUp_DeleteBallTimes[PlayerData.SkillTrigger_DeleteBallType], 1);
}

// Skills whose results fire each other's stage stop at the nesting bound instead of overflowing the stack.
TEST_F(SkillEngineTest, SkillsThatFireEachOtherStopAtTheNestingBound) {
  struct Case {
    const char* name;
    std::vector<SkillDataContent> skills;
  };
  // In the first case B sets itself off again through "StepUp". In the second, "HPUp" lowers
  // element 0, "ElementDown" heals, and that fires "HPUp" again, so gold comes in only on every
  // other level.
  const Case cases[] = {
      {"steps", {TestSkill("A", "PlayerRoundStart", {}, {}, {"AddStep"}, {"1"}),
                 TestSkill("B", "StepUp", {}, {}, {"AddStep", "AddGold"}, {"1", "1"})}},
      {"health and elements", {TestSkill("A", "PlayerRoundStart", {}, {}, {"AddHP"}, {"1"}),
                               TestSkill("B", "HPUp", {}, {}, {"AddElementGetNum", "AddGold"}, {"0_-1", "1"}),
                               TestSkill("C", "ElementDown", {}, {}, {"AddHP"}, {"1"})}},
  };
  Log::ClearRecent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own(c.skills);
    PlayerData.Player_HP = 10;
    // Each turn of the second loop costs 1 of element 0; a stock of 100 lets the nesting bound end
    // it, not an empty element.
    PlayerData.Player_Element[0] = 100;
    const float gold = PlayerData.Player_Gold;
    Fire("PlayerRoundStart");
    Fire("PlayerRoundStart");
    EXPECT_GT(PlayerData.Player_Gold - gold, 10) << "the chain ran many levels deep";
    EXPECT_LT(PlayerData.Player_Gold - gold, 70) << "and stopped at the bound";
  }
  // Four firings run into the bound, two per case, yet only a single warning is expected.
  int warnings = 0;
  for (const std::string& line : Log::Recent()) warnings += line.find("nest deeper") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "reported once";
}

}  // namespace
}  // namespace orb::test
