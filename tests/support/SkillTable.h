// Small skill tables for tests: a record builder and owning exactly the given skills.
#pragma once

#include <string>
#include <vector>

#include "data/JsonData.h"
#include "state/PlayerData.h"

namespace orb::test {

inline SkillDataContent TestSkill(const std::string& sid, const std::string& stage, std::vector<std::string> tags,
                                  std::vector<std::string> values, std::vector<std::string> results,
                                  std::vector<std::string> resultValues) {
  SkillDataContent s;
  s.SID = sid;
  s.Name = sid;
  s.SkillType = {"0", "0", "ATK", "Null"};
  s.SystemType = "Skill";
  s.TriggerStage = stage;
  s.TriggerTag = std::move(tags);
  s.TriggerValue = std::move(values);
  s.ResultTag = std::move(results);
  s.ResultValue = std::move(resultValues);
  return s;
}

// A skill with no conditions that adds the given gold when its stage fires: gold works as a marker.
inline SkillDataContent GoldMarker(const std::string& sid, const std::string& stage, const std::string& gold) {
  return TestSkill(sid, stage, {}, {}, {"AddGold"}, {gold});
}

// Installs these skills as the whole table and owns them, in this order.
inline void OwnOnly(std::vector<SkillDataContent> skills) {
  SkillItem table;
  PlayerData.OwnedSkillID.clear();
  for (SkillDataContent& s : skills) {
    PlayerData.OwnedSkillID.push_back(s.SID);
    table.Item.push_back(std::move(s));
  }
  JsonData::Install(std::move(table), {});
}

}  // namespace orb::test
