#include "progress/AchievementOneUI.h"

#include <algorithm>

#include "data/JsonData.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "progress/AchievementEffect.h"
#include "kit/LabelText.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

// "奖励：金币+N" or "奖励：魔导书【第一章】name"; "" for no reward.
std::string RewardText(const std::string& reward) {
  const std::string line = AchievementEffect::RewardLine(reward);
  if (line.empty()) return "";
  // rfind from position 0 is a "starts with" test. For a "Book_" reward, RewardLine has already
  // given "" if the page is not in the table, so the lookup below finds one.
  if (reward.rfind("Gold_", 0) == 0) return "奖励：" + line;
  const std::string sid = reward.substr(reward.find('_') + 1);
  return "奖励：魔导书【" + AchievementEffect::ChapterWord(sid) + "章】" + JsonData::GetSkillData(sid).Name;
}

}  // namespace

std::array<std::string, 4> AchievementOneUI::RowTexts(const std::string& aid) {
  const AchievementDataContent& a = JsonData::GetAchievementData(aid);
  const std::vector<std::string>& done = PlayerData.PlayerSystem_FinishAchievementID;
  const auto at = std::find(done.begin(), done.end(), aid);
  const bool hasReward = !RewardText(a.Reward).empty();
  // An open record hides its name and reward but still shows its description, so the player can
  // see what to do.
  if (at == done.end())
    return {"？？？", "<color=#840004>未完成</color>", a.Introduction, hasReward ? "<color=#000000>奖励：？？？</color>" : ""};
  const std::vector<std::string>& times = PlayerData.PlayerSystem_FinishAchievementTime;
  const auto index = static_cast<std::size_t>(at - done.begin());
  // Ids and times are two lists matched by position; an id without a time gets an empty one
  // instead of a read past the end.
  const std::string time = index < times.size() ? times[index] : "";
  return {a.Name, "<color=#076607>" + time + "</color>", a.Introduction, RewardText(a.Reward)};
}

void AchievementOneUI::RefreshInf(const std::string& aid) {
  const std::array<std::string, 4> texts = RowTexts(aid);
  for (std::size_t i = 0; i < texts.size(); ++i) SetLabelText(ATexts[i], texts[i]);
  const std::vector<std::string>& done = PlayerData.PlayerSystem_FinishAchievementID;
  const std::size_t look = std::find(done.begin(), done.end(), aid) != done.end() ? 1 : 0;
  if (Image* image = card ? card->Get<Image>() : nullptr) image->sprite = cardLooks[look];
  if (Image* image = seal ? seal->Get<Image>() : nullptr) image->sprite = sealLooks[look];
}

}  // namespace orb
