// Reads the line-based sound format (docs/sound-format.md) into a SoundScore.
#pragma once

#include <string>

#include "platform/SoundScore.h"

namespace orb {

// Throws SoundDefinitionError "source:line: what is wrong" for the first fault found.
SoundScore ParseSoundScore(const std::string& text, const std::string& source);

}  // namespace orb
