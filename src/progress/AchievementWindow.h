// The achievements window of the title screen: a tab of achievements and a tab of challenges, one card per record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "kit/GameWindow.h"

namespace orb {

class AchievementWindow : public GameWindow {
 public:
  static constexpr const char* kName = "AchievementWindow";
  std::string_view WindowName() const override { return kName; }
  static constexpr const char* kRowTemplate = "AchievementOneUI";
  static constexpr float kRowStep = 236;  // design pixels from one card to the next

  std::array<ObjectRef, 2> chooseButton;  // the two tabs' pictures: 0 achievements, 1 challenges
  ObjectRef ContentBox;
  ObjectRef scrollRect;
  std::array<std::string, 3> buttonImg;  // 0 tab not selected, 1 tab selected, 2 tab locked
  ObjectRef titleText;
  ObjectRef tipText;
  ObjectRef achievementText;
  ObjectRef challengeText;
  int nowSelectItem = 0;

  void OpenWindow();
  void CloseWindow() override;
  void ChooseItem(int itemID);
  void RefreshInf();
  // The records the selected tab lists, in table order.
  std::vector<std::string> ListedRecords() const;

 private:
  void WaitToDo(float waitTime);
  void SetTabs();
  void RebuildRows(const std::vector<std::string>& ids);
};

}  // namespace orb
