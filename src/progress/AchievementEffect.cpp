#include "progress/AchievementEffect.h"

#include <array>

#include "data/JsonData.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "kit/LabelText.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

// Reward texts name a page's chapter by these words, indexed by the page's SkillType[1].
constexpr std::array<const char*, 5> kChapterWords = {"序", "第一", "第二", "第三", "终"};

// Only the first underscore splits: "Gold_50" gives "Gold" and "50". Text without one, such as
// "Null", comes back whole as the kind, which RewardLine matches to nothing.
std::pair<std::string, std::string> RewardParts(const std::string& reward) {
  const std::size_t cut = reward.find('_');
  if (cut == std::string::npos) return {reward, ""};
  return {reward.substr(0, cut), reward.substr(cut + 1)};
}

}  // namespace

std::string AchievementEffect::ChapterWord(const std::string& sid) {
  if (!JsonData::HasSkill(sid)) return "";
  const std::vector<std::string>& type = JsonData::GetSkillData(sid).SkillType;
  // Only a single digit from 0 to 4 passes, which keeps the index inside kChapterWords; "2" gives
  // "第二".
  if (type.size() < 2 || type[1].size() != 1 || type[1][0] < '0' || type[1][0] > '4') return "";
  return kChapterWords[static_cast<std::size_t>(type[1][0] - '0')];
}

std::string AchievementEffect::NoticeText(const std::string& aid) {
  const AchievementDataContent& a = JsonData::GetAchievementData(aid);
  return std::string(a.Type == "Achievement" ? "已达成成就 【" : "已达成挑战 【") + a.Name + "】";
}

std::string AchievementEffect::RewardLine(const std::string& reward) {
  const auto [kind, what] = RewardParts(reward);
  if (kind == "Gold") return "金币+" + what;
  if (kind == "Book" && JsonData::HasSkill(what))
    return "新魔导书解锁：【" + ChapterWord(what) + "章】" + JsonData::GetSkillData(what).Name;
  return "";
}

void AchievementEffect::OnStart() { PlayerData.Is_AchievementUnlockNow = false; }

void AchievementEffect::Update(float) {
  if (PlayerData.Is_AchievementUnlockNow) return;
  const std::string aid = PlayerData.AchievementUnlockEffectStart();
  if (!aid.empty()) Show(aid);
}

void AchievementEffect::Show(const std::string& aid) {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayMusic("SE_Victory", 6, 1);
  // An id missing from the table is still announced, with the raw id as its text and no reward
  // line.
  const std::string reward = JsonData::HasAchievement(aid) ? JsonData::GetAchievementData(aid).Reward : "Null";
  SetLabelText(effectText, JsonData::HasAchievement(aid) ? NoticeText(aid) : aid);
  const std::string line = RewardLine(reward);
  // With no reward the line is flattened to zero height, and a later notice with a reward scales
  // it back to 1.
  if (SceneObject* r = unlockReward.Get()) r->SetLocalScale({1, line.empty() ? 0.0f : 1.0f, 1});
  SetLabelText(rewardText, line);
  if (Animator* animator = Owner().Get<Animator>()) animator->Play(kStateName);
}

bool AchievementEffect::OnMessage(const std::string& name) {
  if (name != kEndHook) return false;
  NextAchievement();
  return true;
}

void AchievementEffect::NextAchievement() { PlayerData.Is_AchievementUnlockNow = false; }

}  // namespace orb
