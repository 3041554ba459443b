#include "progress/RecordRules.h"

#include "progress/AchievementBook.h"
#include "progress/ChaosText.h"
#include "progress/SkillShopDraw.h"
#include "state/PlayerData.h"

namespace orb {

void RecordRules::Install() {
  static RecordRules rules;
  PlayerDataRecord::InstallRules(rules);
}

void RecordRules::RefreshSkillShop(PlayerDataRecord& record) { SkillShopDraw(record).Refresh(); }

void RecordRules::AchievementTrigger(PlayerDataRecord& record, const std::string& triggerStage) {
  AchievementBook(record).Trigger(triggerStage);
}

void RecordRules::FinishAchievement(PlayerDataRecord& record, const std::string& AID) {
  AchievementBook(record).Finish(AID);
}

std::string RecordRules::ChaosInfText(const PlayerDataRecord& record) {
  return ChaosText::Describe(record.System_Difficulty, record.PlayerSystem_FinishCurseID.size());
}

}  // namespace orb
