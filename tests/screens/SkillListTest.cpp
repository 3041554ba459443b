// The two skill lists: the owned skills in pages and the equipped book pages; the full list with its filter,
// its order by quality and the details of skills never bought.
#include <gtest/gtest.h>

#include "data/JsonData.h"
#include "platform/Label.h"
#include "screens/AllSkillOneUI.h"
#include "screens/AllSkillWindow.h"
#include "screens/OwnedSkillWindow.h"
#include "support/FrontScene.h"

namespace orb::test {
namespace {

// Checks the owned-skill window inside a battle and the list of all skills on the title, comparing
// the texts on their labels with the tables in JsonData. ShopSkills supplies the test data: the
// first entries of system type "Skill" in table order, and fewer than asked for if the table runs
// short. It needs the tables to be loaded, so it is called after a scene is built or from the
// scene's setup function. The tests change PlayerData directly, then open or refresh the window to
// have the change drawn.
std::vector<std::string> ShopSkills(size_t count) {
  std::vector<std::string> sids;
  for (const SkillDataContent& s : JsonData::SkillData.Item)
    if (s.SystemType == "Skill" && sids.size() < count) sids.push_back(s.SID);
  return sids;
}

std::string Text(const ObjectRef& label) { return label->Get<Label>()->text; }

TEST(OwnedSkillWindowTest, SevenSkillsMakeTwoPagesAndTheStateAndPageOutliveClosing) {
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  PlayerData.OwnedSkillID = ShopSkills(7);
  PlayerData.OwnedSkillID.push_back("S000");  // a book page is not a shop skill
  battle.TapObject("OwnedSkillButton");
  ASSERT_EQ(battle.OpenWindows(), std::vector<std::string>{"OwnedSkillWindow"});
  OwnedSkillWindow& window = battle.Get<OwnedSkillWindow>("OwnedSkillWindow");
  EXPECT_EQ(Text(window.pageText), "1 / 2");
  EXPECT_FALSE(battle.Enabled("LastButton"));
  battle.TapObject("NextButton");
  EXPECT_EQ(Text(window.pageText), "2 / 2");
  EXPECT_FALSE(battle.Enabled("NextButton"));
  EXPECT_NE(Text(window.skillItemText[1]), "");
  EXPECT_EQ(Text(window.skillItemText[2]), "");
  EXPECT_FALSE(window.qualityLight[2]->ActiveSelf());
  int counted = 0;
  for (int n : window.skillTypeNum) counted += n;
  EXPECT_GE(counted, 14);  // every shop skill has at least one ball type and one category

  battle.TapObject("ChangeStateButton");
  EXPECT_EQ(Text(window.titleText), "魔导书");
  EXPECT_FALSE(battle.Shows("PageUI"));
  PlayerData.ThisGameEquipBookSkill = {"S000", "Null", "Null", "Null", "Null"};
  window.RefreshInf();
  EXPECT_EQ(Text(window.skillItemText[1]), "(第一章)\n本局未装备此章节的书页");
  EXPECT_NE(Text(window.skillItemText[0]).find("<size=20>(序章)</size>"), std::string::npos);
  battle.TapChild("OwnedSkillWindow", "CloseButton");
  battle.TapObject("OwnedSkillButton");
  EXPECT_EQ(Text(window.titleText), "魔导书");
  battle.TapObject("ChangeStateButton");
  EXPECT_EQ(Text(window.pageText), "2 / 2");
}

TEST(OwnedSkillWindowTest, NoSkillsShowOneEmptyPage) {
  FrontScene battle("GameScene", [] { PlayerData.System_IsFirstHowToPlayOpen = false; });
  PlayerData.OwnedSkillID.clear();
  battle.TapObject("OwnedSkillButton");
  OwnedSkillWindow& window = battle.Get<OwnedSkillWindow>("OwnedSkillWindow");
  // An empty list still counts as one page, so the label never reads "1 / 0".
  EXPECT_EQ(Text(window.pageText), "1 / 1");
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Text(window.skillItemText[i]), "");
}

TEST(AllSkillWindowTest, TheFilterMatchesByContainmentAndListsByQuality) {
  for (const char* type : {"0", "1", "2", "3", "4", "ATK", "ALT", "DEF", "All"}) {
    const std::vector<std::string> listed = AllSkillWindow::ListedSkills(type);
    // Starts again for each filter. Quality may repeat but must not drop from one listed skill to
    // the next.
    int lastQuality = 0;
    for (const std::string& sid : listed) {
      const SkillDataContent& s = JsonData::GetSkillData(sid);
      EXPECT_EQ(s.SystemType, "Skill");
      // One-character filters are element types and are looked up in SkillType[0]; words such as
      // "ATK" are looked up in SkillType[2]. "All" would also pick field 2, but the check is
      // skipped for it.
      const size_t field = std::string(type).size() == 1 ? 0 : 2;
      if (std::string(type) != "All") {
        EXPECT_NE(s.SkillType[field].find(type), std::string::npos) << sid;
      }
      EXPECT_GE(std::stoi(s.SkillType[1]), lastQuality) << sid;
      lastQuality = std::stoi(s.SkillType[1]);
    }
  }
  // A skill of two elements is listed under each.
  for (const SkillDataContent& s : JsonData::SkillData.Item) {
    if (s.SystemType != "Skill" || s.SkillType[0].find(',') == std::string::npos) continue;
    for (const char* e : {"0", "1", "2", "3"}) {
      if (s.SkillType[0].find(e) == std::string::npos) continue;
      const auto listed = AllSkillWindow::ListedSkills(e);
      EXPECT_NE(std::find(listed.begin(), listed.end(), s.SID), listed.end()) << s.SID << " under " << e;
    }
  }
  // A word that matches nothing gives an empty list and does not fall back to the full one.
  EXPECT_TRUE(AllSkillWindow::ListedSkills("Fire").empty());
}

TEST(AllSkillWindowTest, ASkillNeverBoughtKeepsItsDetailsHidden) {
  // Declared outside the setup function, which fills it by reference, because the checks below
  // need the same two ids.
  std::vector<std::string> two;
  FrontScene title("TitleScene", [&] {
    two = ShopSkills(2);  // the tables are read with the content
    // Only the first skill counts as bought. The record is saved because the title reads its
    // profile from the store.
    PlayerData.PlayerSystem_UnlockSkillInfID = {two[0]};
    PlayerData.SaveData();
  });
  title.TapObject("AllSkillButton");
  ASSERT_EQ(title.OpenWindows(), std::vector<std::string>{"AllSkillWindow"});
  title.TapObject("FilterAll");
  // Keyed by the whole shown text, so one lookup checks name and introduction together.
  std::map<std::string, std::string> shown;
  for (SceneObject* entry : title.t.world().FindAllWithTag("SkillOneUI")) {
    AllSkillOneUI& one = *entry->Get<AllSkillOneUI>();
    shown[Text(one.skillContent)] = Text(one.isUseText);
  }
  EXPECT_EQ(title.t.world().FindAllWithTag("SkillOneUI").size(), AllSkillWindow::ListedSkills("All").size());
  const SkillDataContent& bought = JsonData::GetSkillData(two[0]);
  const SkillDataContent& unknown = JsonData::GetSkillData(two[1]);
  // A missing key yields an empty string here, so an absent entry fails the comparison as a wrong
  // mark would.
  EXPECT_EQ(shown["【" + bought.Name + "】\n" + bought.Introduction], "已用");
  EXPECT_EQ(shown.count("【" + unknown.Name + "】\n" + AllSkillOneUI::kHiddenText), 1u);
  // Guards against the introduction being shown for the unbought skill under its real text.
  EXPECT_EQ(shown.count("【" + unknown.Name + "】\n" + unknown.Introduction), 0u);
}

}  // namespace
}  // namespace orb::test
