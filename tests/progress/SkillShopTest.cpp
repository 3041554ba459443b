// The skill shop: the draw of offers by eligibility, condition allowance, quality weights and draw modes, and the
// window's buying, skipping, redrawing, hiding and opening after a level-up, through a real battle scene.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/UiSystem.h"
#include "progress/SkillShopWindow.h"
#include "kit/ConfirmationWindow.h"
#include "support/BattleScene.h"
#include "support/SkillTable.h"

namespace orb::test {
namespace {

// Builds small skill tables, installs them as the game's data, and checks what the shop draws from
// them and what its window does with the result. The draw tests need no scene: they set fields of
// the global PlayerData, call its refresh and read the offers back. The window tests run a battle
// to the player's first round, then work the shop through its methods, through taps or through a
// level-up. PlayerData is shared by both groups, so mode, owned skills, allowance and table have
// to be set before the draw that depends on them.
SkillDataContent Offer(const std::string& sid, const std::string& elements, const std::string& quality,
                       const std::string& categories = "ATK", const std::string& condition = "Null",
                       std::vector<std::string> provides = {}) {
  SkillDataContent s = TestSkill(sid, "GetSkill", {}, {}, {}, {});
  s.SkillType = {elements, quality, categories, condition};
  s.TagType = std::move(provides);
  return s;
}

// Puts these skills in place of the table installed before, so one test can go through several
// tables and later draws see only the newest.
void InstallTable(std::vector<SkillDataContent> skills) {
  SkillItem table;
  table.Item = std::move(skills);
  JsonData::Install(std::move(table), {});
}

// A reference to the live list, which the next draw changes. Tests that compare before and after
// must copy it first.
const std::vector<std::string>& Offers() { return PlayerData.SkillShopItem; }

class SkillShopDrawTest : public ::testing::Test {
 protected:
  // The random mode is set by hand after the reset, so each test starts from the plain draw and
  // changes the mode only where it is the subject.
  void SetUp() override {
    PlayerData.InitialiseForProcess(1080, 1920, "0.230");
    PlayerData.Player_SkillRandomMode = 0;
  }
  // PlayerData outlives the test, so owned skills, modes and allowances are reset here before
  // another test can see them.
  void TearDown() override { PlayerData.InitialiseForProcess(1080, 1920, "0.230"); }
  // A draw from nothing before it: every skill of the table is open to it.
  void FreshDraw() {
    // The refresh leaves out whatever this list still holds, so emptying it first opens the whole
    // table to the draw.
    PlayerData.SkillShopItem.clear();
    PlayerData.RefreshSkillShop();
  }
};

TEST_F(SkillShopDrawTest, OffersAreDistinctAndNeverThePreviousOrAnOwnedSkill) {
  std::vector<SkillDataContent> table;
  // Nine skills minus the two owned ones leave seven. Minus the three offered last time, four
  // remain, so each of the 200 draws can still fill its three slots.
  for (int i = 0; i < 9; ++i) table.push_back(Offer("S" + std::to_string(i), std::to_string(i % 4), std::to_string(i % 3)));
  table.push_back(Offer("B0", "0", "0"));
  // Only the system type keeps B0 out: its element, quality and condition would all allow it.
  table.back().SystemType = "Book";
  InstallTable(table);
  PlayerData.OwnedSkillID = {"S0", "S1"};
  std::vector<std::string> previous;
  for (int draw = 0; draw < 200; ++draw) {
    // Called without clearing the list, unlike FreshDraw, because the exclusion of the previous
    // offers is what is checked here.
    PlayerData.RefreshSkillShop();
    ASSERT_EQ(Offers().size(), 3u);
    // A set drops duplicates, so a size of three proves that the three offers differ.
    const std::set<std::string> now(Offers().begin(), Offers().end());
    EXPECT_EQ(now.size(), 3u);
    for (const std::string& id : Offers()) {
      EXPECT_EQ(std::count(previous.begin(), previous.end(), id), 0) << id;
      EXPECT_TRUE(id != "S0" && id != "S1" && id != "B0") << id;
    }
    previous = Offers();
  }
}

// A condition is met when an owned skill provides its tag. Each offer drawn with an unmet
// condition takes one from the allowance, and once that is used up such skills are no longer
// drawn.
TEST_F(SkillShopDrawTest, UnmetConditionsSpendTheAllowanceUntilOnlyMetOnesRemain) {
  InstallTable({Offer("A", "0", "0", "ATK", "Fire"), Offer("B", "0", "0", "ATK", "Fire"),
                Offer("C", "0", "0", "ATK", "Fire"), Offer("D", "0", "0", "ATK", "Water"),
                Offer("P", "1", "0", "ATK", "Null", {"Fire"}), Offer("N", "1", "0")});
  PlayerData.OwnedSkillID = {"P"};  // provides "Fire": A, B and C have their condition met
  PlayerData.Game_ShowConditionSkillNum = 2;
  // Written by hand to stand for the previous draw. With P owned as well, only D and N can be
  // drawn, so D is certain to appear and the allowance falls from 2 to 1.
  PlayerData.SkillShopItem = {"A", "B", "C"};
  PlayerData.RefreshSkillShop();  // A, B and C were offered before: D, N and "NoSkill" are left
  EXPECT_EQ(PlayerData.Game_ShowConditionSkillNum, 1);  // D's condition is unmet
  // Without P nothing provides "Fire", so from here on A, B and C count as unmet.
  PlayerData.OwnedSkillID.clear();
  PlayerData.Game_ShowConditionSkillNum = 2;
  PlayerData.SkillShopItem.clear();
  InstallTable({Offer("A", "0", "0", "ATK", "Fire"), Offer("B", "0", "0", "ATK", "Fire"),
                Offer("C", "0", "0", "ATK", "Fire"), Offer("N", "1", "0"), Offer("M", "1", "0"),
                Offer("O", "1", "0")});
  std::map<std::string, int> seen;
  // Draws until the allowance is spent. The limit of 50 keeps the loop finite if it never falls.
  for (int i = 0; i < 50 && PlayerData.Game_ShowConditionSkillNum >= 1; ++i) FreshDraw();
  // Not an exact zero, because one draw can hold several unmet offers and carry the allowance
  // below it.
  EXPECT_LE(PlayerData.Game_ShowConditionSkillNum, 0);
  for (int i = 0; i < 50; ++i) {
    FreshDraw();
    for (const std::string& id : Offers()) ++seen[id];
  }
  EXPECT_EQ(seen.count("A") + seen.count("B") + seen.count("C"), 0u);
  // Only N, M and O are left for three slots, so each appears in every draw: 50 draws of 3 make
  // 150.
  EXPECT_EQ(seen["N"] + seen["M"] + seen["O"], 150);
  // Three unmet offers in one draw take an allowance of 2 down to −1.
  PlayerData.Game_ShowConditionSkillNum = 2;
  InstallTable({Offer("A", "0", "0", "ATK", "Fire"), Offer("B", "0", "0", "ATK", "Fire"),
                Offer("C", "0", "0", "ATK", "Fire")});
  FreshDraw();
  EXPECT_EQ(PlayerData.Game_ShowConditionSkillNum, -1);
  // The list is cleared again, so it is the negative allowance, not the previous offers, that
  // leaves all three slots empty.
  FreshDraw();
  EXPECT_EQ(Offers(), (std::vector<std::string>{"NoSkill", "NoSkill", "NoSkill"}));
}

TEST_F(SkillShopDrawTest, DrawModesShapeTheSlots) {
  // Mode 2: an ATK, an ALT and a DEF offer; a table without DEF leaves slot 2 open to any skill.
  InstallTable({Offer("K1", "0", "0", "ATK"), Offer("K2", "0", "0", "ATK"), Offer("K3", "0", "0", "ATK"),
                Offer("L1", "0", "0", "ALT"), Offer("L2", "0", "0", "ALT")});
  PlayerData.Player_SkillRandomMode = 2;
  std::set<char> slotTwo;
  // Slot 2 is random, so it takes many draws to see both kinds. After one K and one L are taken,
  // two K and one L remain for it.
  for (int i = 0; i < 100; ++i) {
    FreshDraw();
    EXPECT_EQ(Offers()[0][0], 'K');
    EXPECT_EQ(Offers()[1][0], 'L');
    slotTwo.insert(Offers()[2][0]);
  }
  EXPECT_EQ(slotTwo, (std::set<char>{'K', 'L'}));

  // Mode 3 without a quality-1 skill: slot 0 is empty, the others are drawn.
  PlayerData.Player_SkillRandomMode = 3;
  // The table of K and L skills is still installed, and all of them have quality 0, so slot 0
  // finds no match.
  FreshDraw();
  EXPECT_EQ(Offers()[0], "NoSkill");
  EXPECT_NE(Offers()[1], "NoSkill");
  EXPECT_NE(Offers()[2], "NoSkill");

  // Modes 4..7: slot 0 lists the mode's element (a two-element entry counts).
  InstallTable({Offer("E0", "0", "0"), Offer("E1", "1", "0"), Offer("E2", "0,2", "0"), Offer("E3", "3", "0"),
                Offer("F1", "1", "0"), Offer("F3", "3", "0")});
  // The element is the mode minus 4, so mode 6 asks for element 2. Only E2 lists it, in "0,2",
  // which makes slot 0 certain.
  PlayerData.Player_SkillRandomMode = 6;
  for (int i = 0; i < 30; ++i) {
    FreshDraw();
    EXPECT_EQ(Offers()[0], "E2");
  }
  // Any other mode offers nothing.
  PlayerData.Player_SkillRandomMode = 8;
  FreshDraw();
  EXPECT_EQ(Offers(), (std::vector<std::string>{"NoSkill", "NoSkill", "NoSkill"}));

  // Mode 1 while every offerable skill has an unmet condition and the allowance lasts: element 0 only.
  InstallTable({Offer("G0", "0", "0", "ATK", "Fire"), Offer("G1", "1", "0", "ATK", "Fire"),
                Offer("G2", "2", "0", "ATK", "Fire"), Offer("G3", "3", "0", "ATK", "Fire")});
  PlayerData.Player_SkillRandomMode = 1;
  // Large enough that the allowance cannot be what empties a slot. G0 is the only skill of element
  // 0, so once slot 0 holds it nothing is left for slot 1.
  PlayerData.Game_ShowConditionSkillNum = 100;
  FreshDraw();
  EXPECT_EQ(Offers()[0], "G0");
  EXPECT_EQ(Offers()[1], "NoSkill");
}

// Compares how often a quality-0 and a quality-2 skill come first: about 10 to 1 at level 0 and 1
// to 1 at level 30.
TEST_F(SkillShopDrawTest, QualityWeightsFollowThePlayerLevel) {
  InstallTable({Offer("Low", "0", "0"), Offer("High", "0", "2")});
  for (const auto& [level, ratio] : std::vector<std::pair<int, float>>{{0, 10}, {30, 1}}) {
    PlayerData.Player_Level = level;
    std::map<std::string, int> first;
    // At 10 to 1, 2200 draws give about 2000 Low and 200 High, enough for the ratio to stay within
    // the 25 percent tolerance, 7.5 to 12.5.
    for (int i = 0; i < 2200; ++i) {
      FreshDraw();
      // Only the first slot is counted. With two skills for three slots both turn up in each draw,
      // so counting all slots would hide the weights.
      ++first[Offers()[0]];
    }
    EXPECT_NEAR(static_cast<float>(first["Low"]) / static_cast<float>(first["High"]), ratio, ratio * 0.25f) << level;
  }
}

// The shop's quality odds at each player level: quality 0 weighs 10 − ⌊0.3 × level⌋, quality 1 weighs
// 4 − ⌊0.1 × level⌋ (neither below 0) and quality 2 weighs 1. The first slot's draws over one skill of each quality
// must fit those weights (a chi-square bound at p = 0.001); a quality of weight 0 is never drawn.
TEST_F(SkillShopDrawTest, QualityOddsFitTheirWeightsAtEveryLevel) {
  InstallTable({Offer("Q0", "0", "0"), Offer("Q1", "0", "1"), Offer("Q2", "0", "2")});
  struct Row {
    int level;
    std::array<int, 3> weights;
  };
  const Row rows[] = {{0, {10, 4, 1}}, {5, {9, 4, 1}},  {10, {7, 3, 1}}, {20, {4, 2, 1}},
                      {30, {1, 1, 1}}, {34, {0, 1, 1}}, {40, {0, 0, 1}}};
  constexpr int kDraws = 3000;
  constexpr double kBound[] = {0, 10.83, 13.82};  // chi-square at p = 0.001 for 1 and 2 degrees of freedom
  for (const Row& row : rows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    PlayerData.Player_Level = row.level;
    std::array<int, 3> drawn{};
    for (int i = 0; i < kDraws; ++i) {
      FreshDraw();
      const std::string& first = Offers()[0];
      ASSERT_EQ(first.size(), 2u);
      ++drawn[static_cast<size_t>(first[1] - '0')];
    }
    const int total = row.weights[0] + row.weights[1] + row.weights[2];
    double chi = 0;
    int cells = 0;
    for (size_t q = 0; q < 3; ++q) {
      if (row.weights[q] == 0) {
        EXPECT_EQ(drawn[q], 0) << "quality " << q << " has no weight";
        continue;
      }
      const double expected = kDraws * static_cast<double>(row.weights[q]) / total;
      chi += (drawn[q] - expected) * (drawn[q] - expected) / expected;
      ++cells;
    }
    if (cells > 1) {
      EXPECT_LT(chi, kBound[cells - 1]) << drawn[0] << " " << drawn[1] << " " << drawn[2];
    }
  }
}

// Draw mode 1 favours the elements the player collects: each element weighs 1, plus 1 for every owned shop skill
// that lists it (a skill of two elements counts for both, a book for none); every offerable skill passes an element
// draw of its own by those weights, and the slot picks among those that passed, or nothing. Slot 0 over one skill
// of each element must fit that (a chi-square bound at p = 0.001).
TEST_F(SkillShopDrawTest, DrawModeOneFavoursTheElementsOwned) {
  std::vector<SkillDataContent> table;
  for (int e = 0; e < 5; ++e) table.push_back(Offer("E" + std::to_string(e), std::to_string(e), "0"));
  for (const char* elements : {"2", "2", "0,2", "4"}) table.push_back(Offer("Own" + std::to_string(table.size()), elements, "0"));
  table.push_back(Offer("Book", "1", "0"));
  table.back().SystemType = "Book";
  InstallTable(table);
  for (size_t i = 5; i < table.size(); ++i) PlayerData.OwnedSkillID.push_back(table[i].SID);
  PlayerData.Player_SkillRandomMode = 1;
  const std::array<double, 5> weight{2, 1, 4, 1, 2};
  const double total = 10;
  // Each subset of the five skills passes with the product of their odds; the slot shares it among its members.
  std::array<double, 6> expected{};  // E0..E4, then nothing
  for (int mask = 0; mask < 32; ++mask) {
    double odds = 1;
    int members = 0;
    for (int e = 0; e < 5; ++e) {
      const bool in = (mask >> e & 1) != 0;
      odds *= in ? weight[e] / total : 1 - weight[e] / total;
      members += in ? 1 : 0;
    }
    if (members == 0) expected[5] += odds;
    for (int e = 0; e < 5; ++e)
      if ((mask >> e & 1) != 0) expected[e] += odds / members;
  }
  constexpr int kDraws = 4000;
  std::array<int, 6> drawn{};
  for (int i = 0; i < kDraws; ++i) {
    FreshDraw();
    const std::string& first = Offers()[0];
    ++drawn[first == "NoSkill" ? 5 : static_cast<size_t>(first[1] - '0')];
  }
  double chi = 0;
  for (size_t k = 0; k < 6; ++k) {
    const double want = kDraws * expected[k];
    chi += (drawn[k] - want) * (drawn[k] - want) / want;
  }
  EXPECT_LT(chi, 20.52) << drawn[0] << " " << drawn[1] << " " << drawn[2] << " " << drawn[3] << " " << drawn[4]
                        << " none " << drawn[5];  // chi-square at p = 0.001 for 5 degrees of freedom
}

// Modes 4 to 7 give slot 0 a skill of the mode's element; in slots 1 and 2 a skill of that element always passes and
// any other 65 times in 100. With two skills of the element (one listing it second, "x,e") and one without: slot 0
// takes one of the two, slot 1 is never empty and takes the other skill 0.65 / 2 of the time, and slot 2 is
// empty when slot 1 took the element's skill and the other one failed: 0.675 × 0.35 of the time.
TEST_F(SkillShopDrawTest, ElementModesPutTheirElementFirstAndFavourItAfter) {
  constexpr int kDraws = 5000;
  for (int mode = 4; mode <= 7; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const std::string element = std::to_string(mode - 4);
    const std::string other = std::to_string((mode - 3) % 4);
    InstallTable({Offer("Own", element, "0"), Offer("Second", other + "," + element, "0"), Offer("Other", other, "0")});
    PlayerData.Player_SkillRandomMode = mode;
    int otherInSlotOne = 0;
    int slotTwoEmpty = 0;
    for (int i = 0; i < kDraws; ++i) {
      FreshDraw();
      ASSERT_TRUE(Offers()[0] == "Own" || Offers()[0] == "Second") << Offers()[0];
      ASSERT_NE(Offers()[1], "NoSkill");
      otherInSlotOne += Offers()[1] == "Other" ? 1 : 0;
      slotTwoEmpty += Offers()[2] == "NoSkill" ? 1 : 0;
    }
    EXPECT_NEAR(otherInSlotOne / double{kDraws}, 0.325, 0.03);
    EXPECT_NEAR(slotTwoEmpty / double{kDraws}, 0.675 * 0.35, 0.03);
  }
}

// The run's first draw, made when the run is set up and never shown, already spends the allowance of offers with
// an unmet condition: with only such skills in the table it leaves −1, and the shop's first opening offers none.
TEST_F(SkillShopDrawTest, TheRunsFirstDrawSpendsTheConditionAllowance) {
  InstallTable({Offer("A", "0", "0", "ATK", "Fire"), Offer("B", "1", "0", "ATK", "Fire"),
                Offer("C", "2", "0", "ATK", "Fire"), Offer("D", "3", "0", "ATK", "Fire")});
  PlayerData.ResetPlayerData();
  EXPECT_EQ(Offers().size(), 3u);
  EXPECT_EQ(std::count(Offers().begin(), Offers().end(), "NoSkill"), 0);
  EXPECT_EQ(PlayerData.Game_ShowConditionSkillNum, -1);
  PlayerData.RefreshSkillShop();
  EXPECT_EQ(Offers(), (std::vector<std::string>{"NoSkill", "NoSkill", "NoSkill"}));
}

// Each level-up grants a free redraw in draw mode 0, but only one when no earlier choice is still waiting; any
// other mode takes them all away.
TEST_F(SkillShopDrawTest, LevelUpsGrantFreeRedrawsInModeZeroOnly) {
  struct Case {
    const char* name;
    int mode;
    int pending;
    int free;
    float experience;
    int level;
    int freeAfter;
  };
  const Case cases[] = {
      {"a first level-up", 0, 0, 0, 3, 0, 1},
      {"one left from a choice already made", 0, 0, 1, 3, 0, 1},
      {"a choice still waits", 0, 1, 1, 3, 0, 2},
      {"two level-ups at once", 0, 0, 0, 12, 0, 2},
      {"another mode", 2, 1, 2, 3, 0, 0},
      {"at the top level nothing changes", 0, 1, 1, 100, 30, 1},
  };
  for (const Case& c : cases) {
    PlayerData.Player_SkillRandomMode = c.mode;
    PlayerData.Player_levelUpNum = c.pending;
    PlayerData.Player_FreeRefreshSkillNum = c.free;
    PlayerData.Player_Level = c.level;
    PlayerData.Player_EXP = 0;
    PlayerData.Player_MaxEXP = 3;
    PlayerData.ExpUp(c.experience, nullptr);
    EXPECT_EQ(PlayerData.Player_FreeRefreshSkillNum, c.freeAfter) << c.name;
  }
}

class SkillShopWindowTest : public ::testing::Test {
 protected:
  // The chaos level goes to the battle when it is built, so a derived fixture picks another level
  // through this constructor.
  explicit SkillShopWindowTest(int chaos = 0) : battle({1080, 1920}, chaos) {}
  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a null
    // shop.
    ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
    shop = SkillShopWindow::Find(battle.t.world());
    ASSERT_NE(shop, nullptr);
    std::vector<SkillDataContent> table;
    for (int i = 0; i < 12; ++i) table.push_back(Offer("S" + std::to_string(i), std::to_string(i % 4), "0"));
    // A marker that shows when "GetSkill" fires: it is owned, so each purchase adds 1 gold, and as
    // a "Book" it is never offered itself.
    table.push_back(GoldMarker("G", "GetSkill", "1"));
    table.back().SystemType = "Book";
    InstallTable(table);
    PlayerData.OwnedSkillID = {"G"};
    PlayerData.Player_SkillRandomMode = 0;
  }
  void Open(int pending) {
    // The number of choices still to be made. Each purchase or confirmed skip takes one, and the
    // shop closes when none is left.
    PlayerData.Player_levelUpNum = pending;
    shop->OpenWindow();
    battle.t.Frames(1);
  }
  float TimeScale() { return battle.t.engine.GetTime().timeScale; }

  BattleScene battle;
  // Not owned: it points into the world of the battle above and is valid only as long as that
  // lives.
  SkillShopWindow* shop = nullptr;
};

TEST_F(SkillShopWindowTest, BuyingTakesTheSkillAndClosesWithTheLastChoice) {
  Open(2);
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_TRUE(PlayerData.System_IsWindowOpen);
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_TRUE(shop->moreThanOneText->ActiveSelf()) << "two choices wait";
  const std::string first = Offers()[1];
  const float gold = PlayerData.Player_Gold;
  shop->BuySkill(1);
  EXPECT_EQ(PlayerData.OwnedSkillID.back(), first);
  EXPECT_EQ(PlayerData.PlayerSystem_UnlockSkillInfID, (std::vector<std::string>{first}));
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, gold + 1);  // "GetSkill" fired
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_FALSE(shop->moreThanOneText->ActiveSelf()) << "one choice is left, not more than one";
  EXPECT_EQ(std::count(Offers().begin(), Offers().end(), first), 0);
  shop->BuySkill(0);
  EXPECT_EQ(PlayerData.Player_levelUpNum, 0);
  EXPECT_FALSE(shop->IsOpen());
  EXPECT_FALSE(PlayerData.System_IsWindowOpen);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  // An empty slot cannot be bought.
  Open(1);
  PlayerData.SkillShopItem[2] = "NoSkill";
  shop->BuySkill(2);
  EXPECT_EQ(PlayerData.Player_levelUpNum, 1);
}

TEST_F(SkillShopWindowTest, SkippingAsksFirstAndTheLastSkipKeepsTheOffers) {
  Open(2);
  ConfirmationWindow* sure = ConfirmationWindow::Find(battle.t.world());
  shop->OpenSureWindow();
  EXPECT_EQ(sure->windowType, "SkipGetSkill");
  // Closing the question without a yes spends no choice.
  sure->CloseWindow();
  EXPECT_EQ(PlayerData.Player_levelUpNum, 2);
  EXPECT_FLOAT_EQ(TimeScale(), 0);  // the shop still holds the pause
  const std::vector<std::string> before = Offers();
  shop->OpenSureWindow();
  sure->YesButton();
  EXPECT_EQ(PlayerData.Player_levelUpNum, 1);
  // One choice was still pending, so the skip drew again, and a draw leaves out the offers just
  // shown.
  EXPECT_NE(Offers(), before);
  const std::vector<std::string> last = Offers();
  shop->OpenSureWindow();
  sure->YesButton();
  EXPECT_EQ(PlayerData.GameAddUp_GiveUpSkillNum, 2);
  EXPECT_FALSE(shop->IsOpen());
  EXPECT_EQ(Offers(), last);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

// Paid redraws start at 50 and rise by 23 each, giving 50, 73 and 96. A free redraw is used up
// before gold is touched.
TEST_F(SkillShopWindowTest, RedrawsCostMoreEachTimeAndRefusalsStillCount) {
  Open(1);
  PlayerData.Player_Gold = 300;
  PlayerData.Player_FreeRefreshSkillNum = 1;
  shop->RefreshAllSkill();  // free: the price does not rise
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, 300);
  for (float price : {50.0f, 73.0f, 96.0f}) {
    EXPECT_FLOAT_EQ(shop->RefreshGoldNeed(), price);
    const float gold = PlayerData.Player_Gold;
    shop->RefreshAllSkill();
    EXPECT_FLOAT_EQ(PlayerData.Player_Gold, gold - price);
  }
  PlayerData.Player_Gold = 10;
  const std::vector<std::string> offers = Offers();
  shop->RefreshAllSkill();
  EXPECT_EQ(Offers(), offers);
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, 10);
  EXPECT_EQ(battle.mc().Channel(5).LastStarted(), "SE_Wrong");
  // One free, three paid and one refused for lack of gold make five.
  EXPECT_EQ(PlayerData.GameAddUp_RefreshSkillNum, 5);
  // With this curse set the redraw is turned away before it is counted, unlike the refusal for
  // lack of gold.
  PlayerData.Game_CurseBuff[8] = true;
  shop->RefreshAllSkill();
  EXPECT_EQ(PlayerData.GameAddUp_RefreshSkillNum, 5);
  shop->RefreshInf();
  EXPECT_EQ(shop->numIcon->FindChild("Text")->Get<Label>()->text, "<color=#840004>无法刷新</color>");
}

TEST_F(SkillShopWindowTest, ItsButtonsAnswerTaps) {
  // Two choices, so that the shop is still open for the skip after the purchase has used one.
  Open(2);
  battle.t.Frames(30);  // past the moment in which a fresh window takes no touches
  const auto tap = [&](Vec2 at) {
    battle.t.Tap(at);
    battle.t.Frames(1);
  };
  PlayerData.Player_Gold = 300;
  tap({540, 1630});  // redraw
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, 250);
  tap({875, 1630});  // hide, and show again
  EXPECT_TRUE(shop->isHide);
  tap({875, 1630});
  EXPECT_FALSE(shop->isHide);
  // Read after the redraw, which replaced the offers the window opened with.
  const std::string second = Offers()[1];
  tap({890, 1075});  // the second card's buy button
  EXPECT_EQ(PlayerData.OwnedSkillID.back(), second);
  tap({205, 1630});  // skip: the question comes first
  EXPECT_TRUE(ConfirmationWindow::Find(battle.t.world())->IsOpen());
  EXPECT_EQ(PlayerData.Player_levelUpNum, 1);
}

class SkillShopChaosFourteenTest : public SkillShopWindowTest {
 protected:
  SkillShopChaosFourteenTest() : SkillShopWindowTest(14) {}
};

// Here the price rises by 36 instead of 23: 50, 86, 122. The three redraws cost 258 of the 1000
// gold.
TEST_F(SkillShopChaosFourteenTest, RedrawPricesRiseFasterFromChaosFourteen) {
  Open(1);
  PlayerData.Player_Gold = 1000;
  for (float price : {50.0f, 86.0f, 122.0f}) {
    EXPECT_FLOAT_EQ(shop->RefreshGoldNeed(), price);
    shop->RefreshAllSkill();
  }
  EXPECT_FLOAT_EQ(PlayerData.Player_Gold, 1000 - 50 - 86 - 122);
}

TEST_F(SkillShopWindowTest, ALevelUpOpensTheShopAfterItsAnimation) {
  PlayerData.Player_EXP = 0;
  PlayerData.Player_MaxEXP = 3;
  battle.gc().GainExperience(3);
  EXPECT_EQ(PlayerData.Player_levelUpNum, 1);
  EXPECT_FALSE(shop->IsOpen());
  battle.t.Frames(90);
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_EQ(battle.t.world().Find("PlayerLevelText")->Get<Label>()->text,
            std::to_string(PlayerData.Player_Level) + "级")
      << "the HUD shows the level the achievements count";
  // The gear and the book behind the shop do nothing now, and look it.
  for (const char* name : {"SettingButton", "OwnedSkillButton"})
    EXPECT_FALSE(battle.t.world().Find(name)->Get<Button>()->interactable) << name;
  // Hiding shows the board but keeps the battle paused; the HUD button waits while the shop is open.
  shop->SwitchWindowHideState();
  EXPECT_FALSE(shop->windowBG->ActiveSelf());
  EXPECT_TRUE(PlayerData.System_IsWindowOpen);
  SceneObject* hudButton = battle.t.world().Find("PlayerUI")->FindChild("LevelUpButton");
  EXPECT_FALSE(hudButton->ActiveSelf());
  shop->SwitchWindowHideState();
  EXPECT_TRUE(shop->windowBG->ActiveSelf());
  shop->CloseWindow();
  battle.t.Frames(1);
  EXPECT_TRUE(hudButton->ActiveSelf());  // one choice still pending
  EXPECT_TRUE(battle.t.world().Find("SettingButton")->Get<Button>()->interactable);
}

// A death while the level-up plays ends the run: the shop stays shut, the defeat window is what the player meets.
TEST_F(SkillShopWindowTest, ALevelUpPendingAtDeathOpensNoShop) {
  PlayerData.Player_EXP = 0;
  PlayerData.Player_MaxEXP = 3;
  battle.gc().GainExperience(3);
  ASSERT_EQ(PlayerData.Player_levelUpNum, 1);
  battle.t.Frames(20);
  ASSERT_FALSE(shop->IsOpen()) << "the animation is still playing";
  PlayerData.Player_HP = 1;
  battle.gc().PlayerHurt(50);
  battle.t.Frames(240);
  EXPECT_EQ(PlayerData.System_Stage, "GameOver");
  EXPECT_FALSE(shop->IsOpen());
  EXPECT_TRUE(battle.t.world().Find("GameOverWindow")) << "the defeat window is shown";
}

// A curse that costs health for a small clear can take the last point while a level-up plays: that ends the run
// as a hurt would, and the shop does not open over it.
TEST_F(SkillShopWindowTest, ACurseTakingTheLastHealthEndsTheRunWithNoShop) {
  OwnOnly({TestSkill("C", "DeleteBall", {"DeleteBallNumDown"}, {"2"}, {"AddHP"}, {"-1"})});
  std::string board(40, '0');
  for (int i = 0; i < 40; ++i) board[i] = (i / 8 + i % 8) % 2 == 0 ? '0' : '3';  // no two neighbours alike
  battle.SetBoard(board);
  PlayerData.Player_EXP = 0;
  PlayerData.Player_MaxEXP = 3;
  battle.gc().GainExperience(3);
  PlayerData.Player_HP = 1;
  battle.TapCell(0);
  battle.TapCell(0);  // one ball cleared: the curse takes the last point
  EXPECT_FLOAT_EQ(PlayerData.Player_HP, 0);
  battle.t.Frames(240);
  EXPECT_EQ(PlayerData.System_Stage, "GameOver");
  EXPECT_FALSE(shop->IsOpen());
  EXPECT_TRUE(battle.t.world().Find("GameOverWindow")) << "the defeat window is shown";
}

// The level-up button beckons while the level-up plays; a tap on it in the moment the run is lost, before the HUD
// has hidden it, opens no shop for the lost run.
TEST_F(SkillShopWindowTest, TheLevelUpButtonOpensNoShopOnceTheRunIsLost) {
  PlayerData.Player_EXP = 0;
  PlayerData.Player_MaxEXP = 3;
  battle.gc().GainExperience(3);
  battle.t.Frames(20);
  SceneObject* button = battle.t.world().Find("PlayerUI")->FindChild("LevelUpButton");
  ASSERT_TRUE(button->ActiveSelf()) << "the button shows while the animation plays";
  const Rect box = battle.t.engine.Ui().ScreenRect(*button);
  PlayerData.Player_HP = 1;
  battle.gc().PlayerHurt(50);
  battle.t.Tap({box.x + box.w / 2, box.y + box.h / 2});
  battle.t.Frames(240);
  EXPECT_FALSE(shop->IsOpen());
  EXPECT_TRUE(battle.t.world().Find("GameOverWindow")) << "the defeat window is shown";
}

}  // namespace
}  // namespace orb::test
