// Sounds and music as small text definitions, synthesised into PCM clips when the game loads.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Backend.h"

namespace orb {

class SoundDefinitionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Synthesises one definition (the format is documented in docs/sound-format.md). source names it in errors,
// which carry the line number.
PcmClip SynthesiseSound(const std::string& definition, const std::string& source, int sampleRate = 44100);

// How long the definition's clip lasts (see ScoreSeconds), from its parsed score alone: what a mixer that only
// keeps time needs, at a small fraction of the cost of synthesising it.
double SoundLengthSeconds(const std::string& definition, const std::string& source, int sampleRate = 44100);

// Synthesises the definition in that file; a file that cannot be read is a SoundDefinitionError too.
PcmClip SynthesiseSoundFile(const std::string& path, int sampleRate = 44100);

// Every *.snd file of the folder, by file name without the ending ("SE_Button.snd" → "SE_Button").
std::map<std::string, std::shared_ptr<const PcmClip>> LoadSoundFolder(const std::string& folder,
                                                                      int sampleRate = 44100);

}  // namespace orb
