// The battle's layout: the design screen, the size of a cell, and where the board and the enemy field sit in the world.
#pragma once

#include <string>

#include "data/BattleGrid.h"
#include "platform/Math.h"

namespace orb {

class Engine;
class ObjectPool;
class SceneObject;

class BattleLayout {
 public:
  static constexpr float defaultScreenHeight = BattleGrid::kDesignHeight;
  static constexpr float defaultScreenWidth = BattleGrid::kDesignWidth;
  static constexpr float defaultScreenSize = 5;
  static constexpr float basePixel = 128;
  static constexpr float basePoint = BattleGrid::kPixelsPerUnit;
  static constexpr float kDesignAspect = defaultScreenWidth / defaultScreenHeight;

  // The world coordinate of the centre of a box given by its design-space top-left edge and its size.
  static float ChangePositionValue(float positionValue, float sizeValue, const std::string& type);
  // Spawns the template from the pool at a design-space box and sizes it (its picture only, or its scale).
  static SceneObject& SpriteCreate(ObjectPool& pool, const std::string& templateName, float width, float height,
                                   float x, float y, bool isOnlySize);
  // The camera's fit to the screen, shared by the battle and the title: half-height from the aspect, the top bar
  // lowered on screens taller than the design.
  static void FitCamera(Engine& engine, SceneObject* topBar, Vec3 topBarPosition);
};

}  // namespace orb
