// The game's authored wiring: its name, its first scene and the registration of every template and scene.
#pragma once

#include "platform/App.h"

namespace orb {

class Engine;

Game GameDescription();
void RegisterContent(Engine& engine);
// The demonstration scene that proves the engine end to end.
void RegisterDemoScene(Engine& engine);

}  // namespace orb
