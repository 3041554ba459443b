// A sound channel on an object: a clip by name, a volume, play, stop and is-playing.
#pragma once

#include <string>

#include "platform/Component.h"

namespace orb {

class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Starts the clip from its beginning, replacing what the channel played. An unknown clip is a configuration
  // error.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // What Play last started, for tests and the dump.
  const std::string& LastStarted() const { return lastStarted_; }
  int Voice() const { return voice_; }

  void OnAttach() override;
  ~AudioSource() override;

 private:
  class Mixer* mixer_ = nullptr;
  int voice_ = 0;
  float volume_ = 1;
  std::string lastStarted_;
};

}  // namespace orb
