#include "data/JsonData.h"

#include <algorithm>

#include "platform/AssetReader.h"
#include "platform/Json.h"

namespace orb {

namespace {

std::string ReadTable(const AssetReader& assets, const std::string& file) {
  try {
    return assets.Read("tables/" + file);
  } catch (const AssetReadError& e) {
    throw TableError(e.what());
  }
}

std::vector<JsonRecord> Records(const std::string& text, const std::string& source) {
  try {
    return ParseJsonRecords(text, source);
  } catch (const JsonError& e) {
    throw TableError(e.what());
  }
}

// Member readers report a wrong type as a TableError naming the record and the member.
template <class F>
auto Read(F&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const JsonError& e) {
    throw TableError(e.what());
  }
}

SkillDataContent SkillFrom(const JsonRecord& r) {
  return Read([&] {
    SkillDataContent s;
    s.SID = r.String("SID");
    s.Name = r.String("Name");
    s.Introduction = r.String("Introduction");
    s.SkillType = r.Strings("SkillType");
    s.TriggerStage = r.String("TriggerStage");
    s.TriggerTag = r.Strings("TriggerTag");
    s.TriggerValue = r.Strings("TriggerValue");
    s.ResultTag = r.Strings("ResultTag");
    s.ResultValue = r.Strings("ResultValue");
    s.HaveAnimation = r.Int("HaveAnimation");
    s.AnimationName = r.Strings("AnimationName");
    s.AnimationObjectTag = r.Strings("AnimationObjectTag");
    s.SystemType = r.String("SystemType");
    s.TagType = r.Strings("TagType");
    s.NeedUnlock = r.Int("NeedUnlock");
    return s;
  });
}

AchievementDataContent AchievementFrom(const JsonRecord& r) {
  return Read([&] {
    AchievementDataContent a;
    a.AID = r.String("AID");
    a.Name = r.String("Name");
    a.Introduction = r.String("Introduction");
    a.TriggerStage = r.String("TriggerStage");
    a.TriggerTag = r.String("TriggerTag");
    a.TriggerValue = r.String("TriggerValue");
    a.Type = r.String("Type");
    a.IsSaveCheck = r.String("IsSaveCheck");
    a.Reward = r.String("Reward");
    return a;
  });
}

size_t PositionOf(const std::vector<std::string>& ids, const std::string& id, const char* table) {
  const auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) throw TableError(std::string(table) + ": no record with the identifier \"" + id + "\"");
  return static_cast<size_t>(it - ids.begin());
}

}  // namespace

SkillItem JsonData::ParseSkills(const std::string& text, const std::string& source) {
  SkillItem items;
  for (const JsonRecord& r : Records(text, source)) items.Item.push_back(SkillFrom(r));
  return items;
}

AchievementItem JsonData::ParseAchievements(const std::string& text, const std::string& source) {
  AchievementItem items;
  for (const JsonRecord& r : Records(text, source)) items.Item.push_back(AchievementFrom(r));
  return items;
}

void JsonData::Install(SkillItem skills, AchievementItem achievements) {
  SkillData = std::move(skills);
  SkillID.clear();
  for (const SkillDataContent& s : SkillData.Item) SkillID.push_back(s.SID);
  AchievementData = std::move(achievements);
  AchievementID.clear();
  for (const AchievementDataContent& a : AchievementData.Item) AchievementID.push_back(a.AID);
}

void JsonData::Load(const AssetReader& assets) {
  Install(ParseSkills(ReadTable(assets, "skills.json"), "skills.json"),
          ParseAchievements(ReadTable(assets, "achievements.json"), "achievements.json"));
}

const SkillDataContent& JsonData::GetSkillData(const std::string& SID) {
  return SkillData.Item[PositionOf(SkillID, SID, "skills.json")];
}

const AchievementDataContent& JsonData::GetAchievementData(const std::string& AID) {
  return AchievementData.Item[PositionOf(AchievementID, AID, "achievements.json")];
}

bool JsonData::HasSkill(const std::string& SID) { return std::find(SkillID.begin(), SkillID.end(), SID) != SkillID.end(); }

bool JsonData::HasAchievement(const std::string& AID) {
  return std::find(AchievementID.begin(), AchievementID.end(), AID) != AchievementID.end();
}

}  // namespace orb
