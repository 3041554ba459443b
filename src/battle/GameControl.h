// The battle controller: board input, the per-frame checks that end stages, and the timed routines of a battle.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class ElementBall;
class GameInitialize;
class MusicControl;
class SceneObject;

class GameControl : public Component {
 public:
  ObjectRef GI;  // the scene's GameInitialize
  std::vector<ObjectRef> nowSelectedBalls;
  std::vector<ObjectRef> skillSelectBalls;
  std::string skillBallDeleteStage = "Game_PlayerRound1,Game_EnemyRound1,Game_EnemyRound2";
  std::string deleteBallEffects = "BallDeleteEffect";

  void Update(float deltaTime) override;
  // A routine by name: "Game_EnemyRound2", "IsEnemyAllDie", "BossDie", "BossLevel", "BossCreate", "GameOver",
  // "Victory". Some act at once, the others after waitTime seconds of game time.
  void WaitToDo(float waitTime, const std::string& stage);

  // Board (board/GameControl_board.cpp).
  void BallControl(ElementBall& firstBall);
  std::vector<ObjectRef> SelectAllAdjoinBall(ElementBall& firstBall);
  void DeleteAllSelectedBall(const std::vector<ObjectRef>& allBalls);
  void IsAllBallMoveOver();
  void RefreshBallIcon();
  void ResetBallHighLight();

  GameInitialize& Setup() const;
  MusicControl& MC() const;
  int CountTag(const std::string& tag) const;

 private:
  void HandleBoardTap();
  void CheckPlayerRoundEnd();
  void DeleteSkillSelectedBalls();
  void CheckRefill();
  void CheckEnemyRoundOne();
  void CheckEnemyRoundTwo();
  void ActNow(const std::string& stage);
  void ActLater(const std::string& stage);
  bool IsBoardFull() const;
};

}  // namespace orb
