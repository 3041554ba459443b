// The skill shop: the modal window of level-ups with three offers to buy, skip, redraw or hide for a look.
#pragma once

#include <array>
#include <string>

#include "platform/ObjectRef.h"
#include "kit/GameWindow.h"

namespace orb {

class World;

class SkillShopWindow : public GameWindow {
 public:
  std::string_view WindowName() const override { return "SkillShopWindow"; }
  // Modal, and the battle stands still until it closes, also while hidden.
  WindowRule Rule() const override { return {.holdsBoard = true, .pauses = true}; }
  // A level-up waits for its choice: Esc does not close the shop (hiding it shows the board).
  bool ClosesOnBack() const override { return false; }
  static constexpr float refreshStep = 23;  // what each paid redraw adds to the price, before the chaos step

  // Set by the scene.
  ObjectRef body;                          // everything the open window shows; the object itself stays active
  std::array<ObjectRef, 6> skillItemText;  // 0..2 the offers' texts, 3..5 their quality texts
  ObjectRef refreshGoldText;
  ObjectRef goldIcon;
  ObjectRef numIcon;                       // with a label child "Text": free redraws, or that none are possible
  ObjectRef moreThanOneText;               // with a label child "Text"
  std::array<ObjectRef, 6> typeIconBase;   // 2s: element icons of offer s, 2s + 1: its category icons
  std::array<std::string, 8> iconImg;      // 0..4 element types, 5 "ATK", 6 "ALT", 7 "DEF"
  std::string iconObj = "SkillTypeIcon";   // the template of one type icon
  ObjectRef textRedFlash;
  ObjectRef stopTouch;
  std::array<std::string, 2> buttonImg;    // 0 redraw disabled, 1 enabled
  ObjectRef refreshButtonImg;
  std::array<ObjectRef, 3> qualityLight;
  ObjectRef windowBG;
  ObjectRef windowBottom;
  ObjectRef hideButtonText;
  float refreshBaseGold = 50;
  bool isTeachOn = true;
  bool isHide = false;

  // Opens the shop for the pending level-ups with three new offers, or (drawOffers false: a resumed run whose shop
  // was open) with the offers it showed.
  void OpenWindow(bool drawOffers = true);
  void BuySkill(int buyIndex);
  void RefreshAllSkill();
  // The skip button: asks first, through the scene's confirmation window.
  void OpenSureWindow();
  void SkipGetSkill();
  void SwitchWindowHideState();
  void CloseWindow() override;
  void RefreshInf();
  bool IsOpen() const;
  float RefreshGoldNeed() const;

  // The scene's shop (the object named "SkillShopWindow"); null when the scene has none.
  static SkillShopWindow* Find(World& world);

 private:
  void CreatSkillTypeIcon(int iconImgIndex, int baseIndex, float xRange);
  static int ToIconImgNum(const std::string& stype);
  void ShowOffer(int slot);
  void ShowRefreshButton();
  void RefreshHud();
};

}  // namespace orb
