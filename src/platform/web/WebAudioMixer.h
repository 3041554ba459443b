// Sound in the browser: the engine's PCM clips played through WebAudio. What each voice plays is kept exactly as
// the silent mixer keeps it, so the game hears the same "is playing" on every face.
#pragma once

#include "platform/headless/NullMixer.h"

namespace orb {

class WebAudioMixer : public NullMixer {
 public:
  WebAudioMixer();
  void AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const std::string& clip, float volume, bool loop) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  // Holds the page's whole sound output (the audio context), as a window without the focus does.
  void SetPaused(bool paused) override;
};

}  // namespace orb
