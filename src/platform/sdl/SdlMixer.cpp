#include "platform/sdl/SdlMixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/SdlFactory.h"

namespace orb {

namespace {

constexpr int kDeviceRate = 44100;
constexpr Uint16 kDeviceChunkFrames = 1024;  // about 23 ms: short enough that a tap's sound feels immediate

// With no sound card, ALSA and its plug-ins write a dozen lines of complaints straight to the terminal while SDL
// looks for a device. They go nowhere while this lives; the game says what happened in one line of its own.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// The clip's sample at a fractional position, between its two neighbours; a loop wraps to its start.
float SampleAt(const PcmClip& clip, double position, bool loop) {
  const size_t count = clip.samples.size();
  const auto index = static_cast<size_t>(position);
  const auto fraction = static_cast<float>(position - static_cast<double>(index));
  const size_t next = index + 1 < count ? index + 1 : (loop ? 0 : index);
  return static_cast<float>(clip.samples[index]) * (1 - fraction) + static_cast<float>(clip.samples[next]) * fraction;
}

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open() {
  std::string failure;
  std::unique_ptr<SdlMixer> mixer = OpenQuietly(failure);
  if (!mixer) Log::Warning("没有可用的音频设备，游戏将静音运行（" + failure + "）");
  return mixer;
}

std::unique_ptr<SdlMixer> SdlMixer::OpenQuietly(std::string& failure) {
  const QuietStderr quiet;
  std::unique_ptr<SdlSubsystems> audio;
  try {
    audio = std::make_unique<SdlSubsystems>(SDL_INIT_AUDIO);
  } catch (const std::runtime_error&) {
    failure = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceChunkFrames;
  wanted.callback = Callback;
  auto mixer = std::unique_ptr<SdlMixer>(new SdlMixer(std::move(audio), 0, kDeviceRate));
  wanted.userdata = mixer.get();
  // SDL converts our mono 16-bit stream to whatever the device plays.
  mixer->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (mixer->device_ == 0) {
    failure = SDL_GetError();
    return nullptr;
  }
  SDL_PauseAudioDevice(mixer->device_, 0);
  return mixer;
}

SdlMixer::SdlMixer(std::unique_ptr<SdlSubsystems> audio, SDL_AudioDeviceID device, int rate)
    : audio_(std::move(audio)), device_(device), rate_(rate) {}

SdlMixer::~SdlMixer() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlMixer::Callback(void* mixer, Uint8* stream, int bytes) {
  static_cast<SdlMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)));
}

void SdlMixer::Mix(int16_t* out, int frames) {
  thread_local std::vector<float> sum;
  sum.assign(static_cast<size_t>(std::max(frames, 0)), 0.0f);
  for (auto& [id, voice] : voices_) {
    if (!voice.playing || !voice.clip || voice.clip->samples.empty()) continue;
    const PcmClip& clip = *voice.clip;
    const auto length = static_cast<double>(clip.samples.size());
    for (float& s : sum) {
      s += SampleAt(clip, voice.position, voice.loop) * voice.volume;
      voice.position += voice.step;
      if (voice.position < length) continue;
      if (!voice.loop) {
        voice.playing = false;
        break;
      }
      voice.position = std::fmod(voice.position, length);
    }
  }
  for (size_t i = 0; i < sum.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768.0f, 32767.0f));
}

void SdlMixer::AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) {
  if (!clip || clip->sampleRate <= 0) return;
  clips_[name] = std::move(clip);
}

SdlMixer::Voice* SdlMixer::Find(int voice) {
  const auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : &found->second;
}

int SdlMixer::CreateVoice() {
  const Lock lock(device_);
  voices_[nextVoice_] = Voice{};
  return nextVoice_++;
}

void SdlMixer::DestroyVoice(int voice) {
  const Lock lock(device_);
  voices_.erase(voice);
}

void SdlMixer::Play(int voice, const std::string& clip, float volume, bool loop) {
  const auto sound = clips_.find(clip);
  const Lock lock(device_);
  Voice* target = Find(voice);
  if (target == nullptr) {
    Log::Warning("声音：没有编号为 " + std::to_string(voice) + " 的声道，无法播放 " + clip);
    return;
  }
  if (sound == clips_.end()) {
    Log::Warning("声音：未知的音效 " + clip);
    target->playing = false;
    return;
  }
  target->clip = sound->second;
  target->position = 0;
  target->step = static_cast<double>(sound->second->sampleRate) / static_cast<double>(rate_);
  target->volume = std::clamp(volume, 0.0f, 1.0f);
  target->loop = loop;
  target->playing = true;
}

void SdlMixer::SetVolume(int voice, float volume) {
  const Lock lock(device_);
  if (Voice* target = Find(voice)) target->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SdlMixer::Stop(int voice) {
  const Lock lock(device_);
  if (Voice* target = Find(voice)) target->playing = false;
}

bool SdlMixer::IsPlaying(int voice) {
  const Lock lock(device_);
  const Voice* target = Find(voice);
  return target != nullptr && target->playing;
}

// The device plays in real time on its own thread; there is nothing to move on.
void SdlMixer::Advance(float) {}

void SdlMixer::SetPaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

std::unique_ptr<Mixer> MakeDeviceMixer() { return SdlMixer::Open(); }

}  // namespace orb
