// The achievement notice: a banner that announces each completed achievement or challenge and its reward in turn.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class AchievementEffect : public Component {
 public:
  static constexpr const char* kStateName = "AchievementEffect";
  static constexpr const char* kEndHook = "AchievementEffectEnd";

  // Set by the scene: the banner's label, the reward line and its label.
  ObjectRef effectText;
  ObjectRef unlockReward;
  ObjectRef rewardText;

  // The banner's line for a completed record: "已达成成就 【name】" or "已达成挑战 【name】".
  static std::string NoticeText(const std::string& aid);
  // The reward line: "金币+N", "新魔导书解锁：【第一章】name", or "" for none.
  static std::string RewardLine(const std::string& reward);
  // The chapter word of a book page's reward ("序", "第一" ... "终"), from the page's SkillType[1].
  static std::string ChapterWord(const std::string& sid);

  // A notice queued on an earlier screen shows on this one.
  void OnStart() override;
  // Starts the next notice when none is showing.
  void Update(float deltaTime) override;
  bool OnMessage(const std::string& name) override;
  void NextAchievement();

 private:
  void Show(const std::string& aid);
};

}  // namespace orb
