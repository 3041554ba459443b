#include "progress/AchievementBook.h"

#include <algorithm>
#include <cmath>

#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "platform/DecimalText.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

constexpr int kLowestChallengeDifficulty = 10;

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t cut; (cut = text.find(separator, start)) != std::string::npos; start = cut + 1)
    parts.push_back(text.substr(start, cut - start));
  parts.push_back(text.substr(start));
  return parts;
}

// A decimal goal or amount; a text that is not a number reads as 0 and a huge one saturates.
float DecimalValue(const std::string& text) {
  if (!vocab::IsDecimalNumber(text)) return 0;
  double value = 0;
  decimal::Parse(text.data() + (text[0] == '+' ? 1 : 0), text.data() + text.size(), value);
  constexpr double kLimit = 1e9;
  return static_cast<float>(std::clamp(value, -kLimit, kLimit));
}

bool Holds(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

int CountSystemType(std::string_view systemType) {
  return static_cast<int>(std::count_if(JsonData::SkillData.Item.begin(), JsonData::SkillData.Item.end(),
                                        [&](const SkillDataContent& s) { return s.SystemType == systemType; }));
}

// The element digit of a typed goal; anything else names no element.
int ElementIndex(const std::string& type) {
  return type.size() == 1 && type[0] >= '0' && type[0] <= '4' ? type[0] - '0' : -1;
}

}  // namespace

float AchievementBook::Value(const std::string& theValue) const {
  if (theValue == "MaxSkillNum") return static_cast<float>(CountSystemType(vocab::kSystemSkill));
  if (theValue == "MaxBookSkillNum") return static_cast<float>(CountSystemType(vocab::kSystemBook));
  if (theValue == "MaxCurseNum") return static_cast<float>(CountSystemType(vocab::kSystemCurse));
  if (theValue == "MaxHP") return pd_.Player_MaxHP;
  return DecimalValue(theValue);
}

bool AchievementBook::Compare(float numA, const std::string& tagCompare, float numB) {
  if (tagCompare == "Up") return numA >= numB;
  if (tagCompare == "Down") return numA <= numB;
  return false;
}

int AchievementBook::GetSkillElementType(int typeID) const {
  const std::string digit = std::to_string(typeID);
  int count = 0;
  for (const std::string& sid : pd_.OwnedSkillID) {
    if (!JsonData::HasSkill(sid)) continue;
    const SkillDataContent& s = JsonData::GetSkillData(sid);
    if (s.SystemType != vocab::kSystemSkill || s.SkillType.empty()) continue;
    if (Holds(SplitAt(s.SkillType[0], ','), digit)) ++count;
  }
  return count;
}

bool AchievementBook::GoalMet(const std::string& tag, const std::string& value) const {
  const std::vector<std::string> v = SplitAt(value, '_');
  const auto part = [&](std::size_t i) { return i < v.size() ? v[i] : std::string(); };
  const auto compare = [&](float measured) { return Compare(measured, part(0), Value(part(1))); };
  const auto typedCompare = [&](float measured) {
    return Compare(measured, part(1), Value(part(2)));
  };
  const auto count = [](const auto& list) { return static_cast<float>(list.size()); };
  const auto& slots = pd_.PlayerSystem_EquipBookSkill;

  if (tag == "LevelNum") return compare(static_cast<float>(pd_.Player_Level));
  if (tag == "UnlockBookSkillNum") return compare(count(pd_.PlayerSystem_OwnedBookSkillID));
  if (tag == "HPMin") return compare(static_cast<float>(pd_.GameAddUp_HPMin));
  if (tag == "BookSkillNum")
    return compare(static_cast<float>(std::count_if(slots.begin(), slots.end(),
                                                    [](const std::string& slot) { return slot != "Null"; })));
  if (tag == "GiveUpSkillNum") return compare(static_cast<float>(pd_.GameAddUp_GiveUpSkillNum));
  if (tag == "AddUpSkillIconNum") return compare(count(pd_.SkillTrigger_AddUpTagName));
  if (tag == "FinishCurseNum") return compare(count(pd_.PlayerSystem_FinishCurseID));
  if (tag == "GoldNum") return compare(pd_.Player_Gold);
  if (tag == "HPNow") return compare(pd_.Player_HP);
  if (tag == "KillEnemyNum") return compare(static_cast<float>(pd_.Game_KillEnemyNum));
  if (tag == "KillBossRoundNum") return compare(static_cast<float>(pd_.GameAddUp_KillBossRoundNum));
  if (tag == "CleanUpBoxNum") return compare(static_cast<float>(pd_.GameAddUp_CleanUpBoxNum));
  if (tag == "RefreshSkillNum") return compare(static_cast<float>(pd_.GameAddUp_RefreshSkillNum));
  if (tag == "UseSkillNum") return compare(count(pd_.PlayerSystem_UnlockSkillInfID));
  if (tag == "SkillTypeNum") {
    if (part(0) == "All") {
      for (int type = 0; type < 4; ++type)
        if (!typedCompare(static_cast<float>(GetSkillElementType(type)))) return false;
      return true;
    }
    const int type = ElementIndex(part(0));
    return type >= 0 && typedCompare(static_cast<float>(GetSkillElementType(type)));
  }
  if (tag == "ElementGetNum") {
    if (part(0) == "One")
      return std::any_of(pd_.Player_Element.begin(), pd_.Player_Element.end(),
                         [&](float e) { return typedCompare(e); });
    const int type = ElementIndex(part(0));
    return type >= 0 && type < 4 && typedCompare(pd_.Player_Element[static_cast<std::size_t>(type)]);
  }
  if (tag == "DeleteBall") {
    const int type = ElementIndex(part(0));
    return type >= 0 &&
           typedCompare(static_cast<float>(pd_.GameAddUp_DeleteBallTimes[static_cast<std::size_t>(type)]));
  }
  if (tag == "Difficulty") return Value(part(0)) == static_cast<float>(pd_.System_Difficulty);
  if (tag == "SkillTypeNumMax") {
    const int type = ElementIndex(part(0));
    if (type < 0) return false;
    int largest = 0;
    for (int t = 0; t < vocab::kElementTypeCount; ++t) largest = std::max(largest, GetSkillElementType(t));
    return GetSkillElementType(type) == largest;
  }
  if (tag == "BookSkillSet") return Holds({slots.begin(), slots.end()}, value);
  return false;
}

void AchievementBook::Trigger(const std::string& triggerStage) {
  // Completing one record can pay gold or a page and so run this again for another stage; walk by index over a
  // table that nothing changes during the walk.
  const std::vector<AchievementDataContent>& records = JsonData::AchievementData.Item;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const AchievementDataContent& a = records[i];
    if (a.TriggerStage != triggerStage || Holds(pd_.PlayerSystem_FinishAchievementID, a.AID)) continue;
    if (GoalMet(a.TriggerTag, a.TriggerValue)) Finish(a.AID);
  }
}

void AchievementBook::Finish(const std::string& AID) {
  if (Holds(pd_.PlayerSystem_FinishAchievementID, AID) || !JsonData::HasAchievement(AID)) return;
  const AchievementDataContent& a = JsonData::GetAchievementData(AID);
  if (a.Type != "Achievement" && a.Type != "Challenge") return;
  if (a.Type == "Challenge" && pd_.System_Difficulty < kLowestChallengeDifficulty) return;
  pd_.PlayerSystem_FinishAchievementID.push_back(AID);
  pd_.PlayerSystem_FinishAchievementTime.push_back(pd_.NowText());
  // Queued before the reward, which may complete further records: the notices then play in completion order.
  pd_.AchievementUnlockNowList.push_back(AID);
  PayReward(a.Reward);
  pd_.SaveData();
}

void AchievementBook::PayReward(const std::string& reward) {
  const std::vector<std::string> parts = SplitAt(reward, '_');
  if (parts.size() < 2) return;
  if (parts[0] == vocab::kRewardGold) {
    pd_.AddGold(std::trunc(DecimalValue(parts[1])));
  } else if (parts[0] == vocab::kRewardBook) {
    if (!Holds(pd_.PlayerSystem_OwnedBookSkillID, parts[1])) pd_.PlayerSystem_OwnedBookSkillID.push_back(parts[1]);
    Trigger("UnlockBookSkill");
  }
}

}  // namespace orb
