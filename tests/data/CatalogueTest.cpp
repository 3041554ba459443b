// The shipped catalogue as a designer reads it: enough of every kind for the shop's draws, the curse and book
// systems complete, and descriptions whose highlighted numbers are the record's own.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "platform/AssetReader.h"

namespace orb {
namespace {

// Loads the shipped JSON once for the whole suite into the static JsonData tables, which the tests
// then only read. OfKind picks the records of one system, and the tests count them by the fields
// that the game's draws and unlocks depend on. The meaning of a SkillType position changes with
// the system, so a count makes sense only within one kind. The last tests go over the entire skill
// table and compare each description's highlighted numbers with the values of its record, in both
// directions.
class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { JsonData::Load(AssetReader(build::kAssetDir)); }

  // Returns pointers into the loaded table, valid until it is loaded again, in catalogue order.
  // The book page test relies on that order.
  static std::vector<const SkillDataContent*> OfKind(std::string_view system) {
    std::vector<const SkillDataContent*> out;
    for (const SkillDataContent& s : JsonData::SkillData.Item)
      if (s.SystemType == system) out.push_back(&s);
    return out;
  }
};

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// piece after the last cut is added once the loop ends.
std::vector<std::string> Split(const std::string& text, char cut) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(cut, from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// Compares whole entries, so "1" is not found in "10,2" as a plain text search would find it.
bool Lists(const std::string& list, std::string_view word) {
  for (const std::string& w : Split(list, ','))
    if (w == word) return true;
  return false;
}

TEST_F(CatalogueTest, ShopSkillsFillEveryDrawOfTheShop) {
  const auto shop = OfKind(vocab::kSystemSkill);
  std::set<std::string> ids;
  for (const SkillDataContent* s : shop) ids.insert(s->SID);
  // Requires 0000 to 0159 without a gap; further IDs are allowed.
  for (int i = 0; i < 160; ++i) {
    EXPECT_TRUE(ids.contains(fmt::format("{:04}", i))) << "no shop skill " << i;
  }

  // About 45 / 35 / 20 % by quality, so that the level weights of the shop have something to weigh.
  const double total = static_cast<double>(shop.size());
  // Shares may be off by 0.04. With exactly 160 skills, quality 0 would need between 66 and 78 of
  // them.
  const double wanted[] = {0.45, 0.35, 0.20};
  for (int q = 0; q < 3; ++q) {
    const auto n = std::count_if(shop.begin(), shop.end(),
                                 [&](const SkillDataContent* s) { return s->SkillType[1] == std::to_string(q); });
    EXPECT_NEAR(static_cast<double>(n) / total, wanted[q], 0.04) << "quality " << q;
  }
  // The element modes 4-7 fill their first slot from one element; the category mode one slot per category.
  for (int e = 0; e < vocab::kElementTypeCount; ++e) {
    // A skill listing "0,3" counts for both elements, so the counts may add up to more than the
    // number of skills.
    const auto n = std::count_if(shop.begin(), shop.end(),
                                 [&](const SkillDataContent* s) { return Lists(s->SkillType[0], std::to_string(e)); });
    EXPECT_GE(n, 25) << "element " << e;
  }
  for (std::string_view category : vocab::kCategories) {
    const auto n = std::count_if(shop.begin(), shop.end(),
                                 [&](const SkillDataContent* s) { return Lists(s->SkillType[2], category); });
    EXPECT_GE(n, 35) << category;
  }
}

TEST_F(CatalogueTest, EveryConditionTagIsAFamilyOfSeveralSkills) {
  // Providers carry a tag in TagType; dependants name it as their condition. One skill can count
  // on both sides.
  std::map<std::string, int> providers, dependants;
  for (const SkillDataContent* s : OfKind(vocab::kSystemSkill)) {
    for (const std::string& tag : s->TagType) ++providers[tag];
    if (s->SkillType[3] != vocab::kNoConditionTag) ++dependants[s->SkillType[3]];
  }
  EXPECT_GE(dependants.size(), 6u);
  for (const auto& [tag, n] : dependants) {
    // A tag that no skill provides is created here with a count of 0, so it fails the check
    // instead of being passed over.
    EXPECT_GE(providers[tag], 3) << tag << " is provided by too few skills to build towards";
    EXPECT_GE(n, 2) << tag;
  }
}

TEST_F(CatalogueTest, CursesUseEveryCurseEffect) {
  const auto curses = OfKind(vocab::kSystemCurse);
  EXPECT_EQ(curses.size(), 16u);
  std::set<std::string> effects;
  // For curses, position 1 of SkillType holds the effect; for shop skills the same position holds
  // the quality.
  for (const SkillDataContent* c : curses) effects.insert(c->SkillType[1]);
  for (int e = 0; e < vocab::kCurseEffectCount; ++e) EXPECT_TRUE(effects.contains(std::to_string(e))) << e;
  // A curse's one-time results run at "GetSkill", which fires again on every later purchase.
  for (const SkillDataContent* c : curses) {
    if (c->TriggerStage != "GetSkill") continue;
    EXPECT_TRUE(std::find(c->TriggerTag.begin(), c->TriggerTag.end(), "OnlyOne") != c->TriggerTag.end()) << c->SID;
  }
}

TEST_F(CatalogueTest, BookPagesSpanFiveChaptersAndAchievementPagesAreRewards) {
  const auto pages = OfKind(vocab::kSystemBook);
  ASSERT_EQ(pages.size(), 44u);
  std::set<std::string> rewards;
  for (const AchievementDataContent& a : JsonData::AchievementData.Item)
    if (a.Reward.starts_with("Book_")) rewards.insert(a.Reward.substr(5));
  std::map<int, int> perChapter, buyable;
  for (size_t i = 0; i < pages.size(); ++i) {
    const SkillDataContent& p = *pages[i];
    // The ID must match the position: the page at index 7 is S007. A gap or a page out of order
    // fails from that point on.
    EXPECT_EQ(p.SID, fmt::format("S{:03}", i));
    const int chapter = std::stoi(p.SkillType[1]);
    ++perChapter[chapter];
    if (p.NeedUnlock == 0) ++buyable[chapter];
    const bool starting = vocab::Contains(vocab::kStartingBookSkills, p.SID);
    // A page can be gained in three ways: bought, owned from the start, or given by an
    // achievement. Only a page that is neither of the first two has to appear among the rewards.
    if (p.NeedUnlock == 0 || starting) continue;
    EXPECT_TRUE(rewards.contains(p.SID)) << p.SID << " can never be gained";
  }
  EXPECT_EQ(buyable[0], 0) << "chapter 0 sells no page";
  // Chapters from 1 on are held to five buyable pages below, so this count matters chiefly for
  // chapter 0, which sells none.
  for (int c = 0; c < vocab::kBookChapterCount; ++c) EXPECT_GE(perChapter[c], 5) << "chapter " << c;
  for (int c = 1; c < vocab::kBookChapterCount; ++c) EXPECT_GE(buyable[c], 5) << "chapter " << c;
}

TEST_F(CatalogueTest, AchievementsCoverEveryStage) {
  std::map<std::string, int> achievements, challenges;
  // Both branches name a map, so the increment lands in the chosen map itself and not in a copy.
  for (const AchievementDataContent& a : JsonData::AchievementData.Item)
    ++(a.Type == "Challenge" ? challenges : achievements)[a.TriggerStage];
  int a = 0, c = 0;
  for (const auto& [stage, n] : achievements) a += n;
  for (const auto& [stage, n] : challenges) c += n;
  EXPECT_GE(a, 40);
  EXPECT_GE(c, 12);
  // Challenges do not count here: a stage reached only by a challenge still fails.
  for (std::string_view stage : vocab::kAchievementStages) EXPECT_GE(achievements[std::string(stage)], 1) << stage;
}

TEST_F(CatalogueTest, NoTwoAchievementsShareAGoal) {
  std::map<std::string, std::string> goals;
  for (const AchievementDataContent& a : JsonData::AchievementData.Item) {
    const std::string goal = a.TriggerStage + " " + a.TriggerTag + " " + a.TriggerValue;
    const auto [at, fresh] = goals.emplace(goal, a.AID);
    EXPECT_TRUE(fresh) << a.AID << " has the goal of " << at->second << ": " << goal;
  }
}

// Every number a value holds, as the player would read it: "0.05" in a name also reads as 5 %.
std::set<double> RecordNumbers(const SkillDataContent& s) {
  static const std::regex number(R"(\d+(\.\d+)?)");
  std::set<double> out;
  const auto addText = [&](const std::string& value) {
    for (const std::string& part : Split(value, '_')) {
      for (auto it = std::sregex_iterator(part.begin(), part.end(), number); it != std::sregex_iterator(); ++it) {
        const double n = std::stod(it->str());
        out.insert(n);
        // Rounding to three decimals makes the exact lookup in the set work: 0.07 times 100 comes
        // out slightly above 7 in floating point and would not equal the 7 read from a
        // description.
        out.insert(std::round(n * 100 * 1000) / 1000);
      }
    }
  };
  for (const std::string& v : s.TriggerValue) addText(v);
  for (const std::string& v : s.ResultValue) addText(v);
  return out;
}

std::vector<double> HighlightedNumbers(const std::string& introduction) {
  // Sign and percent mark lie outside the captured group, so a highlighted "+15%" yields 15. A
  // highlight holding anything besides one number does not match and is ignored.
  static const std::regex mark("<color=#DE5C00>[+-]?(\\d+(\\.\\d+)?)%?</color>");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(introduction.begin(), introduction.end(), mark); it != std::sregex_iterator();
       ++it)
    out.push_back(std::stod((*it)[1].str()));
  return out;
}

// The results and conditions whose literal number the player must be told.
bool MustBeShown(const std::string& tag) {
  static const std::set<std::string> shown = {
      "AddDamage", "AddHP",     "AddMaxHP",     "AddStep",          "AddStepEnd",        "AddMaxStep", "AddEXP",
      "AddGold",   "Random",    "HurtThisEnemy", "KillThisEnemy",   "ChangeHurtDamage", "ChangeFinalDamage"};
  return shown.contains(tag) || tag.starts_with("AddUp_");
}

TEST_F(CatalogueTest, DescriptionsShowTheRecordsOwnNumbers) {
  for (const SkillDataContent& s : JsonData::SkillData.Item) {
    const std::set<double> numbers = RecordNumbers(s);
    const std::vector<double> shown = HighlightedNumbers(s.Introduction);
    // First direction: a highlighted number must come from the record, either as written or as its
    // hundredfold.
    for (double n : shown) EXPECT_TRUE(numbers.contains(n)) << s.SID << " shows " << n << ": " << s.Introduction;
    const auto checkShown = [&](const std::string& tag, const std::string& value) {
      // Second direction: values that are not plain numbers, such as names or compound texts, have
      // no single figure to look for.
      if (!MustBeShown(tag) || !vocab::IsDecimalNumber(value)) return;
      // The sign is dropped because HighlightedNumbers drops it too: a value of "-2" is looked for
      // as 2. Only the value itself counts here, not its hundredfold.
      const double n = std::fabs(std::stod(value));
      if (n == 0) return;
      EXPECT_TRUE(std::find(shown.begin(), shown.end(), n) != shown.end())
          << s.SID << " does not show the " << n << " of " << tag << ": " << s.Introduction;
    };
    // Tags and values are paired by index; a tag beyond the end of the value list has nothing to
    // check.
    for (size_t i = 0; i < s.TriggerTag.size() && i < s.TriggerValue.size(); ++i)
      checkShown(s.TriggerTag[i], s.TriggerValue[i]);
    for (size_t k = 0; k < s.ResultTag.size() && k < s.ResultValue.size(); ++k)
      checkShown(s.ResultTag[k], s.ResultValue[k]);
  }
}

TEST_F(CatalogueTest, NamesAreShortAndDescriptionsSayWhatTheyDo) {
  // Covers the whole table, curses and book pages as well as shop skills.
  for (const SkillDataContent& s : JsonData::SkillData.Item) {
    // Names are two to six Chinese characters: three bytes each in UTF-8.
    EXPECT_GE(s.Name.size(), 6u) << s.SID;
    EXPECT_LE(s.Name.size(), 18u) << s.SID << " " << s.Name;
    EXPECT_FALSE(s.Introduction.empty()) << s.SID;
    EXPECT_EQ(s.Introduction.find('{'), std::string::npos) << s.SID << " has an unconverted mark";
  }
}

}  // namespace
}  // namespace orb
