// The sound device through SDL's own audio: clips are mixed in our callback, so no codec library is loaded.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/sdl/SdlSubsystems.h"

namespace orb {

class SdlMixer : public Mixer {
 public:
  // Opens the default device; null when there is none (one line in the log, none of the audio library's own
  // complaints on the terminal). MakeDeviceMixer calls this.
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
  void SetPaused(bool paused) override;

  // Mixes `frames` mono samples of every playing voice into out; the device's callback calls this.
  void Mix(int16_t* out, int frames);
  int DeviceRate() const { return rate_; }

 private:
  struct Voice {
    std::shared_ptr<const PcmClip> clip;
    double position = 0;  // in the clip's samples
    double step = 1;      // clip samples per device sample
    float volume = 1;
    bool loop = false;
    bool playing = false;
  };
  // Holds the device's callback off while the voices change.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID device_;
  };

  SdlMixer(std::unique_ptr<SdlSubsystems> audio, SDL_AudioDeviceID device, int rate);
  // Opens the device with the terminal kept free of the audio library's noise; null with the reason when none opens.
  static std::unique_ptr<SdlMixer> OpenQuietly(std::string& failure);
  static void Callback(void* mixer, Uint8* stream, int bytes);
  Voice* Find(int voice);

  std::unique_ptr<SdlSubsystems> audio_;
  SDL_AudioDeviceID device_;
  int rate_;
  std::map<std::string, std::shared_ptr<const PcmClip>> clips_;  // main thread only
  std::map<int, Voice> voices_;                                   // under Lock
  int nextVoice_ = 1;
};

}  // namespace orb
