// The title scene's start: the camera's fit, the profile read once per process, the title music, the chaos level
// after a won run, and either the skill-book introduction or the first launch's single start button.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class TitleInitialize : public Component {
 public:
  ObjectRef TopUI;
  ObjectRef MainUI;
  ObjectRef MC;
  ObjectRef SkillBookTeachWindow;
  ObjectRef SkillBookButton;
  ObjectRef ChallengeMenu;  // the day's run and the challenge code button, hidden in the first-play layout
  ObjectRef GameStartButton;
  ObjectRef BlackIn;

  void OnStart() override;
  void CloseSkillBookTeachWindow();

 private:
  void ShowFirstLayoutOrIntroduction();
  Vec3 topBarPosition_;
};

}  // namespace orb
