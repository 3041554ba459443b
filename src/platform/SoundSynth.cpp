/*
 * Turns sound definition text into PCM clips by parsing it into a score and rendering that score,
 * or only measuring its length, at one sample rate. The file and folder entry points read their
 * text and then follow the same path, so a rate out of range or a failed read surfaces as
 * SoundDefinitionError.
 */
#include "platform/SoundSynth.h"

#include <filesystem>

#include "platform/AssetReader.h"
#include "platform/SoundParser.h"
#include "platform/SoundRenderer.h"

namespace orb {

namespace {

// Both limits are allowed: 8000 passes, 7999 throws.
void CheckSampleRate(int sampleRate, const std::string& source) {
  if (sampleRate < 8000 || sampleRate > 192000) {
    throw SoundDefinitionError(source + ": unsupported sample rate " + std::to_string(sampleRate));
  }
}

}  // namespace

PcmClip SynthesiseSound(const std::string& definition, const std::string& source, int sampleRate) {
  CheckSampleRate(sampleRate, source);
  return RenderScore(ParseSoundScore(definition, source), sampleRate);
}

double SoundLengthSeconds(const std::string& definition, const std::string& source, int sampleRate) {
  CheckSampleRate(sampleRate, source);
  return ScoreSeconds(ParseSoundScore(definition, source), sampleRate);
}

PcmClip SynthesiseSoundFile(const std::string& path, int sampleRate) {
  const std::filesystem::path file(path);
  try {
    const std::string text = AssetReader(file.parent_path().string()).Read(file.filename().string());
    return SynthesiseSound(text, file.filename().string(), sampleRate);
  } catch (const AssetReadError& e) {
    // Only read failures need converting; errors from SynthesiseSound pass through unchanged.
    throw SoundDefinitionError(e.what());
  }
}

std::map<std::string, std::shared_ptr<const PcmClip>> LoadSoundFolder(const std::string& folder, int sampleRate) {
  const AssetReader reader(folder);
  if (!reader.HasFolder(".")) throw SoundDefinitionError(folder + ": no such sound folder");
  std::map<std::string, std::shared_ptr<const PcmClip>> clips;
  // One bad file throws out of the loop, so the caller never gets a partly filled map.
  for (const std::string& name : reader.List(".", ".snd"))
    clips[name] = std::make_shared<const PcmClip>(SynthesiseSoundFile(folder + "/" + name + ".snd", sampleRate));
  return clips;
}

}  // namespace orb
