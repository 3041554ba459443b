// The sound device through SDL's own audio: clips are mixed in our callback, so no codec library is loaded.
#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/sdl/SdlSubsystems.h"

namespace orb {

// Made without its device, so a window can show its first frame before the sound system has been probed (which
// can take a tenth of a second, more with no card): until the device is open, and for good when none opens, it
// takes clips and voices, plays nothing and ends clips on time as a silent mixer does. The device is opened on a
// thread of its own, so no frame waits for the probing either. A voice told to play a clip not yet added waits for
// it and starts when it is added (clips are synthesised in the background).
class SdlMixer : public Mixer {
 public:
  SdlMixer() = default;
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  // Starts opening the default device, once; when none opens, one line in the log (none of the audio library's own
  // complaints on the terminal) and the mixer stays silent. While it opens, the terminal hears nothing at all.
  void OpenDevice() override;
  // Takes the device on once it is open; false while it is still being opened.
  bool DeviceSettled() override;
  bool DeviceOpen() const { return device_ != 0; }
  // Samples are wanted unless it is known that no device will play them.
  bool NeedsSamples() const override { return !deviceMissing_; }

  void AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) override;
  void ForgetClip(const std::string& name) override { clips_.erase(name); }
  bool HoldsClip(const std::string& name) const { return clips_.count(name) > 0; }
  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const std::string& clip, float volume, bool loop) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) override;
  // Keeps time while no device plays: clips end when their length has passed.
  void Advance(float seconds) override;
  void SetPaused(bool paused) override;

  // Mixes `frames` mono samples of every playing voice into out; the device's callback calls this.
  void Mix(int16_t* out, int frames);
  int DeviceRate() const { return kDeviceRate; }

 private:
  static constexpr int kDeviceRate = 44100;

  struct Voice {
    std::shared_ptr<const PcmClip> clip;
    std::string waitingFor;  // a clip played before it was added
    double position = 0;     // in the clip's samples
    double step = 1;         // clip samples per device sample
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

  struct Opened {
    std::unique_ptr<SdlSubsystems> audio;
    SDL_AudioDeviceID device = 0;  // held paused; none when it did not open
    std::string failure;
  };
  // Opens the device with the terminal kept free of the audio library's noise; runs on the opening thread.
  static Opened OpenQuietly(SdlMixer* mixer);
  void TakeOn(Opened opened);
  static void Callback(void* mixer, Uint8* stream, int bytes);
  static void Start(Voice& voice, std::shared_ptr<const PcmClip> clip);
  Voice* Find(int voice);

  std::unique_ptr<SdlSubsystems> audio_;
  SDL_AudioDeviceID device_ = 0;
  bool deviceTried_ = false;
  std::future<Opened> opening_;
  bool deviceMissing_ = false;
  bool paused_ = false;
  std::map<std::string, std::shared_ptr<const PcmClip>> clips_;  // main thread only
  std::map<int, Voice> voices_;                                   // under Lock
  int nextVoice_ = 1;
};

}  // namespace orb
