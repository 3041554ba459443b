// The grimoire: chapter counts and texts, the buy section, buying a random page, choosing and equipping a page,
// and the equipped pages owned in the next fresh run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/JsonData.h"
#include "platform/AssetReader.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "progress/ChangeSkillBookWindow.h"
#include "progress/SkillBookWindow.h"
#include "progress/SkillPageInChange.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

using Strings = std::vector<std::string>;

// Tests the grimoire on a small invented catalogue, so that page counts, prices and remaining
// offers can be worked out by hand. Page builds one entry: its chapter goes into SkillType[1] as
// text, and a NeedUnlock of 1 keeps it out of the shop. The fixture installs these pages, builds
// the title windows in a battle scene and keeps pointers to the overview and the chapter window.
// Tests set owned pages, equipped pages and gold in PlayerData, open a window and read its labels.
// A choice stays in the chapter window until it is confirmed, and reaches a run only when a fresh
// one starts.
SkillDataContent Page(const std::string& sid, int chapter, int needUnlock) {
  SkillDataContent s;
  s.SID = sid;
  s.Name = "页" + sid;
  s.Introduction = "介绍" + sid;
  s.SystemType = "Book";
  s.SkillType = {"4", std::to_string(chapter), "ATK", "Null"};
  s.NeedUnlock = needUnlock;
  return s;
}

class SkillBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SkillItem pages;
    // Chapters 0 to 3 get 4, 2, 6 and 1 pages, and chapter 4 none. The whole prologue is closed to
    // buying, as are S024 and S025, so chapter 2 has six pages but sells only four.
    pages.Item = {Page("S000", 0, 1), Page("S001", 0, 1), Page("S002", 0, 1), Page("S009", 0, 1),
                  Page("S010", 1, 0), Page("S011", 1, 0),
                  Page("S020", 2, 0), Page("S021", 2, 0), Page("S022", 2, 0), Page("S023", 2, 0),
                  Page("S024", 2, 1), Page("S025", 2, 1), Page("S030", 3, 0)};
    // Installed before the windows are built and opened, so they work on these pages and not on
    // the real catalogue.
    JsonData::Install(std::move(pages), {});
    BuildTitleMetaWindows(battle.t.engine);
    SceneObject* canvas = battle.t.world().Find("MetaCanvas");
    overview = canvas->FindChild(SkillBookWindow::kName)->Get<SkillBookWindow>();
    chapter = canvas->FindChild(ChangeSkillBookWindow::kName)->Get<ChangeSkillBookWindow>();
    CompleteAllAchievements();
  }
  // JsonData outlives the test, so the real catalogue is loaded again for the tests that follow.
  void TearDown() override { JsonData::Load(AssetReader(build::kAssetDir)); }

  static std::string Text(const ObjectRef& ref) { return ref->Get<Label>()->text; }
  // Tells only whether the button takes a tap; it stays true when the gold is too low.
  bool BuyEnabled() const { return chapter->UnlockBookSkillButton->Get<Button>()->interactable; }
  // Searches the scene on each call, so the list reflects the entries that exist after the latest
  // opening or purchase.
  std::vector<SkillPageInChange*> Entries() {
    std::vector<SkillPageInChange*> entries;
    for (SceneObject* o : battle.t.world().FindAllWithTag(SkillPageInChange::kTag)) entries.push_back(o->Get<SkillPageInChange>());
    return entries;
  }

  BattleScene battle;
  // Both point into the scene held by battle and own nothing; they must not be used once another
  // scene has been loaded.
  SkillBookWindow* overview = nullptr;
  ChangeSkillBookWindow* chapter = nullptr;
};

TEST_F(SkillBookTest, TheOverviewCountsPagesAndShowsTheEquippedOne) {
  PlayerData.PlayerSystem_EquipBookSkill = {"S001", "Null", "S024", "Null", "Null"};
  PlayerData.PlayerSystem_OwnedBookSkillID = {"S000", "S001", "S002", "S024", ""};
  overview->OpenWindow();
  EXPECT_EQ(overview->allBookSkillNum, (std::array<int, 5>{4, 2, 6, 1, 0}));
  EXPECT_EQ(Text(overview->bookPageNumText[0]), "已拥有:3/4");
  EXPECT_EQ(Text(overview->bookPageNumText[2]), "已拥有:1/6");
  EXPECT_EQ(Text(overview->bookSkillContentText[0]), "【页S001】\n介绍S001");
  EXPECT_EQ(Text(overview->bookSkillContentText[1]), "在此章节装备一页书页");
}

TEST_F(SkillBookTest, TheBuySectionSaysWhetherAPageCanStillBeBought) {
  struct Case {
    int chapter;
    Strings owned;
    float gold;
    bool buyable;
    std::string text;  // the price, or the notice when nothing is for sale
  };
  const Case cases[] = {
      {2, {"S020", "S021", "S022", "S023"}, 5000, false, "可购买章节已全部解锁"},
      {3, {}, 700, true, "<color=#f5380a>700</color>/1500"},
      {1, {}, 900, true, "900/300"},
      {1, {"S010", "S011"}, 900, false, "已解锁全部章节"},
      {0, {"S000"}, 9000, false, "序章书页只能通过成就获得"},
  };
  for (const Case& c : cases) {
    PlayerData.PlayerSystem_OwnedBookSkillID = c.owned;
    PlayerData.Player_Gold = c.gold;
    chapter->OpenWindow(c.chapter);
    EXPECT_EQ(BuyEnabled(), c.buyable) << c.chapter;
    EXPECT_EQ(Text(c.buyable ? chapter->needGoldText : chapter->notAnyUnlockText), c.text) << c.chapter;
    // While a page is for sale the button looks enabled, gold or not: only the player's gold turns red.
    const bool bright = c.buyable;
    EXPECT_EQ(chapter->UnlockBookSkillButton->Get<Image>()->sprite, bright ? "btn_buy" : "btn_buy_off") << c.chapter;
    EXPECT_EQ(chapter->UnlockBookSkillButton->FindChild("Caption")->Get<Label>()->color,
              bright ? chapter->onColor : chapter->offColor)
        << c.chapter;
    if (c.buyable) continue;
    chapter->UnlockThisBookSkill();  // nothing left to buy: no gold taken, no page added
    EXPECT_FLOAT_EQ(PlayerData.Player_Gold, c.gold);
    EXPECT_EQ(PlayerData.PlayerSystem_OwnedBookSkillID, c.owned);
  }
  EXPECT_EQ(Text(chapter->thisBookNumText), "已拥有:1/4");
}

TEST_F(SkillBookTest, BuyingTakesTheGoldAndAddsAMissingBuyablePage) {
  PlayerData.PlayerSystem_OwnedBookSkillID = {"S020", "S022"};
  // 1000 gold is chosen to fail and then succeed: too little for chapter 3 at 1500, enough for
  // chapter 2 at 900, which leaves 100.
  PlayerData.Player_Gold = 1000;
  chapter->OpenWindow(3);
  chapter->UnlockThisBookSkill();
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, 1000) << "700 short of 1500: nothing is bought";
  // A refused purchase has to be noticed by the player: the error sound starts and the price
  // flashes.
  EXPECT_EQ(battle.mc().Channel(5).LastStarted(), "SE_Wrong");
  EXPECT_EQ(chapter->goldNeedTextAnimator->Get<Animator>()->State(), "TextFlash");

  chapter->OpenWindow(2);
  chapter->UnlockThisBookSkill();
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, 100);
  ASSERT_EQ(PlayerData.PlayerSystem_OwnedBookSkillID.size(), 3u);
  const std::string bought = PlayerData.PlayerSystem_OwnedBookSkillID.back();
  // The page is picked at random, so either missing one is accepted. S024 and S025 are missing
  // too, but they are not for sale.
  EXPECT_TRUE(bought == "S021" || bought == "S023") << bought;
  EXPECT_TRUE(chapter->unlockPageWindowObj->ActiveSelf());
  EXPECT_FALSE(chapter->yesButtonObj->ActiveSelf());
  EXPECT_EQ(Text(chapter->needGoldText), "<color=#f5380a>100</color>/900") << "the price under the reveal is current";
  EXPECT_EQ(Text(chapter->thisBookNumText), "已拥有:3/6");
  battle.t.Frames(60);
  EXPECT_TRUE(chapter->yesButtonObj->ActiveSelf()) << "the confirm button waits for the reveal";
  chapter->CloseUnlockPageWindow();
  // The list behind the reveal now holds S020, S022 and the new page.
  EXPECT_EQ(Entries().size(), 3u);
  EXPECT_EQ(PlayerData.PlayerSystem_EquipBookSkill[2], "Null") << "a bought page is owned, not equipped";
}

TEST_F(SkillBookTest, ChoosingTwiceWithdrawsExceptInThePrologue) {
  PlayerData.PlayerSystem_OwnedBookSkillID = {"S000", "S001", "S010"};
  PlayerData.PlayerSystem_EquipBookSkill = {"S000", "S010", "Null", "Null", "Null"};
  chapter->OpenWindow(1);
  // S010 is already equipped, so it starts out selected and choosing it again withdraws it. The
  // equipped list changes only at the confirmation below.
  chapter->SelectSkillPage("S010");
  EXPECT_EQ(chapter->newSelectID, "Null");
  chapter->SureToSelectPage();
  EXPECT_EQ(PlayerData.PlayerSystem_EquipBookSkill[1], "Null");
  EXPECT_FALSE(chapter->Owner().ActiveSelf());

  chapter->OpenWindow(0);
  ASSERT_EQ(Entries().size(), 2u);
  // Goes through the entry's own button, which must pass its page on to the chapter window. Only
  // S000 and S001 are owned here, so entry 1 is S001.
  Entries()[1]->SelectSkillPageButton();
  EXPECT_EQ(chapter->newSelectID, "S001");
  chapter->SelectSkillPage("S001");
  EXPECT_EQ(chapter->newSelectID, "S001") << "the prologue cannot be left empty";
  chapter->CloseWindow();
  EXPECT_EQ(PlayerData.PlayerSystem_EquipBookSkill[0], "S000") << "leaving without confirming changes nothing";

  PlayerData.PlayerSystem_OwnedBookSkillID = {"S000"};
  // Chapter 4 has no pages in this catalogue, so the notice has to stand in for the empty list.
  chapter->OpenWindow(4);
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(chapter->haveAnyPageTextObj->ActiveSelf());
}

TEST_F(SkillBookTest, AnEquippedPageIsOwnedFromTheStartOfTheNextRun) {
  // S020 is owned but never equipped, so it must be absent from the run's skills below.
  PlayerData.PlayerSystem_OwnedBookSkillID = {"S000", "S010", "S020"};
  chapter->OpenWindow(1);
  chapter->SelectSkillPage("S010");
  chapter->SureToSelectPage();
  // With no saved run the scene starts a fresh one, which takes its skills from the equipped
  // pages; a resumed run would bring back its own.
  PlayerData.GameSave_HaveGameSaveData = 0;
  battle.t.engine.LoadSceneNow("GameScene");
  battle.t.Frames(1);
  EXPECT_EQ(PlayerData.OwnedSkillID, (Strings{"S000", "S010"}));
  EXPECT_EQ(PlayerData.ThisGameEquipBookSkill[1], "S010");
  // The choice is also in the store, as five comma-separated places in chapter order with "Null"
  // for the empty ones.
  EXPECT_EQ(battle.t.engine.GetStore().GetString("EquipBookSkill", ""), "S000,S010,Null,Null,Null");
}

}  // namespace
}  // namespace orb::test
