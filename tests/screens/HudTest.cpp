// The player panel, the top bar and the ball-number row: their texts, the bar easing, the counts.
#include <gtest/gtest.h>

#include "screens/HudScene.h"
#include "kit/NumberText.h"

namespace orb::test {
namespace {

// Sets run values in PlayerData and checks what the heads-up display makes of them, with a fresh
// scene for each panel test. Texts are read after an explicit refresh, while the bars are read
// frame by frame as they ease towards their share of the full width. The ball-number row is tested
// for its counts and for the room it makes by moving the buff row and the camera. Several bar
// checks compare widths exactly, so they rely on the easing landing on its target rather than only
// coming near it.
TEST(NumberTextTest, FloatsShowTheirShortestFormWithoutTrailingZeros) {
  // 0.1f has no exact binary form, so printing it with many digits would show a tail; the shortest
  // form must not.
  const std::pair<float, const char*> cases[] = {{100, "100"}, {12.5f, "12.5"}, {0, "0"}, {-3.25f, "-3.25"}, {0.1f, "0.1"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text) << value;
  EXPECT_EQ(NumberText(-7), "-7");
}

TEST(PlayerUITest, PanelTextsFollowTheRunState) {
  HudScene hud;
  PlayerData.Player_Gold = 1250;
  PlayerData.Player_HP = 12.5f;
  PlayerData.Player_MaxHP = 100;
  PlayerData.Player_Step = 3;
  PlayerData.Player_MaxStep = 6;
  PlayerData.Player_Element = {0, 2.5f, 7, 11};
  PlayerData.Player_EXP = 1.5f;
  PlayerData.Player_MaxEXP = 4;
  PlayerData.Player_Level = 29;
  PlayerUI& ui = hud.player();
  // Changing PlayerData does not alter the labels by itself here; the refresh copies the values
  // into them.
  ui.RefreshInf();
  const char* expected[] = {"1250", "12.5 / 100", "3 / 6", "0", "2.5", "7", "11", "1.5 / 4"};
  // The expected texts stand in the order of the panel's labels: gold, health, steps, four
  // elements, experience. The loop runs to the panel's own count, so a label added there needs an
  // entry here too.
  for (size_t i = 0; i < ui.playerText.size(); ++i) EXPECT_EQ(HudScene::Text(ui.playerText[i]), expected[i]) << i;

  // At the top level the last label drops the experience numbers, although 1.5 and 4 are still
  // set.
  PlayerData.Player_Level = PlayerData.Player_MaxLevel;
  ui.RefreshInf();
  EXPECT_EQ(HudScene::Text(ui.playerText[7]), "Max Level");
}

TEST(PlayerUITest, BoxGoldShowsOnlyWhileABoxIsOnTheField) {
  HudScene hud;
  PlayerData.Game_BoxMaxGoldNum = 42;
  PlayerUI& ui = hud.player();
  ui.RefreshInf();
  EXPECT_FALSE(ui.finalGoldOfBoxText->ActiveSelf());
  // The panel looks for the tag only, so a bare object is enough to stand for a box.
  hud.world().Create("Box").SetTag("TreasureBox");
  ui.RefreshInf();
  EXPECT_TRUE(ui.finalGoldOfBoxText->ActiveSelf());
  EXPECT_EQ(HudScene::Text(ui.finalGoldOfBoxText), "剩余:42");
}

TEST(TopUITest, LevelAndWavesAndTheBossLevel) {
  HudScene hud;
  TopUI& top = hud.top();
  PlayerData.System_Difficulty = 7;
  PlayerData.Game_Level = 4;
  PlayerData.Game_EnemyWave = 2;
  PlayerData.Game_MaxEnemyWave = 4;
  top.RefreshInf();
  EXPECT_EQ(HudScene::Text(top.UIText[0]), "7");
  EXPECT_EQ(HudScene::Text(top.UIText[1]), "4");
  EXPECT_EQ(HudScene::Text(top.UIText[2]), "2 / 4");

  PlayerData.Game_EnemyWave = -2;
  top.RefreshInf();
  EXPECT_EQ(HudScene::Text(top.UIText[2]), "2 / 4") << "a negative wave count keeps the last text";

  // One past the last level means the boss fight: the level text stays at the maximum, and "BOSS"
  // replaces the waves even though the wave count is still negative.
  PlayerData.Game_Level = PlayerData.Game_MaxLevel + 1;
  top.RefreshInf();
  EXPECT_EQ(HudScene::Text(top.UIText[1]), std::to_string(PlayerData.Game_MaxLevel));
  EXPECT_EQ(HudScene::Text(top.UIText[2]), "BOSS");
}

// Runs frames until the main health bar stops moving; returns how many it took.
int SettleHealthBar(HudScene& hud) {
  PlayerUI& ui = hud.player();
  // Limited to 200 frames. A bar that never rests gives -1, which fails the caller's check for a
  // positive count.
  for (int frames = 1; frames < 200; ++frames) {
    const float before = HudScene::Width(ui.hpBar);
    hud.battle.t.Frames(1);
    // Exact equality is intended: the bar rests only when a frame leaves its width unchanged.
    if (HudScene::Width(ui.hpBar) == before) return frames;
  }
  return -1;
}

TEST(PlayerUITest, TheTrailingBarShowsDamageAndFollowsHealsAtOnce) {
  HudScene hud;
  PlayerUI& ui = hud.player();
  const float full = ui.hpBarMaxWidth;
  ASSERT_GT(full, 0);
  PlayerData.Player_MaxHP = 100;
  PlayerData.Player_HP = 100;
  // Both bars must rest at full width first, or the single-frame checks below would start from an
  // unknown width.
  ASSERT_GT(SettleHealthBar(hud), 0);

  PlayerData.Player_HP = 50;
  hud.battle.t.Frames(1);
  // Half health puts the target at half the width. A fifth of that gap is a tenth of the full
  // width, so 0.9 of it is left after one frame.
  EXPECT_FLOAT_EQ(HudScene::Width(ui.hpBar), full - full / 2 * 0.2f) << "the main bar moves a fifth of the way";
  while (HudScene::Width(ui.hpBar) != full / 2) hud.battle.t.Frames(1);
  EXPECT_FLOAT_EQ(HudScene::Width(ui.hpTempBar), full) << "the trail waits while the main bar moves";
  hud.battle.t.Frames(1);
  // Once the main bar has arrived, the trail covers 5 percent of its gap each frame: the first
  // step goes from the full width to 0.975 of it.
  EXPECT_FLOAT_EQ(HudScene::Width(ui.hpTempBar), full + (full / 2 - full) * 0.05f);
  for (int i = 0; i < 200 && HudScene::Width(ui.hpTempBar) != full / 2; ++i) hud.battle.t.Frames(1);
  EXPECT_FLOAT_EQ(HudScene::Width(ui.hpTempBar), full / 2);

  PlayerData.Player_HP = 100;
  while (HudScene::Width(ui.hpBar) != full) hud.battle.t.Frames(1);
  hud.battle.t.Frames(1);
  EXPECT_FLOAT_EQ(HudScene::Width(ui.hpTempBar), full) << "a heal shows on the trail at once";
}

TEST(PlayerUITest, ExperienceBarEasesAndIgnoresOutOfRangeValues) {
  HudScene hud;
  PlayerUI& ui = hud.player();
  ASSERT_GT(ui.expBarMaxWidth, 0);
  EXPECT_FLOAT_EQ(HudScene::Width(ui.expBar), 0) << "a new run's bar opens empty instead of shrinking from full";
  EXPECT_FLOAT_EQ(HudScene::Width(ui.hpBar), ui.hpBarMaxWidth);
  PlayerData.Player_MaxEXP = 4;
  PlayerData.Player_EXP = 2;
  // Enough frames for the easing to end at 2 of 4, half the width.
  for (int i = 0; i < 100; ++i) hud.battle.t.Frames(1);
  EXPECT_FLOAT_EQ(HudScene::Width(ui.expBar), ui.expBarMaxWidth / 2);
  // 9 of 4 would be more than a full bar. Such a value is ignored, not clamped, so the width stays
  // at half.
  PlayerData.Player_EXP = 9;
  hud.battle.t.Frames(3);
  EXPECT_FLOAT_EQ(HudScene::Width(ui.expBar), ui.expBarMaxWidth / 2);
}

TEST(BallNumUITest, CountsAddUpToAFullBoardAndMakeRoomForTheRow) {
  HudScene hud;
  BallNumUI& row = hud.ballNum();
  const float rowTop = row.Owner().Get<UiRect>()->position.y;
  // Held by reference, so the later checks read the position as it is then, not as it was here.
  const float& buffRowY = row.buffListUI->Get<UiRect>()->position.y;

  PlayerData.System_IsBallNumOn = true;
  row.RefreshUI();
  ASSERT_EQ(hud.battle.Balls().size(), 40u);
  // The sum is checked, not the single counts, because the mix of the opening board is not fixed
  // by the test.
  int total = 0;
  for (const ObjectRef& text : row.numText) total += std::stoi(HudScene::Text(text));
  EXPECT_EQ(total, 40);
  EXPECT_TRUE(row.row->ActiveSelf());
  EXPECT_FLOAT_EQ(buffRowY, rowTop + BallNumUI::kBuffRowOffsetShown);
  EXPECT_FLOAT_EQ(hud.battle.t.engine.GetCamera().halfHeight, 5.2f);

  // Each digit is a ball's element, so forty 4s must all be counted by the label at index 4.
  hud.battle.SetBoard("4444444444444444444444444444444444444444");
  hud.battle.t.Frames(1);
  EXPECT_EQ(HudScene::Text(row.numText[4]), "40") << "the counts follow the board while shown";

  // The flag alone is not enough; RefreshUI applies it to the row, the buff list and the camera
  // together.
  PlayerData.System_IsBallNumOn = false;
  row.RefreshUI();
  EXPECT_FALSE(row.row->ActiveSelf());
  EXPECT_NE(hud.world().Find("BallNumUI"), nullptr) << "the panel stays findable while hidden";
  EXPECT_FLOAT_EQ(buffRowY, rowTop + BallNumUI::kBuffRowOffsetHidden);
  EXPECT_FLOAT_EQ(hud.battle.t.engine.GetCamera().halfHeight, 5);
}

}  // namespace
}  // namespace orb::test
