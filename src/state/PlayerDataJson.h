// The headless dump of PlayerData: one JSON object with every field under its own name.
#pragma once

#include <string>

#include "state/PlayerData.h"

namespace orb {

// Fields in declaration order. Floats in their shortest text; a scene-object reference is null when it reads as
// none, else {"tag": ..., "name": ...} of the live object.
std::string PlayerDataJson(const PlayerDataRecord& record);

// The double whose shortest text is the float's shortest text, for JSON that shows a float as the game reads it.
double ShortestDouble(float value);

}  // namespace orb
