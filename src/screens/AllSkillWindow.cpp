#include "screens/AllSkillWindow.h"

#include "data/JsonData.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "screens/AllSkillOneUI.h"
#include "kit/LabelText.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

// Which filter button a type marks; −1 for a type that selects nothing.
int FilterButton(const std::string& type) {
  // The order must match chooseTypeButton, since the place in this list is the button's index.
  static const std::array<const char*, 9> types = {"0", "1", "2", "3", "4", "ATK", "ALT", "DEF", "All"};
  for (size_t i = 0; i < types.size(); ++i)
    if (type == types[i]) return static_cast<int>(i);
  return -1;
}

bool Passes(const SkillDataContent& skill, const std::string& type, int button) {
  if (button < 0) return false;
  if (button == 8) return true;
  // Elements are in field 0 and categories in field 2. The search is for a part of the text, so a
  // skill with elements "03" is listed under both "0" and "3".
  const size_t field = button <= 4 ? 0 : 2;
  return skill.SkillType.size() > field && skill.SkillType[field].find(type) != std::string::npos;
}

}  // namespace

std::vector<std::string> AllSkillWindow::ListedSkills(const std::string& type) {
  const int button = FilterButton(type);
  std::vector<std::string> listed;
  // One pass over the table per quality gives the sorting without a sort step. A skill with any
  // other quality text is left out, even under "All".
  for (const char* quality : {"0", "1", "2"})
    for (const SkillDataContent& skill : JsonData::SkillData.Item)
      if (skill.SystemType == "Skill" && skill.SkillType.size() > 1 && skill.SkillType[1] == quality &&
          Passes(skill, type, button))
        listed.push_back(skill.SID);
  return listed;
}

void AllSkillWindow::RefreshInf(const std::string& type) {
  // An unknown type marks the first button, though its list is empty.
  const int marked = FilterButton(type) < 0 ? 0 : FilterButton(type);
  for (size_t i = 0; i < chooseTypeButton.size(); ++i)
    if (Image* image = chooseTypeButton[i] ? chooseTypeButton[i]->Get<Image>() : nullptr)
      image->sprite = buttonImg[static_cast<int>(i) == marked ? 1 : 0];

  const std::vector<std::string> listed = ListedSkills(type);
  for (SceneObject* entry : GetWorld().FindAllWithTag("SkillOneUI")) GetWorld().Destroy(*entry);
  SceneObject* box = ContentBox.Get();
  if (box) {
    // The height follows the number of entries: three make 1050, with the third one moved down by
    // 700.
    if (ScrollView* view = scrollRect ? scrollRect->Get<ScrollView>() : nullptr)
      view->SetContentHeight(kEntryHeight * static_cast<float>(listed.size()));
    for (size_t n = 0; n < listed.size(); ++n) {
      SceneObject& entry = GetWorld().Instantiate(SkillOneUIObj, box);
      if (UiRect* r = entry.Get<UiRect>()) r->position.y += kEntryHeight * static_cast<float>(n);
      if (AllSkillOneUI* one = entry.Get<AllSkillOneUI>()) one->SetInf(listed[n]);
    }
  }
  int shopSkills = 0;
  // Counts the shop skills in the whole table, so the total does not change with the filter.
  for (const SkillDataContent& skill : JsonData::SkillData.Item) shopSkills += skill.SystemType == "Skill" ? 1 : 0;
  SetLabelText(haveUseSkillNum, "已用\n(" + std::to_string(PlayerData.PlayerSystem_UnlockSkillInfID.size()) + "/" +
                                    std::to_string(shopSkills) + ")");
}

void AllSkillWindow::ChangeType(const std::string& type) {
  // The scroll position is reset before the new list is built, so the place reached in the old
  // list does not carry over.
  if (ScrollView* view = scrollRect ? scrollRect->Get<ScrollView>() : nullptr) view->SetNormalizedPosition(1);
  RefreshInf(type);
}

void AllSkillWindow::OpenWindow() {
  RefreshInf("0");
  Owner().SetActive(true);
  MarkOpen();
}

void AllSkillWindow::CloseWindow() {
  MarkClosed();
  Owner().SetActive(false);
}

}  // namespace orb
