// A mixer without a device: it keeps what each voice plays and ends clips on time, so tests can hear by reading.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace orb {

class NullMixer : public Mixer {
 public:
  void AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) override;
  bool NeedsSamples() const override { return false; }
  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const std::string& clip, float volume, bool loop) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) override;
  void Advance(float seconds) override;
  void SetPaused(bool paused) override { paused_ = paused; }
  bool Paused() const { return paused_; }

  // What tests read back. Play of an unknown clip starts nothing, so it changes neither LastClip nor StartCount.
  std::string LastClip(int voice) const;
  float Volume(int voice) const;
  int StartCount(int voice) const;

 private:
  struct Voice {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playing = false;
    float remaining = 0;
    int starts = 0;
  };
  const Voice* Find(int voice) const;
  std::map<std::string, std::shared_ptr<const PcmClip>> clips_;
  std::map<int, Voice> voices_;
  int nextVoice_ = 1;
  bool paused_ = false;
};

}  // namespace orb
