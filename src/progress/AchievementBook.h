// The achievement book: testing the goals of a stage, completing achievements and challenges, paying rewards.
#pragma once

#include <string>

namespace orb {

class PlayerDataRecord;

// Works on the record's profile lists and run values; PlayerData.AchievementTrigger and FinishAchievement forward
// here.
class AchievementBook {
 public:
  explicit AchievementBook(PlayerDataRecord& record) : pd_(record) {}

  // Tests every open record of the stage, in table order, and completes those whose goal is met.
  void Trigger(const std::string& triggerStage);
  // Completes one record (time, notice queue, reward, profile save) unless it is done, unknown, of another type,
  // or a challenge below the lowest challenge chaos level.
  void Finish(const std::string& AID);

 private:
  float Value(const std::string& theValue) const;
  static bool Compare(float numA, const std::string& tagCompare, float numB);
  // The run's owned skills that list element typeID (0..4) in their element list.
  int GetSkillElementType(int typeID) const;
  bool GoalMet(const std::string& tag, const std::string& value) const;
  void PayReward(const std::string& reward);

  PlayerDataRecord& pd_;
};

}  // namespace orb
