// The headless dump of PlayerData: one JSON object with every field under its own name.
#pragma once

#include <string>

#include "state/PlayerData.h"

namespace orb {

// Fields in declaration order. Floats in their shortest text; a scene-object reference is null when it reads as
// none, else {"tag": ..., "name": ...} of the live object.
std::string PlayerDataJson(const PlayerDataRecord& record);

// Takes back a record's fields from such an object (a replay's start): every field it names but the scene-object
// references, the run log and the saved run's buffers, which a run's start never depends on. Why it cannot ("" when
// it can: then the record has them, else it is unchanged). Texts, lists and numbers are bounded.
std::string RestorePlayerDataJson(PlayerDataRecord& record, const std::string& json);

// The double whose shortest text is the float's shortest text, for JSON that shows a float as the game reads it.
double ShortestDouble(float value);

}  // namespace orb
