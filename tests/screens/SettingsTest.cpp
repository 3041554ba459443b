// The settings window: each switch's effect, its saving, the animation speed, the pause it holds, and the answers
// to its questions.
#include <gtest/gtest.h>

#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SpriteRenderer.h"
#include "platform/Store.h"
#include "kit/ConfirmationWindow.h"
#include "kit/MusicControl.h"
#include "screens/SettingWindow.h"
#include "support/FrontScene.h"

namespace orb::test {
namespace {

// Drives the settings window, mostly by tapping objects by name, and reads the outcome from the
// global PlayerData, the engine's store, the open-window list and the time scale. Two tables feed
// parameterised suites: SwitchCase rows flip one saved switch each, and QuestionCase rows give one
// answer to one question. The single tests cover sound channels, the grid, the pause, the
// developer tools, the animation speed and the data reset. Battle scenes get a setup function that
// marks the tutorial as done, because the setting button is disabled while the tutorial is
// pending.
struct SwitchCase {
  const char* name;
  const char* button;
  // A pointer to member lets one test body read whichever flag the row names, as
  // PlayerData.*c.setting.
  bool PlayerDataRecord::*setting;
  const char* key;
  // The caption expected while the switch is off. No caption for the on state is kept, so the test
  // can only require that it differs from this one.
  const char* offLabel;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of its raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SettingSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SettingSwitchTest, ASwitchFlipsAtOnceAndIsThereAfterARestart) {
  const SwitchCase& c = GetParam();
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  // Read before the tap, so that the test asks for a flip and does not depend on which way the
  // switch starts.
  const bool before = PlayerData.*c.setting;
  battle.TapObject("SettingButton");
  ASSERT_EQ(battle.OpenWindows(), std::vector<std::string>{"SettingWindow"});
  battle.TapObject(c.button);
  EXPECT_NE(PlayerData.*c.setting, before);
  // The fallback of -1 matches neither result, so a key that was never written fails whichever way
  // the switch went. A switch that was on must be stored as 0.
  EXPECT_EQ(battle.t.engine.GetStore().GetInt(c.key, -1), before ? 0 : 1);
  // The last character of the button's name is the row: "Switch3" gives '3' - '0' = 3. This holds
  // for single digits only, so an eleventh row would need another way.
  const size_t row = static_cast<size_t>(std::string(c.button).back() - '0');
  const std::string label = battle.Get<SettingWindow>("SettingWindow").ButtonText[row]->Get<Label>()->text;
  // Two truth values are compared: a switch that was on must now show the off caption, and one
  // that was off must show something else.
  EXPECT_EQ(label == c.offLabel, before);
  // A new process reads the choice back.
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  // The engine, and with it the store, stays the same, so what LoadDataOnce finds is what the tap
  // saved. The content is registered again before the profile is loaded.
  RegisterContent(battle.t.engine);
  PlayerData.LoadDataOnce();
  EXPECT_NE(PlayerData.*c.setting, before);
}

// The last argument builds the test names from the row names; GoogleTest needs these to be unique
// and made of letters, digits or underscores. The digit in each button name must stay in step with
// the row of its caption in ButtonText.
INSTANTIATE_TEST_SUITE_P(
    Switches, SettingSwitchTest,
    ::testing::Values(SwitchCase{"Music", "Switch0", &PlayerDataRecord::System_IsBGMOn, "BGM", "音乐已关闭"},
                      SwitchCase{"Sound", "Switch1", &PlayerDataRecord::System_IsSEOn, "SE", "音效已关闭"},
                      SwitchCase{"Icons", "Switch2", &PlayerDataRecord::System_IsIconOn, "Icon", "图案已关闭"},
                      SwitchCase{"Grid", "Switch3", &PlayerDataRecord::System_IsGridOn, "Grid", "网格已关闭"},
                      SwitchCase{"BallNumbers", "Switch4", &PlayerDataRecord::System_IsBallNumOn, "BallNum",
                                 "辅助已关闭"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SettingsTest, MusicOffStopsOnlyTheMusicAndOnAgainPlaysTheChosenTune) {
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  MusicControl& mc = *MusicControl::Find(battle.t.world());
  // Puts a sound on channel 3 beside the music on channel 0, so that each switch has something to
  // stop and something to leave alone.
  mc.PlayMusic("SE_Button", 3, 1);
  battle.TapObject("SettingButton");
  SettingWindow& settings = battle.Get<SettingWindow>("SettingWindow");
  settings.BGMSwitch();
  EXPECT_FALSE(mc.Channel(0).IsPlaying());
  EXPECT_TRUE(mc.Channel(3).IsPlaying());
  // Switching on again has to start the clip named in System_BGMName; a channel that merely plays
  // something would fail the clip check below.
  settings.BGMSwitch();
  EXPECT_TRUE(mc.Channel(0).IsPlaying());
  EXPECT_EQ(mc.Channel(0).clip, PlayerData.System_BGMName);
  settings.SESwitch();
  EXPECT_FALSE(mc.Channel(3).IsPlaying());
  EXPECT_TRUE(mc.Channel(0).IsPlaying());
}

TEST(SettingsTest, TheGridSwitchRedrawsTheBattleAtOnce) {
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  battle.TapObject("SettingButton");
  // No frame runs between this call and the scan, so the redraw has to happen inside the switch
  // itself. One flip must leave no grid, which relies on the grid being on at the start.
  battle.Get<SettingWindow>("SettingWindow").GridSwitch();
  bool anyGrid = false;
  for (SceneObject* o : battle.t.world().Objects())
    if (auto* sprite = o->ActiveInHierarchy() ? o->Get<SpriteRenderer>() : nullptr)
      anyGrid = anyGrid || sprite->sprite.find("_grid") != std::string::npos;
  EXPECT_FALSE(anyGrid);
}

TEST(SettingsTest, ClosingOnTheTitleKeepsTheGameStillAndInABattleResumesIt) {
  FrontScene title("TitleScene");
  title.TapObject("SettingButton");
  EXPECT_FLOAT_EQ(title.t.engine.GetTime().timeScale, 0);
  title.TapChild("SettingWindow", "CloseButton");
  // The title stays at time scale 0 after closing, while the battle below goes back to 1. The
  // window flag is cleared all the same, so the flag and the pause must not be derived from each
  // other.
  EXPECT_FLOAT_EQ(title.t.engine.GetTime().timeScale, 0);
  EXPECT_FALSE(PlayerData.System_IsWindowOpen);

  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  battle.TapObject("SettingButton");
  EXPECT_FLOAT_EQ(battle.t.engine.GetTime().timeScale, 0);
  battle.TapChild("SettingWindow", "CloseButton");
  EXPECT_FLOAT_EQ(battle.t.engine.GetTime().timeScale, 1);
}

// The developers' test window wins the run at once: the victory window is what then shows, not the two windows
// the command was given from.
TEST(SettingsTest, TheTestWindowsInstantVictoryLeavesTheVictoryWindowOnTop) {
  // The flag is static and would leak into later tests, so it is put back right after the scene is
  // built. That is late enough, since the test button exists by then and can still be tapped.
  SettingWindow::developerTools = true;
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  SettingWindow::developerTools = false;
  battle.TapObject("SettingButton");
  battle.TapObject("TestWindowButton");
  ASSERT_TRUE(battle.Shows("TestWindow"));
  battle.TapChild("TestWindow", "TestButton3");
  battle.t.Frames(30);
  EXPECT_FALSE(battle.Shows("TestWindow"));
  EXPECT_FALSE(battle.Shows("SettingWindow"));
  // Fatal on purpose: back() on an empty vector is undefined behaviour.
  ASSERT_FALSE(battle.OpenWindows().empty());
  EXPECT_EQ(battle.OpenWindows().back(), "VictoryWindow");
  // Closing the two lower windows must not clear the flag while the victory window is still up.
  EXPECT_TRUE(PlayerData.System_IsWindowOpen);
}

TEST(SettingsTest, TheAnimationSpeedStepsThroughItsChoicesAndOutlivesEveryPause) {
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  battle.TapObject("SettingButton");
  battle.TapObject("SpeedButton");
  EXPECT_FLOAT_EQ(PlayerData.System_AnimationSpeed, 1.5f);
  EXPECT_FLOAT_EQ(battle.t.engine.GetStore().GetFloat("AnimationSpeed", 0), 1.5f);
  battle.TapObject("SpeedButton");
  EXPECT_FLOAT_EQ(PlayerData.System_AnimationSpeed, 2);
  EXPECT_EQ(battle.Get<SettingWindow>("SettingWindow").speedButtonText->Get<Label>()->text, "动画速度 2×");
  battle.TapChild("SettingWindow", "CloseButton");
  // Measures the speed after the window has closed: 60 frames of 1/60 s at speed 2 advance the
  // game time by 2.0 s. A close that reset the scale to 1 would give only 1.0.
  const double before = battle.t.engine.GetTime().time;
  battle.t.Frames(60);
  EXPECT_NEAR(battle.t.engine.GetTime().time - before, 2.0, 1e-3);
  // The third tap wraps round, so the cycle is 1, 1.5, 2 and back to 1.
  battle.TapObject("SettingButton");
  battle.TapObject("SpeedButton");
  EXPECT_FLOAT_EQ(PlayerData.System_AnimationSpeed, 1);
  // A value that is not one of the choices falls back to 1 and is not rounded to a neighbour.
  EXPECT_FLOAT_EQ(SettingWindow::ValidAnimationSpeed(1.25f), 1);
}

// One question and one answer to it. The scene alone cannot tell a confirmed restart from a
// declined one, since both end in GameScene; the kill count checked at the end of the test
// separates them.
struct QuestionCase {
  const char* name;
  const char* button;
  const char* type;
  const char* answer;
  const char* sceneAfter;
};
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class BattleQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(BattleQuestionTest, EveryChoiceAsksFirst) {
  const QuestionCase& c = GetParam();
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  battle.Seconds(4);
  // A non-zero mark set once the battle is under way. It must survive a no and the way back to the
  // title, and become 0 only after a confirmed restart.
  PlayerData.Game_KillEnemyNum = 7;
  battle.TapObject("SettingButton");
  battle.TapObject(c.button);
  EXPECT_EQ(ConfirmationWindow::Find(battle.t.world())->windowType, c.type);
  battle.TapChild("ConfirmationWindow", c.answer);
  // Gives the change of scene time to finish before the active scene is read.
  battle.Seconds(1.5f);
  EXPECT_EQ(battle.t.engine.ActiveScene(), c.sceneAfter);
  // Only a new run starts afresh.
  EXPECT_EQ(PlayerData.Game_KillEnemyNum, std::string(c.type) == "Restart" && std::string(c.answer) == "YesButton" ? 0 : 7);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BattleQuestionTest,
    ::testing::Values(QuestionCase{"RestartYes", "PlayAgainButton", "Restart", "YesButton", "GameScene"},
                      QuestionCase{"RestartNo", "PlayAgainButton", "Restart", "NoButton", "GameScene"},
                      QuestionCase{"TitleYes", "BackToTitleButton", "BackToTitle", "YesButton", "TitleScene"},
                      QuestionCase{"TitleNo", "BackToTitleButton", "BackToTitle", "NoButton", "GameScene"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SettingsTest, ResettingAllDataAsksAndThenStartsTheTitleAfresh) {
  FrontScene title("TitleScene", [] {
    PlayerData.Player_Gold = 5000;
    PlayerData.System_MaxDifficulty = 4;
    PlayerData.SaveData();
  });
  // Taken after the title has loaded, not assumed to be 5000, because reading a profile may pay
  // out achievements on top of the saved gold.
  const float gold = PlayerData.Player_Gold;
  title.TapObject("SettingButton");
  title.TapObject("ResetDataButton");
  title.TapChild("ConfirmationWindow", "NoButton");
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, gold);
  EXPECT_EQ(PlayerData.System_MaxDifficulty, 4);
  // Tapped again without reopening anything: a no must leave the settings window usable.
  title.TapObject("ResetDataButton");
  title.TapChild("ConfirmationWindow", "YesButton");
  title.Seconds(1.5f);
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, 300);
  EXPECT_EQ(PlayerData.System_MaxDifficulty, 0);
  // The reset has to reach the store as well as the record. With -1 as the fallback, a key that is
  // simply missing does not pass for a written 0.
  EXPECT_EQ(title.t.engine.GetStore().GetInt("MaxDifficulty", -1), 0);
  EXPECT_EQ(title.t.engine.ActiveScene(), "TitleScene");
}

}  // namespace
}  // namespace orb::test
