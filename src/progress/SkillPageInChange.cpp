#include "progress/SkillPageInChange.h"

#include "platform/SceneObject.h"
#include "progress/ChangeSkillBookWindow.h"
#include "kit/MusicControl.h"

namespace orb {

void SkillPageInChange::SelectSkillPageButton() {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->ButtonSE();
  if (SceneObject* w = window.Get()) w->Get<ChangeSkillBookWindow>()->SelectSkillPage(SPID);
}

}  // namespace orb
