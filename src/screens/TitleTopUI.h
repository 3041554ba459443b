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
  void RefreshInf();
  void OpenSettingWindow();
  void OpenAllSkillWindow();
  void OpenAchievementWindow();
};

}  // namespace orb
