#include "data/AchievementTableChecker.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string_view>

#include "data/RecordReport.h"
#include "data/SkillVocabulary.h"
#include "data/TableCheckText.h"
#include "platform/TextSplit.h"

namespace orb {

namespace {

using tablecheck::DecimalValue;
using tablecheck::JoinedWords;
using tablecheck::kAchievementTable;
using tablecheck::PartCount;
using tablecheck::Quoted;
using vocab::Contains;

bool IsGoal(std::string_view text) { return vocab::IsDecimalNumber(text) || Contains(vocab::kGoalWords, text); }

std::optional<std::string> GoalProblem(const vocab::AchievementTag& tag, const std::vector<std::string_view>& parts,
                                       const SkillIndex& index) {
  const auto compareAndGoal = [](std::string_view compare, std::string_view goal) -> std::optional<std::string> {
    if (!Contains(vocab::kCompareWords, compare)) return Quoted(compare) + " is not \"Up\" or \"Down\"";
    if (!IsGoal(goal)) return Quoted(goal) + " is neither a number nor a goal word";
    return std::nullopt;
  };
  const auto type = [&](std::string_view t) -> std::optional<std::string> {
    if (Contains(tag.types, t)) return std::nullopt;
    return Quoted(t) + " is not one of " + JoinedWords(tag.types);
  };
  const auto partCount = [&](size_t wanted, const char* form) -> std::optional<std::string> {
    if (parts.size() == wanted) return std::nullopt;
    return fmt::format("has {}, {} takes {}", PartCount(parts.size()), Quoted(tag.tag), form);
  };
  switch (tag.form) {
    case vocab::GoalForm::CompareGoal:
      if (auto problem = partCount(2, "compare_goal")) return problem;
      return compareAndGoal(parts[0], parts[1]);
    case vocab::GoalForm::TypeCompareGoal:
      if (auto problem = partCount(3, "type_compare_goal")) return problem;
      if (auto problem = type(parts[0])) return problem;
      return compareAndGoal(parts[1], parts[2]);
    case vocab::GoalForm::Goal:
      if (auto problem = partCount(1, "a goal")) return problem;
      if (IsGoal(parts[0])) return std::nullopt;
      return Quoted(parts[0]) + " is neither a number nor a goal word";
    case vocab::GoalForm::Type:
      if (auto problem = partCount(1, "a type")) return problem;
      return type(parts[0]);
    case vocab::GoalForm::BookPage:
      if (auto problem = partCount(1, "a skill book's SID")) return problem;
      if (index.IsBook(parts[0])) return std::nullopt;
      return Quoted(parts[0]) + " is not the SID of a Book record";
  }
  return std::nullopt;
}

std::optional<std::string> RewardProblem(const std::string& reward, const SkillIndex& index) {
  if (reward == vocab::kRewardNone) return std::nullopt;
  const std::vector<std::string_view> parts = SplitViews(reward, '_');
  if (parts.size() == 2 && parts[0] == vocab::kRewardGold) {
    const std::optional<double> amount = DecimalValue(parts[1]);
    if (amount && *amount > 0) return std::nullopt;
    return "Gold amount " + Quoted(parts[1]) + " is not a positive number";
  }
  if (parts.size() == 2 && parts[0] == vocab::kRewardBook) {
    if (index.IsBook(parts[1])) return std::nullopt;
    return Quoted(parts[1]) + " is not the SID of a Book record";
  }
  return "is not \"Null\", \"Gold_\" and an amount, or \"Book_\" and a skill book's SID";
}

const vocab::AchievementTag* FindAchievementTag(std::string_view tag) {
  for (const vocab::AchievementTag& t : vocab::kAchievementTags)
    if (t.tag == tag) return &t;
  return nullptr;
}

void CheckAchievement(const AchievementDataContent& a, const SkillIndex& index, RecordReport& report) {
  if (a.AID.empty()) report("AID is empty");
  if (!Contains(vocab::kAchievementStages, a.TriggerStage))
    report("TriggerStage " + Quoted(a.TriggerStage) + " is not an achievement stage");
  if (const vocab::AchievementTag* tag = FindAchievementTag(a.TriggerTag)) {
    if (auto problem = GoalProblem(*tag, SplitViews(a.TriggerValue, '_'), index))
      report("TriggerValue " + Quoted(a.TriggerValue) + ": " + *problem);
  } else {
    report("TriggerTag " + Quoted(a.TriggerTag) + " is not a condition the achievements know");
  }
  if (!Contains(vocab::kAchievementTypes, a.Type))
    report("Type " + Quoted(a.Type) + " is not \"Achievement\" or \"Challenge\", so it can never complete");
  if (auto problem = RewardProblem(a.Reward, index)) report("Reward " + Quoted(a.Reward) + ": " + *problem);
}

}  // namespace

void CheckAchievementTable(const AchievementItem& achievements, const SkillIndex& index,
                           std::vector<std::string>& out) {
  std::map<std::string, size_t> firstAt;
  for (size_t i = 0; i < achievements.Item.size(); ++i) {
    const AchievementDataContent& a = achievements.Item[i];
    RecordReport report(out, kAchievementTable, i, a.AID);
    if (const auto [at, fresh] = firstAt.emplace(a.AID, i); !fresh)
      report(fmt::format("AID {} is already used by record {}", Quoted(a.AID), at->second));
    CheckAchievement(a, index, report);
  }
}

}  // namespace orb
