// An enemy unit of the enemy grid: set-up by level, health digits, steps down, bottom-row attacks, damage and
// death, and the abilities of the special kinds.
#pragma once

#include <array>
#include <string>

#include "combat/HitFlash.h"
#include "kit/FallMotion.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "state/SavedEnemyState.h"

namespace orb {

class BattlePort;
class SceneObject;

class Enemy : public Component {
 public:
  static constexpr float moveTime = FallMotion::kStepTime;

  // Set by the template.
  int EnemyID = 0;  // 0 bat … 6 ghost, 8 small slime, 9 stone, 10 to 14 the boss and its forms
  std::string sprite;                    // the normal look of the child "Img"
  std::string flashSprite;               // its look while it flashes after a hit
  std::array<std::string, 15> numSprite;  // digits 0..9, 10 the hidden digit, 11..14 the element icons
  std::array<ObjectRef, 3> numObj;        // health digits: hundreds, tens, units
  std::array<ObjectRef, 4> sNumObj;       // special value digits; [2] and [3] the boss form value
  ObjectRef BossSpecialActionIcon;
  ObjectRef SpecialEffect;
  ObjectRef ATKIcon;
  ObjectRef SpecialActionIcon;
  std::string enemyBullet = "EnemyAttack0";  // the bottom-row attack
  std::string enemySpecialAttack;            // the ability's projectile

  bool IsEnemy1SpecialActionOn = true;
  bool IsEnemy2SpecialActionOn = true;
  bool IsEnemy5SpecialActionOn = true;
  bool IsEnemy6SpecialActionOn = true;
  bool IsBoss0SpecialActionOn = false;
  bool isDieNow = false;
  std::string enemyIndex;
  float enemyHP = 5;
  float enemyEXP = 1;
  float enemySpecialValue = 0;
  float bossSpecialValue = 0;
  float bossHalfHP = 0;

  void OnEnable() override;
  void OnStart() override;
  void Update(float deltaTime) override;
  void OnTriggerEnter(SceneObject& other) override;

  void SetEnemyIndex(const std::string& value);
  const std::string& GetEnemyIndex() const { return enemyIndex; }
  void EnemyMoveDown();
  void BeHurt(float damage, bool isKill);
  void BeKill() { BeHurt(enemyHP, true); }
  void SetHP(int hp);
  void RefreshHP() { SetHPNum(static_cast<int>(enemyHP)); }
  void SetHPNum(int value);
  void SetSpecialNum(int value);
  // "HP", "EXP", "ID", "IsHalfHP"; anything else is 0.
  float GetEnemyValue(const std::string& str) const;
  bool GetIsMoving() const { return fall_.Moving(); }

  // Abilities (combat/Enemy_abilities.cpp).
  void ShowSpecialAction(int id);
  void EnemySpecialAction();
  void ChangeBall(int num);
  void EnemyHPUp(int value);
  // What the run save keeps beyond the health; restoring it over a resumed unit's placement shows its icons as
  // the saved unit showed them.
  SavedEnemyState SavedState() const;
  void RestoreSavedState(const SavedEnemyState& state);

  // The boss (combat/Enemy_boss.cpp).
  void BossLevel(int type);
  bool BossShowSpecialAction(int type);
  void BossSpecialAction(int type);
  void SetBossSpecialNum(int bossValue);

 private:
  void EnemyLevel(int level);
  void Land();
  void AttackFromBottomRow();
  void Die();
  void StartFlash();
  void ShowLook(bool flashing);
  void ShowIcon(const ObjectRef& icon, bool shown);
  // The special-action icon with the special value in its digits.
  void ShowSpecialValueIcon();
  void SetDigit(const ObjectRef& slot, int pictureIndex, bool shown);
  // value (at least 0) in the digit slots first (units, or tens when two digits) and first + 1.
  void ShowTwoDigits(int value, std::size_t first);
  void CentreDigits();
  void HurtByBullet(SceneObject& bullet);
  // The earth form hurts back by the form value b it had when the bullet touched.
  void BossHitReaction(float b, int& damageCut);
  void PlaySpecialEffect();
  bool InBottomRow() const;
  BattlePort& Battle() const;
  class MusicControl* MC() const;

  FallMotion fall_;
  HitFlash flash_;
};

}  // namespace orb
