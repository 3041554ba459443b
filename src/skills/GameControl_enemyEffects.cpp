// Enemy positions for skill targets and conditions, and the skill animations played on objects.
#include <algorithm>
#include <sstream>

#include "battle/GameControl.h"
#include "combat/Enemy.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

// Turns a list such as "8,9,16" into cell numbers, skipping empty entries. Cells count row by row
// on a board 8 wide and 5 high, so cell / 8 is the row and cell % 8 the column: cell 19 is row 2,
// column 3.
std::vector<int> Cells(const std::string& enemyIndex) {
  std::vector<int> cells;
  std::stringstream in(enemyIndex);
  std::string cell;
  while (std::getline(in, cell, ','))
    if (!cell.empty()) cells.push_back(std::atoi(cell.c_str()));
  return cells;
}

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

// The neighbours above, left, right and below that lie on the board. Cell 0 gives 1 and 8; cell 15
// gives 7, 14 and 23.
std::vector<int> GameControl::GetNearIndex(int baseIndex) {
  std::vector<int> near;
  const auto add = [&](int cell) {
    if (cell >= 0 && cell < 40) near.push_back(cell);
  };
  add(baseIndex - 8);
  // The column tests keep the ends of rows apart: cells 7 and 8 are consecutive numbers but lie on
  // opposite edges. The range check in add covers only the top and bottom.
  if (baseIndex % 8 != 0) add(baseIndex - 1);
  if (baseIndex % 8 != 7) add(baseIndex + 1);
  add(baseIndex + 8);
  return near;
}

float GameControl::GetEnemyHPMinOrMax(bool isMin) {
  // These start values are also the answer when there is no enemy on the field.
  float result = isMin ? 99999.0f : 0.0f;
  for (SceneObject* o : GetWorld().FindAllWithTag("Enemy")) {
    const float hp = o->Get<Enemy>()->enemyHP;
    result = isMin ? std::min(result, hp) : std::max(result, hp);
  }
  return result;
}

// A unit can cover several cells, and for most names one matching cell is enough, so the same unit
// can be both "Inside" and "Outside". Names relative to the triggering enemy leave that enemy out,
// and they fail when there is none because its cell list is then empty.
bool GameControl::EnemyPosition(const Enemy& enemy, const std::string& positionName,
                                const std::vector<int>& randomPosition) {
  const std::vector<int> cells = Cells(enemy.enemyIndex);
  SceneObject* triggerObject = PlayerData.SkillTrigger_TheEnemy.Get();
  const Enemy* trigger = triggerObject ? triggerObject->Get<Enemy>() : nullptr;
  const std::vector<int> t = trigger ? Cells(trigger->enemyIndex) : std::vector<int>{};
  // Compared by address, so another unit of the same kind or health is not mistaken for the
  // triggering one.
  const bool isTrigger = trigger == &enemy;
  const auto any = [&](auto test) { return std::any_of(cells.begin(), cells.end(), test); };
  // Gathers the cells covered by the other enemies. It walks the whole field, so only the two
  // "NoNear" names call it.
  const auto others = [&] {
    std::vector<int> taken;
    for (SceneObject* o : GetWorld().FindAllWithTag("Enemy"))
      if (const Enemy* e = o->Get<Enemy>(); e != &enemy)
        for (int c : Cells(e->enemyIndex)) taken.push_back(c);
    return taken;
  };
  const std::string& p = positionName;
  if (p == "All" || p == "Mid") return true;
  if (p == "Top") return any([](int c) { return c / 8 == 0; });
  if (p == "Bottom") return any([](int c) { return c / 8 == 4; });
  if (p == "Inside") return any([](int c) { return c / 8 >= 1 && c / 8 <= 3 && c % 8 >= 1 && c % 8 <= 6; });
  if (p == "Outside") return any([](int c) { return c % 8 == 0 || c % 8 == 7 || c / 8 == 0 || c / 8 == 4; });
  if (p == "Outermost") return any([](int c) { return c % 8 == 0 || c % 8 == 7; });
  if (p == "SameX")
    return !isTrigger && any([&](int c) { return std::any_of(t.begin(), t.end(), [&](int x) { return x % 8 == c % 8; }); });
  if (p == "SameY")
    return !isTrigger && any([&](int c) { return std::any_of(t.begin(), t.end(), [&](int x) { return x / 8 == c / 8; }); });
  if (p == "Near")
    return !isTrigger && any([&](int c) {
             const std::vector<int> near = GetNearIndex(c);
             return std::any_of(t.begin(), t.end(), [&](int x) { return Contains(near, x); });
           });
  // Holds for the unit directly above the triggering one: a unit on cell 10 when the trigger
  // covers cell 18.
  if (p == "UpNextOne") return !isTrigger && any([&](int c) { return Contains(t, c + 8); });
  // The caller draws the columns and passes them in, so the units of one effect are tested against
  // the same draw.
  if (p == "RandomX") return !randomPosition.empty() && any([&](int c) { return c % 8 == randomPosition[0]; });
  if (p == "Random2X")
    return randomPosition.size() >= 2 &&
           any([&](int c) { return c % 8 == randomPosition[0] || c % 8 == randomPosition[1]; });
  // Exact comparison works because the extreme is one of these health values handed back
  // unchanged. Units that tie for it match together.
  if (p == "MaxHPEnemy") return enemy.enemyHP == GetEnemyHPMinOrMax(false);
  if (p == "MinHPEnemy") return enemy.enemyHP == GetEnemyHPMinOrMax(true);
  if (p == "NoNearEnemy") {
    const std::vector<int> taken = others();
    return !any([&](int c) {
      const std::vector<int> near = GetNearIndex(c);
      return std::any_of(near.begin(), near.end(), [&](int n) { return Contains(taken, n); });
    });
  }
  if (p == "NoNearEnemyX") {
    if (cells.empty()) return true;
    // Only the last listed cell is looked at, and only sideways within its row. For cell 12 that
    // means 11 and 13; for cell 16, cell 15 does not count because it ends the row above.
    const int c = cells.back();
    const std::vector<int> taken = others();
    return !std::any_of(taken.begin(), taken.end(), [&](int x) { return x / 8 == c / 8 && std::abs(x % 8 - c % 8) == 1; });
  }
  // An unknown position name matches nobody, so a mistyped target hits no unit.
  return false;
}

// Returns the new copy, or null when the name is unknown or there is no parent. The name is
// checked first, so an unknown one is reported even when the target is missing.
SceneObject* GameControl::CreateSkillAnimation(SceneObject* parentObj, const std::string& animationName, float xRange,
                                               float yRange, bool isUI) {
  if (std::find(skillAnimationName.begin(), skillAnimationName.end(), animationName) == skillAnimationName.end()) {
    // Remembers reported names so that a skill firing repeatedly logs its unknown animation once,
    // not at each firing.
    if (std::find(reportedAnimations_.begin(), reportedAnimations_.end(), animationName) == reportedAnimations_.end()) {
      reportedAnimations_.push_back(animationName);
      Log::Warning("skill animation \"" + animationName + "\" is not among the scene's animations");
    }
    return nullptr;
  }
  if (!parentObj) return nullptr;
  World& world = GetWorld();
  // A UI copy becomes a child of the parent and is offset from its own local position. Any other
  // copy stands free and only takes over the parent's position, so it is not attached to the unit.
  SceneObject& copy = isUI ? world.Instantiate(animationName, parentObj) : world.Instantiate(animationName);
  if (!isUI) copy.SetPosition(parentObj->Position());
  const Vec3 p = copy.LocalPosition();
  // The vertical offset is reversed for UI copies: a yRange of 30 lowers the local y by 30.
  copy.SetLocalPosition({p.x + xRange, p.y + (isUI ? -yRange : yRange), p.z});
  copy.SetLocalRotation(0);
  return &copy;
}

}  // namespace orb
