// Fuzz target: any bytes as a skill table and as an achievement table, through the reader and the checker.
// A table may be refused (TableError); it must never crash, hang or throw anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonData.h"
#include "data/TableChecker.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    orb::Log::SetEchoLevel(orb::Log::Level::Error);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> unknown;
  orb::SkillItem skills;
  orb::AchievementItem achievements;
  try {
    skills = orb::JsonData::ParseSkills(text, "skills.json", &unknown);
  } catch (const orb::TableError&) {
  }
  try {
    achievements = orb::JsonData::ParseAchievements(text, "achievements.json", &unknown);
  } catch (const orb::TableError&) {
  }
  std::vector<std::string> warnings;
  orb::CheckTables(skills, achievements, &warnings);
  return 0;
}
