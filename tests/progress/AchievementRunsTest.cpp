// Scripted runs over the game's own achievement table: which records each step completes, so that a record that
// completes too early, too late or never shows as a changed row.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/GameControl.h"
#include "data/JsonData.h"
#include "progress/CurseWindow.h"
#include "progress/SkillShopWindow.h"
#include "state/PlayerData.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

using Ids = std::set<std::string>;

// A shop skill of the catalogue whose element list is exactly this one.
std::string ShopSkillOfElement(const std::string& elements) {
  for (const SkillDataContent& s : JsonData::SkillData.Item)
    if (s.SystemType == "Skill" && s.SkillType[0] == elements && s.TriggerStage != "GetSkill") return s.SID;
  return "";
}

void ChooseTheFirstCurse(BattleScene& battle) {
  CurseWindow* window = nullptr;
  for (int i = 0; i < 300 && !window; ++i) {
    battle.t.Frames(1);
    SceneObject* o = battle.t.world().Find("CurseCanvas");
    SceneObject* w = o ? o->FindChild(CurseWindow::kName) : nullptr;
    if (w && w->Get<CurseWindow>()->IsOpen()) window = w->Get<CurseWindow>();
  }
  ASSERT_NE(window, nullptr) << "no curse choice";
  window->SelectTheCurse(0);
}

// Buys the skill in the shop as a player would after a level-up.
void Buy(BattleScene& battle, const std::string& sid) {
  ASSERT_FALSE(sid.empty());
  SkillShopWindow* shop = SkillShopWindow::Find(battle.t.world());
  PlayerData.Player_levelUpNum = 1;
  shop->OpenWindow();
  PlayerData.SkillShopItem[0] = sid;
  shop->BuySkill(0);
  battle.t.Frames(1);
}

void LevelTo(BattleScene& battle, int level) {
  while (PlayerData.Player_Level < level) battle.gc().GainExperience(PlayerData.Player_MaxEXP - PlayerData.Player_EXP);
  PlayerData.Player_levelUpNum = 0;
}

struct Step {
  const char* what;
  std::function<void(BattleScene&)> act;
  Ids completes;  // the records this step completes, and no others
};

struct ScriptedRun {
  const char* name;
  int chaos;
  std::vector<Step> steps;
};

Ids Completed() {
  const auto& done = PlayerData.PlayerSystem_FinishAchievementID;
  return Ids(done.begin(), done.end());
}

TEST(AchievementRunsTest, EachStepCompletesItsRecordsAndNoOthers) {
  const auto noElement = [](BattleScene& b) { Buy(b, ShopSkillOfElement("4")); };
  const auto fire = [](BattleScene& b) { Buy(b, ShopSkillOfElement("2")); };
  const std::vector<ScriptedRun> runs = {
      {"the chaos-15 curse is no purchase",
       15,
       {{"the curse is chosen", ChooseTheFirstCurse, {}},
        {"the first player round", [](BattleScene& b) { ASSERT_TRUE(b.RunUntilStage("Game_PlayerRound1")); }, {}},
        {"a no-element skill is bought", noElement, {"A020"}}}},
      {"an element first, then a tie",
       0,
       {{"the first player round", [](BattleScene& b) { ASSERT_TRUE(b.RunUntilStage("Game_PlayerRound1")); }, {}},
        {"a fire skill is bought", fire, {}},
        {"a no-element skill ties it", noElement, {"A020"}}}},
      {"levels",
       0,
       {{"the first player round", [](BattleScene& b) { ASSERT_TRUE(b.RunUntilStage("Game_PlayerRound1")); }, {}},
        {"level 4", [](BattleScene& b) { LevelTo(b, 4); }, {}},
        {"level 5", [](BattleScene& b) { LevelTo(b, 5); }, {"A001"}},
        {"level 10", [](BattleScene& b) { LevelTo(b, 10); }, {"A002"}}}},
  };
  for (const ScriptedRun& run : runs) {
    SCOPED_TRACE(run.name);
    BattleScene battle({1080, 1920}, run.chaos);
    PlayerData.System_IsFirstHowToPlayOpen = false;
    Ids before = Completed();
    ASSERT_TRUE(before.empty());
    for (const Step& step : run.steps) {
      step.act(battle);
      const Ids after = Completed();
      Ids added;
      std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::inserter(added, added.end()));
      EXPECT_EQ(added, step.completes) << step.what;
      before = after;
    }
  }
}

}  // namespace
}  // namespace orb::test
