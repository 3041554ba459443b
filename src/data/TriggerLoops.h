// Skills whose results fire each other's trigger stage for ever, found over the whole skill table.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/JsonData.h"

namespace orb {

// Skills as a graph: an edge from a skill to every skill whose stage its results fire. A loop of skills without
// conditions repeats until the game's nesting bound cuts it (a problem); a loop that a condition or "OnlyOne"
// can stop is an authored chain worth a second look (a warning).
class TriggerLoops {
 public:
  explicit TriggerLoops(const SkillItem& skills);

  // One line per loop, named by the first skill of the table on it; warnings are looked for only when given.
  void Report(std::vector<std::string>& problems, std::vector<std::string>* warnings);

 private:
  enum class Links { WithoutCondition, All };
  using Loop = std::vector<size_t>;  // the skills of a loop in firing order, its first skill first

  // The shortest loop from skill i back to it through skills the links allow; empty when there is none.
  Loop LoopThrough(size_t i, Links links);
  // The skills after i on that loop, or none. It depends on i only through the stages i fires, i's own stage and
  // the links, so its answers are kept by those: a table of thousands of skills has only a few of them.
  std::optional<Loop> LoopTail(size_t i, Links links) const;
  bool Usable(size_t k, Links links) const;
  std::string Chain(const Loop& loop) const;

  const std::vector<SkillDataContent>& skills_;
  std::vector<std::set<std::string_view>> fires_;
  std::vector<bool> hasCondition_;
  std::map<std::string_view, std::vector<size_t>> byStage_;  // the skills of each trigger stage, in table order
  std::map<std::tuple<std::set<std::string_view>, std::string_view, Links>, std::optional<Loop>> tails_;
};

}  // namespace orb
