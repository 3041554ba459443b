// Renders the meta windows headless into the build folder's screenshots/: the curse choice, the achievement notice,
// the achievements window, the grimoire's two windows with a page reveal, the run history and the result summary.
#include <gtest/gtest.h>

#include <filesystem>

#include "progress/AchievementWindow.h"
#include "progress/ChangeSkillBookWindow.h"
#include "progress/RunHistoryWindow.h"
#include "progress/SkillBookWindow.h"
#include "support/BattleScene.h"
#include "support/Screenshot.h"

namespace orb::test {
namespace {

// Stages each meta window by writing the global PlayerData directly, opening the window or letting
// the game raise it, running some frames and taking a picture. The data goes in before the window
// opens or changes tab, so that it is there to be drawn. Title windows are built inside a battle
// scene and looked up by name under "MetaCanvas", then hidden between pictures so that none covers
// the next.
template <class Window>
Window& Find(BattleScene& battle, const char* name) {
  SceneObject* o = battle.t.world().Find("MetaCanvas")->FindChild(name);
  EXPECT_NE(o, nullptr) << name;
  return *o->Get<Window>();
}

// Switches the objects off directly instead of closing the windows. All four must already exist
// under the canvas, so BuildTitleMetaWindows has to run first.
void HideAll(BattleScene& battle) {
  for (const char* name : {AchievementWindow::kName, SkillBookWindow::kName, ChangeSkillBookWindow::kName,
                           RunHistoryWindow::kName})
    battle.t.world().Find("MetaCanvas")->FindChild(name)->SetActive(false);
}

TEST(MetaScreenshotTest, CurseChoiceAndNotice) {
  BattleScene battle({1080, 1920}, 15);
  PlayerData.PlayerSystem_FinishCurseID = {"C002"};
  ASSERT_TRUE(battle.RunUntilStage("Game_LevelShow", 400));
  battle.t.Frames(2);
  Shot(battle, "window-curse-1080x1920", "CurseWindow");
  PlayerData.System_Difficulty = 0;
  PlayerData.AchievementUnlockNowList = {"A003"};
  battle.t.world().Find("CurseWindow")->SetActive(false);
  battle.t.Frames(20);
  Shot(battle, "notice-achievement-1080x1920", "AchievementEffect");
}

TEST(MetaScreenshotTest, DefeatWithTheRunsBestSkills) {
  BattleScene battle;
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  CompleteAllAchievements();
  PlayerData.GameAddUp_SkillEffectSID = {"0001", "0002", "0003", "0004"};
  PlayerData.GameAddUp_SkillEffectNum = {120, 48, 260, 7};
  PlayerData.Game_KillEnemyNum = 42;
  PlayerData.Player_HP = 3;
  battle.gc().PlayerHurt(9);
  battle.t.Frames(70);
  Shot(battle, "window-defeat-summary-1080x1920", "GameOverWindow");
}

TEST(MetaScreenshotTest, TitleWindows) {
  BattleScene battle;
  BuildTitleMetaWindows(battle.t.engine);
  battle.t.Frames(40);  // past the battle's opening fade
  PlayerData.PlayerSystem_FinishAchievementID = {"A001", "A003"};
  PlayerData.PlayerSystem_FinishAchievementTime = {"2026/12/20 21:14:03", "2026/12/21 09:30:41"};
  PlayerData.PlayerSystem_OwnedBookSkillID = {"S000", "S001", "S002", "S101"};
  PlayerData.PlayerSystem_EquipBookSkill = {"S000", "Null", "S101", "Null", "Null"};
  PlayerData.Player_Gold = 1250;

  AchievementWindow& achievements = Find<AchievementWindow>(battle, AchievementWindow::kName);
  achievements.OpenWindow();
  battle.t.Frames(2);
  Shot(battle, "window-achievements-1080x1920", AchievementWindow::kName);
  PlayerData.System_MaxDifficulty = 10;
  PlayerData.PlayerSystem_FinishAchievementID.push_back("H001");
  PlayerData.PlayerSystem_FinishAchievementTime.push_back("2026/12/22 19:02:11");
  achievements.ChooseItem(1);
  battle.t.Frames(2);
  Shot(battle, "window-challenges-1080x1920", AchievementWindow::kName);
  HideAll(battle);

  SkillBookWindow& books = Find<SkillBookWindow>(battle, SkillBookWindow::kName);
  books.OpenWindow();
  battle.t.Frames(2);
  Shot(battle, "window-grimoire-1080x1920", SkillBookWindow::kName);
  books.OpenChangeSkillBookWindow(0);
  battle.t.Frames(2);
  Shot(battle, "window-grimoire-chapter0-1080x1920", ChangeSkillBookWindow::kName);
  ChangeSkillBookWindow& chapter = Find<ChangeSkillBookWindow>(battle, ChangeSkillBookWindow::kName);
  chapter.CloseWindow();
  chapter.OpenWindow(1);
  chapter.UnlockThisBookSkill();
  battle.t.Frames(60);
  Shot(battle, "window-grimoire-unlock-1080x1920", ChangeSkillBookWindow::kName);
  HideAll(battle);

  PlayerData.PlayerSystem_FinishGameData = {
      "0##2026/12/20 21:14:03##0##12##胜利##96##S000@Null@S101@Null@Null##S000@S101@0001@0002@0003",
      "0##2026/12/21 09:30:41##1##6##失败##41##S000@Null@Null@Null@Null##S000@0004@0005"};
  Find<RunHistoryWindow>(battle, RunHistoryWindow::kName).OpenWindow();
  battle.t.Frames(2);
  Shot(battle, "window-history-1080x1920", RunHistoryWindow::kName);
}

}  // namespace
}  // namespace orb::test
