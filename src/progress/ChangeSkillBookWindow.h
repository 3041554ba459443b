// The grimoire's chapter window: the owned pages of one chapter, choosing the equipped one, buying a random page.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "kit/GameWindow.h"

namespace orb {

class ChangeSkillBookWindow : public GameWindow {
 public:
  static constexpr const char* kName = "ChangeSkillBookWindow";
  std::string_view WindowName() const override { return kName; }
  static constexpr const char* kPageTemplate = "SkillPageObj";
  static constexpr float kRowStep = 200;  // design pixels from one page entry to the next

  ObjectRef titleText, thisBookNumText, needGoldText, unlockSkillPageInfText, notAnyUnlockText;
  ObjectRef ContentBox, scrollRect;
  // The buy button's label is its child "Caption".
  ObjectRef needGoldNumObj, NotAnyUnlockObj, UnlockBookSkillButton, haveAnyPageTextObj, unlockPageWindowObj,
      yesButtonObj;
  ObjectRef goldNeedTextAnimator, unlockSkillPageAnimator;
  // 0 choose button selected, 1 not selected, 2 buy button enabled, 3 buy button disabled.
  std::array<std::string, 4> buttonImg;
  Color onColor, offColor, selectColor;
  // Outside the window: the overview to refresh on closing, and what shows the gold (the title's top bar).
  ObjectRef skillBookWindow;
  std::function<void()> onGoldChanged;

  int bookTypeNum = 0;
  int allBookSkillNum = 0, allBookSkillCanBuyNum = 0, OwnedBookSkillNum = 0, OwnedBookSkillCanBuyNum = 0;
  std::string newSelectID;
  std::vector<std::string> thisSkillPageList;

  void OpenWindow(int num);
  void CloseWindow() override;
  void RefreshInf();
  void GetBookSkillNum();
  void SelectSkillPage(const std::string& spid);
  void SureToSelectPage();
  void UnlockThisBookSkill();
  void ShowYesButton();
  void CloseUnlockPageWindow();
  // The page price of a chapter: 600 × chapter − 300; chapter 0 sells no page.
  static int UnlockGoldNeed(int chapter) { return 600 * chapter - 300; }
  // Whether the buy button is on: a buyable page of the chapter is still missing (never in chapter 0).
  bool CanBuyPage() const;

  // The reveal of a bought page shows its confirm button once it has played.
  void Update(float deltaTime) override;

 private:
  void RefreshSelectState();
  int GetUnlockGoldNeed() const { return UnlockGoldNeed(bookTypeNum); }
  void RefreshBuySection();
  void RebuildList();
  std::vector<std::string> BuyablePagesMissing() const;
};

}  // namespace orb
