// What the record asks of the progress rules above it: the shop draw, the achievement book and the chaos text.
#pragma once

#include <string>

namespace orb {

class PlayerDataRecord;

// PlayerData keeps these operations under their own names as forwards; the game installs the implementation
// once at start-up (PlayerDataRecord::InstallRules), so state/ never calls into the folders above it.
class ProgressRules {
 public:
  virtual ~ProgressRules() = default;

  virtual void RefreshSkillShop(PlayerDataRecord& record) = 0;
  virtual void AchievementTrigger(PlayerDataRecord& record, const std::string& triggerStage) = 0;
  virtual void FinishAchievement(PlayerDataRecord& record, const std::string& AID) = 0;
  virtual std::string ChaosInfText(const PlayerDataRecord& record) = 0;
};

}  // namespace orb
