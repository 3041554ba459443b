// The sound device through SDL_mixer: each voice is one mixer channel, each clip a chunk converted at load.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Backend.h"
#include "platform/sdl/SdlSubsystems.h"

struct Mix_Chunk;

namespace orb {

class SdlMixer : public Mixer {
 public:
  // Opens the device; null (after a warning in the log) when there is none. MakeDeviceMixer calls this.
  static std::unique_ptr<SdlMixer> Open();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  void AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) override;
  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const std::string& clip, float volume, bool loop) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) override;
  void Advance(float seconds) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  explicit SdlMixer(std::unique_ptr<SdlSubsystems> audio);
  // Voices count from 1 like the silent mixer's; voice v plays on mixer channel v - 1.
  static int Channel(int voice) { return voice - 1; }
  bool IsVoice(int voice) const { return voices_.count(voice) > 0; }

  std::unique_ptr<SdlSubsystems> audio_;
  int channelCount_ = 0;
  std::map<std::string, Chunk> chunks_;
  std::set<int> voices_;
};

}  // namespace orb
