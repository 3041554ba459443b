// The skill and achievement tables: loaded once from assets/tables, looked up by identifier.
#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace orb {

class AssetReader;

// One skill, book skill or curse.
struct SkillDataContent {
  std::string SID;
  std::string Name;
  std::string Introduction;
  std::vector<std::string> SkillType;
  std::string TriggerStage;
  std::vector<std::string> TriggerTag;
  std::vector<std::string> TriggerValue;
  std::vector<std::string> ResultTag;
  std::vector<std::string> ResultValue;
  int HaveAnimation = 0;
  std::vector<std::string> AnimationName;
  std::vector<std::string> AnimationObjectTag;
  std::string SystemType;
  std::vector<std::string> TagType;
  int NeedUnlock = 0;
};

// One achievement or challenge.
struct AchievementDataContent {
  std::string AID;
  std::string Name;
  std::string Introduction;
  std::string TriggerStage;
  std::string TriggerTag;
  std::string TriggerValue;
  std::string Type;
  std::string IsSaveCheck;
  std::string Reward;
};

struct SkillItem {
  std::vector<SkillDataContent> Item;
};

struct AchievementItem {
  std::vector<AchievementDataContent> Item;
};

// A malformed table or a lookup of an identifier that is not in it.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonData {
 public:
  static inline SkillItem SkillData;
  static inline std::vector<std::string> SkillID;
  static inline AchievementItem AchievementData;
  static inline std::vector<std::string> AchievementID;

  // Reads both tables (bare JSON arrays of objects) from the assets' tables/ folder, replacing what was loaded.
  // A member the game does not know is logged once and ignored: a designer's typo never stops a player's game.
  static void Load(const AssetReader& assets);
  // Parses one table's text; source names it in messages. Each member the game does not know adds a line naming
  // the record and the member to unknownMembers when it is given.
  static SkillItem ParseSkills(const std::string& text, const std::string& source,
                               std::vector<std::string>* unknownMembers = nullptr);
  static AchievementItem ParseAchievements(const std::string& text, const std::string& source,
                                           std::vector<std::string>* unknownMembers = nullptr);
  // Installs parsed tables (tests use small tables of their own).
  static void Install(SkillItem skills, AchievementItem achievements);

  static const SkillDataContent& GetSkillData(const std::string& SID);
  static const AchievementDataContent& GetAchievementData(const std::string& AID);
  static bool HasSkill(const std::string& SID);
  static bool HasAchievement(const std::string& AID);

 private:
  // Identifier → position of its first record, made by Install: the game looks skills up on every shop draw and
  // skill trigger, too often to search the table.
  static inline std::unordered_map<std::string, size_t> skillIndex_;
  static inline std::unordered_map<std::string, size_t> achievementIndex_;
};

}  // namespace orb
