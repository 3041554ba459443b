// The battle controller: owns the board, the skill engine and the enemy field, decides what a tap does, ends the
// stages, runs the battle's timed routines, and answers the battle port.
#pragma once

#include <string>
#include <vector>

#include "board/Board.h"
#include "combat/EnemyField.h"
#include "kit/BattlePort.h"
#include "skills/SkillEngine.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class ElementBall;
class GameInitialize;
class MusicControl;
class SceneObject;

class GameControl : public Component, public BattlePort {
 public:
  ObjectRef GI;  // the scene's GameInitialize
  std::string skillBallDeleteStage = "Game_PlayerRound1,Game_EnemyRound1,Game_EnemyRound2";

  void Update(float deltaTime) override;
  // A routine by name: "Game_EnemyRound2", "IsEnemyAllDie", "BossDie", "BossLevel", "BossCreate", "GameOver",
  // "Victory". Some act at once, the others after waitTime seconds of game time.
  void WaitToDo(float waitTime, const std::string& stage) override;

  // A tap on a ball: the first highlights its group, a tap on the highlighted group clears it.
  void BallControl(ElementBall& firstBall);
  // The board's own (board/Board.h).
  Board& GetBoard() { return board_; }
  void IsAllBallMoveOver() { board_.IsAllBallMoveOver(); }
  void RefreshBallIcon() override { board_.RefreshBallIcon(); }
  void ResetBallHighLight() override { board_.ResetBallHighLight(); }
  void RefillBoardAnew() override;

  // The skill engine's own (skills/SkillEngine.h); the rules name these on the battle controller.
  SkillEngine& Skills() { return skills_; }
  void SkillTrigger(const std::string& triggerStage, bool isFirstTrigger) override {
    skills_.SkillTrigger(triggerStage, isFirstTrigger);
  }
  float SkillValue(const std::string& valueTag) { return skills_.SkillValue(valueTag); }
  void AddHP(int value) { skills_.AddHP(value); }
  SceneObject* CreateSkillAnimation(SceneObject* parentObj, const std::string& animationName, float xRange,
                                    float yRange, bool isUI) {
    return skills_.CreateSkillAnimation(parentObj, animationName, xRange, yRange, isUI);
  }

  // A cleared ball's bullet (combat/ElementBullet.h, combat/ElementBulletS.h), announced to the skills.
  std::string elementBullet = "ElementBullet";
  std::string elementBulletS = "ElementBulletS";
  void CreateNormalBullet(const std::string& obj, Vec3 point, int type, float addDamage);
  void CreateSpecialBullet(const std::string& obj, Vec3 point, int type, int xIndex, float addDamage);
  // Vitals (battle/GameControl_vitals.cpp; the health itself is combat/PlayerVitals.h).
  void PlayerHurt(float damage) override;
  void OtherPlayerEffect(const std::string& animationName) override;
  void CreateLevelUpAnimation();
  // PlayerData.ExpUp, with each level-up shown, heard and fired into the skills.
  void GainExperience(float value) override;
  // The end of the level-up animation opens the skill shop for the pending choices.
  void OpenSkillShopWindow() override;

  // Enemy information (battle/GameControl_enemyInfo.cpp): a touch on an enemy opens its window, in every stage,
  // unless a window, an information window or the first-play tutorial is open.
  ObjectRef enemyInfWindow;
  void CheckEnemyInfoTap();

  // End of a run and treasure boxes (battle/GameControl_endOfRun.cpp).
  void VictoryControl(bool isBossDie) override;
  void OpenVictoryWindow(int gold) override;
  void GameOverInitialize(bool isVictory);
  void ShowTreasureBoxUI();
  void RemoveTreasureBoxes();
  static int VictoryGold(int difficulty, int kills);
  static int DefeatGold(int level, int kills, int difficulty);
  ObjectRef gameOverWindow;
  ObjectRef victoryWindow;

  // The enemy field (combat/EnemyField.h), whose spawns the port hands out.
  EnemyField& Field() { return field_; }
  SceneObject* CreateEnemy3Stone(int cell) override;
  SceneObject* CreateEnemy5CreateArea(int cell) override;
  SceneObject* CreateEnemy5Small(int cell) override;
  // The port's layout and buttons are the set-up controller's; the tutorial and the player panel the HUD's.
  void MainCameraInitialize() override;
  void ResetButton() override;
  void OpenSkillShopTeach() override;
  void CloseSkillShopTeach() override;
  void RefreshPlayerPanel() override;

  GameInitialize& Setup() const;
  MusicControl& MC() const;
  int CountTag(const std::string& tag) const;

 private:
  void HandleBoardTap();
  void TakeShot(const Board::Shot& shot);
  void BulletMade(SceneObject& bullet, bool isSpecial);
  void CheckPlayerRoundEnd();
  void CheckEnemyRoundOne();
  void CheckEnemyRoundTwo();
  // Saves the run when the player round stands settled after a change (GameControl_roundSave.cpp).
  void SaveSettledRound();
  void ActNow(const std::string& stage);
  void ActLater(const std::string& stage);
  std::vector<std::string> SummonNames(bool halfHealth);

  Board board_{*this};
  SkillEngine skills_{*this, board_, *this};
  EnemyField field_{*this, *this};
  // What the last run save of this round held of the player's side, to tell whether anything changed since.
  std::string savedRoundMark_;
};

}  // namespace orb
