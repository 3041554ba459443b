#include "platform/SoundSynth.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/SoundParser.h"
#include "platform/SoundRenderer.h"

namespace orb {

namespace {

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SoundDefinitionError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

PcmClip SynthesiseSound(const std::string& definition, const std::string& source, int sampleRate) {
  if (sampleRate < 8000 || sampleRate > 192000) {
    throw SoundDefinitionError(source + ": unsupported sample rate " + std::to_string(sampleRate));
  }
  return RenderScore(ParseSoundScore(definition, source), sampleRate);
}

PcmClip SynthesiseSoundFile(const std::string& path, int sampleRate) {
  const std::filesystem::path file(path);
  return SynthesiseSound(ReadWholeFile(file), file.filename().string(), sampleRate);
}

std::map<std::string, std::shared_ptr<const PcmClip>> LoadSoundFolder(const std::string& folder, int sampleRate) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw SoundDefinitionError(folder + ": no such sound folder");
  std::map<std::string, std::shared_ptr<const PcmClip>> clips;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || path.extension() != ".snd") continue;
    const std::string name = path.stem().string();
    clips[name] = std::make_shared<const PcmClip>(SynthesiseSoundFile(path.string(), sampleRate));
  }
  return clips;
}

}  // namespace orb
