#include "progress/AchievementWindow.h"

#include "data/JsonData.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "progress/AchievementOneUI.h"
#include "kit/LabelText.h"
#include "kit/RowList.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

constexpr int kChallengeDifficulty = 10;

void SetSprite(const ObjectRef& ref, const std::string& sprite) {
  if (Image* image = ref ? ref->Get<Image>() : nullptr) image->sprite = sprite;
}

}  // namespace

void AchievementWindow::OpenWindow() {
  Owner().SetActive(true);
  MarkOpen();
  RefreshInf();
  // Set after RefreshInf, so the position applies to the rebuilt list.
  if (ScrollView* view = scrollRect ? scrollRect->Get<ScrollView>() : nullptr) view->SetNormalizedPosition(1);
}

void AchievementWindow::CloseWindow() { Owner().SetActive(false); }

void AchievementWindow::ChooseItem(int itemID) {
  // Tab 0 is open at any difficulty. With a highest difficulty of 9, item 1 is refused; from 10 on
  // it is selected.
  if (PlayerData.System_MaxDifficulty >= kChallengeDifficulty || itemID == 0) {
    nowSelectItem = itemID == 1 ? 1 : 0;
    RefreshInf();
    return;
  }
  SetLabelText(tipText, "<color=#f86565>解锁混沌10难度时开启[挑战]</color>");
  WaitToDo(2);
}

void AchievementWindow::WaitToDo(float waitTime) {
  Wait(waitTime, [this] { SetLabelText(tipText, "任意混沌难度下达成条件可完成对应成就"); });
}

void AchievementWindow::SetTabs() {
  const bool achievements = nowSelectItem == 0;
  // With tab 0 selected, button 0 gets picture 1 (selected) and button 1 gets picture 0.
  SetSprite(chooseButton[0], buttonImg[achievements ? 1 : 0]);
  SetSprite(chooseButton[1], buttonImg[achievements ? 0 : 1]);
  SetLabelText(achievementText, achievements ? "<color=#f6cc84>成就</color>" : "<color=#d3f89d>成就</color>");
  SetLabelText(challengeText, achievements ? "<color=#d3f89d>挑战</color>" : "<color=#f6cc84>挑战</color>");
  SetLabelText(titleText, achievements ? "成就" : "挑战");
  SetLabelText(tipText, achievements ? "任意混沌难度下达成条件即可完成对应成就" : "混沌10难度及以上达成条件才可完成对应挑战");
  // This must come last, because it replaces the challenge tab's picture and caption set above.
  if (PlayerData.System_MaxDifficulty < kChallengeDifficulty) {
    SetSprite(chooseButton[1], buttonImg[2]);
    SetLabelText(challengeText, "<color=#dfe7e8>挑战</color>");
  }
}

std::vector<std::string> AchievementWindow::ListedRecords() const {
  const std::string type = nowSelectItem == 0 ? "Achievement" : "Challenge";
  std::vector<std::string> ids;
  for (const AchievementDataContent& a : JsonData::AchievementData.Item)
    if (a.Type == type) ids.push_back(a.AID);
  return ids;
}

void AchievementWindow::RefreshInf() {
  SetTabs();
  RebuildRows(ListedRecords());
}

void AchievementWindow::RebuildRows(const std::vector<std::string>& ids) {
  // The orb:: is needed: the bare name would find this member function instead of the free one
  // that makes the rows.
  const std::vector<SceneObject*> rows =
      orb::RebuildRows(GetWorld(), AchievementOneUI::kTag, kRowTemplate, ContentBox, scrollRect, ids.size(), kRowStep);
  // Row i shows ids[i], so there must be no more rows than ids.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->Get<AchievementOneUI>()->RefreshInf(ids[i]);
}

}  // namespace orb
