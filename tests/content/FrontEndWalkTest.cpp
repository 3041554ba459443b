// Walks the game's front end as a first-time player would: the title, the tutorial battle with its first skill
// shop, a won run's result, back to the title, the settings, the skill lists and the chaos selector. Every screen
// on the way is rendered into the build folder's screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "progress/SkillShopWindow.h"
#include "screens/FirstPlayTeach.h"
#include "screens/SettingWindow.h"
#include "screens/VictoryWindow.h"
#include "support/BattleScene.h"
#include "support/FrontScene.h"
#include "support/Screenshot.h"

namespace orb::test {
namespace {

class FrontEndWalkTest : public ::testing::Test {
 protected:
  FrontScene game{"TitleScene"};
  int shots = 0;

  void SetUp() override {
    // The folder must exist before it is listed, or directory_iterator throws. Only names starting
    // with "walk-" are removed, so pictures from other tests stay.
    std::filesystem::create_directories(SCREENSHOT_DIR);
    for (const auto& file : std::filesystem::directory_iterator(SCREENSHOT_DIR))
      if (file.path().filename().string().rfind("walk-", 0) == 0) std::filesystem::remove(file.path());
  }

  void Shot(const std::string& name, const std::string& shown) {
    ExpectShowing(game.t.world(), name, shown);
    ++shots;
    const std::string number = (shots < 10 ? "0" : "") + std::to_string(shots);
    const std::string path = std::string(SCREENSHOT_DIR) + "/walk-" + number + "-" + name + ".png";
    Renderer& renderer = game.t.backend.OffscreenRenderer();
    game.t.engine.Render(renderer);
    ASSERT_TRUE(renderer.SaveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 50000u) << path;
  }
  void TapCell(int index) {
    game.t.Tap(BattleScene::CellPoint(index));
    game.t.Frames(2);
  }
  bool Settled() {
    for (SceneObject* o : game.t.world().FindAllWithTag("Ball"))
      if (o->Get<ElementBall>()->GetIsMoving()) return false;
    return game.t.world().FindAllWithTag("Ball").size() == 40;
  }

  // Plays the tutorial battle to its end, answering each step and the first shop, with a picture of each.
  void PlayTheTutorial() {
    std::set<std::string> seen;
    for (int frame = 0; frame < 60 * 600 && PlayerData.System_IsFirstHowToPlayOpen; ++frame) {
      FirstPlayTeach& teach = *FirstPlayTeach::Find(game.t.world());
      for (int step = 0; step < 5; ++step) {
        const std::string name = "tutorial-step" + std::to_string(step);
        if (game.Shows("StepWindow" + std::to_string(step)) && seen.insert(name).second) Shot(name, "StepWindow" + std::to_string(step));
      }
      if (teach.WaitsForNextStep()) {
        const int step = static_cast<int>(teach.GetStep());
        game.TapChild("StepWindow" + std::to_string(step), "NextButton");
        continue;
      }
      if (SkillShopWindow* shop = SkillShopWindow::Find(game.t.world()); shop && shop->IsOpen()) {
        if (seen.insert("shop").second) Shot("skill-shop", "SkillShopWindow");
        shop->BuySkill(0);
        continue;
      }
      if (PlayerData.System_Stage == "Game_PlayerRound1" && PlayerData.Player_Step > 0 &&
          !PlayerData.System_IsWindowOpen && Settled()) {
        TapCell(32);
        if (game.Shows("StepWindow1") && seen.insert("tutorial-step1").second) Shot("tutorial-step1", "StepWindow1");
        TapCell(32);
        continue;
      }
      game.t.Frames(1);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"tutorial-step0", "tutorial-step1", "tutorial-step2", "tutorial-step3",
                                           "tutorial-step4", "shop"}));
  }
};

TEST_F(FrontEndWalkTest, TitleTutorialShopResultTitleSettingsChaos) {
  Shot("title-first-launch", "");
  game.TapObject("GameStartButton");
  game.Seconds(1.5f);
  ASSERT_EQ(game.t.engine.ActiveScene(), "GameScene");
  PlayTheTutorial();
  ASSERT_FALSE(PlayerData.System_IsFirstHowToPlayOpen);

  game.TapObject("ChaosButton");
  Shot("battle-chaos-window", "ChaosInfWindow");
  game.TapObject("ChaosButton");
  game.TapObject("OwnedSkillButton");
  Shot("owned-skills", "OwnedSkillWindow");
  game.TapChild("OwnedSkillWindow", "CloseButton");
  game.TapObject("SettingButton");
  Shot("battle-settings", "SettingWindow");
  game.TapObject("BackToTitleButton");
  Shot("confirm-back-to-title", "ConfirmationWindow");
  game.TapChild("ConfirmationWindow", "NoButton");
  game.TapChild("SettingWindow", "CloseButton");

  for (SceneObject* o : game.t.world().Objects())
    if (auto* settings = o->Get<SettingWindow>()) settings->ToVictory();
  game.t.Frames(30);
  Shot("result-victory", "VictoryWindow");
  VictoryWindow& victory = game.Get<VictoryWindow>("VictoryWindow");
  victory.OpenOwnedSkillWindow();  // the window's "已有技能"
  EXPECT_EQ(game.OpenWindows().back(), "OwnedSkillWindow");
  Shot("result-owned-skills", "OwnedSkillWindow");
  game.TapChild("OwnedSkillWindow", "CloseButton");
  victory.BackToTitleScene();  // the window's "返回标题"
  game.Seconds(1.5f);
  ASSERT_EQ(game.t.engine.ActiveScene(), "TitleScene");
  Shot("title-book-introduction", "SkillBookTeachWindow");
  game.TapChild("SkillBookTeachWindow", "CloseButton");
  Shot("title-after-a-win", "");

  game.TapObject("SettingButton");
  Shot("title-settings", "SettingWindow");
  game.TapObject("VersionText");
  EXPECT_EQ(game.OpenWindows().back(), "SettingInfWindow");
  Shot("about", "SettingInfWindow");
  game.TapChild("SettingInfWindow", "CloseButton");
  game.TapObject("HelpButton");
  Shot("help-page1", "HowToPlayWindow");
  game.TapObject("NextButton");
  Shot("help-page2", "HowToPlayWindow");
  game.TapChild("HowToPlayWindow", "CloseButton");
  game.TapObject("ResetDataButton");
  Shot("confirm-reset-data", "ConfirmationWindow");
  game.TapChild("ConfirmationWindow", "NoButton");
  game.TapChild("SettingWindow", "CloseButton");

  game.TapObject("AllSkillButton");
  Shot("all-skills", "AllSkillWindow");
  game.TapObject("FilterATK");
  Shot("all-skills-attack", "AllSkillWindow");
  game.TapChild("AllSkillWindow", "CloseButton");

  EXPECT_EQ(PlayerData.System_MaxDifficulty, 1);
  game.TapObject("ChaosInfButton");
  Shot("chaos-level-1", "ChaosInfWindow");
  game.TapObject("LastChaosButton");
  Shot("chaos-level-0", "ChaosInfWindow");
  EXPECT_TRUE(game.OpenWindows() == std::vector<std::string>{"ChaosInfWindow"});
}

}  // namespace
}  // namespace orb::test
