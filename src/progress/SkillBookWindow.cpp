#include "progress/SkillBookWindow.h"

#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "platform/SceneObject.h"
#include "progress/ChangeSkillBookWindow.h"
#include "kit/LabelText.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"

namespace orb {

std::string SkillBookWindow::ChapterName(int chapter) {
  // Each pass cuts off one name: chapter 2 drops 序章 and 第一章, which leaves 第二章 in front. Once no
  // comma is left, npos + 1 wraps to 0 and the text stays as it is, so a number past the end gives
  // the last name.
  std::string names = kChapterNames;
  for (int i = 0; i < chapter; ++i) names = names.substr(names.find(',') + 1);
  return names.substr(0, names.find(','));
}

int SkillBookWindow::ChapterOf(const std::string& sid) {
  if (!JsonData::HasSkill(sid)) return -1;
  const SkillDataContent& s = JsonData::GetSkillData(sid);
  if (s.SystemType != vocab::kSystemBook || s.SkillType.size() < 2) return -1;
  const std::string& c = s.SkillType[1];
  // A single digit from 0 to 4 is accepted, so "3" gives 3 while "5" and "12" give -1. Callers can
  // therefore index the five counters with any result that is not negative.
  return c.size() == 1 && c[0] >= '0' && c[0] < '0' + kChapters ? c[0] - '0' : -1;
}

void SkillBookWindow::OpenWindow() {
  Owner().SetActive(true);
  MarkOpen();
  Initialize();
  RefreshInf();
}

void SkillBookWindow::CloseWindow() { Owner().SetActive(false); }

void SkillBookWindow::OpenChangeSkillBookWindow(int bookTypeNum) {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->ButtonSE();
  // The member of the same name hides the class here, hence the orb:: in front of the type.
  if (SceneObject* window = ChangeSkillBookWindow.Get())
    window->Get<orb::ChangeSkillBookWindow>()->OpenWindow(bookTypeNum);
}

void SkillBookWindow::Initialize() {
  allBookSkillNum.fill(0);
  for (const std::string& sid : JsonData::SkillID)
    if (const int c = ChapterOf(sid); c >= 0) ++allBookSkillNum[static_cast<std::size_t>(c)];
}

void SkillBookWindow::GetOwnedBookSkillNum() {
  OwnedBookSkillNum.fill(0);
  for (const std::string& sid : PlayerData.PlayerSystem_OwnedBookSkillID)
    if (const int c = ChapterOf(sid); c >= 0) ++OwnedBookSkillNum[static_cast<std::size_t>(c)];
}

void SkillBookWindow::RefreshInf() {
  GetOwnedBookSkillNum();
  for (std::size_t i = 0; i < kChapters; ++i) {
    SetLabelText(bookPageNumText[i],
                 "已拥有:" + std::to_string(OwnedBookSkillNum[i]) + "/" + std::to_string(allBookSkillNum[i]));
    const std::string& equipped = PlayerData.PlayerSystem_EquipBookSkill[i];
    if (equipped != "Null" && JsonData::HasSkill(equipped)) {
      const SkillDataContent& s = JsonData::GetSkillData(equipped);
      SetLabelText(bookSkillContentText[i], "【" + s.Name + "】\n" + s.Introduction);
    } else {
      SetLabelText(bookSkillContentText[i], "在此章节装备一页书页");
    }
  }
}

}  // namespace orb
