#include "screens/TitleTopUI.h"

#include "platform/SceneObject.h"
#include "screens/AllSkillWindow.h"
#include "screens/LabelText.h"
#include "screens/NumberText.h"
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

// The achievements window belongs to the meta screens; the button shows only once that window exists.
void TitleTopUI::OpenAchievementWindow() {
  if (SceneObject* window = achievementWindow.Get()) window->SetActive(true);
}

}  // namespace orb
