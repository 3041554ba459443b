// The skill animations: every name the tables play exists where its placement needs it, sounds on channel 4 and
// removes itself; a screenshot shows them all at once.
#include <gtest/gtest.h>

#include <filesystem>

#include "kit/ObjectPool.h"
#include "combat/Enemy.h"
#include "content/Content.h"
#include "support/BattleScene.h"
#include "support/SkillTable.h"

namespace orb::test {
namespace {

TEST(SkillAnimationTableTest, EveryAnimationTheTablesPlayExistsForItsPlacement) {
  BattleScene battle;
  const std::vector<std::string>& scene = battle.gc().Skills().skillAnimationName;
  for (const SkillDataContent& skill : JsonData::SkillData.Item) {
    if (skill.HaveAnimation != 1) continue;
    for (size_t j = 0; j < skill.AnimationName.size() && j < skill.AnimationObjectTag.size(); ++j) {
      const std::string& name = skill.AnimationName[j];
      const std::string& where = skill.AnimationObjectTag[j];
      EXPECT_NE(std::find(scene.begin(), scene.end(), name), scene.end()) << skill.SID << " " << name;
      EXPECT_EQ(IsPanelSkillAnimation(name), where == "Player") << skill.SID << " " << name << " at " << where;
    }
  }
}

TEST(SkillAnimationTableTest, AnAnimationOnAnEnemySoundsAndGoesAway) {
  BattleScene battle;
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  // The empty lists leave the skill no conditions or results, so the animation is what there is to
  // observe.
  SkillDataContent skill = TestSkill("F", "AttackEnemy", {}, {}, {}, {});
  skill.HaveAnimation = 1;
  skill.AnimationName = {"FireBall"};
  skill.AnimationObjectTag = {"ThisEnemy"};
  OwnOnly({skill});
  SceneObject* enemy = battle.t.world().FindAllWithTag("Enemy").front();
  // "ThisEnemy" stands for this reference, so it must be set before the trigger fires.
  PlayerData.SkillTrigger_TheEnemy = enemy->Ref();
  battle.gc().SkillTrigger("AttackEnemy", true);
  battle.t.Frames(1);
  SceneObject* copy = battle.t.world().Find("FireBall");
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->Position().x, enemy->Position().x);
  EXPECT_EQ(battle.mc().Channel(4).LastStarted(), "SE_FireBall");
  EXPECT_NEAR(battle.mc().Channel(4).Volume(), battle.mc().seVolume * 0.5f, 1e-6);
  // By now the copy has removed itself; the earlier pointer must not be used again, so the search
  // goes by name.
  battle.t.Frames(60);
  EXPECT_EQ(battle.t.world().Find("FireBall"), nullptr);
}

TEST(SkillAnimationScreenshotTest, EveryAnimationMidway) {
  BattleScene battle;
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  const std::vector<SceneObject*> enemies = battle.t.world().FindAllWithTag("Enemy");
  size_t next = 0;
  for (const std::string& name : SkillAnimationNames()) {
    if (IsPanelSkillAnimation(name)) {
      battle.gc().CreateSkillAnimation(battle.t.world().Find("PlayerAnimaArea"), name, 0, 20, true);
    } else {
      // Steps of three spread the animations over the enemies: with five of them the order is 1,
      // 4, 2, 0, 3.
      battle.gc().CreateSkillAnimation(enemies[(next * 3 + 1) % enemies.size()], name, 0, 0, false);
      ++next;
    }
  }
  // Far enough in for the effects to show, yet well short of the 60 frames after which the
  // fireball above is gone.
  battle.t.Frames(18);
  std::filesystem::create_directories(SCREENSHOT_DIR);
  const std::string path = std::string(SCREENSHOT_DIR) + "/battle-skill-animations-1080x1920.png";
  Renderer& renderer = battle.t.backend.OffscreenRenderer();
  battle.t.engine.Render(renderer);
  ASSERT_TRUE(renderer.SaveScreenshot(path));
}

}  // namespace
}  // namespace orb::test
