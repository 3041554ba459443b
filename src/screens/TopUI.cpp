#include "screens/TopUI.h"

#include <algorithm>
#include <string>

#include "data/JsonData.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "screens/FitText.h"
#include "kit/LabelText.h"
#include "kit/NumberText.h"
#include "screens/OwnedSkillWindow.h"
#include "kit/ScreenLooks.h"
#include "screens/SettingWindow.h"
#include "state/PlayerData.h"

namespace orb {

namespace {
// Does nothing if the reference is empty or its object has no Image.
void SetSprite(const ObjectRef& ref, const std::string& sprite) {
  if (Image* image = ref ? ref->Get<Image>() : nullptr) image->sprite = sprite;
}
}  // namespace

void TopUI::RefreshInf() {
  const PlayerDataRecord& pd = PlayerData;
  SetLabelText(UIText[0], NumberText(pd.System_Difficulty));
  // A level past the last one stands for the boss: with a maximum of 10, level 11 shows 10 as the
  // level and "BOSS" in place of the waves.
  if (pd.Game_Level > pd.Game_MaxLevel) {
    SetLabelText(UIText[1], NumberText(pd.Game_MaxLevel));
    SetLabelText(UIText[2], "BOSS");
    return;
  }
  SetLabelText(UIText[1], NumberText(pd.Game_Level));
  if (pd.Game_EnemyWave >= 0)
    SetLabelText(UIText[2], NumberText(pd.Game_EnemyWave) + " / " + NumberText(pd.Game_MaxEnemyWave));
}

void TopUI::OpenSettingWindow() {
  CloseChaosInfWindow();
  if (auto* window = settingWindow ? settingWindow->Get<SettingWindow>() : nullptr) window->OpenWindow();
}

void TopUI::OpenOwnedSkillWindow() {
  CloseChaosInfWindow();
  // The class is written with orb:: because the member of the same name hides it.
  if (auto* window = OwnedSkillWindow ? OwnedSkillWindow->Get<orb::OwnedSkillWindow>() : nullptr) window->OpenWindow();
}

void TopUI::SwitchChaosInfWindow() {
  SceneObject* window = ChaosInfWindow.Get();
  if (isChaosWindowOn) {
    PlayerData.System_IsInfWindowOpen = false;
    isChaosWindowOn = false;
    if (window) window->SetActive(false);
    if (SceneObject* catcher = chaosInfCatcher.Get()) catcher->SetActive(false);
    // The curse panel stands beside the chaos window, not inside it: it goes with it.
    if (SceneObject* curse = CurseInfWindow.Get()) curse->SetActive(false);
    SetSprite(ChaosInfButton, buttonImg[0]);
    return;
  }
  PlayerData.System_IsInfWindowOpen = true;
  isChaosWindowOn = true;
  if (window) window->SetActive(true);
  if (SceneObject* catcher = chaosInfCatcher.Get()) catcher->SetActive(true);
  SetSprite(ChaosInfButton, buttonImg[1]);
  SetScrolledText(scrollRect, ChaosInfText, PlayerData.Game_DifficultyInf);
  // The list opens at its first effect: read from the top, it is the story of the chaos levels in order.
  if (ScrollView* view = scrollRect ? scrollRect->Get<ScrollView>() : nullptr) view->SetNormalizedPosition(1);
  ShowCurse();
}

// The panel shows only if a curse is on, chosen and known to JsonData; HasSkill is asked before
// GetSkillData reads the record. Otherwise it is hidden, which also clears a panel left from an
// earlier opening. The finished mark depends on whether the id is in PlayerSystem_FinishCurseID.
void TopUI::ShowCurse() {
  SceneObject* curse = CurseInfWindow.Get();
  if (!curse) return;
  const PlayerDataRecord& pd = PlayerData;
  const bool shown = pd.Game_IsCurseOn && !pd.Game_SelectCurseID.empty() && JsonData::HasSkill(pd.Game_SelectCurseID);
  curse->SetActive(shown);
  if (!shown) return;
  const SkillDataContent& skill = JsonData::GetSkillData(pd.Game_SelectCurseID);
  const auto& done = pd.PlayerSystem_FinishCurseID;
  const bool finished = std::find(done.begin(), done.end(), pd.Game_SelectCurseID) != done.end();
  SetLabelText(CurseInfText, "【" + skill.Name + "】（本局诅咒）<size=20>" +
                                 (finished ? "<color=#076607>[已完成]</color>" : "<color=#840004>[未完成]</color>") +
                                 "</size>\n" + skill.Introduction);
}

// The check matters because the switch is a toggle: calling it with the window closed would open
// it.
void TopUI::CloseChaosInfWindow() {
  if (isChaosWindowOn) SwitchChaosInfWindow();
}

void TopUI::BlackInRestartScene() { PlayFade(BlackIn, "BlackOutRestartScene"); }

void TopUI::BlackInTitle() { PlayFade(BlackIn, "BlackOutToTitle"); }

}  // namespace orb
