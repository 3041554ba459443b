// The battle's two grids, the board of balls and the enemy field above it: their cells and where each stands.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace orb {

// Both grids have 8 columns and 5 rows; a cell is numbered row by row from the top left (row × 8 + column), 0 to
// 39, so row 4 is the bottom row: the board's lowest balls, the enemies that attack. Positions are given in design
// pixels (the 1080 × 1920 screen the battle is laid out on, y downwards) and in the world, whose unit is 192 design
// pixels, its origin at the design screen's centre, y upwards.
class BattleGrid {
 public:
  static constexpr int kColumns = 8;
  static constexpr int kRows = 5;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kBottomRow = kRows - 1;

  static constexpr int Column(int cell) { return cell % kColumns; }
  static constexpr int Row(int cell) { return cell / kColumns; }
  static constexpr int Cell(int column, int row) { return row * kColumns + column; }
  static constexpr bool IsCell(int cell) { return cell >= 0 && cell < kCells; }
  static constexpr bool OnEdgeColumn(int cell) { return Column(cell) == 0 || Column(cell) == kColumns - 1; }
  static constexpr bool OnOuterRing(int cell) { return OnEdgeColumn(cell) || Row(cell) == 0 || Row(cell) == kBottomRow; }
  // The cells beside a cell, above, left, right and below, where the grid has them.
  static std::vector<int> Neighbours(int cell) {
    std::vector<int> near;
    const auto add = [&](int n) {
      if (IsCell(n)) near.push_back(n);
    };
    add(cell - kColumns);
    if (Column(cell) != 0) add(cell - 1);
    if (Column(cell) != kColumns - 1) add(cell + 1);
    add(cell + kColumns);
    return near;
  }
  static constexpr bool Inside(int cell) {
    return Row(cell) >= 1 && Row(cell) <= kBottomRow - 1 && Column(cell) >= 1 && Column(cell) <= kColumns - 2;
  }

  // The design screen and the world's unit, in design pixels.
  static constexpr float kDesignWidth = 1080;
  static constexpr float kDesignHeight = 1920;
  static constexpr float kPixelsPerUnit = 192;

  // Design pixels: a cell's side, the grids' left edge, the top of the enemy field and of the board.
  static constexpr float kCellPixels = 120;
  static constexpr float kLeftPixels = 60;
  static constexpr float kFieldTopPixels = 240;
  static constexpr float kBoardTopPixels = 920;

  // The top-left corner of a cell in design pixels.
  static constexpr Vec2 BoardCorner(int cell) { return Corner(cell, kBoardTopPixels); }
  static constexpr Vec2 FieldCorner(int cell) { return Corner(cell, kFieldTopPixels); }

  // World coordinates of the centres of a column and of a row.
  static constexpr float ColumnX(int column) { return WorldX(kLeftPixels + kCellPixels * static_cast<float>(column)); }
  static constexpr float BoardRowY(int row) { return WorldY(kBoardTopPixels + kCellPixels * static_cast<float>(row)); }
  static constexpr float FieldRowY(int row) { return WorldY(kFieldTopPixels + kCellPixels * static_cast<float>(row)); }
  // The side of a cell in world units.
  static constexpr float kCellWorld = kCellPixels / kPixelsPerUnit;

  // The world coordinate of the centre of a box given by its design-pixel top-left edge and its size.
  static constexpr float WorldX(float left, float size = kCellPixels) {
    return (left - kDesignWidth / 2 + size / 2) / kPixelsPerUnit;
  }
  static constexpr float WorldY(float top, float size = kCellPixels) {
    return (kDesignHeight / 2 - top - size / 2) / kPixelsPerUnit;
  }

 private:
  static constexpr Vec2 Corner(int cell, float top) {
    return {kLeftPixels + kCellPixels * static_cast<float>(Column(cell)), top + kCellPixels * static_cast<float>(Row(cell))};
  }
};

}  // namespace orb
