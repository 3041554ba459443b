#include "progress/SkillShopDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/JsonData.h"
#include "platform/IntMath.h"
#include "platform/Random.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

constexpr int kOffers = 3;
const char* kNoSkill = "NoSkill";
// Draw modes 4 to 7 put the mode's element on the first offer and favour it on the others this often (percent).
constexpr float kElementModeBias = 35;

bool Has(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

const std::string& Entry(const SkillDataContent& skill, size_t i) {
  static const std::string none;
  return i < skill.SkillType.size() ? skill.SkillType[i] : none;
}

bool ListsDigit(const std::string& list, int digit) { return list.find(static_cast<char>('0' + digit)) != std::string::npos; }

// Element numbers 0..4 of a comma-separated element list, each listed entry once.
std::vector<int> Elements(const std::string& list) {
  std::vector<int> elements;
  for (char c : list)
    if (c >= '0' && c <= '4') elements.push_back(c - '0');
  return elements;
}

}  // namespace

SkillShopDraw::SkillShopDraw(PlayerDataRecord& record) : pd_(record), random_(record.ShopRandom()) {}

void SkillShopDraw::GatherOwned() {
  owned_ = {pd_.OwnedSkillID.begin(), pd_.OwnedSkillID.end()};
  metConditions_.clear();
  for (const SkillDataContent& skill : JsonData::SkillData.Item)
    if (owned_.contains(skill.SID)) metConditions_.insert(skill.TagType.begin(), skill.TagType.end());
  elementWeights_ = {1, 1, 1, 1, 1};
  // A skill owned twice counts twice.
  for (const std::string& sid : pd_.OwnedSkillID) {
    if (!JsonData::HasSkill(sid)) continue;
    const SkillDataContent& skill = JsonData::GetSkillData(sid);
    if (skill.SystemType != "Skill") continue;
    for (int e : Elements(Entry(skill, 0))) elementWeights_[static_cast<size_t>(e)] += 1;
  }
}

bool SkillShopDraw::IsSkillConditionRight(const std::string& tag) const {
  return tag == "Null" || metConditions_.contains(tag);
}

int SkillShopDraw::GetElementRandomFinalType(const std::array<int, 5>& elementTypeNum) {
  int sum = 0;
  for (int n : elementTypeNum) sum += n;
  if (sum == 0) return 0;
  const std::array<float, 5>& w = elementWeights_;
  const float total = w[0] + w[1] + w[2] + w[3] + w[4];
  while (true) {
    const float r = random_.Range(0.0f, total);
    int type = 4;
    float upTo = 0;
    for (int t = 0; t < 4; ++t) {
      upTo += w[t];
      if (r < upTo) {
        type = t;
        break;
      }
    }
    if (elementTypeNum[type] >= 1) return type;
  }
}

int SkillShopDraw::QualityWeight(const std::string& quality) const {
  const float level = static_cast<float>(pd_.Player_Level);
  int weight = 0;
  if (quality == "0") weight = 10 - TruncatedInt(level * 0.3f);
  else if (quality == "1") weight = 4 - TruncatedInt(level * 0.1f);
  else if (quality == "2") weight = 1;
  return std::max(weight, 0);
}

bool SkillShopDraw::IsOfferable(const SkillDataContent& skill, bool conditionAlwaysApplies) const {
  if (owned_.contains(skill.SID) || Has(pd_.SkillShopItem, skill.SID) || skill.SystemType != "Skill")
    return false;
  return (!conditionAlwaysApplies && pd_.Game_ShowConditionSkillNum >= 1) || IsSkillConditionRight(Entry(skill, 3));
}

bool SkillShopDraw::PassesDrawMode(const SkillDataContent& skill, int slot, const std::array<int, 5>& elementCounts,
                                      const std::array<int, 3>& categoryCounts) {
  const std::string& elements = Entry(skill, 0);
  const int mode = pd_.Player_SkillRandomMode;
  switch (mode) {
    case 0:
      return true;
    case 1:
      return ListsDigit(elements, GetElementRandomFinalType(elementCounts));
    case 2: {
      static const char* kCategories[] = {"ATK", "ALT", "DEF"};
      return categoryCounts[slot] < 1 || Entry(skill, 2).find(kCategories[slot]) != std::string::npos;
    }
    case 3:
      return slot != 0 || Entry(skill, 1) == "1";
    case 4: case 5: case 6: case 7:
      if (slot == 0) return ListsDigit(elements, mode - 4);
      return random_.Range(0.0f, 100.0f) >= kElementModeBias || ListsDigit(elements, mode - 4);
    default:
      return false;
  }
}

void SkillShopDraw::Refresh() {
  GatherOwned();
  const std::vector<SkillDataContent>& table = JsonData::SkillData.Item;
  std::array<int, 5> elementCounts{};
  if (pd_.Player_SkillRandomMode == 1)
    for (const SkillDataContent& skill : table)
      if (IsOfferable(skill, true))
        for (int e : Elements(Entry(skill, 0))) ++elementCounts[e];
  std::array<int, 3> categoryCounts{};
  if (pd_.Player_SkillRandomMode == 2)
    for (const SkillDataContent& skill : table) {
      if (skill.SystemType != "Skill") continue;
      const std::string& categories = Entry(skill, 2);
      for (int c = 0; c < 3; ++c) {
        static const char* kCategories[] = {"ATK", "ALT", "DEF"};
        for (size_t at = categories.find(kCategories[c]); at != std::string::npos;
             at = categories.find(kCategories[c], at + 1))
          ++categoryCounts[c];
      }
    }
  for (int slot = 0; slot < kOffers; ++slot) {
    std::vector<const std::string*> candidates;
    for (const SkillDataContent& skill : table) {
      if (!IsOfferable(skill, false) || !PassesDrawMode(skill, slot, elementCounts, categoryCounts)) continue;
      candidates.insert(candidates.end(), static_cast<size_t>(QualityWeight(Entry(skill, 1))), &skill.SID);
    }
    if (candidates.empty()) {
      pd_.SkillShopItem.emplace_back(kNoSkill);
    } else {
      const int pick = random_.Range(0, static_cast<int>(candidates.size()));
      pd_.SkillShopItem.push_back(*candidates[static_cast<size_t>(pick)]);
    }
  }
  std::vector<std::string>& offers = pd_.SkillShopItem;
  if (offers.size() > 5) offers.erase(offers.begin(), offers.begin() + kOffers);
  if (pd_.Game_ShowConditionSkillNum < 1) return;
  for (auto offer = offers.end() - kOffers; offer != offers.end(); ++offer)
    if (const std::string& id = *offer;
        id != kNoSkill && JsonData::HasSkill(id) && !IsSkillConditionRight(Entry(JsonData::GetSkillData(id), 3)))
      --pd_.Game_ShowConditionSkillNum;
}

}  // namespace orb
