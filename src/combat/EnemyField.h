// The enemy field: its backdrop, the opening bats, the waves of every level, the units abilities make, the treasure
// boxes and the boss, placed on the field's cells.
#pragma once

#include <string>
#include <vector>

namespace orb {

class BattlePort;
class Component;
class ObjectPool;
class SceneObject;
class World;

class EnemyField {
 public:
  // The field lives as long as the component that owns it; each unit a wave brings is announced to the battle
  // through its port ("EnemyCreate") as it arrives.
  EnemyField(const Component& host, BattlePort& battle) : host_(host), battle_(battle) {}

  void CreateEnemyArea();
  void LoadAllEnemy();
  void CreateNextWaveEnemy(int num);
  // Each name on a random free column of the row, one after another.
  void CreateRandomEnemy(int row, const std::vector<std::string>& objName);
  bool IsIndexEnemyExist(int index) const;
  SceneObject& CreateEnemy3Stone(int index);
  // The slime's mark on a cell, at most one a cell until the marks are cleared; null when the cell has one.
  SceneObject* CreateEnemy5CreateArea(int index);
  void ClearEnemy5CreateAreas() { enemy5SpecialActionIndexs.clear(); }
  SceneObject& CreateEnemy5Small(int index);
  void CreateTreasureBox();
  SceneObject& CreateBoss(const std::string& bossName);
  // Every wave of this battle as it was drawn, "level:Enemy0,Enemy2,..." in order: what a seed decides, whatever
  // was placed (a cell already taken skips its unit).
  const std::vector<std::string>& DrawnWaves() const { return drawnWaves_; }

 private:
  World& GetWorld() const;
  ObjectPool& Pool() const;
  SceneObject& PlaceEnemy(const std::string& name, int cell);
  const Component& host_;
  BattlePort& battle_;
  std::vector<int> enemy5SpecialActionIndexs;
  std::vector<std::string> drawnWaves_;
};

}  // namespace orb
