// The board through a real battle scene: taps, groups, clears, falls and refills.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/sdl/NativeFaces.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

// Paints balls of types 1, 2 and 4 where the pattern says so; every other cell gets earth or wind in a
// checkerboard, which has no two equal neighbours, so every group is exactly what the pattern shows.
std::string Board(std::string pattern) {
  // Cells count row by row, eight to a row and five rows, so a short pattern describes the top of
  // the board and the rest is filled in below.
  pattern.resize(40, '.');
  // The parity of row plus column picks the filler: cell 0 gives 0 and becomes '0', cells 1 and 8
  // give 1 and become '3', cell 9 gives 2 and becomes '0' again.
  for (int i = 0; i < 40; ++i)
    if (pattern[i] == '.') pattern[i] = (i / 8 + i % 8) % 2 == 0 ? '0' : '3';
  return pattern;
}

// Every test starts in the player's round, where taps count, on a pure checkerboard. A test that
// paints nothing more can therefore rely on each ball being a group of one.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
    battle.SetBoard(Board(""));
  }
  BattleScene battle;
};

TEST_F(BoardTest, AFullBoardOfNewBallsHoldsOnlyElements) {
  EXPECT_EQ(battle.Balls().size(), 40u);
  for (bool here : PlayerData.Game_IsBallHere) EXPECT_TRUE(here);
  // The fixture has painted over its own board, so only a scene that was left alone shows which
  // types new balls get. Types 0 to 3 are the elements; 4 is the no-element ball.
  BattleScene fresh;
  for (ElementBall* b : fresh.Balls()) EXPECT_LT(b->GetBallType(), 4);
}

TEST_F(BoardTest, GroupsFollowOrthogonalNeighboursOfOneTypeOnly) {
  struct Case {
    const char* name;
    std::string board;
    int tapped;
    int groupSize;
  };
  const Case cases[] = {
      {"corner touch is no group", "1......."
                                   ".1", 0, 1},
      {"an L of three", "11......"
                        "1", 0, 3},
      {"no-element balls join each other only", "44......"
                                                "4", 1, 3},
      {"a lone ball is a group of one", "", 5, 1},
  };
  for (const Case& c : cases) {
    battle.SetBoard(Board(c.board));
    battle.TapCell(c.tapped);
    EXPECT_EQ(battle.CountHighlighted(), c.groupSize) << c.name;
    EXPECT_EQ(battle.gc().GetBoard().nowSelectedBalls.size(), static_cast<size_t>(c.groupSize)) << c.name;
  }
}

TEST_F(BoardTest, ASecondTapClearsTheWholeGroupForOneStep) {
  battle.SetBoard(Board("222"));
  battle.TapCell(0);
  battle.TapCell(2);  // any ball of the selection clears it
  // The price is per clear, not per ball: three balls take the steps from 5 to 4, while each ball
  // adds one to its element.
  EXPECT_EQ(PlayerData.Player_Step, 4);
  EXPECT_FLOAT_EQ(PlayerData.Player_Element[2], 3);
  EXPECT_EQ(PlayerData.GameAddUp_DeleteBallNum[2], 3);
  EXPECT_EQ(battle.mc().Channel(1).LastStarted(), "SE_Button");
  // Nothing stood above the top row: the three cells refill in the same frame.
  EXPECT_EQ(battle.Balls().size(), 40u);
  for (bool here : PlayerData.Game_IsBallHere) EXPECT_TRUE(here);
}

TEST_F(BoardTest, NoElementBallsCountAndCostAStepButGiveNoElement) {
  battle.SetBoard(Board("444"));
  battle.TapCell(0);
  battle.TapCell(0);
  EXPECT_EQ(PlayerData.Player_Step, 4);
  EXPECT_EQ(PlayerData.GameAddUp_DeleteBallNum[4], 3);
  for (float e : PlayerData.Player_Element) EXPECT_FLOAT_EQ(e, 0);
}

TEST_F(BoardTest, OnlyAWholeColumnIsASpecialColumn) {
  struct Case {
    const char* name;
    std::string board;
    int specialSounds;
  };
  // Five rows make a whole column, so four balls from row 1 down do not count. In the second row
  // the group has seven balls, but column 1 holds just two of them, which leaves one special
  // column.
  const Case cases[] = {
      {"five in a column", "1.......1.......1.......1.......1", 1},
      {"five plus two beside", "11......11......1.......1.......1", 1},
      {"four in a column", "........1.......1.......1.......1", 0},
      {"two full columns", "11......11......11......11......11", 2},
  };
  for (const Case& c : cases) {
    BattleScene fresh;
    ASSERT_TRUE(fresh.RunUntilStage("Game_PlayerRound1"));
    const std::string board = Board(c.board);
    fresh.SetBoard(board);
    const int tap = static_cast<int>(board.find('1'));
    auto& silent = fresh.t.backend.SilentMixer();
    // The channel may have played before, so only the starts added by the two taps are compared.
    const int before = silent.StartCount(fresh.mc().Channel(2).Voice());
    fresh.TapCell(tap);
    fresh.TapCell(tap);
    EXPECT_EQ(silent.StartCount(fresh.mc().Channel(2).Voice()) - before, c.specialSounds) << c.name;
  }
}

TEST_F(BoardTest, BallsAboveAGapFallOneRowAtATimeThenTheColumnRefills) {
  battle.SetBoard(Board("........"
                        "........"
                        "1......."
                        "1......."
                        "1"));
  const ElementBall* top = battle.BallAt(0);
  const ElementBall* second = battle.BallAt(8);
  battle.TapCell(16);
  battle.TapCell(16);
  EXPECT_TRUE(top->GetIsMoving());
  battle.t.Frames(6 * 3 - 1);
  EXPECT_EQ(top->GetBallIndex(), 24);
  EXPECT_EQ(second->GetBallIndex(), 32);
  EXPECT_EQ(battle.Balls().size(), 37u);
  battle.t.Frames(2);  // they land, settle, and the refill fills rows 0 to 2
  EXPECT_EQ(battle.Balls().size(), 40u);
  EXPECT_FALSE(top->GetIsMoving());
  for (int row = 0; row < 3; ++row) EXPECT_NE(battle.BallAt(row * 8), nullptr);
  EXPECT_NEAR(top->Owner().Position().y, BattleGrid::BoardRowY(BattleGrid::kBottomRow) + 0.625f, 1e-4);
}

TEST_F(BoardTest, TapsWaitForAFullBoardAndForSteps) {
  battle.TapCell(32);
  battle.TapCell(32);  // the column above is falling now
  battle.TapCell(1);
  EXPECT_EQ(battle.CountHighlighted(), 0);
  PlayerData.Player_Step = 0;
  // By now the column has landed and refilled, so the unfinished board is no longer what holds the
  // tap back.
  battle.t.Frames(60);
  battle.TapCell(1);
  EXPECT_EQ(battle.CountHighlighted(), 0);
}

TEST_F(BoardTest, ATapOffTheBoardDropsTheHighlight) {
  battle.TapCell(3);
  EXPECT_EQ(battle.CountHighlighted(), 1);
  battle.t.Tap({540, 1800});
  battle.t.Frames(1);
  EXPECT_EQ(battle.CountHighlighted(), 0);
  EXPECT_EQ(battle.gc().GetBoard().nowSelectedBalls.size(), 1u);  // kept, but the next tap starts anew
}

TEST_F(BoardTest, LooksFollowTheIconAndHighlightSettings) {
  battle.SetBoard(Board("..2"));
  ElementBall* ball = battle.BallAt(2);
  const auto sprite = [&] { return ball->Owner().Get<SpriteRenderer>()->sprite; };
  ball->SetHighLight(true, 12);
  EXPECT_EQ(sprite(), "ball_2_hl");
  PlayerData.System_IsIconOn = false;
  // The highlight is set again after each change of a setting, before the new look is read.
  ball->SetHighLight(true, 12);
  EXPECT_EQ(sprite(), "ball_2_plain_hl");
  PlayerData.System_IsBallNumOn = true;
  ball->SetHighLight(true, 12);
  std::vector<std::string> digits;
  // The second argument of SetHighLight is the number shown, one child sprite per digit. Children
  // that are switched off are skipped, so leftover digit places do not count.
  for (SceneObject* child : ball->Owner().Children())
    if (child->ActiveSelf() && child->Name().rfind("SelectNum", 0) == 0) digits.push_back(child->Get<SpriteRenderer>()->sprite);
  EXPECT_EQ(digits, (std::vector<std::string>{"digit_1", "digit_2"}));
}

}  // namespace
}  // namespace orb::test
