// The run summary kept in the state record: what each skill dealt or healed, for the result windows.
#include <algorithm>
#include <numeric>

#include "state/PlayerData.h"

namespace orb {

void PlayerDataRecord::AddSkillEffect(const std::string& sid, int amount) {
  if (sid.empty() || amount <= 0) return;
  const auto at = std::find(GameAddUp_SkillEffectSID.begin(), GameAddUp_SkillEffectSID.end(), sid);
  if (at == GameAddUp_SkillEffectSID.end()) {
    GameAddUp_SkillEffectSID.push_back(sid);
    GameAddUp_SkillEffectNum.push_back(amount);
    return;
  }
  int32_t& total = GameAddUp_SkillEffectNum[static_cast<std::size_t>(at - GameAddUp_SkillEffectSID.begin())];
  constexpr int32_t kMost = 1000000000;
  total = amount > kMost - total ? kMost : total + amount;
}

std::vector<std::string> PlayerDataRecord::BestSkills(std::size_t count) const {
  std::vector<std::size_t> order(std::min(GameAddUp_SkillEffectSID.size(), GameAddUp_SkillEffectNum.size()));
  std::iota(order.begin(), order.end(), 0);
  // Ties keep the order in which the skills first took effect.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return GameAddUp_SkillEffectNum[a] > GameAddUp_SkillEffectNum[b]; });
  std::vector<std::string> best;
  for (std::size_t i = 0; i < order.size() && i < count; ++i) best.push_back(GameAddUp_SkillEffectSID[order[i]]);
  return best;
}

}  // namespace orb
