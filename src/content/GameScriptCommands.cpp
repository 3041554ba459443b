// The scripted session's game commands, as the debug window offers them to a developer.
#include <algorithm>

#include "content/Content.h"
#include "data/JsonData.h"
#include "platform/Engine.h"
#include "state/PlayerData.h"

namespace orb {

void RegisterGameScriptCommands(Engine& engine) {
  // give SID: the run owns that skill from now on, as the debug window's command does.
  engine.AddScriptCommand("give", [](const std::string& sid) -> std::string {
    if (!JsonData::HasSkill(sid)) return "no skill \"" + sid + "\" in the skill table";
    auto& owned = PlayerData.OwnedSkillID;
    if (std::find(owned.begin(), owned.end(), sid) == owned.end()) owned.push_back(sid);
    return "";
  });
}

}  // namespace orb
