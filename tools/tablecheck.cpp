// Checks the skill and achievement tables against everything the game understands; prints each problem.
// With --coverage it prints instead every word of the game's vocabulary that no record uses.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "data/JsonData.h"
#include "data/TableChecker.h"
#include "data/TableCoverage.h"

namespace {

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Parses one table; a file that cannot be read or parsed becomes a problem line and no table.
// Members the game does not know go to problems too.
template <class Table, class Parse>
std::optional<Table> LoadTable(const std::string& folder, const std::string& name, Parse parse,
                               std::vector<std::string>& problems) {
  const std::string path = folder + "/" + name;
  const std::optional<std::string> text = ReadText(path);
  if (!text) {
    problems.push_back(path + ": cannot be read");
    return std::nullopt;
  }
  try {
    return parse(*text, name, &problems);
  } catch (const orb::TableError& e) {
    problems.push_back(e.what());
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool coverage = !args.empty() && args.front() == "--coverage";
  if (coverage) args.erase(args.begin());
  if (args.size() > 1 || (!args.empty() && args.front().starts_with("--"))) {
    std::cerr << "usage: tablecheck [--coverage] [FOLDER]   (default: " << orb::build::kAssetDir << "/tables)\n"
              << "  --coverage  print each trigger stage, condition, counter, value name, result, position,\n"
              << "              placement, switch, curse effect and achievement word that no record uses\n";
    return 2;
  }
  const std::string folder = args.empty() ? std::string(orb::build::kAssetDir) + "/tables" : args.front();
  std::vector<std::string> problems;
  const auto skills = LoadTable<orb::SkillItem>(folder, "skills.json", orb::JsonData::ParseSkills, problems);
  const auto achievements =
      LoadTable<orb::AchievementItem>(folder, "achievements.json", orb::JsonData::ParseAchievements, problems);
  if (coverage) {
    if (skills && achievements) problems = orb::UnusedVocabulary(*skills, *achievements);
    for (const std::string& line : problems) std::cout << line << '\n';
    return problems.empty() ? 0 : 1;
  }
  // Cross-table checks on a half-loaded pair would only repeat the load problem in other words; unknown members
  // (already in problems) are listed before the checks' own lines.
  std::vector<std::string> warnings;
  if (skills && achievements) {
    const std::vector<std::string> found = orb::CheckTables(*skills, *achievements, &warnings);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  for (const std::string& line : warnings) std::cout << "warning: " << line << '\n';
  for (const std::string& line : problems) std::cout << line << '\n';
  if (problems.empty()) {
    std::cout << "tables ok: " << skills->Item.size() << " skills, " << achievements->Item.size() << " achievements\n";
    return 0;
  }
  std::cout << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
  return 1;
}
