// The battle's grids: cell numbering, neighbours and rings at the edges, and the positions the battle places by.
#include <gtest/gtest.h>

#include "data/BattleGrid.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

TEST(BattleGridTest, NeighboursStopAtTheEdges) {
  struct Case {
    int cell;
    std::vector<int> near;  // above, left, right, below
  };
  for (const Case& c : std::vector<Case>{{0, {1, 8}},
                                         {7, {6, 15}},
                                         {8, {0, 9, 16}},
                                         {15, {7, 14, 23}},
                                         {19, {11, 18, 20, 27}},
                                         {32, {24, 33}},
                                         {39, {31, 38}}})
    EXPECT_EQ(BattleGrid::Neighbours(c.cell), c.near) << c.cell;
}

TEST(BattleGridTest, EveryCellIsEitherOnTheOuterRingOrInside) {
  int ring = 0;
  for (int cell = 0; cell < BattleGrid::kCells; ++cell) {
    EXPECT_EQ(BattleGrid::Cell(BattleGrid::Column(cell), BattleGrid::Row(cell)), cell);
    EXPECT_NE(BattleGrid::OnOuterRing(cell), BattleGrid::Inside(cell)) << cell;
    ring += BattleGrid::OnOuterRing(cell) ? 1 : 0;
  }
  EXPECT_EQ(ring, 2 * BattleGrid::kColumns + 2 * (BattleGrid::kRows - 2));
  EXPECT_FALSE(BattleGrid::IsCell(-1));
  EXPECT_FALSE(BattleGrid::IsCell(BattleGrid::kCells));
}

// The board and the enemy field are placed by the grid: every ball and a placed enemy stand on their cells.
TEST(BattleGridTest, BallsAndEnemiesStandOnTheirCells) {
  BattleScene battle;
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  ASSERT_EQ(battle.Balls().size(), static_cast<size_t>(BattleGrid::kCells));
  for (const ElementBall* ball : battle.Balls()) {
    const int cell = ball->GetBallIndex();
    const Vec3 at = ball->Owner().Position();
    EXPECT_NEAR(at.x, BattleGrid::ColumnX(BattleGrid::Column(cell)), 1e-4) << cell;
    EXPECT_NEAR(at.y, BattleGrid::BoardRowY(BattleGrid::Row(cell)), 1e-4) << cell;
  }
  battle.ClearEnemies();
  for (int row : {0, BattleGrid::kBottomRow}) {
    const Vec3 at = battle.PlaceEnemy("Enemy0", BattleGrid::Cell(5, row)).Owner().Position();
    EXPECT_NEAR(at.x, BattleGrid::ColumnX(5), 1e-4) << row;
    EXPECT_NEAR(at.y, BattleGrid::FieldRowY(row), 1e-4) << row;
  }
}

}  // namespace
}  // namespace orb::test
