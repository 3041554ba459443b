#include "screens/OwnedSkillWindow.h"

#include "data/JsonData.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "kit/LabelText.h"
#include "kit/ScreenLooks.h"
#include "screens/SkillQuality.h"
#include "screens/SkillWords.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

// The default quality serves the calls that hide a light: the colour is looked up only when the
// light is shown.
void ShowLight(const ObjectRef& light, bool shown, int quality = -1) {
  SceneObject* o = light.Get();
  if (!o) return;
  o->SetActive(shown);
  if (Image* image = o->Get<Image>(); image && shown) image->color = QualityLightColor(quality);
}

// Rounds up and gives at least one page: 5 entries make 4 / 5 + 1 = 1, 6 make 2, and none make -1
// / 5 + 1 = 1, since integer division drops the fraction. The cast has to come before the
// subtraction, or an empty list would wrap to a huge unsigned number.
int PageCount(size_t entries) { return (static_cast<int>(entries) - 1) / 5 + 1; }

}  // namespace

void OwnedSkillWindow::CountSkillTypes() {
  skillTypeNum.fill(0);
  for (const std::string& sid : PlayerData.OwnedSkillID) {
    if (!JsonData::HasSkill(sid)) continue;
    const SkillDataContent& skill = JsonData::GetSkillData(sid);
    if (skill.SystemType != "Skill") continue;
    // A skill adds to the count of each element and category it lists, so the eight counts can sum
    // to more than the number of skills. Elements outside 0 to 4 are passed over.
    for (int e : SkillElements(skill))
      if (e >= 0 && e <= 4) skillTypeNum[static_cast<size_t>(e)] += 1;
    for (const std::string& word : SkillCategories(skill)) {
      if (word == "ATK") skillTypeNum[5] += 1;
      if (word == "DEF") skillTypeNum[6] += 1;
      if (word == "ALT") skillTypeNum[7] += 1;
    }
  }
}

void OwnedSkillWindow::OpenWindow() {
  CountSkillTypes();
  Owner().SetActive(true);
  RefreshInf();
  MarkOpen();
}

void OwnedSkillWindow::CloseWindow() {
  MarkClosed();
  Owner().SetActive(false);
}

void OwnedSkillWindow::RefreshInf() {
  if (SceneObject* controls = pageUIObj.Get()) controls->SetActive(isOwnedSkillState);
  if (isOwnedSkillState)
    RefreshOwnedState();
  else
    RefreshBookState();
  for (size_t i = 0; i < skillTypeTexts.size(); ++i) SetLabelText(skillTypeTexts[i], std::to_string(skillTypeNum[i]));
}

void OwnedSkillWindow::RefreshOwnedState() {
  SetLabelText(titleText, "已拥有的技能");
  SetLabelText(buttonText, "魔导书");
  showOwnedSkill.clear();
  for (const std::string& sid : PlayerData.OwnedSkillID)
    if (JsonData::HasSkill(sid) && JsonData::GetSkillData(sid).SystemType == "Skill") showOwnedSkill.push_back(sid);
  maxPage = PageCount(showOwnedSkill.size());
  for (size_t i = 0; i < 5; ++i) {
    // Page 1, slot 2 shows entry 1 × 5 + 2 = 7. Slots beyond the last entry are blanked and their
    // lights hidden, so nothing of the previous page stays on screen.
    const size_t index = static_cast<size_t>(page) * 5 + i;
    if (index >= showOwnedSkill.size()) {
      SetLabelText(skillItemText[i], "");
      SetLabelText(skillItemText[i + 5], "");
      ShowLight(qualityLight[i], false);
      continue;
    }
    const SkillDataContent& skill = JsonData::GetSkillData(showOwnedSkill[index]);
    SetLabelText(skillItemText[i], "【" + skill.Name + "】\n" + skill.Introduction);
    SetLabelText(skillItemText[i + 5], QualityLabel(skill));
    ShowLight(qualityLight[i], true, SkillQuality(skill));
  }
  SetLabelText(pageText, std::to_string(page + 1) + " / " + std::to_string(maxPage));
  if (page <= 0)
    SetButtonLook(LastButton, buttonImg[2], false);
  else
    SetButtonLook(LastButton, buttonImg[0], true);
  if (page + 1 < maxPage)
    SetButtonLook(NextButton, buttonImg[1], true);
  else
    SetButtonLook(NextButton, buttonImg[3], false);
}

void OwnedSkillWindow::RefreshBookState() {
  static const std::array<const char*, 5> chapters = {"(序章)", "(第一章)", "(第二章)", "(第三章)", "(终章)"};
  SetLabelText(titleText, "魔导书");
  SetLabelText(buttonText, "当前技能");
  for (size_t i = 0; i < 5; ++i) {
    const std::string& sid = PlayerData.ThisGameEquipBookSkill[i];
    if (sid != "Null" && JsonData::HasSkill(sid)) {
      const SkillDataContent& book = JsonData::GetSkillData(sid);
      SetLabelText(skillItemText[i],
                   "【" + book.Name + "】<size=20>" + chapters[i] + "</size>\n" + book.Introduction);
    } else {
      SetLabelText(skillItemText[i], std::string(chapters[i]) + "\n本局未装备此章节的书页");
    }
    SetLabelText(skillItemText[i + 5], "");
    ShowLight(qualityLight[i], false);
  }
}

void OwnedSkillWindow::NextPage() {
  maxPage = PageCount(showOwnedSkill.size());
  // page counts from 0, so a following page exists only when maxPage is at least page + 2: moving
  // on from page 0 takes two pages.
  if (maxPage >= page + 2) page += 1;
  RefreshInf();
}

void OwnedSkillWindow::LastPage() {
  if (page > 0) page -= 1;
  RefreshInf();
}

void OwnedSkillWindow::ChangeState() {
  isOwnedSkillState = !isOwnedSkillState;
  RefreshInf();
}

}  // namespace orb
