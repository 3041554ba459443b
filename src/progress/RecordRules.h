// The game's progress rules as the record reaches them: the shop draw, the achievement book, the chaos text.
#pragma once

#include "state/ProgressRules.h"

namespace orb {

class RecordRules final : public ProgressRules {
 public:
  // Installs the one instance into PlayerData; every start-up does it before the record is used (RegisterContent,
  // and the test program's environment).
  static void Install();

  void RefreshSkillShop(PlayerDataRecord& record) override;
  void AchievementTrigger(PlayerDataRecord& record, const std::string& triggerStage) override;
  void FinishAchievement(PlayerDataRecord& record, const std::string& AID) override;
  std::string ChaosInfText(const PlayerDataRecord& record) override;
};

}  // namespace orb
