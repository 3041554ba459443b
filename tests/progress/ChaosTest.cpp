// The chaos ladder: unlocking by wins, the description text of a level, and the battle's chaos window.
#include <gtest/gtest.h>

#include "board/ElementBall.h"

#include <functional>
#include <vector>

#include "content/UiParts.h"
#include "platform/Label.h"
#include "platform/TextContrast.h"
#include "screens/TopUI.h"
#include "kit/WindowRegistry.h"
#include "state/PlayerData.h"
#include "support/FrontScene.h"

namespace orb::test {
namespace {

// Covers the chaos ladder from both ends: the PlayerData rules that unlock levels and build the
// description text, and the battle scene that shows this text in a window. The ChaosTest cases
// write fields of the global PlayerData, call one method and read the result back from the same
// object. The window cases build a FrontScene, tap objects by name and compare what is visible
// with the flags in PlayerData and TopUI. The description is stored, so SetChaosInfText has to run
// again after a change to the level or the finished curses.
class ChaosTest : public ::testing::Test {
 protected:
  // PlayerData is shared by the whole process, so it is reset on both sides of a test: levels or
  // finished curses written here would otherwise reach the next one.
  void SetUp() override { PlayerData.InitialiseForProcess(1080, 1920, "0.230"); }
  void TearDown() override { PlayerData.InitialiseForProcess(1080, 1920, "0.230"); }
};

struct WinCase {
  int played, unlocked;
  int unlockedAfter, passAfter;
};

TEST_F(ChaosTest, AWinUnlocksTheNextLevelOnlyAtTheTop) {
  // A win below the top changes nothing (5 played with 8 unlocked stays 8), and a win at the top
  // adds one (8 becomes 9). Reaching 15 from 14 does not yet set the pass flag; only a win played
  // at 15 does.
  const WinCase cases[] = {{5, 8, 8, 0}, {8, 8, 9, 0}, {14, 14, 15, 0}, {15, 15, 15, 1}};
  for (const WinCase& c : cases) {
    PlayerData.System_Difficulty = c.played;
    PlayerData.System_MaxDifficulty = c.unlocked;
    PlayerData.PlayerSystem_IsAllDifficultyPass = 0;
    PlayerData.DifficultyUp();
    EXPECT_EQ(PlayerData.System_MaxDifficulty, c.unlockedAfter) << c.played;
    EXPECT_EQ(PlayerData.PlayerSystem_IsAllDifficultyPass, c.passAfter) << c.played;
  }
  // Continues from the last row, with 15 played and 15 unlocked: another win must not push the
  // maximum to 16.
  PlayerData.DifficultyUp();
  EXPECT_EQ(PlayerData.System_MaxDifficulty, 15);
}

TEST_F(ChaosTest, TheDescriptionListsEveryActiveLevelWithTheCurrentOneLast) {
  // The level is still the one the reset left, so the text is the notice that no chaos effect is
  // active.
  PlayerData.SetChaosInfText();
  EXPECT_EQ(PlayerData.Game_DifficultyInf, "当前无任何混沌效果");

  PlayerData.System_Difficulty = 3;
  PlayerData.SetChaosInfText();
  const std::string& text = PlayerData.Game_DifficultyInf;
  const std::string spacer = "\n<size=10>  </size>\n";
  const size_t two = text.find("【混沌2】");
  const size_t three = text.find("<color=#b96818>【混沌3】");
  // Position 0 means that the text opens with level 1 and that its heading has no colour tag; only
  // the current level, 3, is looked up with one.
  EXPECT_EQ(text.find("【混沌1】\n新怪物[怪巫]会在流程中出现。\n<size=20><color=#404040>（怪巫："), 0u);
  // Both positions must exist before the substr calls below: npos minus the spacer length lies far
  // past the end of the text, and substr would throw.
  ASSERT_NE(two, std::string::npos);
  ASSERT_NE(three, std::string::npos);
  // Cuts out the characters just before each heading, which proves the spacer touches it and does
  // not merely occur somewhere in the text.
  EXPECT_EQ(text.substr(two - spacer.size(), spacer.size()), spacer);
  EXPECT_EQ(text.substr(three - spacer.size(), spacer.size()), spacer);
  EXPECT_NE(text.find("</size></color>\n<size=8>  </size>\n<size=20><color=#a6250a>· 以上混沌效果都会生效"), std::string::npos);
  EXPECT_EQ(text.find("【混沌4】"), std::string::npos);
}

TEST_F(ChaosTest, TheTopLevelCountsTheCompletedCurses) {
  PlayerData.System_Difficulty = 15;
  PlayerData.SetChaosInfText();
  EXPECT_NE(PlayerData.Game_DifficultyInf.find("（已完成诅咒：0/16）"), std::string::npos);
  PlayerData.PlayerSystem_FinishCurseID = {"C001", "C002"};
  // The count is written into the text when it is built, so the two finished curses appear only
  // after this second call.
  PlayerData.SetChaosInfText();
  EXPECT_NE(PlayerData.Game_DifficultyInf.find("（已完成诅咒：2/16）"), std::string::npos);
}

TEST(BattleChaosWindowTest, TheChaosButtonShowsTheRunsTextAndHoldsTheBoard) {
  FrontScene battle("GameScene", [] {
    PlayerData.System_IsFirstHowToPlayOpen = false;
    PlayerData.Game_DifficultyInf = "【混沌1】测试";
  });
  battle.TapObject("ChaosButton");
  EXPECT_TRUE(battle.Shows("ChaosInfWindow"));
  EXPECT_TRUE(PlayerData.System_IsInfWindowOpen);
  EXPECT_EQ(battle.Get<TopUI>("TopUI").ChaosInfText->Get<Label>()->text, PlayerData.Game_DifficultyInf);
  // This test switches no curse on, so the chaos window must open without the curse panel.
  EXPECT_FALSE(battle.Shows("CurseInfWindow"));
  // The same button works as a toggle: the second tap has to hide the window and also release the
  // flag that marks an information window as open.
  battle.TapObject("ChaosButton");
  EXPECT_FALSE(battle.Shows("ChaosInfWindow"));
  EXPECT_FALSE(PlayerData.System_IsInfWindowOpen);
}

// The curse panel under the chaos window closes with it, however the player closes it.
TEST(BattleChaosWindowTest, TheCursePanelClosesWithTheChaosWindow) {
  const std::vector<std::function<void(FrontScene&)>> closings = {
      [](FrontScene& b) { b.TapObject("ChaosButton"); },
      [](FrontScene& b) { b.TapChild("ChaosInfWindow", "Title"); },
      [](FrontScene& b) { b.TapObject("CurseInfWindow"); },
      [](FrontScene& b) { EXPECT_TRUE(WindowRegistry::Of(b.t.world()).Back()); },
      [](FrontScene& b) { b.TapObject("SettingButton"); },
      [](FrontScene& b) {  // a tap on the board beside the panel
        b.t.Tap({540, 1400});
        b.t.Frames(1);
      },
  };
  for (size_t i = 0; i < closings.size(); ++i) {
    FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
    PlayerData.Game_IsCurseOn = true;
    PlayerData.Game_SelectCurseID = "C002";
    battle.TapObject("ChaosButton");
    ASSERT_TRUE(battle.Shows("CurseInfWindow"));
    closings[i](battle);
    battle.t.Frames(2);
    EXPECT_FALSE(battle.Shows("ChaosInfWindow")) << "closing " << i;
    EXPECT_FALSE(battle.Shows("CurseInfWindow")) << "closing " << i;
    EXPECT_FALSE(battle.Get<TopUI>("TopUI").isChaosWindowOn) << "closing " << i;
  }
}

// The tap that closes the panel from the board is the panel's: no ball is chosen by it.
TEST(BattleChaosWindowTest, ATapBesideThePanelClosesItAndGoesNoFurther) {
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  for (int i = 0; i < 600 && PlayerData.System_Stage != "Game_PlayerRound1"; ++i) battle.t.Frames(1);
  ASSERT_EQ(PlayerData.System_Stage, "Game_PlayerRound1");
  battle.TapObject("ChaosButton");
  ASSERT_TRUE(battle.Shows("ChaosInfWindow"));
  battle.t.Tap({540, 1400});
  battle.t.Frames(2);
  EXPECT_FALSE(battle.Shows("ChaosInfWindow"));
  int chosen = 0;
  for (SceneObject* ball : battle.t.world().FindAllWithTag("Ball")) chosen += ball->Get<ElementBall>()->GetHighLight();
  EXPECT_EQ(chosen, 0);
  battle.t.Tap({540, 1400});
  battle.t.Frames(2);
  for (SceneObject* ball : battle.t.world().FindAllWithTag("Ball")) chosen += ball->Get<ElementBall>()->GetHighLight();
  EXPECT_GT(chosen, 0) << "with the panel closed the board takes the tap";
}

// The run's curse is shown under the chaos text on the dark panel; its authored dark reds must still read there,
// completed or not.
TEST(BattleChaosWindowTest, TheRunsCurseReadsOnItsDarkPanel) {
  for (const bool finished : {false, true}) {
    FrontScene battle("GameScene", [finished] {
      PlayerData.System_IsFirstHowToPlayOpen = false;
      PlayerData.PlayerSystem_FinishCurseID = finished ? std::vector<std::string>{"C002"} : std::vector<std::string>{};
    });
    PlayerData.Game_IsCurseOn = true;
    PlayerData.Game_SelectCurseID = "C002";
    battle.TapObject("ChaosButton");
    ASSERT_TRUE(battle.Shows("CurseInfWindow"));
    Label& label = *battle.Get<TopUI>("TopUI").CurseInfText->Get<Label>();
    for (const TextLine& line : label.Layout(720, 1.0f).lines)
      for (const GlyphRun& run : line.runs) {
        const Color shown = label.readableOn ? ReadableOn(run.color, *label.readableOn) : run.color;
        EXPECT_GE(ContrastRatio(shown, kPanelLightest), 4.5f) << run.utf8 << (finished ? " (finished)" : "");
      }
  }
}

}  // namespace
}  // namespace orb::test
