// The game's authored wiring: its name, its first scene and the registration of every template and scene.
#pragma once

#include "platform/App.h"

namespace orb {

class Engine;

Game GameDescription();
void RegisterContent(Engine& engine);
void RegisterBattleTemplates(Engine& engine);
void RegisterGameScene(Engine& engine);
// The headless dump's game keys: "stage", "playerData", "balls".
void RegisterGameDump(Engine& engine);

}  // namespace orb
