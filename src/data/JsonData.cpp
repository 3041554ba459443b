#include "data/JsonData.h"

#include <algorithm>
#include <array>
#include <new>
#include <string_view>

#include "platform/AssetReader.h"
#include "platform/Json.h"
#include "platform/Log.h"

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
  } catch (const std::bad_alloc&) {
    // bad_alloc names no table, so the message is built from source here, and callers can handle
    // this like a malformed table.
    throw TableError(source + ": the table needs more memory than there is");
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

// The members each record reads; any other member is a misspelling or a leftover, and the record acts without it.
constexpr std::array<std::string_view, 15> kSkillMembers = {
    "SID",         "Name",         "Introduction",  "SkillType",          "TriggerStage",
    "TriggerTag",  "TriggerValue", "ResultTag",     "ResultValue",        "HaveAnimation",
    "AnimationName", "AnimationObjectTag", "SystemType", "TagType", "NeedUnlock"};
// Keep this in step with AchievementFrom: a member read there but absent here would be reported as
// unknown although it is used.
constexpr std::array<std::string_view, 9> kAchievementMembers = {
    "AID", "Name", "Introduction", "TriggerStage", "TriggerTag", "TriggerValue", "Type", "IsSaveCheck", "Reward"};

// How many single-letter edits turn a into b, to suggest the member a misspelling meant.
size_t EditDistance(std::string_view a, std::string_view b) {
  // row[j] holds the distance from the first i letters of a to the first j letters of b. One row
  // is enough, because a cell needs only its upper, left and diagonal neighbours.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // The old value has to be saved before it is overwritten, since it is the diagonal for the
      // next j.
      const size_t above = row[j];
      // The three choices drop a letter of a, insert one of b, or replace one, which is free when
      // they match. A swap costs two edits: "Nmae" to "Name" gives 2.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Compares names exactly, case included, and adds one line to out for each unknown member. It only
// reports, so the record still loads. When id is empty, the index alone identifies the record.
template <std::size_t N>
void ListUnknownMembers(const JsonRecord& r, const std::string& source, const std::string& id,
                        const std::array<std::string_view, N>& known, std::vector<std::string>& out) {
  for (const std::string& member : r.Members()) {
    if (std::find(known.begin(), known.end(), member) != known.end()) continue;
    std::string line = source + ": record " + std::to_string(r.Index()) + (id.empty() ? "" : " (" + id + ")") +
                       ": member \"" + member + "\" is not a member the game knows";
    // Suggests the first name within two edits, so the order of known decides when several are
    // that close.
    for (std::string_view name : known)
      if (EditDistance(member, name) <= 2) {
        line += " (did you mean \"" + std::string(name) + "\"?)";
        break;
      }
    out.push_back(line);
  }
}

// All members are read inside Read, so the first one of a wrong type ends the whole record with a
// TableError.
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

// Unlike in a skill, TriggerTag and TriggerValue are single strings here, not lists.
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

size_t PositionOf(const std::unordered_map<std::string, size_t>& index, const std::string& id, const char* table) {
  const auto it = index.find(id);
  if (it == index.end()) throw TableError(std::string(table) + ": no record with the identifier \"" + id + "\"");
  return it->second;
}

// A repeated identifier keeps its first record, as a search of the table would find it.
std::unordered_map<std::string, size_t> IndexOf(const std::vector<std::string>& ids) {
  std::unordered_map<std::string, size_t> index;
  index.reserve(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) index.emplace(ids[i], i);
  return index;
}

}  // namespace

// Leaves the installed tables untouched. One bad record fails the whole text, and a null
// unknownMembers skips the name check.
SkillItem JsonData::ParseSkills(const std::string& text, const std::string& source,
                                std::vector<std::string>* unknownMembers) {
  SkillItem items;
  for (const JsonRecord& r : Records(text, source)) {
    items.Item.push_back(SkillFrom(r));
    if (unknownMembers) ListUnknownMembers(r, source, items.Item.back().SID, kSkillMembers, *unknownMembers);
  }
  return items;
}

AchievementItem JsonData::ParseAchievements(const std::string& text, const std::string& source,
                                            std::vector<std::string>* unknownMembers) {
  AchievementItem items;
  for (const JsonRecord& r : Records(text, source)) {
    items.Item.push_back(AchievementFrom(r));
    if (unknownMembers) ListUnknownMembers(r, source, items.Item.back().AID, kAchievementMembers, *unknownMembers);
  }
  return items;
}

void JsonData::Install(SkillItem skills, AchievementItem achievements) {
  SkillData = std::move(skills);
  SkillID.clear();
  for (const SkillDataContent& s : SkillData.Item) SkillID.push_back(s.SID);
  AchievementData = std::move(achievements);
  AchievementID.clear();
  for (const AchievementDataContent& a : AchievementData.Item) AchievementID.push_back(a.AID);
  skillIndex_ = IndexOf(SkillID);
  achievementIndex_ = IndexOf(AchievementID);
}

void JsonData::Load(const AssetReader& assets) {
  std::vector<std::string> unknown;
  SkillItem skills = ParseSkills(ReadTable(assets, "skills.json"), "skills.json", &unknown);
  AchievementItem achievements = ParseAchievements(ReadTable(assets, "achievements.json"), "achievements.json", &unknown);
  // Reached only when both tables have parsed; a TableError leaves Load before any of these
  // warnings is logged.
  for (const std::string& line : unknown) Log::Warning(line + "; the game ignores it");
  Install(std::move(skills), std::move(achievements));
}

const SkillDataContent& JsonData::GetSkillData(const std::string& SID) {
  return SkillData.Item[PositionOf(skillIndex_, SID, "skills.json")];
}

const AchievementDataContent& JsonData::GetAchievementData(const std::string& AID) {
  return AchievementData.Item[PositionOf(achievementIndex_, AID, "achievements.json")];
}

bool JsonData::HasSkill(const std::string& SID) { return skillIndex_.contains(SID); }

bool JsonData::HasAchievement(const std::string& AID) { return achievementIndex_.contains(AID); }

}  // namespace orb
