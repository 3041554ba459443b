// The record's reach to the progress rules above it, through the installed ProgressRules, and its notice queue.
#include <cstdlib>

#include "platform/Log.h"
#include "state/PlayerData.h"
#include "state/ProgressRules.h"

namespace orb {

namespace {

// Function-local, so that it is set before any static record could be used and survives the record's restores.
ProgressRules*& InstalledRules() {
  static ProgressRules* rules = nullptr;
  return rules;
}

}  // namespace

void PlayerDataRecord::InstallRules(ProgressRules& rules) { InstalledRules() = &rules; }

// A start-up that forgot to install them is a programming fault: stop at once with its name rather than run a
// game with no shop and no achievements.
ProgressRules& PlayerDataRecord::Rules() {
  ProgressRules* rules = InstalledRules();
  if (!rules) {
    Log::Error("PlayerData 的进度规则未安装（启动时须调用 RecordRules::Install）");
    std::abort();
  }
  return *rules;
}

void PlayerDataRecord::RefreshSkillShop() { Rules().RefreshSkillShop(*this); }

// A practice run earns no achievement or challenge: nothing it does is tested.
void PlayerDataRecord::AchievementTrigger(const std::string& triggerStage) {
  if (runOrigin_.practice) return;
  Rules().AchievementTrigger(*this, triggerStage);
}

void PlayerDataRecord::FinishAchievement(const std::string& AID) { Rules().FinishAchievement(*this, AID); }

void PlayerDataRecord::SetChaosInfText() { Game_DifficultyInf = Rules().ChaosInfText(*this); }

std::string PlayerDataRecord::AchievementUnlockEffectStart() {
  if (Is_AchievementUnlockNow || AchievementUnlockNowList.empty()) return "";
  Is_AchievementUnlockNow = true;
  std::string aid = AchievementUnlockNowList.front();
  AchievementUnlockNowList.erase(AchievementUnlockNowList.begin());
  return aid;
}

}  // namespace orb
