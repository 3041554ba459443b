// The skill interpreter's dispatch: which owned skills fire at a trigger stage, and their conditions.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "skills/SkillEngine.h"
#include "combat/ElementBullet.h"
#include "combat/ElementBulletS.h"
#include "combat/Enemy.h"
#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Component.h"
#include "platform/World.h"
#include "skills/ValuePair.h"
#include "state/PlayerData.h"
#include "state/RunStream.h"

namespace orb {

namespace {

// A counter can pass its threshold millions of times at once under a huge run bonus ("AddUp_2147483647");
// repeating the skill that often would stall the game, so one firing repeats at most this many times.
constexpr int kMaxRepetitions = 1000;

}  // namespace

World& SkillEngine::GetWorld() const { return host_.GetWorld(); }

Engine& SkillEngine::GetEngine() const { return host_.GetEngine(); }

struct SkillEngine::Selection {
  int repetitions = 1;
  std::vector<std::pair<int, int>> deductions;  // element → amount, in order of first appearance
};

int SkillEngine::TriggerBulletElement() const {
  SceneObject* bullet = PlayerData.SkillTrigger_TheBullet.Get();
  if (!bullet) return -1;
  if (const auto* special = bullet->Get<ElementBulletS>()) return special->bulletType;
  if (const auto* normal = bullet->Get<ElementBullet>()) return normal->bulletType;
  return -1;
}

bool SkillEngine::TriggerBulletIsSpecial() const {
  SceneObject* bullet = PlayerData.SkillTrigger_TheBullet.Get();
  return bullet && bullet->Get<ElementBulletS>();
}

void SkillEngine::CountSkillEffect(int amount) { PlayerData.AddSkillEffect(resultSkill_, amount); }

void SkillEngine::SkillTrigger(const std::string& triggerStage, bool isFirstTrigger) {
  if (triggerDepth_ >= kMaxTriggerDepth) {
    if (!triggerDepthReported_)
      Log::Warning("skill triggers nest deeper than " + std::to_string(kMaxTriggerDepth) + " levels; \"" +
                   triggerStage + "\" and every deeper trigger are skipped: skills fire each other's stage");
    triggerDepthReported_ = true;
    return;
  }
  ++triggerDepth_;
  struct LeaveLevel {
    int& depth;
    ~LeaveLevel() { --depth; }
  } leave{triggerDepth_};
  if (isFirstTrigger) PlayerData.ST_ResetResultValue();
  struct Fired {
    std::string sid;
    int repetitions;
  };
  std::vector<Fired> fired;
  // The owned list is copied: nothing may append to it during a trigger, but a nested trigger reads it too.
  const std::vector<std::string> owned = PlayerData.OwnedSkillID;
  for (const std::string& sid : owned) {
    const SkillDataContent& skill = JsonData::GetSkillData(sid);
    if (skill.TriggerStage != triggerStage) continue;
    Selection selection;
    bool holds = true;
    for (size_t i = 0; i < skill.TriggerTag.size() && holds; ++i) holds = Condition(skill, i, selection);
    if (!holds) continue;
    for (const auto& [element, amount] : selection.deductions)
      AddElementGetNum(std::to_string(element) + "_-" + std::to_string(amount));
    fired.push_back({sid, std::min(selection.repetitions, kMaxRepetitions)});
  }
  for (const Fired& f : fired) {
    const SkillDataContent& skill = JsonData::GetSkillData(f.sid);
    bool otherEnemy = false;
    PlaySkillAnimations(skill, otherEnemy);
    // A nested trigger applies other skills' results; the outer skill is credited again once it returns.
    const std::string outerSkill = resultSkill_;
    for (int r = 0; r < f.repetitions; ++r)
      for (size_t k = 0; k < skill.ResultTag.size(); ++k) {
        const std::string& value = k < skill.ResultValue.size() ? skill.ResultValue[k] : std::string();
        const std::string& animation = k < skill.AnimationName.size() ? skill.AnimationName[k] : std::string();
        resultSkill_ = f.sid;
        ApplyResult(skill.ResultTag[k], value, otherEnemy, animation);
      }
    resultSkill_ = outerSkill;
  }
}

void SkillEngine::PlaySkillAnimations(const SkillDataContent& skill, bool& otherEnemy) {
  if (skill.HaveAnimation != 1) return;
  Random& random = GetEngine().GetDecorRandom();
  for (size_t j = 0; j < skill.AnimationName.size() && j < skill.AnimationObjectTag.size(); ++j) {
    const std::string& where = skill.AnimationObjectTag[j];
    const std::string& name = skill.AnimationName[j];
    if (where == "Bullet") {
      CreateSkillAnimation(PlayerData.SkillTrigger_TheBullet.Get(), name, 0, 0, false);
    } else if (where == "ThisEnemy") {
      CreateSkillAnimation(PlayerData.SkillTrigger_TheEnemy.Get(), name, 0, 0, false);
    } else if (where == "OtherEnemy") {
      otherEnemy = true;
    } else if (where == "Player") {
      const float x = static_cast<float>(random.Range(-150, 150));
      const float y = static_cast<float>(random.Range(0, 50) + 10);
      CreateSkillAnimation(GetWorld().Find("PlayerAnimaArea"), name, x, y, true);
    }
  }
}

bool SkillEngine::Condition(const SkillDataContent& skill, size_t i, Selection& selection) {
  const std::string& tag = skill.TriggerTag[i];
  const std::string value = i < skill.TriggerValue.size() ? skill.TriggerValue[i] : std::string();
  const PlayerDataRecord& pd = PlayerData;
  const auto v = [&] { return TruncatedInt(SkillValue(value)); };
  const auto a = [&] { return TruncatedInt(SkillValue(SplitPair(value).first)); };
  const auto b = [&] { return TruncatedInt(SkillValue(SplitPair(value).second)); };
  const auto element = [&](int e) { return e >= 0 && e < 4 ? TruncatedInt(pd.Player_Element[e]) : 0; };

  if (tag == "DeleteBallType") return pd.SkillTrigger_DeleteBallType == v();
  if (tag == "DeleteBallTypeElse") return pd.SkillTrigger_DeleteBallType != v();
  if (tag == "DeleteBallNumSame") return pd.SkillTrigger_DeleteBallNum == v();
  if (tag == "DeleteBallNumUp") return pd.SkillTrigger_DeleteBallNum >= v();
  if (tag == "DeleteBallNumDown") return pd.SkillTrigger_DeleteBallNum <= v();
  if (tag == "ElementGetType") return pd.SkillTrigger_ElementGetType == v();
  if (tag == "ElementGetNumUp") return element(a()) >= b();
  if (tag == "ElementGetNumDown") return element(a()) <= b();
  if (tag == "ElementGetNumSame") return element(a()) == b();
  if (tag == "ElementGetNumNeed") {
    if (element(a()) < b()) return false;
    const int e = a(), n = b();
    bool listed = false;
    for (auto& d : selection.deductions) listed = listed || d.first == e;
    if (!listed) selection.deductions.emplace_back(e, n);
    return true;
  }
  if (tag == "ElementBallNumInAreaUp") return ElementBallNumInArea(a(), "Up", b());
  if (tag == "ElementBallNumInAreaDown") return ElementBallNumInArea(a(), "Down", b());
  if (tag == "ElementBallNumInAreaSame") return ElementBallNumInArea(a(), "Same", b());
  if (tag == "ValueUp") return a() >= b();
  if (tag == "ValueDown") return a() <= b();
  if (tag == "ValueSame") return a() == b();
  if (tag == "BulletType") return TriggerBulletElement() == v();
  if (tag == "AttackType") return (TriggerBulletIsSpecial() ? 1 : 0) == v();
  if (tag == "IsSpecialBulletCreate") return pd.SkillTrigger_IsSpecialBulletCreate;
  if (tag == "EnemyPosition") {
    SceneObject* enemy = pd.SkillTrigger_TheEnemy.Get();
    return enemy && enemy->Get<Enemy>() && EnemyPosition(*enemy->Get<Enemy>(), value, {});
  }
  if (tag == "Random") {
    const float r = RunRandom(GetEngine(), RunStream::Skills).Range(0.0f, 100.0f);
    return r <= SkillValue(value);
  }
  if (tag == "RandomFormValue") return RandomFromValue(value);
  if (tag == "OnlyOne") {
    auto& once = PlayerData.SkillTrigger_OnlyOneSIDList;
    if (std::find(once.begin(), once.end(), skill.SID) != once.end()) return false;
    once.push_back(skill.SID);
    return true;
  }
  bool known = false;
  int repetitions = 1;
  const bool holds = CounterCondition(tag, value, known, repetitions);
  if (!known) return true;
  if (holds) selection.repetitions = repetitions;
  return holds;
}

bool SkillEngine::CounterCondition(const std::string& tag, const std::string& value, bool& known, int& repetitions) {
  const vocab::CounterRule* rule = vocab::FindCounter(tag);
  known = rule != nullptr;
  if (!rule) return true;
  const PlayerDataRecord& pd = PlayerData;
  const auto step = [&](bool gate, int increment) {
    if (!gate) return false;
    return PlayerData.ST_AddUpData(tag, increment, TruncatedInt(SkillValue(value)), repetitions);
  };
  const int element = rule->element;
  using enum vocab::CounterEvent;
  switch (rule->event) {
    case ClearOfType: return step(pd.SkillTrigger_DeleteBallType == element, pd.SkillTrigger_DeleteBallNum);
    case ClearOfTypeOnce: return step(pd.SkillTrigger_DeleteBallType == element, 1);
    case SingleBallClear:
      return step(pd.SkillTrigger_DeleteBallNum == 1 && (element < 0 || pd.SkillTrigger_DeleteBallType == element), 1);
    case ElementLost: return step(pd.SkillTrigger_ElementGetType == element, pd.SkillTrigger_ElementGetDownNum);
    case BulletOfElement: return step(TriggerBulletElement() == element, 1);
    case SpecialBulletMade:
      return step(pd.SkillTrigger_IsSpecialBulletCreate && TriggerBulletIsSpecial() && TriggerBulletElement() == element,
                  1);
    case Every: return step(true, 1);
    case EnemyAtPosition: {
      SceneObject* enemy = pd.SkillTrigger_TheEnemy.Get();
      const bool there = enemy && enemy->Get<Enemy>() && EnemyPosition(*enemy->Get<Enemy>(), std::string(rule->position), {});
      return step(there, 1);
    }
    case PlayerHurt: return step(true, pd.SkillTrigger_DownHPValue);
    case PlayerHealed: return step(true, pd.SkillTrigger_AddHPValue);
  }
  return true;
}

}  // namespace orb
