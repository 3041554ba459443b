// The title screen: the first launch, the skill-book introduction, the profile read once, the chaos selector and
// its description, the level chosen after a return from a battle, and the questions before a saved run.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Label.h"
#include "platform/ScrollView.h"
#include "platform/UiSystem.h"
#include "platform/Store.h"
#include "platform/AudioSource.h"
#include "platform/UiRect.h"
#include "kit/ConfirmationWindow.h"
#include "screens/MainUI.h"
#include "kit/MusicControl.h"
#include "support/FrontScene.h"

namespace orb::test {
namespace {

// Builds the title scene from a prepared profile, taps its buttons and checks the labels, the
// windows, PlayerData and the scene that follows. The setup function given to FrontScene runs
// before the title appears, so whatever the title should read from the store is saved there with
// SaveData. Values that belong to a return from a battle are set after the first title has been
// built, and a second Load then stands for the return. Two parameterised suites cover the level
// after a run and the questions asked before a saved run.
std::string LabelOf(SceneObject& o) { return o.Get<Label>()->text; }

TEST(TitleTest, AFirstLaunchShowsOnlyTheCentredStartButton) {
  FrontScene title("TitleScene");
  EXPECT_TRUE(PlayerData.System_IsFirstHowToPlayOpen);
  EXPECT_FALSE(title.Shows("SkillBookButton"));
  EXPECT_FALSE(title.Shows("SkillBookTeachWindow"));
  const UiRect& start = *title.Object("GameStartButton").Get<UiRect>();
  // The centre is the left edge plus half the width, and 540 is the middle of the 1080-wide
  // screen.
  EXPECT_FLOAT_EQ(start.position.x + start.size.x / 2, 540);
  EXPECT_EQ(PlayerData.System_BGMName, "BGM2");
  EXPECT_EQ(MusicControl::Find(title.t.world())->Channel(0).clip, "BGM2");
}

// The start button changes its box between a first launch and later ones; its caption must move with it.
TEST(TitleTest, TheStartCaptionStaysCentredOnItsButtonInEitherLayout) {
  for (const bool firstLaunch : {true, false}) {
    FrontScene title("TitleScene", [firstLaunch] {
      PlayerData.System_IsFirstHowToPlayOpen = firstLaunch;
      // With the book unlocked, its introduction window does not open over the title in the
      // later-launch layout.
      PlayerData.System_IsSkillBookLock = false;
      PlayerData.SaveData();
    });
    SceneObject& start = title.Object("GameStartButton");
    // Both boxes are compared in screen coordinates, because the caption is a child of the button
    // and its own position alone would not show a shift.
    const Rect button = title.t.engine.Ui().ScreenRect(start);
    const Rect caption = title.t.engine.Ui().ScreenRect(*start.FindChild("Caption"));
    EXPECT_NEAR(caption.x + caption.w / 2, button.x + button.w / 2, 1) << "first launch " << firstLaunch;
    EXPECT_NEAR(caption.w, button.w, 1) << "first launch " << firstLaunch;
  }
}

TEST(TitleTest, TheBookIntroductionShowsOnceAfterTheTutorial) {
  FrontScene title("TitleScene", [] {
    // The tutorial is done while the book lock keeps its initial value; together these bring up
    // the introduction.
    PlayerData.System_IsFirstHowToPlayOpen = false;
    PlayerData.SaveData();
  });
  EXPECT_TRUE(title.Shows("SkillBookTeachWindow"));
  EXPECT_EQ(title.OpenWindows(), std::vector<std::string>{"SkillBookTeachWindow"});
  EXPECT_EQ(MusicControl::Find(title.t.world())->Channel(6).clip, "SE_Victory");
  title.TapChild("SkillBookTeachWindow", "CloseButton");
  EXPECT_FALSE(title.Shows("SkillBookTeachWindow"));
  EXPECT_FALSE(PlayerData.System_IsSkillBookLock);
  // Closing the window writes the unlock. The fallback of 1 makes an unwritten key fail.
  EXPECT_EQ(title.t.engine.GetStore().GetInt("IsSkillBookLock", 1), 0);
  // The next visit of the title does not show it again.
  title.Load("TitleScene");
  EXPECT_FALSE(title.Shows("SkillBookTeachWindow"));
}

TEST(TitleTest, TheProfileIsReadOnlyOnTheFirstTitleOfTheProcess) {
  FrontScene title("TitleScene", [] {
    // 1234 goes to the store, then the record in memory is set to 300. A figure of 1234 or more
    // can therefore only come from reading the profile.
    PlayerData.Player_Gold = 1234;
    PlayerData.SaveData();
    PlayerData.Player_Gold = 300;
  });
  // At least what was saved: reading a profile may pay achievements it had already earned.
  const float read = PlayerData.Player_Gold;
  EXPECT_GE(read, 1234);
  // The label shows whole gold, with any fraction cut off.
  EXPECT_EQ(LabelOf(title.Object("GoldText")), std::to_string(static_cast<int>(read)));
  // Changes the store behind the record's back. If the second title read the profile again, the
  // gold would become 99.
  title.t.engine.GetStore().SetFloat("Gold", 99);
  title.Load("TitleScene");
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, read);
}

// A victory moves the selector to the highest unlocked level, here from 2 to 5; a defeat leaves it
// at the level just played.
struct ReturnCase {
  const char* name;
  bool won;
  int expected;
};
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class TitleReturnTest : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(TitleReturnTest, TheLevelAfterARunDependsOnItsResult) {
  FrontScene title("TitleScene", [] {
    PlayerData.System_MaxDifficulty = 5;
    PlayerData.SaveData();
  });
  // Set after the first title, since the profile is read there and not again on the next Load.
  PlayerData.System_Difficulty = 2;
  PlayerData.System_IsDifficultyUp = GetParam().won;
  title.Load("TitleScene");
  EXPECT_EQ(PlayerData.System_Difficulty, GetParam().expected);
  EXPECT_EQ(LabelOf(title.Object("ChaosText")), "混沌 " + std::to_string(GetParam().expected));
  // The title uses up the victory flag, so a later visit does not move the level a second time.
  EXPECT_FALSE(PlayerData.System_IsDifficultyUp);
}

INSTANTIATE_TEST_SUITE_P(Results, TitleReturnTest,
                         ::testing::Values(ReturnCase{"Victory", true, 5}, ReturnCase{"Defeat", false, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TitleTest, TheSelectorStaysWithinTheUnlockedLevels) {
  FrontScene title("TitleScene");
  // A new profile has only level 0 unlocked, so there is nothing to step to in either direction.
  EXPECT_FALSE(title.Enabled("LastChaosButton"));
  EXPECT_FALSE(title.Enabled("NextChaosButton"));
  PlayerData.System_MaxDifficulty = 2;
  MainUI& menu = title.Get<MainUI>("MainUI");
  // The new limit was written straight into the record; the buttons only follow once the selector
  // is refreshed.
  menu.RefreshDifficultyUI();
  EXPECT_TRUE(title.Enabled("NextChaosButton"));
  // Four taps with a limit of 2 go 0, 1, 2, and the last two must change nothing.
  for (int i = 0; i < 4; ++i) title.TapObject("NextChaosButton");
  EXPECT_EQ(PlayerData.System_Difficulty, 2);
  EXPECT_FALSE(title.Enabled("NextChaosButton"));
  EXPECT_TRUE(title.Enabled("LastChaosButton"));
  // Changing the level opens its description, which ends with the chosen level highlighted.
  EXPECT_TRUE(title.Shows("ChaosInfWindow"));
  EXPECT_NE(PlayerData.Game_DifficultyInf.find("<color=#b96818>【混沌2】"), std::string::npos);
  // The same button closes the description when it is already open.
  title.TapObject("ChaosInfButton");
  EXPECT_FALSE(title.Shows("ChaosInfWindow"));
  title.TapObject("LastChaosButton");
  EXPECT_EQ(PlayerData.System_Difficulty, 1);
  // At level 1 the highlighted entry has to stand at the very start of the text, with nothing for
  // a lower level before it. At level 2 above it only has to occur somewhere.
  EXPECT_EQ(PlayerData.Game_DifficultyInf.find("<color=#b96818>【混沌1】"), 0u);
}

// At chaos 15 the description is longer than its window. Opened by its button it shows its first effect; the wheel
// and the end of a drag leave a whole line at the top edge, down to the last position.
TEST(TitleTest, TheChaosDescriptionOpensAtItsTopAndScrollsByWholeLines) {
  FrontScene title("TitleScene", [] {
    PlayerData.System_MaxDifficulty = 15;
    PlayerData.System_Difficulty = 15;
  });
  title.TapObject("ChaosInfButton");
  ASSERT_TRUE(title.Shows("ChaosInfWindow"));
  title.t.Frames(30);  // any slide would be over
  MainUI& menu = title.Get<MainUI>("MainUI");
  ScrollView& view = *menu.scrollRect->Get<ScrollView>();
  Label& text = *menu.chaosInfText->Get<Label>();
  const float range = view.ContentHeight() - view.ViewportHeight();
  ASSERT_GT(range, 0) << "the text fits its window; the case needs a longer one";
  EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1);
  const Rect box = title.t.engine.Ui().ScreenRect(*menu.scrollRect.Get());
  const float width = text.Owner().Get<UiRect>()->size.x;
  const auto lineAtTheTop = [&] {
    const float offset = (1 - view.NormalizedPosition()) * range;
    for (const TextLine& line : text.Layout(width, title.t.engine.Ui().Scale()).lines)
      if (std::fabs(line.y - offset) < 0.5f) return true;
    return false;
  };
  float before = view.NormalizedPosition();
  for (int notch = 0; notch < 40 && view.NormalizedPosition() > 0; ++notch) {
    InputEvent wheel{InputEvent::Kind::Wheel, {box.x + box.w / 2, box.y + box.h / 2}, {}};
    wheel.wheel = -1;
    title.t.engine.QueueEvent(wheel);
    title.t.Frames(1);
    EXPECT_LT(view.NormalizedPosition(), before) << "notch " << notch;
    EXPECT_TRUE(lineAtTheTop()) << "notch " << notch << " at " << view.NormalizedPosition();
    before = view.NormalizedPosition();
  }
  EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0) << "the wheel reaches the end";
}

// Gold changes on the title from many places (an achievement's reward, a page bought, the debug grant); the top
// bar shows the gold there is, not the gold there was.
TEST(TitleTest, TheGoldShownFollowsEveryChange) {
  FrontScene title("TitleScene");
  for (const float gold : {10750.0f, 11050.0f, 0.0f}) {
    PlayerData.Player_Gold = gold;
    title.t.Frames(1);
    EXPECT_EQ(LabelOf(title.Object("GoldText")), std::to_string(static_cast<int>(gold)));
  }
}

TEST(TitleTest, StartingWithoutASavedRunFadesIntoTheBattle) {
  FrontScene title("TitleScene");
  title.TapObject("GameStartButton");
  EXPECT_TRUE(title.OpenWindows().empty());
  // The scene changes only after a fade, so time has to pass before the active scene is checked.
  title.Seconds(2);
  EXPECT_EQ(title.t.engine.ActiveScene(), "GameScene");
}

// The answers go one after another to the same confirmation window: a no to resuming leads to a
// second question, whether to start afresh.
struct SavedRunCase {
  const char* name;
  std::vector<const char*> answers;  // "YesButton" or "NoButton", in turn
  const char* scene;                 // where the answers lead
  int saveFlag;                      // GameSave_HaveGameSaveData afterwards; −1: whatever the resumed run makes of it
};
void PrintTo(const SavedRunCase& c, std::ostream* os) { *os << c.name; }

class SavedRunTest : public ::testing::TestWithParam<SavedRunCase> {};

TEST_P(SavedRunTest, StartingWithASavedRunAsksFirst) {
  FrontScene title("TitleScene", [] { PlayerData.GameSave_HaveGameSaveData = 1; });
  // Set again after the scene is built, so that the flag holds whatever loading the profile made
  // of it.
  PlayerData.GameSave_HaveGameSaveData = 1;
  title.TapObject("GameStartButton");
  ConfirmationWindow& sure = *ConfirmationWindow::Find(title.t.world());
  EXPECT_EQ(sure.windowType, "LastGameLoad");
  // A tap on a window that is no longer open would fail, so the list must be exactly as long as
  // the chain of questions.
  for (const char* answer : GetParam().answers) title.TapChild("ConfirmationWindow", answer);
  title.Seconds(2);
  EXPECT_EQ(title.t.engine.ActiveScene(), GetParam().scene);
  // A resumed run may change the flag itself, so the row with -1 leaves it unchecked.
  if (GetParam().saveFlag >= 0) {
    EXPECT_EQ(PlayerData.GameSave_HaveGameSaveData, GetParam().saveFlag);
  }
}

// Declining both questions must keep the saved run: the flag stays 1 and the title stays active.
// Only the no followed by a yes gives the run up, which brings the flag to 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, SavedRunTest,
    ::testing::Values(SavedRunCase{"Resume", {"YesButton"}, "GameScene", -1},
                      SavedRunCase{"StartAfresh", {"NoButton", "YesButton"}, "GameScene", 0},
                      SavedRunCase{"StayOnTheTitle", {"NoButton", "NoButton"}, "TitleScene", 1}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace orb::test
