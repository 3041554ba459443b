// The battle controller: board input, the per-frame checks that end stages, and the timed routines of a battle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "kit/BattlePort.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class ElementBall;
class Enemy;
class GameInitialize;
class MusicControl;
class SceneObject;
struct SkillDataContent;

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

  // Skill engine: dispatch (skills/GameControl_dispatch.cpp).
  void SkillTrigger(const std::string& triggerStage, bool isFirstTrigger) override;
  // Credits the skill whose results are being applied with damage dealt or health healed, for the run summary.
  void CountSkillEffect(int amount);
  // A skill's hit on an enemy (or its kill), credited to the skill in the run summary.
  void HurtBySkill(Enemy& enemy, float damage, bool isKill);
  // Values (skills/GameControl_values.cpp).
  float SkillValue(const std::string& valueTag);
  bool RandomFromValue(const std::string& value);
  // Results (skills/GameControl_results.cpp).
  void AddHP(int value);
  void AddStep(int value, bool isOtherSkillTrigger);
  void AddElementGetNum(const std::string& tag);
  // Board effects (skills/GameControl_boardEffects.cpp). RX is the random column an effect drew.
  bool ElementBallPosition(const ElementBall& theBall, const std::string& position, int RX, int elementTypeResult);
  int GetBallNumResult(const std::string& positionTag);
  bool ElementBallNumInArea(int ballType, const std::string& comparison, int num);
  std::vector<ElementBall*> ChooseOtherTypeBall(int ballNum, int ballType, bool isNullBall);
  void RandomNumBallChangeTo(int num, int type, bool isNullBall);
  void PositionBallChangeTo(const std::string& tag);
  void DeleteRandomBall(const std::string& tag);
  void DeleteBallWithPosition(const std::string& tag);
  // During a player's clear the balls join it; otherwise they wait in skillSelectBalls for a full, resting board.
  void DeleteFinalBall(const std::vector<ElementBall*>& finalBalls);
  // Enemy positions, enemy effects and skill animations (skills/GameControl_enemyEffects.cpp).
  static std::vector<int> GetNearIndex(int baseIndex);
  float GetEnemyHPMinOrMax(bool isMin);
  bool EnemyPosition(const Enemy& enemy, const std::string& positionName, const std::vector<int>& randomPosition);
  void HurtRandomEnemy(const std::string& tag, bool isAnimationPlay, const std::string& animationName);
  void KillPositionEnemy(const std::string& tag, bool isAnimationPlay, const std::string& animationName);
  void HurtPositionEnemy(const std::string& tag, bool otherEnemy, const std::string& animationName);
  void CreateStone();
  SceneObject* CreateSkillAnimation(SceneObject* parentObj, const std::string& animationName, float xRange,
                                    float yRange, bool isUI);
  std::vector<std::string> skillAnimationName;  // the skill animation templates of the scene

  // Bullets (combat/GameControl_bullets.cpp).
  std::string elementBullet = "ElementBullet";
  std::string elementBulletS = "ElementBulletS";
  void CreateNormalBullet(const std::string& obj, Vec3 point, int type, float addDamage);
  void CreateSpecialBullet(const std::string& obj, Vec3 point, int type, int xIndex, float addDamage);
  // Vitals (combat/GameControl_vitals.cpp).
  void PlayerHurt(float damage) override;
  void OtherPlayerEffect(const std::string& animationName) override;
  void AddPlayerHP(float addValue);
  void CreateLevelUpAnimation();
  // PlayerData.ExpUp, with each level-up shown, heard and fired into the skills.
  void GainExperience(float value) override;
  // The end of the level-up animation opens the skill shop for the pending choices.
  void OpenSkillShopWindow() override;

  // Enemy information (screens/GameControl_enemyInfo.cpp): a touch on an enemy opens its window, in every stage,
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

  // The port's spawns, layout and buttons are the set-up controller's.
  SceneObject* CreateEnemy3Stone(int cell) override;
  SceneObject* CreateEnemy5CreateArea(int cell) override;
  SceneObject* CreateEnemy5Small(int cell) override;
  void MainCameraInitialize() override;
  void ResetButton() override;

  GameInitialize& Setup() const;
  MusicControl& MC() const;
  int CountTag(const std::string& tag) const;

 private:
  void HandleBoardTap();
  // A cleared ball's bullet.
  void TakeShot(const Board::Shot& shot);
  void CheckPlayerRoundEnd();
  void CheckEnemyRoundOne();
  void CheckEnemyRoundTwo();
  void ActNow(const std::string& stage);
  void ActLater(const std::string& stage);
  std::vector<std::string> SummonNames(bool halfHealth);

  std::string resultSkill_;  // the skill whose results are being applied, "" outside them
  struct Selection;
  bool Condition(const SkillDataContent& skill, size_t i, Selection& selection);
  bool CounterCondition(const std::string& tag, const std::string& value, bool& known, int& repetitions);
  void ApplyResult(const std::string& tag, const std::string& value, bool otherEnemy, const std::string& animation);
  void PlaySkillAnimations(const SkillDataContent& skill, bool& otherEnemy);
  void HurtTriggerEnemy(float amount, bool isKill);
  std::vector<ObjectRef> EnemyUnits() const;
  std::vector<ObjectRef> EnemiesAt(const std::string& position, float maxHealth);
  void HurtPicked(std::vector<ObjectRef> candidates, int count, bool isAnimationPlay, const std::string& animationName,
                  const std::function<void(Enemy&)>& hurt);
  int TriggerBulletElement() const;
  bool TriggerBulletIsSpecial() const;
  std::vector<std::string> reportedAnimations_;
  Board board_{*this};
  // Triggers nest (a heal fires "HPUp" inside the trigger that healed); two skills that fire each other's stage
  // would nest for ever, so a trigger this deep is skipped, and that is logged once.
  static constexpr int kMaxTriggerDepth = 32;
  int triggerDepth_ = 0;
  bool triggerDepthReported_ = false;
};

}  // namespace orb
