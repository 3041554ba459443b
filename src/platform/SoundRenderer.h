// Mixes the tracks of a parsed score into one normalised clip; a looping score folds its tails onto its start.
#pragma once

#include "platform/Backend.h"
#include "platform/SoundScore.h"

namespace orb {

PcmClip RenderScore(const SoundScore& score, int sampleRate);

}  // namespace orb
