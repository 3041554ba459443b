// The buff icons with their window, and the enemy information window with the gates of its tap.
#include <gtest/gtest.h>

#include "combat/Enemy.h"
#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Physics.h"
#include "platform/UiSystem.h"
#include "screens/BuffIcon.h"
#include "screens/BuffIconInfWindow.h"
#include "screens/EnemyInfWindow.h"
#include "screens/HudScene.h"
#include "data/StageNames.h"

namespace orb::test {
namespace {

// Follows two ways to an information window: from a counter to its icon and the window behind it,
// and from a tap on an enemy to the text of its kind. Counters are changed through PlayerData, and
// the player panel turns each one that is not zero into an icon, rebuilding the icons when a
// counter appears or runs out. Enemy taps pass through the game controller's check, which the
// open-window and tutorial flags can block. The tests end with a tap in a running round, where the
// board handles the same touch first.
std::vector<BuffIcon*> Icons(World& world) {
  std::vector<BuffIcon*> icons;
  for (SceneObject* o : world.FindAllWithTag("BuffIcon")) icons.push_back(o->Get<BuffIcon>());
  return icons;
}

// Adds to a counter and returns how often it crossed its threshold. The counter keeps the rest: 7
// added with a threshold of 5 crosses once and leaves 2.
int Step(const std::string& tag, int add, int threshold) {
  int crossings = 0;
  PlayerData.ST_AddUpData(tag, add, threshold, crossings);
  return crossings;
}

TEST(BuffIconTest, IconsAreRebuiltWhenCountersAreBornOrDie) {
  HudScene hud;
  PlayerUI& ui = hud.player();
  ASSERT_TRUE(Icons(hud.world()).empty());

  Step("AddUp_KillEnemyNum", 1, 5);
  Step("AddUp_DeleteElement1BallNum", 7, 5);
  // Counters do not touch the scene, so the panel is told to build the icons before they are
  // looked up.
  ui.RefreshBuffIcon();
  std::vector<BuffIcon*> icons = Icons(hud.world());
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0]->buffName, "AddUp_KillEnemyNum");
  EXPECT_EQ(icons[0]->buffSID, "0105");
  EXPECT_EQ(icons[1]->buffSID, "0035");
  EXPECT_EQ(HudScene::Text(icons[1]->buffNumText), "2") << "seven balls over a threshold of five leave two";
  EXPECT_EQ(icons[1]->Owner().Get<Image>()->sprite, "buff_AddUp_DeleteElement1BallNum");
  EXPECT_FLOAT_EQ(icons[1]->Owner().Get<UiRect>()->position.x - icons[0]->Owner().Get<UiRect>()->position.x,
                  PlayerUI::kBuffIconSpacing);

  // 1 and 2 make 3, still below 5, so the set of counters stays the same and only a number
  // changes.
  Step("AddUp_KillEnemyNum", 2, 5);
  hud.battle.t.Frames(1);
  // Comparing pointers proves that the icon object itself survived, which equal texts could not
  // show.
  EXPECT_EQ(Icons(hud.world())[0], icons[0]) << "a count change redraws the number without a rebuild";
  EXPECT_EQ(HudScene::Text(icons[0]->buffNumText), "3");

  // 3 and 2 reach the threshold of 5 exactly, which leaves 0 and ends the counter.
  Step("AddUp_KillEnemyNum", 2, 5);
  ui.RefreshBuffIcon();
  // Looked up again because the rebuild replaces the icons, and pointers taken before it must not
  // be used.
  icons = Icons(hud.world());
  ASSERT_EQ(icons.size(), 1u) << "the counter that reached zero lost its icon";
  EXPECT_EQ(icons[0]->buffName, "AddUp_DeleteElement1BallNum");

  // No refresh is called this time: the frame alone has to find the new counter.
  Step("AddUp_HPUpTimes", 1, 3);
  hud.battle.t.Frames(1);
  EXPECT_EQ(Icons(hud.world()).size(), 2u) << "the panel notices a new counter by itself";
}

TEST(BuffIconTest, EveryTagOfTheTableHasItsSprite) {
  HudScene hud;
  // Walks the whole table, so a counter tag added without its picture fails here and is named in
  // the message.
  for (const vocab::CounterIcon& icon : vocab::kCounterIcons)
    EXPECT_TRUE(hud.battle.t.engine.HasSprite(BuffIcon::IconSprite(icon.tag))) << icon.tag;
}

TEST(BuffIconInfWindowTest, TappingAnIconExplainsItsSkillAndTheCloseButtonCloses) {
  HudScene hud;
  // The high threshold keeps the count at 3 instead of letting it cross and start again.
  Step("AddUp_KillEnemyNum", 3, 1000);
  hud.player().RefreshBuffIcon();
  hud.WaitForFade();
  SceneObject& icon = *hud.world().FindAllWithTag("BuffIcon").at(0);
  // The place is taken from the layout and its centre tapped, so the test does not depend on fixed
  // coordinates.
  const Rect at = hud.battle.t.engine.Ui().ScreenRect(icon);
  hud.battle.t.Tap({at.x + at.w / 2, at.y + at.h / 2});
  hud.battle.t.Frames(1);

  SceneObject* windowObject = hud.player().buffIconInfWindow.Get();
  ASSERT_TRUE(windowObject && windowObject->ActiveSelf());
  EXPECT_TRUE(PlayerData.System_IsInfWindowOpen);
  const BuffIconInfWindow& window = *windowObject->Get<BuffIconInfWindow>();
  // The expected texts are built from the skill's own data, so a changed wording or value in the
  // table does not break the test.
  const SkillDataContent& skill = JsonData::GetSkillData("0105");
  EXPECT_EQ(HudScene::Text(window.skillContent), "【" + skill.Name + "】\n" + skill.Introduction);
  // The number after the slash is the skill's first trigger value, not the 1000 given to Step.
  EXPECT_EQ(HudScene::Text(window.skillOtherInf), "( 3 / " + skill.TriggerValue.at(0) + " ) 来源于以上效果");
  EXPECT_EQ(window.skillIcon->Get<Image>()->sprite, "buff_AddUp_KillEnemyNum");

  const Rect close = hud.battle.t.engine.Ui().ScreenRect(*windowObject->FindChild("Panel")->FindChild("CloseButton"));
  hud.battle.t.Tap({close.x + close.w / 2, close.y + close.h / 2});
  hud.battle.t.Frames(1);
  EXPECT_FALSE(windowObject->ActiveSelf());
  EXPECT_FALSE(PlayerData.System_IsInfWindowOpen);
}

TEST(BuffIconInfWindowTest, ACounterOfNoSkillShowsItsCountAlone) {
  HudScene hud;
  BuffIconInfWindow& window = *hud.player().buffIconInfWindow->Get<BuffIconInfWindow>();
  // Opened directly, with an id that belongs to no skill. There is no trigger value to show, so
  // the count of 4 stands without a slash.
  window.OpenWindow("xxxx", 4, BuffIcon::IconSprite("AddUp_DeleteElement0BallNum"));
  EXPECT_EQ(HudScene::Text(window.skillContent), BuffIconInfWindow::kNoSkillText);
  EXPECT_EQ(HudScene::Text(window.skillOtherInf), "( 4 )");
  EXPECT_TRUE(PlayerData.System_IsInfWindowOpen);
}

TEST(EnemyInfWindowTest, KindsHaveTheirTextsAndUnknownKindsNone) {
  EXPECT_EQ(EnemyInfWindow::EnemyText(8), "【小史莱姆】\n史莱姆的分裂能力生成的敌人，无任何特殊能力。");
  EXPECT_EQ(EnemyInfWindow::EnemyText(13),
            "【蝙蝠王·火形态】\nBoss级敌人，在普通形态蝙蝠王的基础上拥有以下能力：\n<color=#633710>远程攻击的伤害增加8点，"
            "此时面板上每有一个火元素球有2%概率会再增加8点伤害。</color>");
  // Numbers between and beyond the known kinds, and a negative one, give an empty text instead of
  // an error.
  for (int kind : {7, 9, 15, -1}) EXPECT_EQ(EnemyInfWindow::EnemyText(kind), "") << kind;
}

class EnemyTapTest : public ::testing::Test {
 protected:
  // The first enemy under a screen point, and that point.
  Enemy& EnemyAt(Vec2 screen) {
    Engine& engine = hud.battle.t.engine;
    // Physics works in world units, so the screen point goes through the camera before the
    // colliders are asked.
    const Vec2 point = engine.GetCamera().ScreenToWorld(screen, engine.ScreenSize());
    for (Collider* c : engine.GetPhysics().CollidersAt(point))
      if (c->Owner().Tag() == "Enemy") return *c->Owner().Get<Enemy>();
    // The method returns a reference and so has no way to say "none"; the exception fails the test
    // at once.
    throw std::runtime_error("no enemy there");
  }
  void TapAndCheck(Vec2 screen) {
    hud.battle.t.Tap(screen);
    hud.battle.t.Frames(1);
    // Calls the check directly, so these tests do not depend on the round having reached a stage
    // where a frame does it.
    hud.battle.gc().CheckEnemyInfoTap();
  }
  EnemyInfWindow& Window() { return *hud.battle.gc().enemyInfWindow->Get<EnemyInfWindow>(); }
  std::string Shown() { return HudScene::Text(Window().enemyContent); }
  void SetUp() override { hud.WaitForFade(); }

  HudScene hud;
  const Vec2 firstCell{120, 300};
};

TEST_F(EnemyTapTest, ATapOnAnEnemyShowsTheTextOfItsKind) {
  // The kind is changed on the living enemy, which works because the text is chosen when the tap
  // is checked.
  EnemyAt(firstCell).EnemyID = 13;
  TapAndCheck(firstCell);
  EXPECT_TRUE(Window().Owner().ActiveSelf());
  EXPECT_EQ(Shown(), EnemyInfWindow::EnemyText(13));

  // Closed first, so that the second text comes from a new opening.
  Window().CloseWindow();
  EnemyAt(firstCell).EnemyID = 8;
  TapAndCheck(firstCell);
  EXPECT_EQ(Shown(), EnemyInfWindow::EnemyText(8));
}

TEST_F(EnemyTapTest, NothingOpensBehindAnotherWindowOrTheTutorial) {
  // Pointers to the flags themselves, so that each is raised alone and lowered again, and each
  // must block the tap without help from the others.
  bool* gates[] = {&PlayerData.System_IsWindowOpen, &PlayerData.System_IsInfWindowOpen,
                   &PlayerData.System_IsFirstHowToPlayOpen};
  for (bool* gate : gates) {
    *gate = true;
    TapAndCheck(firstCell);
    EXPECT_FALSE(Window().Owner().ActiveSelf());
    *gate = false;
  }
  // All flags are down again, so only the lack of an enemy at this point can keep the window shut.
  TapAndCheck({540, 1960});
  EXPECT_FALSE(Window().Owner().ActiveSelf()) << "a tap on no enemy opens nothing";
}

// Board input comes first in the frame: the tap on an enemy finds no ball, drops the highlight, then opens the window.
TEST_F(EnemyTapTest, ATapOnAnEnemyDropsTheBoardsHighlight) {
  BattleScene& battle = hud.battle;
  // The board takes taps in the player's round, and the highlight is needed before it can be
  // dropped.
  ASSERT_TRUE(battle.RunUntilStage(stages::Game_PlayerRound1));
  std::vector<SceneObject*> enemies = hud.world().FindAllWithTag("Enemy");
  ASSERT_FALSE(enemies.empty());
  Engine& engine = battle.t.engine;
  const Vec3 at = enemies[0]->Position();
  // The reverse of EnemyAt: from the enemy's place in the world to the screen point to tap.
  const Vec2 screen = engine.GetCamera().WorldToScreen({at.x, at.y}, engine.ScreenSize());
  // With every ball the same, one tap highlights all 40, so the later count of 0 is a clear
  // change.
  battle.SetBoard("0000000000000000000000000000000000000000");
  battle.TapCell(0);
  ASSERT_EQ(battle.CountHighlighted(), 40);
  battle.t.Tap(screen);
  // Only a frame is run, without a direct call of the check, because the order inside the frame is
  // what is tested.
  battle.t.Frames(1);
  EXPECT_TRUE(Window().Owner().ActiveSelf());
  EXPECT_EQ(battle.CountHighlighted(), 0);
}

}  // namespace
}  // namespace orb::test
