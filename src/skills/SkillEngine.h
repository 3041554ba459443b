// The skill engine: which owned skills fire at a trigger stage and their conditions, value names, results, and
// effects on the board and the enemies, with the skill animations they play.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"

namespace orb {

class BattlePort;
class Board;
class Component;
class ElementBall;
class Enemy;
class Engine;
class SceneObject;
class World;
struct EventSound;
struct SkillDataContent;

class SkillEngine {
 public:
  // The engine lives as long as the battle component that owns it; it works on that battle's board and asks the
  // battle (through its port) for experience and for stones.
  SkillEngine(const Component& host, Board& board, BattlePort& battle) : host_(host), board_(board), battle_(battle) {}

  std::vector<std::string> skillAnimationName;  // the skill animation templates of the scene

  // Dispatch (skills/SkillEngine.cpp).
  void SkillTrigger(const std::string& triggerStage, bool isFirstTrigger);
  // Credits the skill whose results are being applied with damage dealt or health healed, for the run summary.
  void CountSkillEffect(int amount);
  // A skill's hit on an enemy (or its kill), credited to the skill in the run summary.
  void HurtBySkill(Enemy& enemy, float damage, bool isKill);

  // Values (skills/SkillEngine_values.cpp).
  float SkillValue(const std::string& valueTag);
  bool RandomFromValue(const std::string& value);
  // The value names this engine computes, in no particular order.
  static std::vector<std::string_view> ValueNameList();

  // Results (skills/SkillEngine_results.cpp).
  void AddHP(int value);
  void AddStep(int value, bool isOtherSkillTrigger);
  void AddElementGetNum(const std::string& tag);

  // Board effects (skills/SkillEngine_boardEffects.cpp). RX is the random column an effect drew.
  bool ElementBallPosition(const ElementBall& theBall, const std::string& position, int RX, int elementTypeResult);
  int GetBallNumResult(const std::string& positionTag);
  // The board position words this engine reads, and those of them that choose an element by the board's counts.
  static std::vector<std::string_view> BoardPositionList();
  static std::vector<std::string_view> BallCountPositionList();
  bool ElementBallNumInArea(int ballType, const std::string& comparison, int num);
  std::vector<ElementBall*> ChooseOtherTypeBall(int ballNum, int ballType, bool isNullBall);
  void RandomNumBallChangeTo(int num, int type, bool isNullBall);
  void PositionBallChangeTo(const std::string& tag);
  void DeleteRandomBall(const std::string& tag);
  void DeleteBallWithPosition(const std::string& tag);
  // During a player's clear the balls join it; otherwise they wait in the board's skillSelectBalls for a full,
  // resting board.
  void DeleteFinalBall(const std::vector<ElementBall*>& finalBalls);

  // Enemy positions, enemy effects and skill animations (skills/SkillEngine_enemyEffects.cpp).
  static std::vector<int> GetNearIndex(int baseIndex);
  // The enemy position words this engine reads.
  static std::vector<std::string_view> EnemyPositionList();
  float GetEnemyHPMinOrMax(bool isMin);
  bool EnemyPosition(const Enemy& enemy, const std::string& positionName, const std::vector<int>& randomPosition);
  void HurtRandomEnemy(const std::string& tag, bool isAnimationPlay, const std::string& animationName);
  void KillPositionEnemy(const std::string& tag, bool isAnimationPlay, const std::string& animationName);
  void HurtPositionEnemy(const std::string& tag, bool otherEnemy, const std::string& animationName);
  void CreateStone();
  SceneObject* CreateSkillAnimation(SceneObject* parentObj, const std::string& animationName, float xRange,
                                    float yRange, bool isUI);

 private:
  World& GetWorld() const;
  Engine& GetEngine() const;

  struct Selection;
  bool Condition(const SkillDataContent& skill, size_t i, Selection& selection);
  bool CounterCondition(const std::string& tag, const std::string& value, bool& known, int& repetitions);
  void ApplyResult(const std::string& tag, const std::string& value, bool otherEnemy, const std::string& animation);
  void PlaySkillAnimations(const SkillDataContent& skill, bool& otherEnemy);
  void HurtTriggerEnemy(float amount, bool isKill);
  // A gain the player should hear: a skill that shows an animation is heard by it, any other by this sound.
  void PlayGainSound(const EventSound& sound) const;
  std::vector<ObjectRef> EnemyUnits() const;
  std::vector<ObjectRef> EnemiesAt(const std::string& position, float maxHealth);
  void HurtPicked(std::vector<ObjectRef> candidates, int count, bool isAnimationPlay, const std::string& animationName,
                  const std::function<void(Enemy&)>& hurt);
  int TriggerBulletElement() const;
  bool TriggerBulletIsSpecial() const;

  const Component& host_;
  Board& board_;
  BattlePort& battle_;
  std::string resultSkill_;  // the skill whose results are being applied, "" outside them
  std::vector<std::string> reportedAnimations_;
  // Triggers nest (a heal fires "HPUp" inside the trigger that healed); two skills that fire each other's stage
  // would nest for ever, so a trigger this deep is skipped, and that is logged once.
  static constexpr int kMaxTriggerDepth = 32;
  int triggerDepth_ = 0;
  bool triggerDepthReported_ = false;
};

}  // namespace orb
