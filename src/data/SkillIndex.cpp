#include "data/SkillIndex.h"

#include "data/SkillVocabulary.h"

namespace orb {

SkillIndex::SkillIndex(const SkillItem& skills) {
  for (const SkillDataContent& s : skills.Item) {
    bySid_.emplace(s.SID, &s);
    providedTags_.insert(s.TagType.begin(), s.TagType.end());
  }
}

const SkillDataContent* SkillIndex::Find(std::string_view sid) const {
  const auto it = bySid_.find(sid);
  return it == bySid_.end() ? nullptr : it->second;
}

bool SkillIndex::IsBook(std::string_view sid) const {
  const SkillDataContent* s = Find(sid);
  return s && s->SystemType == vocab::kSystemBook;
}

}  // namespace orb
