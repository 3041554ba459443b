// The title screen's top bar: the gold display and the buttons to the settings, the skill list and the
// achievements.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class TitleTopUI : public Component {
 public:
  ObjectRef goldText;
  ObjectRef settingWindow;
  ObjectRef allSkillWindow;
  ObjectRef achievementWindow;

  void OnStart() override { RefreshInf(); }
  // Gold changes from many places on the title (a page bought, an achievement paid, the debug grant): the display
  // follows whatever changed it.
  void Update(float deltaTime) override;
  void RefreshInf();
  void OpenSettingWindow();
  void OpenAllSkillWindow();
  void OpenAchievementWindow();

 private:
  float shownGold_ = -1;
};

}  // namespace orb
