// The board of element balls: group search, clears, the refill, the balls' looks, and the board's creation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/BattleGrid.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class Component;
class ElementBall;
class ObjectPool;
class SceneObject;
class World;

class Board {
 public:
  static constexpr int kBalls = BattleGrid::kCells;

  // A cleared ball's shot: where it was, its element, the column of a special bullet (-1 for a normal one) and
  // the skills' added damage of the clear.
  struct Shot {
    Vec3 at;
    int type = 0;
    int column = -1;
    float addDamage = 0;
  };
  using ShotTaker = std::function<void(const Shot&)>;

  // The board lives as long as the component that owns it and reaches the scene through it.
  explicit Board(const Component& host) : host_(host) {}

  std::vector<ObjectRef> nowSelectedBalls;  // the highlighted group, cleared by the next tap on it
  std::vector<ObjectRef> skillSelectBalls;  // balls skills marked, cleared once the board is full and at rest
  std::string deleteBallEffects = "BallDeleteEffect";

  bool IsBoardFull() const;
  std::vector<ElementBall*> BoardBalls() const;
  bool IsSelected(const ElementBall& ball) const;

  // Highlights the group of same-type neighbours of the ball and returns it, the tapped ball first.
  std::vector<ObjectRef> SelectAllAdjoinBall(ElementBall& firstBall);
  // Clears the balls: their element points, one shot each (or one special shot for a full column of one type,
  // handed to takeShot as the ball goes), the clear effect, and the fall of the rest.
  void DeleteAllSelectedBall(const std::vector<ObjectRef>& allBalls, const ShotTaker& takeShot);
  // The balls skills marked, once the board is full and at rest and no group is highlighted.
  void DeleteSkillSelectedBalls(const ShotTaker& takeShot);
  // A board with empty cells refills once every ball has landed (outside a battle's stages it waits).
  void CheckRefill();
  void IsAllBallMoveOver();
  void RefreshBallIcon();
  void ResetBallHighLight();

  // The tray and a full board, new or as the run save kept it.
  void CreateBallArea();
  void CreateAllBall();
  void LoadAllBall();
  // Returns every ball to the pool and fills the board anew.
  void ResetAllBalls();

 private:
  World& GetWorld() const;
  ObjectPool& Pool() const;
  SceneObject& SpawnBallAt(int index);
  const Component& host_;
};

}  // namespace orb
