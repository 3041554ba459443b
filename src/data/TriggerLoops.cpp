#include "data/TriggerLoops.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "data/RecordReport.h"
#include "data/SkillVocabulary.h"
#include "data/TableCheckText.h"
#include "platform/TextSplit.h"

namespace orb {

namespace {

using tablecheck::kSkillTable;
using tablecheck::Quoted;

// The stages a skill's results fire inside its own trigger with no limit (vocab::kRetriggeringResults).
std::set<std::string_view> RetriggeredStages(const SkillDataContent& s) {
  std::set<std::string_view> stages;
  for (size_t k = 0; k < s.ResultTag.size(); ++k) {
    const std::string_view value = k < s.ResultValue.size() ? std::string_view(s.ResultValue[k]) : std::string_view();
    const std::vector<std::string_view> parts = SplitViews(value, '_');
    for (const vocab::RetriggeringResult& r : vocab::kRetriggeringResults) {
      if (s.ResultTag[k] != r.result) continue;
      const std::optional<double> amount =
          tablecheck::DecimalValue(r.result == "AddElementGetNum" ? parts.back() : parts.front());
      const bool firesNothing =
          amount && (r.result == "AddHP" ? *amount <= 0 : r.result == "AddElementGetNum" && *amount >= 0);
      if (!firesNothing) stages.insert(r.stage);
    }
  }
  return stages;
}

bool HasCondition(const SkillDataContent& s) {
  return std::any_of(s.TriggerTag.begin(), s.TriggerTag.end(),
                     [](const std::string& tag) { return tag != vocab::kNoConditionTag; });
}

}  // namespace

TriggerLoops::TriggerLoops(const SkillItem& skills) : skills_(skills.Item) {
  for (size_t i = 0; i < skills_.size(); ++i) {
    fires_.push_back(RetriggeredStages(skills_[i]));
    hasCondition_.push_back(HasCondition(skills_[i]));
    byStage_[skills_[i].TriggerStage].push_back(i);
  }
}

void TriggerLoops::Report(std::vector<std::string>& problems, std::vector<std::string>* warnings) {
  std::vector<bool> reported(skills_.size(), false);
  for (size_t i = 0; i < skills_.size(); ++i) {
    if (reported[i]) continue;
    Loop loop = LoopThrough(i, Links::WithoutCondition);
    const bool guarded = loop.empty();
    if (guarded && warnings) loop = LoopThrough(i, Links::All);
    if (loop.empty()) continue;
    for (size_t k : loop) reported[k] = true;
    RecordReport report(guarded ? *warnings : problems, kSkillTable, i, skills_[i].SID);
    report(fmt::format("its results fire {} again through {}{}", Quoted(skills_[i].TriggerStage), Chain(loop),
                       guarded ? ": only a condition stops the chain" : ": no condition or \"OnlyOne\" stops it"));
  }
}

bool TriggerLoops::Usable(size_t k, Links links) const { return links == Links::All || !hasCondition_[k]; }

TriggerLoops::Loop TriggerLoops::LoopThrough(size_t i, Links links) {
  if (!Usable(i, links)) return {};
  const auto key = std::make_tuple(fires_[i], std::string_view(skills_[i].TriggerStage), links);
  auto it = tails_.find(key);
  if (it == tails_.end()) it = tails_.emplace(key, LoopTail(i, links)).first;
  if (!it->second) return {};
  Loop loop = {i};
  loop.insert(loop.end(), it->second->begin(), it->second->end());
  return loop;
}

// A breadth-first search from i. Every skill of a stage is reached at once, by the first skill of the frontier
// that fires the stage, so each stage is opened once and the search touches each skill at most once.
std::optional<TriggerLoops::Loop> TriggerLoops::LoopTail(size_t i, Links links) const {
  const std::string_view home = skills_[i].TriggerStage;
  std::unordered_map<size_t, size_t> from;
  std::set<std::string_view> opened;
  std::vector<size_t> frontier = {i};
  while (!frontier.empty()) {
    std::vector<size_t> next;
    for (size_t a : frontier) {
      if (fires_[a].contains(home)) {
        Loop tail;
        for (size_t k = a; k != i; k = from.at(k)) tail.push_back(k);
        std::reverse(tail.begin(), tail.end());
        return tail;
      }
      std::vector<size_t> reached;
      for (std::string_view stage : fires_[a]) {
        const auto group = byStage_.find(stage);
        if (group == byStage_.end() || !opened.insert(stage).second) continue;
        for (size_t b : group->second)
          if (Usable(b, links)) reached.push_back(b);
      }
      std::sort(reached.begin(), reached.end());
      for (size_t b : reached) {
        from[b] = a;
        next.push_back(b);
      }
    }
    frontier = std::move(next);
  }
  return std::nullopt;
}

std::string TriggerLoops::Chain(const Loop& loop) const {
  std::string text;
  for (size_t k : loop) text += Quoted(skills_[k].SID) + " → ";
  return text + Quoted(skills_[loop.front()].SID);
}

}  // namespace orb
