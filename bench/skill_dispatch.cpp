// One "DeleteBall" dispatch with 40 owned skills of mixed stages and conditions, in the battle scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BuildInfo.h"
#include "battle/GameControl.h"
#include "content/Content.h"
#include "data/JsonData.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "state/PlayerData.h"

namespace orb {
namespace {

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
  s.TriggerTag = {conditions[i % 5][0], "DeleteBallTypeElse"};
  s.TriggerValue = {conditions[i % 5][1], "4"};
  s.ResultTag = {"AddDamage", "AddElementGetNum"};
  s.ResultValue = {"1", "0_1"};
  return s;
}

void BM_DeleteBallDispatch(benchmark::State& state) {
  HeadlessBackend backend({1080, 1920}, std::string(build::kAssetDir) + "/sprites");
  Engine engine(backend, MakeMemoryStore(), std::make_unique<FixedClock>(0), {build::kAssetDir, 1});
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  PlayerData.System_IsFirstHowToPlayOpen = false;
  RegisterContent(engine);
  engine.LoadSceneNow("GameScene");
  engine.Simulate(1.0f / 60);
  SkillItem table;
  PlayerData.OwnedSkillID.clear();
  for (int i = 0; i < 40; ++i) {
    table.Item.push_back(MixedSkill(i));
    PlayerData.OwnedSkillID.push_back(table.Item.back().SID);
  }
  JsonData::Install(std::move(table), {});
  GameControl& gc = *engine.GetWorld().Find("GameControl")->Get<GameControl>();
  PlayerData.ST_DeleteBall(4, 1, {});
  for (auto _ : state) gc.SkillTrigger("DeleteBall", true);
}
BENCHMARK(BM_DeleteBallDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
