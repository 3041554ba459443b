/*
 * Lists the words of the vocabulary that no record of the given tables uses. UnusedVocabulary
 * first runs through all records and collects their words in a UsedWords set, then compares the
 * vocabulary lists with that set, so collecting has to be finished before the first comparison.
 * Values are taken apart with the same formats that the table checker uses, but nothing is judged
 * here: a value that does not fit its format is skipped, and a word the vocabulary lacks is stored
 * without ever being asked for.
 */
#include "data/TableCoverage.h"

#include <fmt/format.h>

#include <set>
#include <string_view>

#include "data/SkillVocabulary.h"
#include "platform/TextSplit.h"

namespace orb {

namespace {

using vocab::ValuePart;

// Every word the records use, each prefixed with its kind so that the same word of two kinds counts apart.
class UsedWords {
 public:
  void Add(std::string_view kind, std::string_view word) { used_.insert(Key(kind, word)); }
  bool Has(std::string_view kind, std::string_view word) const { return used_.contains(Key(kind, word)); }

 private:
  // The line break marks where the kind ends, as none of the kinds below contains one. Without a
  // separator, different pairs of kind and word could run together into the same key.
  static std::string Key(std::string_view kind, std::string_view word) { return fmt::format("{}\n{}", kind, word); }
  std::set<std::string> used_;
};

// These names are both the key under which words are stored and the start of each output line. A
// word added under one kind and looked up under another would be listed as unused.
constexpr std::string_view kStage = "trigger stage";
constexpr std::string_view kCondition = "condition";
constexpr std::string_view kCounter = "counter";
constexpr std::string_view kValueName = "value name";
constexpr std::string_view kResult = "result";
constexpr std::string_view kBoardPosition = "board position";
constexpr std::string_view kEnemyPosition = "enemy position";
constexpr std::string_view kPlacement = "animation placement";
constexpr std::string_view kSwitch = "switch";
constexpr std::string_view kCurseEffect = "curse effect";
constexpr std::string_view kAchievementStage = "achievement stage";
constexpr std::string_view kAchievementCondition = "achievement condition";

// Sorts one part of a value under the kind of word it is. Literal numbers are left out unless they
// name a curse effect, since there is no list to compare them with.
void AddPart(ValuePart kind, std::string_view part, std::string_view before, UsedWords& used) {
  switch (kind) {
    case ValuePart::Expression:
      if (!vocab::IsDecimalNumber(part)) used.Add(kValueName, part);
      break;
    case ValuePart::BoardPosition:
      used.Add(kBoardPosition, part);
      break;
    case ValuePart::BoardArea:
      if (const size_t random = part.find(vocab::kRandomCountWord); random != std::string_view::npos) {
        // The word is recorded without its count, so "Random3" and "Random5" both mark the same
        // entry as used. The count then goes through the Expression case, where a value name is
        // recorded and a number is not.
        used.Add(kBoardPosition, vocab::kRandomCountWord);
        AddPart(ValuePart::Expression, part.substr(random + vocab::kRandomCountWord.size()), before, used);
      } else {
        used.Add(kBoardPosition, part);
      }
      break;
    case ValuePart::EnemyPosition:
    case ValuePart::ColumnEnemyPosition:
      used.Add(kEnemyPosition, part);
      break;
    case ValuePart::SwitchWord:
      used.Add(kSwitch, part);
      break;
    case ValuePart::SwitchSetting:
      // Only the curse switch has settings that belong to the vocabulary: an effect number or a
      // value name. Settings of other switches are ignored.
      if (before == vocab::kSwitchCurseBuff) {
        if (vocab::IsDecimalNumber(part))
          used.Add(kCurseEffect, part);
        else
          used.Add(kValueName, part);
      }
      break;
    case ValuePart::PlainNumber:
    case ValuePart::Threshold:
      break;
  }
}

void AddValue(const vocab::TagFormat& format, std::string_view value, UsedWords& used) {
  const std::vector<std::string_view> parts = SplitViews(value, '_');
  // If the number of parts is wrong, words could be filed under the wrong kind, so the value adds
  // nothing.
  if (format.partCount == 0 || parts.size() != format.partCount) return;
  for (size_t j = 0; j < parts.size(); ++j) AddPart(format.parts[j], parts[j], parts[0], used);
}

void AddSkill(const SkillDataContent& s, UsedWords& used) {
  used.Add(kStage, s.TriggerStage);
  for (size_t i = 0; i < s.TriggerTag.size(); ++i) {
    const std::string& tag = s.TriggerTag[i];
    // Counters and conditions are reported as separate kinds, so the tag has to be filed under the
    // one whose list it will be compared with.
    used.Add(vocab::FindCounter(tag) ? kCounter : kCondition, tag);
    const vocab::TagFormat* format = vocab::FindTag(vocab::kConditions, tag);
    // A counter without an entry in the condition list has no format here. Its value is a
    // threshold, which holds no word, so nothing is lost.
    if (format && i < s.TriggerValue.size()) AddValue(*format, s.TriggerValue[i], used);
  }
  for (size_t k = 0; k < s.ResultTag.size(); ++k) {
    used.Add(kResult, s.ResultTag[k]);
    const vocab::TagFormat* format = vocab::FindTag(vocab::kResults, s.ResultTag[k]);
    if (format && k < s.ResultValue.size()) AddValue(*format, s.ResultValue[k], used);
  }
  // Placements of a record whose animation is off do not count as used, although the table checker
  // still checks them.
  if (s.HaveAnimation == 1)
    for (const std::string& placement : s.AnimationObjectTag) used.Add(kPlacement, placement);
}

// Works for lists of strings and of views alike and keeps the order of the list. A line has the
// kind followed by the quoted word.
template <class Range>
void ReportUnused(std::string_view kind, const Range& words, const UsedWords& used, std::vector<std::string>& out) {
  for (const auto& word : words) {
    const std::string_view w = word;
    if (!used.Has(kind, w)) out.push_back(fmt::format("{} \"{}\"", kind, w));
  }
}

std::vector<std::string_view> TagsOf(std::span<const vocab::TagFormat> formats) {
  std::vector<std::string_view> tags;
  for (const vocab::TagFormat& f : formats) tags.push_back(f.tag);
  return tags;
}

// Curse effects are known only by their count, so their words are made here. They match the
// records as text: "3" counts as used if a record writes "3", but not if it writes "03".
std::vector<std::string> CurseEffects() {
  std::vector<std::string> effects;
  for (int i = 0; i < vocab::kCurseEffectCount; ++i) effects.push_back(std::to_string(i));
  return effects;
}

}  // namespace

std::vector<std::string> UnusedVocabulary(const SkillItem& skills, const AchievementItem& achievements) {
  UsedWords used;
  for (const SkillDataContent& s : skills.Item) AddSkill(s, used);
  // Only the stage and the condition of an achievement are collected. The words inside its
  // TriggerValue and Reward have no part in this report.
  for (const AchievementDataContent& a : achievements.Item) {
    used.Add(kAchievementStage, a.TriggerStage);
    used.Add(kAchievementCondition, a.TriggerTag);
  }
  // AddPart files both sorts of enemy position under one kind, so their two lists are joined to be
  // compared in one go.
  std::vector<std::string_view> enemyPositions(vocab::kEnemyPositions.begin(), vocab::kEnemyPositions.end());
  enemyPositions.insert(enemyPositions.end(), vocab::kColumnEnemyPositions.begin(),
                        vocab::kColumnEnemyPositions.end());
  std::vector<std::string_view> achievementTags;
  for (const vocab::AchievementTag& t : vocab::kAchievementTags) achievementTags.push_back(t.tag);

  std::vector<std::string> out;
  ReportUnused(kStage, vocab::kTriggerStages, used, out);
  ReportUnused(kCondition, TagsOf(vocab::kConditions), used, out);
  std::vector<std::string_view> counters;
  for (const vocab::CounterRule& c : vocab::kCounterRules) counters.push_back(c.tag);
  ReportUnused(kCounter, counters, used, out);
  ReportUnused(kValueName, vocab::kValueNames, used, out);
  ReportUnused(kResult, TagsOf(vocab::kResults), used, out);
  ReportUnused(kBoardPosition, vocab::kBoardPositions, used, out);
  ReportUnused(kEnemyPosition, enemyPositions, used, out);
  ReportUnused(kPlacement, vocab::kAnimationPlacements, used, out);
  ReportUnused(kSwitch, vocab::kSwitchWords, used, out);
  ReportUnused(kCurseEffect, CurseEffects(), used, out);
  ReportUnused(kAchievementStage, vocab::kAchievementStages, used, out);
  ReportUnused(kAchievementCondition, achievementTags, used, out);
  return out;
}

}  // namespace orb
