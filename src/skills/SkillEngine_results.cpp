// The effects of fired skills on the player, the counters, the flags and the board, and the heal, step and
// element operations they go through.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "skills/SkillEngine.h"
#include "board/Board.h"
#include "kit/BattlePort.h"
#include "combat/Enemy.h"
#include "combat/PlayerVitals.h"
#include "data/JsonData.h"
#include "kit/MusicControl.h"
#include "data/SkillVocabulary.h"
#include "platform/DecimalText.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "state/PlayerData.h"
#include "state/StoredText.h"
#include "data/StageNames.h"

namespace orb {

namespace {

std::vector<std::string> Parts(const std::string& value) { return SplitStored(value, '_'); }

// A "GameSwitchOn" integer: an optional minus sign and digits, nothing else (as the table checker asks); anything
// else is 0, and a number beyond the int range is held at it.
int PlainInt(const std::string& text) {
  const std::string_view digits = !text.empty() && text.front() == '-' ? std::string_view(text).substr(1) : text;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  double value = 0;
  if (!decimal::Parse(text.data(), text.data() + text.size(), value)) value = text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  return TruncatedInt(value);
}

// The factor of "SetAllElementGetNum": a decimal number as the table checker reads it; "nan", "inf" or "2abc"
// give 0, like every value the engine cannot read.
float PlainFloat(const std::string& text) {
  if (!vocab::IsDecimalNumber(text)) return 0;
  const std::string_view number = text.front() == '+' ? std::string_view(text).substr(1) : text;
  float value = 0;
  const char* end = decimal::Parse(number.data(), number.data() + number.size(), value);
  return end == number.data() + number.size() && std::isfinite(value) ? value : 0.0f;
}

void SwitchOn(const std::vector<std::string>& parts, SkillEngine& skills) {
  if (parts.size() < 2) return;
  if (parts[0] == "CurseBuff") {
    const int index = TruncatedInt(skills.SkillValue(parts[1]));
    if (index >= 0 && index < static_cast<int>(PlayerData.Game_CurseBuff.size())) PlayerData.Game_CurseBuff[index] = true;
  } else if (parts[0] == "AddUp") {
    PlayerData.SkillResult_AddUpNum = PlainInt(parts[1]);
  } else if (parts[0] == "EnemyHP") {
    PlayerData.Game_ExtraEnemyHPUp = SaturatingAdd(PlayerData.Game_ExtraEnemyHPUp, PlainInt(parts[1]));
  }
}

void ScaleAllElements(float factor) {
  for (size_t i = 0; i < PlayerData.Player_Element.size(); ++i) {
    const float old = PlayerData.Player_Element[i];
    const float now = std::trunc(old * factor);
    PlayerData.Player_Element[i] = now;
    if (factor > 1) PlayerData.GameAddUp_ElementGetNum[i] = SaturatingAdd(PlayerData.GameAddUp_ElementGetNum[i], TruncatedInt(now - old));
  }
  PlayerData.AchievementTrigger("GetElementGetNum");
}

}  // namespace

void SkillEngine::ApplyResult(const std::string& tag, const std::string& value, bool otherEnemy,
                              const std::string& animation) {
  PlayerDataRecord& pd = PlayerData;
  const auto v = [&] { return SkillValue(value); };
  const auto iv = [&] { return TruncatedInt(v()); };
  if (tag == "AddDamage") {
    pd.SkillResult_AddDamage = SaturatingAdd(pd.SkillResult_AddDamage, iv());
    CountSkillEffect(iv());
  } else if (tag == "ChangeHurtDamage") {
    pd.SkillResult_EnemyAddDamage = SaturatingAdd(pd.SkillResult_EnemyAddDamage, iv());
    // A shield is credited with the damage it takes off the attack; a curse that adds to it earns nothing.
    CountSkillEffect(-iv());
  } else if (tag == "ChangeFinalDamage") {
    if (iv() < pd.SkillTrigger_DownHPValue) pd.SkillTrigger_DownHPValue = iv();
  } else if (tag == "CanNotBeHurt") {
    pd.SkillResult_CanNotBeHurt = true;
  } else if (tag == "AddHP") {
    AddHP(iv());
  } else if (tag == "AddMaxHP") {
    pd.Player_MaxHP += static_cast<float>(iv());
    if (pd.Game_CurseBuff[curses::kMaxHPCapSeventy] && pd.Player_MaxHP > 70) pd.Player_MaxHP = 70;
    pd.Player_HP = std::min(pd.Player_HP, pd.Player_MaxHP);
  } else if (tag == "SetMaxHP") {
    pd.Player_MaxHP = static_cast<float>(iv());
    if (pd.Player_HP > pd.Player_MaxHP) pd.Player_HP = pd.Player_MaxHP;
  } else if (tag == "AddStep" || tag == "AddStepEnd") {
    AddStep(iv(), tag == "AddStep");
  } else if (tag == "AddMaxStep") {
    pd.Player_MaxStep = std::min(SaturatingAdd(pd.Player_MaxStep, iv()), pd.Game_CurseBuff[curses::kMaxStepCapFive] ? 5 : 10);
  } else if (tag == "AddEXP") {
    battle_.GainExperience(static_cast<float>(iv()));
  } else if (tag == "AddGold") {
    pd.AddGold(static_cast<float>(iv()));
  } else if (tag == "AddElementGetNum") {
    AddElementGetNum(value);
  } else if (tag == "SetAllElementGetNum") {
    ScaleAllElements(PlainFloat(value));
  } else if (tag == "SetRandomMode") {
    pd.Player_SkillRandomMode = iv();
  } else if (tag == "GameSwitchOn") {
    SwitchOn(Parts(value), *this);
  } else if (tag == "AllAddUpCleanUp") {
    pd.SkillTrigger_AddUpTagName.clear();
    pd.SkillTrigger_AddUpTagValue.clear();
  } else if (tag == "ResetAllElementBall") {
    board_.ResetAllBalls();
  } else if (tag == "HurtThisEnemy" || tag == "KillThisEnemy") {
    HurtTriggerEnemy(static_cast<float>(iv()), tag == "KillThisEnemy");
  } else if (tag == "HurtPositionEnemy") {
    HurtPositionEnemy(value, otherEnemy, animation);
  } else if (tag == "HurtRandomEnemy") {
    HurtRandomEnemy(value, otherEnemy, animation);
  } else if (tag == "KillPositionEnemy") {
    KillPositionEnemy(value, otherEnemy, animation);
  } else if (tag == "CreateStone") {
    CreateStone();
  } else if (tag == "DeleteRandomBall") {
    DeleteRandomBall(value);
  } else if (tag == "DeleteBallWithPosition") {
    DeleteBallWithPosition(value);
  } else if (tag == "PositionBallChangeTo") {
    PositionBallChangeTo(value);
  } else if (tag == "RandomNumBallChangeTo" || tag == "RandomNumNullBallChangeTo") {
    const std::vector<std::string> parts = Parts(value);
    const int n = parts.size() > 1 ? TruncatedInt(SkillValue(parts[1])) : 0;
    const int t = TruncatedInt(SkillValue(parts[0]));
    RandomNumBallChangeTo(n, t, tag == "RandomNumNullBallChangeTo");
  }
}

void SkillEngine::HurtTriggerEnemy(float amount, bool isKill) {
  SceneObject* o = PlayerData.SkillTrigger_TheEnemy.Get();
  Enemy* enemy = o && o->ActiveInHierarchy() ? o->Get<Enemy>() : nullptr;
  if (!enemy || enemy->isDieNow) return;
  if (!isKill) {
    HurtBySkill(*enemy, amount, false);
  } else if (enemy->GetEnemyValue("HP") <= amount) {
    HurtBySkill(*enemy, enemy->enemyHP, true);
  }
}

void SkillEngine::AddHP(int value) {
  PlayerDataRecord& pd = PlayerData;
  if (pd.Player_HP <= 0) return;
  if (pd.Game_CurseBuff[curses::kHealCapThree] && value > 3) value = 3;
  pd.SkillTrigger_AddHPValue = value;
  pd.SkillTrigger_OutAddHPValue = 0;
  if (value < 0) {
    // A curse that costs health can take the last point: the run ends there as after a hurt, rather than going on
    // at 0 health (and opening the shop over a lost run) until the next hit.
    if (PlayerVitals::LoseHealth(-static_cast<float>(value))) battle_.WaitToDo(1, routines::GameOver);
  } else {
    pd.Player_HP += static_cast<float>(value);
  }
  if (pd.Player_HP < static_cast<float>(pd.GameAddUp_HPMin)) pd.GameAddUp_HPMin = TruncatedInt(pd.Player_HP);
  if (pd.Player_HP >= pd.Player_MaxHP) {
    const int overflow = TruncatedInt(pd.Player_HP - pd.Player_MaxHP);
    pd.Player_HP = pd.Player_MaxHP;
    pd.SkillTrigger_AddHPValue -= overflow;
    pd.SkillTrigger_OutAddHPValue = overflow;
  }
  CountSkillEffect(pd.SkillTrigger_AddHPValue);
  if (pd.SkillTrigger_AddHPValue > 0) PlayGainSound(sounds::kPlayerHeal);
  if (pd.SkillTrigger_AddHPValue > 0 || pd.SkillTrigger_OutAddHPValue > 0) SkillTrigger(triggers::HPUp, false);
}

void SkillEngine::AddStep(int value, bool isOtherSkillTrigger) {
  PlayerData.SkillTrigger_AddStepValue = value;
  PlayerData.Player_Step = SaturatingAdd(PlayerData.Player_Step, value);
  if (value > 0) PlayGainSound(sounds::kStepGain);
  if (isOtherSkillTrigger) SkillTrigger(triggers::StepUp, false);
}

void SkillEngine::PlayGainSound(const EventSound& sound) const {
  if (JsonData::HasSkill(resultSkill_) && JsonData::GetSkillData(resultSkill_).HaveAnimation == 1) return;
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayEvent(sound);
}

void SkillEngine::AddElementGetNum(const std::string& tag) {
  const std::vector<std::string> parts = Parts(tag);
  const int e = TruncatedInt(SkillValue(parts[0]));
  const int n = parts.size() > 1 ? TruncatedInt(SkillValue(parts[1])) : 0;
  if (e >= 0 && e <= 3) {
    PlayerData.Player_Element[e] += static_cast<float>(n);
    if (n >= 0) {
      PlayerData.GameAddUp_ElementGetNum[e] = SaturatingAdd(PlayerData.GameAddUp_ElementGetNum[e], n);
    } else {
      PlayerData.SkillTrigger_ElementGetDownNum = TruncatedInt(-static_cast<double>(n));
      PlayerData.SkillTrigger_ElementGetType = e;
      SkillTrigger(triggers::ElementDown, false);
    }
  }
  PlayerData.AchievementTrigger("GetElementGetNum");
}

}  // namespace orb
