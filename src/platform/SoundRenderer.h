// Mixes the tracks of a parsed score into one normalised clip; a looping score folds its tails onto its start.
#pragma once

#include "platform/Backend.h"
#include "platform/SoundScore.h"

namespace orb {

PcmClip RenderScore(const SoundScore& score, int sampleRate);

// How long the rendered clip lasts, without rendering it: a loop's length exactly, an effect's until its last sound
// has rung out (the renderer may trim a few milliseconds of near-silence from that).
double ScoreSeconds(const SoundScore& score, int sampleRate);

}  // namespace orb
