// The player panel of the battle: gold, health and experience bars, steps, element points, box gold, buff icons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/NumberLabel.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class World;

class PlayerUI : public Component {
 public:
  static constexpr float kBuffIconSpacing = 72;  // design pixels between two buff icons of the row

  // Set by the scene.
  std::string buffIconTemplate = "BuffIcon";
  ObjectRef buffIconList;         // the row the icons are made in
  ObjectRef buffIconInfWindow;    // the window every icon opens
  ObjectRef hpBar, hpTempBar, expBar;  // bars whose UiRect width shows a fraction
  // 0 gold, 1 health, 2 steps, 3..6 element points, 7 experience.
  std::array<ObjectRef, 8> playerText;
  ObjectRef playerLevelText;  // "3级" beside the experience
  ObjectRef finalGoldOfBoxText;
  ObjectRef levelUpButton;  // shown while skill choices wait and the shop is closed

  float hpBarMaxWidth = 0;
  float expBarMaxWidth = 0;

  void OnStart() override;
  void Update(float deltaTime) override;

  void RefreshInf();
  // The level-up button: opens the skill shop for the choices still pending.
  void OpenSkillShopWindow();
  // Rebuilds one icon per counter of the run, in the order the counters were born.
  void RefreshBuffIcon();

  // The scene's panel (the object named "PlayerUI"); null when the scene has none.
  static PlayerUI* Find(World& world);

 private:
  void SnapBarsToTheRun();
  void EaseHealthBars();
  void EaseExpBar();
  void ShowBoxGold();
  void ShowLevelUpButton();
  std::vector<std::string> shownCounters_;
  // The panel's numbers are refreshed every frame and change a few times a minute.
  std::array<NumberLabel, 8> playerNumbers_;
  NumberLabel boxGold_;
  NumberLabel playerLevel_;
};

}  // namespace orb
