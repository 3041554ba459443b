#include "screens/TitleTopUI.h"

#include "platform/SceneObject.h"
#include "progress/AchievementWindow.h"
#include "screens/AllSkillWindow.h"
#include "kit/LabelText.h"
#include "kit/NumberText.h"
#include "screens/SettingWindow.h"
#include "state/PlayerData.h"

namespace orb {

void TitleTopUI::RefreshInf() { SetLabelText(goldText, NumberText(PlayerData.Player_Gold)); }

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
