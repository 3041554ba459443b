#include "screens/GMWindow.h"

#include <algorithm>

#include "data/JsonData.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/LabelText.h"
#include "kit/NumberText.h"
#include "state/PlayerData.h"

namespace orb {

void GMWindow::Report(const char* command) {
  // Unscaled time keeps advancing while the game is paused with a time scale of 0.
  SetLabelText(GMText, std::string(command) + ":\n" + NumberText(static_cast<float>(GetEngine().GetTime().unscaledTime)));
}

// Not saved here: the next save of the profile stores the pages.
void GMWindow::GMUnlockAllBook() {
  auto& owned = PlayerData.PlayerSystem_OwnedBookSkillID;
  // Only books not yet owned are added, so running the command again creates no duplicates.
  for (const SkillDataContent& skill : JsonData::SkillData.Item)
    if (skill.SystemType == "Book" && std::find(owned.begin(), owned.end(), skill.SID) == owned.end())
      owned.push_back(skill.SID);
  Report("GGMUnlockAllBook");
}

void GMWindow::GMGetGold() {
  PlayerData.AddGold(10000);
  PlayerData.SaveData();
  Report("GMGetGold");
}

void GMWindow::GMUnlockAllDifficulty() {
  PlayerData.System_MaxDifficulty = PlayerData.System_FinalDifficulty;
  PlayerData.SaveData();
  Report("GMUnlockAllDifficulty");
}

void GMWindow::CloseWindow() {
  // Goes through all objects and switches off each one of this name, not just the first found.
  for (SceneObject* o : GetWorld().Objects())
    if (o->Name() == "GMWindow") o->SetActive(false);
}

}  // namespace orb
