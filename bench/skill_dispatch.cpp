// One "DeleteBall" dispatch with 40 owned skills of mixed stages and conditions, in the battle scene.
#include <benchmark/benchmark.h>

#include <string>

#include "BattleBench.h"
#include "battle/GameControl.h"
#include "data/JsonData.h"
#include "state/PlayerData.h"

namespace orb {
namespace {

// One remainder picks both stage and condition: skill 7 uses entry 2, "DeleteBall" with a value of
// "10". Entries 0, 2 and 4 carry the dispatched stage, so 24 of the 40 skills match it.
SkillDataContent MixedSkill(int i) {
  static const char* stages[] = {"DeleteBall", "EnemyDie", "DeleteBall", "BulletCreate", "DeleteBall"};
  static const char* conditions[][2] = {{"DeleteBallNumUp", "3"},
                                        {"ElementBallNumInAreaUp", "2_8"},
                                        {"AddUp_DeleteElement1BallNum", "10"},
                                        {"ValueDown", "PlayerStep_5"},
                                        {"Random", "50"}};
  SkillDataContent s;
  s.SID = "B" + std::to_string(i);
  s.SkillType = {"0", "0", "ATK", "Null"};
  s.SystemType = "Skill";
  s.TriggerStage = stages[i % 5];
  // Tags and values are paired by position, so the varying condition comes first in both lists and
  // "4" belongs to the fixed second tag.
  s.TriggerTag = {conditions[i % 5][0], "DeleteBallTypeElse"};
  s.TriggerValue = {conditions[i % 5][1], "4"};
  s.ResultTag = {"AddDamage", "AddElementGetNum"};
  s.ResultValue = {"1", "0_1"};
  return s;
}

void BM_DeleteBallDispatch(benchmark::State& state) {
  bench::BattleBench battle;
  SkillItem table;
  // Cleared so that the owned list names just the 40 skills made here.
  PlayerData.OwnedSkillID.clear();
  for (int i = 0; i < 40; ++i) {
    table.Item.push_back(MixedSkill(i));
    PlayerData.OwnedSkillID.push_back(table.Item.back().SID);
  }
  // The table is moved away, so the ids had to be copied out of it in the loop above.
  JsonData::Install(std::move(table), {});
  GameControl& gc = battle.Find<GameControl>("GameControl");
  PlayerData.ST_DeleteBall(4, 1, {});
  for (auto _ : state) gc.SkillTrigger("DeleteBall", true);
}
BENCHMARK(BM_DeleteBallDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
