// The scripted session's game commands, as the test and debug windows offer them to a developer.
#include <algorithm>

#include "battle/RunReplay.h"
#include "content/Content.h"
#include "data/JsonData.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "screens/SettingWindow.h"
#include "state/PlayerData.h"

namespace orb {

void RegisterGameScriptCommands(Engine& engine) {
  // give SID: the run owns that skill from now on, as the debug window's command does.
  engine.AddScriptCommand("give", [](std::string sid) -> std::string {
    sid.erase(sid.find_last_not_of(" \t\r") + 1);
    if (sid.empty() || sid.find(' ') != std::string::npos) return "expected one skill id: give SID";
    if (!JsonData::HasSkill(sid)) return "no skill \"" + sid + "\" in the skill table";
    auto& owned = PlayerData.OwnedSkillID;
    if (std::find(owned.begin(), owned.end(), sid) == owned.end()) owned.push_back(sid);
    return "";
  });
  // victory: the run is won at once, as the test window's command does; only in a battle.
  engine.AddScriptCommand("victory", [&engine](const std::string&) -> std::string {
    if (engine.ActiveScene() != "GameScene") return "victory works only in a battle";
    for (SceneObject* o : engine.GetWorld().Objects())
      if (auto* settings = o->Get<SettingWindow>()) {
        settings->ToVictory();
        return "";
      }
    return "the battle has no settings window";
  });
  RunReplay::Register(engine);
}

}  // namespace orb
