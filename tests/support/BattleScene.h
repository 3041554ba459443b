// A battle scene running headless for one test, with helpers to reach a stage and to lay out the board.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "kit/ObjectPool.h"
#include "board/ElementBall.h"
#include "combat/Enemy.h"
#include "content/Content.h"
#include "data/BattleGrid.h"
#include "data/JsonData.h"
#include "platform/SceneObject.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "support/TestEngine.h"

namespace orb::test {

// Marks every achievement of the table completed, so that gold and sounds show only what the battle itself did.
inline void CompleteAllAchievements() { PlayerData.PlayerSystem_FinishAchievementID = JsonData::AchievementID; }

class BattleScene {
 public:
  explicit BattleScene(Vec2 screen = {1080, 1920}, int chaos = 0) : t(screen) {
    PlayerData.InitialiseForProcess(screen.x, screen.y, Engine::VersionText());
    PlayerData.System_IsFirstHowToPlayOpen = false;
    PlayerData.System_Difficulty = chaos;
    RegisterContent(t.engine);
    t.engine.LoadSceneNow("GameScene");
    t.Frames(1);
  }

  GameControl& gc() { return *t.world().Find("GameControl")->Get<GameControl>(); }
  GameInitialize& gi() { return *t.world().Find("GameInitialize")->Get<GameInitialize>(); }
  MusicControl& mc() { return *MusicControl::Find(t.world()); }

  // Runs frames until the stage is reached; false when it is not reached in time.
  bool RunUntilStage(const std::string& stage, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (PlayerData.System_Stage == stage) return true;
      t.Frames(1);
    }
    return PlayerData.System_Stage == stage;
  }

  std::vector<ElementBall*> Balls() {
    std::vector<ElementBall*> balls;
    for (SceneObject* o : t.world().FindAllWithTag("Ball")) balls.push_back(o->Get<ElementBall>());
    return balls;
  }
  ElementBall* BallAt(int index) {
    for (ElementBall* b : Balls())
      if (b->GetBallIndex() == index) return b;
    return nullptr;
  }
  // Gives the board these types, row by row from the top ('0'..'4'); other characters leave a ball as it is.
  void SetBoard(const std::string& rows) {
    for (int i = 0; i < BattleGrid::kCells && i < static_cast<int>(rows.size()); ++i)
      if (rows[i] >= '0' && rows[i] <= '4') BallAt(i)->SetBallType(rows[i] - '0');
    gc().ResetBallHighLight();
  }
  // Screen point of a board cell's centre at the design screen size.
  static Vec2 CellPoint(int index) {
    return BattleGrid::BoardCorner(index) + Vec2{BattleGrid::kCellPixels / 2, BattleGrid::kCellPixels / 2};
  }
  void TapCell(int index) {
    t.Tap(CellPoint(index));
    t.Frames(1);
  }
  int CountHighlighted() {
    int n = 0;
    for (ElementBall* b : Balls()) n += b->GetHighLight() ? 1 : 0;
    return n;
  }

  std::vector<Enemy*> Enemies() {
    std::vector<Enemy*> enemies;
    for (SceneObject* o : t.world().FindAllWithTag("Enemy")) enemies.push_back(o->Get<Enemy>());
    return enemies;
  }
  void ClearEnemies() {
    for (Enemy* e : Enemies()) ObjectPool::Find(t.world()).ReturnObject(e->Owner());
  }
  // An enemy of this name in an enemy grid cell (0..39, row by row from the top).
  Enemy& PlaceEnemy(const std::string& name, int cell) {
    const Vec2 corner = BattleGrid::FieldCorner(cell);
    SceneObject& o = gi().SpriteCreate(name, BattleGrid::kCellPixels, BattleGrid::kCellPixels, corner.x, corner.y, false);
    o.Get<Enemy>()->SetEnemyIndex(std::to_string(cell));
    return *o.Get<Enemy>();
  }

  TestEngine t;
};

}  // namespace orb::test
