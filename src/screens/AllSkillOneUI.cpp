#include "screens/AllSkillOneUI.h"

#include <algorithm>
#include <vector>

#include "data/JsonData.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "kit/LabelText.h"
#include "screens/SkillQuality.h"
#include "screens/SkillWords.h"
#include "state/PlayerData.h"

namespace orb {

void AllSkillOneUI::ShowIcons(size_t first, const std::vector<int>& pictures) {
  for (size_t i = 0; i < 2; ++i) {
    SceneObject* icon = typeIcon[first + i].Get();
    if (!icon) continue;
    // An icon without a picture, or with a number outside iconImg, is switched off, so a reused
    // entry keeps no old icon.
    const bool shown = i < pictures.size() && pictures[i] >= 0 && pictures[i] < static_cast<int>(iconImg.size());
    icon->SetActive(shown);
    if (shown) icon->Get<Image>()->sprite = iconImg[static_cast<size_t>(pictures[i])];
  }
  // A single icon moves to the centre of its parent.
  SceneObject* only = typeIcon[first].Get();
  UiRect* box = only ? only->Get<UiRect>() : nullptr;
  const UiRect* parent = only && only->Parent() ? only->Parent()->Get<UiRect>() : nullptr;
  if (box && parent) {
    // Two icons with a gap of 8 between them. In a parent 200 wide with icons of 60, the pair
    // takes 128 and starts at 36, while a single icon starts at 70. Only the first icon is moved.
    const float pair = box->size.x * 2 + 8;
    const float left = (parent->size.x - pair) / 2;
    box->position.x = pictures.size() == 1 ? (parent->size.x - box->size.x) / 2 : left;
  }
}

void AllSkillOneUI::SetInf(const std::string& sid) {
  if (!JsonData::HasSkill(sid)) return;
  const SkillDataContent& skill = JsonData::GetSkillData(sid);
  const auto& used = PlayerData.PlayerSystem_UnlockSkillInfID;
  const bool bought = std::find(used.begin(), used.end(), sid) != used.end();
  SetLabelText(skillContent, "【" + skill.Name + "】\n" + (bought ? skill.Introduction : kHiddenText));
  ShowIcons(0, SkillElements(skill));
  std::vector<int> categories;
  for (const std::string& word : SkillCategories(skill)) {
    // The numbers are places in iconImg; a word that matches none of the three adds no icon.
    if (word == "ATK") categories.push_back(5);
    if (word == "ALT") categories.push_back(6);
    if (word == "DEF") categories.push_back(7);
  }
  ShowIcons(2, categories);
  if (Label* label = isUseText ? isUseText->Get<Label>() : nullptr) {
    label->text = bought ? "已用" : "";
    label->color = Color{0, 0.39f, 0, 1};
  }
  SetLabelText(qualityText, QualityLabel(skill));
  if (Image* light = qualityLight ? qualityLight->Get<Image>() : nullptr)
    light->color = QualityLightColor(SkillQuality(skill));
}

}  // namespace orb
