#include "screens/TitleInitialize.h"

#include <algorithm>

#include "kit/BattleLayout.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "screens/MainUI.h"
#include "kit/MusicControl.h"
#include "screens/SettingWindow.h"
#include "state/PlayerData.h"

namespace orb {

void TitleInitialize::OnStart() {
  Engine& engine = GetEngine();
  SceneObject* top = TopUI.Get();
  if (top) topBarPosition_ = top->LocalPosition();
  BattleLayout::FitCamera(engine, top, topBarPosition_);
  PlayerData.LoadDataOnce();
  // Back from a run: a practice run's gold goes, and a code's chaos level above the unlocked ones is not offered.
  PlayerData.EndRunOrigin();
  PlayerData.System_Difficulty = std::min(PlayerData.System_Difficulty, PlayerData.System_MaxDifficulty);
  ApplyAnimationSpeed(engine);
  PlayerData.System_BGMName = "BGM2";
  MusicControl* music = MC ? MC->Get<MusicControl>() : nullptr;
  if (music) music->PlayMusic("BGM2", 0, 1);
  if (PlayerData.System_IsDifficultyUp) {
    PlayerData.System_IsDifficultyUp = false;
    PlayerData.System_Difficulty = PlayerData.System_MaxDifficulty;
  }
  if (orb::MainUI* menu = MainUI ? MainUI->Get<orb::MainUI>() : nullptr) menu->RefreshDifficultyUI();
  if (SceneObject* fade = BlackIn.Get()) {
    fade->SetActive(true);
    fade->Get<Animator>()->Play("BlackIn");
  }
  ShowFirstLayoutOrIntroduction();
  PlayerData.Is_AchievementUnlockNow = false;
}

void TitleInitialize::ShowFirstLayoutOrIntroduction() {
  if (!PlayerData.System_IsFirstHowToPlayOpen && PlayerData.System_IsSkillBookLock) {
    if (SceneObject* window = SkillBookTeachWindow.Get()) window->SetActive(true);
    if (MusicControl* music = MC ? MC->Get<MusicControl>() : nullptr) music->PlayMusic("SE_Victory", 6, 1);
    return;
  }
  if (!PlayerData.System_IsFirstHowToPlayOpen) return;
  if (SceneObject* book = SkillBookButton.Get()) book->SetActive(false);
  // The day's run and the challenge codes wait until the first run has taught the game.
  if (SceneObject* challenges = ChallengeMenu.Get()) challenges->SetActive(false);
  SceneObject* start = GameStartButton.Get();
  UiRect* box = start ? start->Get<UiRect>() : nullptr;
  const UiRect* parent = start && start->Parent() ? start->Parent()->Get<UiRect>() : nullptr;
  if (box && parent) box->position.x = (parent->size.x - box->size.x) / 2;
}

void TitleInitialize::CloseSkillBookTeachWindow() {
  PlayerData.System_IsSkillBookLock = false;
  PlayerData.SaveData();
  if (SceneObject* window = SkillBookTeachWindow.Get()) window->SetActive(false);
}

}  // namespace orb
