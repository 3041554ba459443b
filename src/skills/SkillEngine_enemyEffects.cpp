// Enemy positions for skill targets and conditions, the skill effects on enemies (hurts, kills, stones) and the
// skill animations played on objects.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <functional>
#include <limits>
#include <sstream>

#include "skills/SkillEngine.h"
#include "combat/Enemy.h"
#include "kit/BattlePort.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "state/PlayerData.h"
#include "state/StoredText.h"
#include "data/BattleGrid.h"
#include "data/EnemyKind.h"
#include "state/RunStream.h"

namespace orb {

namespace {

std::vector<int> Cells(const std::string& enemyIndex) {
  std::vector<int> cells;
  std::stringstream in(enemyIndex);
  std::string cell;
  while (std::getline(in, cell, ','))
    if (!cell.empty()) cells.push_back(std::atoi(cell.c_str()));
  return cells;
}

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The three parts of p_n_d, missing ones empty.
std::vector<std::string> Parts(const std::string& value) {
  std::vector<std::string> parts = SplitStored(value, '_');
  parts.resize(std::max<size_t>(parts.size(), 3));
  return parts;
}

// A unit that a hurt or kill may still reach: on the field and not already dying.
Enemy* Living(const ObjectRef& ref) {
  SceneObject* o = ref.Get();
  if (!o || !o->ActiveInHierarchy()) return nullptr;
  Enemy* enemy = o->Get<Enemy>();
  return enemy && !enemy->isDieNow ? enemy : nullptr;
}

}  // namespace

std::vector<int> SkillEngine::GetNearIndex(int baseIndex) { return BattleGrid::Neighbours(baseIndex); }

float SkillEngine::GetEnemyHPMinOrMax(bool isMin) {
  float result = isMin ? 99999.0f : 0.0f;
  for (SceneObject* o : GetWorld().FindAllWithTag("Enemy")) {
    const float hp = o->Get<Enemy>()->enemyHP;
    result = isMin ? std::min(result, hp) : std::max(result, hp);
  }
  return result;
}

namespace {

// What an enemy position word may read: the unit's cells, the cells of the event's enemy, whether the unit is that
// enemy, the effect's random columns, and the field.
struct EnemyAt {
  const Enemy& enemy;
  const std::vector<int>& cells;
  const std::vector<int>& trigger;
  bool isTrigger;
  const std::vector<int>& randomPosition;
  SkillEngine& engine;
  World& world;
};

template <class Test>
bool AnyCell(const EnemyAt& e, Test test) {
  return std::any_of(e.cells.begin(), e.cells.end(), test);
}

// The cells of the other units on the field.
std::vector<int> OthersCells(const EnemyAt& e) {
  std::vector<int> taken;
  for (SceneObject* o : e.world.FindAllWithTag("Enemy"))
    if (const Enemy* other = o->Get<Enemy>(); other != &e.enemy)
      for (int c : Cells(other->enemyIndex)) taken.push_back(c);
  return taken;
}

bool Anywhere(const EnemyAt&) { return true; }

struct EnemyPositionRule {
  std::string_view name;
  bool (*holds)(const EnemyAt&);
};

using G = BattleGrid;

// The enemy position words, each with the test of one unit; a word not listed matches no unit.
constexpr std::array<EnemyPositionRule, 17> kEnemyPositionRules = {{
    {"All", Anywhere},
    {"Mid", Anywhere},
    {"Top", [](const EnemyAt& e) { return AnyCell(e, [](int c) { return G::Row(c) == 0; }); }},
    {"Bottom", [](const EnemyAt& e) { return AnyCell(e, [](int c) { return G::Row(c) == G::kBottomRow; }); }},
    {"Inside", [](const EnemyAt& e) { return AnyCell(e, G::Inside); }},
    {"Outside", [](const EnemyAt& e) { return AnyCell(e, G::OnOuterRing); }},
    {"Outermost", [](const EnemyAt& e) { return AnyCell(e, G::OnEdgeColumn); }},
    {"SameX",
     [](const EnemyAt& e) {
       return !e.isTrigger && AnyCell(e, [&](int c) {
         return std::any_of(e.trigger.begin(), e.trigger.end(), [&](int x) { return G::Column(x) == G::Column(c); });
       });
     }},
    {"SameY",
     [](const EnemyAt& e) {
       return !e.isTrigger && AnyCell(e, [&](int c) {
         return std::any_of(e.trigger.begin(), e.trigger.end(), [&](int x) { return G::Row(x) == G::Row(c); });
       });
     }},
    {"Near",
     [](const EnemyAt& e) {
       return !e.isTrigger && AnyCell(e, [&](int c) {
         const std::vector<int> near = SkillEngine::GetNearIndex(c);
         return std::any_of(e.trigger.begin(), e.trigger.end(), [&](int x) { return Contains(near, x); });
       });
     }},
    {"UpNextOne", [](const EnemyAt& e) { return !e.isTrigger && AnyCell(e, [&](int c) { return Contains(e.trigger, c + G::kColumns); }); }},
    {"RandomX",
     [](const EnemyAt& e) {
       return !e.randomPosition.empty() && AnyCell(e, [&](int c) { return G::Column(c) == e.randomPosition[0]; });
     }},
    {"Random2X",
     [](const EnemyAt& e) {
       return e.randomPosition.size() >= 2 &&
              AnyCell(e, [&](int c) { return G::Column(c) == e.randomPosition[0] || G::Column(c) == e.randomPosition[1]; });
     }},
    {"MaxHPEnemy", [](const EnemyAt& e) { return e.enemy.enemyHP == e.engine.GetEnemyHPMinOrMax(false); }},
    {"MinHPEnemy", [](const EnemyAt& e) { return e.enemy.enemyHP == e.engine.GetEnemyHPMinOrMax(true); }},
    {"NoNearEnemy",
     [](const EnemyAt& e) {
       const std::vector<int> taken = OthersCells(e);
       return !AnyCell(e, [&](int c) {
         const std::vector<int> near = SkillEngine::GetNearIndex(c);
         return std::any_of(near.begin(), near.end(), [&](int n) { return Contains(taken, n); });
       });
     }},
    {"NoNearEnemyX",
     [](const EnemyAt& e) {
       if (e.cells.empty()) return true;
       const int c = e.cells.back();
       const std::vector<int> taken = OthersCells(e);
       return !std::any_of(taken.begin(), taken.end(),
                           [&](int x) { return G::Row(x) == G::Row(c) && std::abs(G::Column(x) - G::Column(c)) == 1; });
     }},
}};

}  // namespace

std::vector<std::string_view> SkillEngine::EnemyPositionList() {
  std::vector<std::string_view> names;
  for (const EnemyPositionRule& rule : kEnemyPositionRules) names.push_back(rule.name);
  return names;
}

bool SkillEngine::EnemyPosition(const Enemy& enemy, const std::string& positionName,
                                const std::vector<int>& randomPosition) {
  const auto rule = std::find_if(kEnemyPositionRules.begin(), kEnemyPositionRules.end(),
                                 [&](const EnemyPositionRule& r) { return r.name == positionName; });
  if (rule == kEnemyPositionRules.end()) return false;
  const std::vector<int> cells = Cells(enemy.enemyIndex);
  SceneObject* triggerObject = PlayerData.SkillTrigger_TheEnemy.Get();
  const Enemy* trigger = triggerObject ? triggerObject->Get<Enemy>() : nullptr;
  const std::vector<int> t = trigger ? Cells(trigger->enemyIndex) : std::vector<int>{};
  return rule->holds({enemy, cells, t, trigger == &enemy, randomPosition, *this, GetWorld()});
}

std::vector<ObjectRef> SkillEngine::EnemyUnits() const {
  std::vector<ObjectRef> units;
  for (SceneObject* o : GetWorld().FindAllWithTag("Enemy"))
    if (o->Get<Enemy>()) units.push_back(o->Ref());
  return units;
}

std::vector<ObjectRef> SkillEngine::EnemiesAt(const std::string& position, float maxHealth) {
  std::vector<ObjectRef> candidates;
  for (const ObjectRef& ref : EnemyUnits()) {
    const Enemy* enemy = Living(ref);
    if (enemy && enemy->GetEnemyValue("HP") <= maxHealth && EnemyPosition(*enemy, position, {}))
      candidates.push_back(ref);
  }
  return candidates;
}

// Picks up to `count` of the candidates at random, one after another; each pick is hurt (or killed) before the
// next is drawn, so a kill's own triggers run in between.
void SkillEngine::HurtPicked(std::vector<ObjectRef> candidates, int count, bool isAnimationPlay,
                             const std::string& animationName, const std::function<void(Enemy&)>& hurt) {
  Random& random = RunRandom(GetEngine(), RunStream::Skills);
  for (int k = count; k > 0 && !candidates.empty(); --k) {
    const auto pick = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
    const ObjectRef unit = *pick;
    candidates.erase(pick);
    Enemy* enemy = Living(unit);
    if (!enemy) continue;
    if (isAnimationPlay) CreateSkillAnimation(&enemy->Owner(), animationName, 0, 0, false);
    hurt(*enemy);
  }
}

void SkillEngine::HurtRandomEnemy(const std::string& tag, bool isAnimationPlay, const std::string& animationName) {
  const std::vector<std::string> p = Parts(tag);
  const int n = TruncatedInt(SkillValue(p[1]));
  const float d = static_cast<float>(TruncatedInt(SkillValue(p[2])));
  HurtPicked(EnemiesAt(p[0], std::numeric_limits<float>::infinity()), n, isAnimationPlay, animationName,
             [this, d](Enemy& enemy) { HurtBySkill(enemy, d, false); });
}

void SkillEngine::KillPositionEnemy(const std::string& tag, bool isAnimationPlay, const std::string& animationName) {
  const std::vector<std::string> p = Parts(tag);
  const int n = TruncatedInt(SkillValue(p[1]));
  const float h = static_cast<float>(TruncatedInt(SkillValue(p[2])));
  HurtPicked(EnemiesAt(p[0], h), n, isAnimationPlay, animationName,
             [this](Enemy& enemy) { HurtBySkill(enemy, enemy.enemyHP, true); });
}

void SkillEngine::HurtPositionEnemy(const std::string& tag, bool otherEnemy, const std::string& animationName) {
  const auto cut = tag.find('_');
  const std::string position = tag.substr(0, cut);
  const std::string damage = cut == std::string::npos ? std::string() : tag.substr(cut + 1);
  Random& random = RunRandom(GetEngine(), RunStream::Skills);
  std::vector<int> columns;
  if (position == "RandomX" || position == "Random2X") columns.push_back(random.Range(0, BattleGrid::kColumns));
  if (position == "Random2X") {
    int second = random.Range(0, BattleGrid::kColumns);
    while (second == columns[0]) second = random.Range(0, BattleGrid::kColumns);
    columns.push_back(second);
  }
  // Each unit is tested just before it is hurt: a kill on the way can change what "the enemy" is.
  for (const ObjectRef& ref : EnemyUnits()) {
    Enemy* enemy = Living(ref);
    if (!enemy || !EnemyPosition(*enemy, position, columns)) continue;
    if (otherEnemy) CreateSkillAnimation(&enemy->Owner(), animationName, 0, 0, false);
    const int d = TruncatedInt(SkillValue(damage));
    if (d > 0) HurtBySkill(*enemy, static_cast<float>(d), false);
  }
}

void SkillEngine::HurtBySkill(Enemy& enemy, float damage, bool isKill) {
  // The run summary credits the skill with what the hit could take: no more than the health the enemy had.
  CountSkillEffect(std::max(0, TruncatedInt(std::min(damage, enemy.enemyHP))));
  if (isKill)
    enemy.BeKill();
  else
    enemy.BeHurt(damage, false);
}

void SkillEngine::CreateStone() {
  const int level = PlayerData.Game_Level;
  const int count = level / 2 + 1;
  const int health = (2 * level) / 5 + 1;
  std::vector<int> golemCells;
  for (const ObjectRef& ref : EnemyUnits())
    if (const Enemy* enemy = ref->Get<Enemy>(); enemy->EnemyID == enemies::kGolem)
      for (int c : Cells(enemy->enemyIndex)) golemCells.push_back(c);
  std::vector<int> free;
  for (int cell = BattleGrid::Cell(0, BattleGrid::kBottomRow - 1); cell < BattleGrid::Cell(0, BattleGrid::kBottomRow); ++cell)
    if (!Contains(golemCells, cell)) free.push_back(cell);
  Random& random = RunRandom(GetEngine(), RunStream::Skills);
  for (int i = 0; i < count && !free.empty(); ++i) {
    const auto pick = free.begin() + random.Range(0, static_cast<int>(free.size()));
    const int cell = *pick;
    free.erase(pick);
    if (SceneObject* stone = battle_.CreateEnemy3Stone(cell)) stone->Get<Enemy>()->SetHP(health);
  }
}

SceneObject* SkillEngine::CreateSkillAnimation(SceneObject* parentObj, const std::string& animationName, float xRange,
                                               float yRange, bool isUI) {
  if (std::find(skillAnimationName.begin(), skillAnimationName.end(), animationName) == skillAnimationName.end()) {
    if (std::find(reportedAnimations_.begin(), reportedAnimations_.end(), animationName) == reportedAnimations_.end()) {
      reportedAnimations_.push_back(animationName);
      Log::Warning("skill animation \"" + animationName + "\" is not among the scene's animations");
    }
    return nullptr;
  }
  if (!parentObj) return nullptr;
  World& world = GetWorld();
  SceneObject& copy = isUI ? world.Instantiate(animationName, parentObj) : world.Instantiate(animationName);
  if (!isUI) copy.SetPosition(parentObj->Position());
  const Vec3 p = copy.LocalPosition();
  copy.SetLocalPosition({p.x + xRange, p.y + (isUI ? -yRange : yRange), p.z});
  copy.SetLocalRotation(0);
  return &copy;
}

}  // namespace orb
