// What the whole skill table offers to each record's checks: records by SID and the tags the table provides.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "data/JsonData.h"

namespace orb {

class SkillIndex {
 public:
  explicit SkillIndex(const SkillItem& skills);

  // The first record of the SID, or none.
  const SkillDataContent* Find(std::string_view sid) const;
  bool IsBook(std::string_view sid) const;
  // Whether some record's TagType holds the tag.
  bool Provides(std::string_view tag) const { return providedTags_.contains(tag); }

 private:
  std::map<std::string, const SkillDataContent*, std::less<>> bySid_;
  std::set<std::string, std::less<>> providedTags_;
};

}  // namespace orb
