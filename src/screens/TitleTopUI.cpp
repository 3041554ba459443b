#include "screens/TitleTopUI.h"

#include "platform/SceneObject.h"
#include "progress/AchievementWindow.h"
#include "screens/AllSkillWindow.h"
#include "kit/LabelText.h"
#include "kit/NumberText.h"
#include "screens/SettingWindow.h"
#include "state/PlayerData.h"

namespace orb {

void TitleTopUI::Update(float) {
  if (PlayerData.Player_Gold != shownGold_) RefreshInf();
}

void TitleTopUI::RefreshInf() {
  shownGold_ = PlayerData.Player_Gold;
  SetLabelText(goldText, NumberText(shownGold_));
}

void TitleTopUI::OpenSettingWindow() {
  if (auto* window = settingWindow ? settingWindow->Get<SettingWindow>() : nullptr) window->OpenWindow();
}

void TitleTopUI::OpenAllSkillWindow() {
  if (auto* window = allSkillWindow ? allSkillWindow->Get<AllSkillWindow>() : nullptr) window->OpenWindow();
}

void TitleTopUI::OpenAchievementWindow() {
  if (auto* window = achievementWindow ? achievementWindow->Get<AchievementWindow>() : nullptr) window->OpenWindow();
}

}  // namespace orb
