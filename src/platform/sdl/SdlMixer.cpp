/*
 * Mixes mono voices into one 16-bit stream at 44100 Hz, or only keeps their time while no device
 * is open. OpenDevice starts a background opening, DeviceSettled collects its result on the
 * caller's thread, and from then on SDL's audio thread pulls samples through Callback and Mix.
 * Play and AddClip may come in either order: whichever is second hands the clip to the voice
 * through Start. Mix and the main thread share voices_, which is why voice changes take Lock.
 */
#include "platform/sdl/SdlMixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/SdlAlsaMessages.h"

namespace orb {

namespace {

constexpr Uint16 kDeviceChunkFrames = 1024;  // about 23 ms: short enough that a tap's sound feels immediate

// The clip's sample at a fractional position, between its two neighbours; a loop wraps to its start.
float SampleAt(const PcmClip& clip, double position, bool loop) {
  const size_t count = clip.samples.size();
  const auto index = static_cast<size_t>(position);
  const auto fraction = static_cast<float>(position - static_cast<double>(index));
  // Past the last sample a loop blends towards sample 0 and a one-shot holds its last value. At
  // position 2.25 the result is 0.75 of sample 2 plus 0.25 of sample 3.
  const size_t next = index + 1 < count ? index + 1 : (loop ? 0 : index);
  return static_cast<float>(clip.samples[index]) * (1 - fraction) + static_cast<float>(clip.samples[next]) * fraction;
}

}  // namespace

void SdlMixer::OpenDevice() {
  if (deviceTried_) return;
  deviceTried_ = true;
  opening_ = std::async(std::launch::async, [this] {
    Opened opened = OpenQuietly(this);
    // SDL keeps per-thread data (its error text) that only its own threads free when they end.
    SDL_TLSCleanup();
    return opened;
  });
}

// The future serves as the state: it is invalid before OpenDevice and again after get(), so both
// read as settled and TakeOn runs at most once.
bool SdlMixer::DeviceSettled() {
  if (!opening_.valid()) return true;
  if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  TakeOn(opening_.get());
  return true;
}

SdlMixer::Opened SdlMixer::OpenQuietly(SdlMixer* mixer) {
  SilenceAlsaMessages();
  Opened opened;
  try {
    opened.audio = std::make_unique<SdlSubsystems>(SDL_INIT_AUDIO);
  } catch (const std::runtime_error&) {
    // SDL keeps error text per thread, so it is copied here, before the opening thread's cleanup
    // discards it.
    opened.failure = SDL_GetError();
    return opened;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceChunkFrames;
  wanted.callback = Callback;
  wanted.userdata = mixer;
  // SDL converts our mono 16-bit stream to whatever the device plays; the device opens paused, so the callback
  // waits until the main thread has taken it on.
  opened.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (opened.device == 0) {
    opened.failure = SDL_GetError();
    opened.audio.reset();
  }
  return opened;
}

void SdlMixer::TakeOn(Opened opened) {
  if (opened.device == 0) {
    deviceMissing_ = true;
    Log::Warning("没有可用的音频设备，游戏将静音运行（" + opened.failure + "）");
    return;
  }
  audio_ = std::move(opened.audio);
  device_ = opened.device;
  // Applies a SetPaused call made while the device was still opening; otherwise this starts the
  // callback.
  SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
}

// Waits for an opening still in flight, because that thread holds this mixer's address. Closing
// the device ends the callback before voices_ is destroyed.
SdlMixer::~SdlMixer() {
  if (opening_.valid()) {
    const Opened late = opening_.get();
    if (late.device != 0) SDL_CloseAudioDevice(late.device);
  }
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
      // fmod keeps the fraction, so a loop does not drift: at length 100, position 100.5 becomes
      // 0.5.
      voice.position = std::fmod(voice.position, length);
    }
  }
  // Voices are summed in float and clamped only here, so a mix of 40000 becomes 32767 instead of
  // wrapping negative.
  for (size_t i = 0; i < sum.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768.0f, 32767.0f));
}

void SdlMixer::AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) {
  if (!clip || clip->sampleRate <= 0) return;
  clips_[name] = clip;
  const Lock lock(device_);
  for (auto& [id, voice] : voices_) {
    if (voice.waitingFor != name) continue;
    voice.waitingFor.clear();
    Start(voice, clip);
  }
}

// The caller holds Lock. The rate must be read before the move empties clip; a 22050 Hz clip gets
// step 0.5, so each of its samples spans two device samples.
void SdlMixer::Start(Voice& voice, std::shared_ptr<const PcmClip> clip) {
  voice.step = static_cast<double>(clip->sampleRate) / static_cast<double>(kDeviceRate);
  voice.clip = std::move(clip);
  voice.position = 0;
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
  target->volume = std::clamp(volume, 0.0f, 1.0f);
  target->loop = loop;
  target->playing = true;
  // playing is already set, so IsPlaying reports true for a waiting voice; with no clip, Mix and
  // Advance pass over it.
  if (sound == clips_.end()) {
    target->clip.reset();
    target->waitingFor = clip;
    return;
  }
  target->waitingFor.clear();
  Start(*target, sound->second);
}

void SdlMixer::SetVolume(int voice, float volume) {
  const Lock lock(device_);
  if (Voice* target = Find(voice)) target->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SdlMixer::Stop(int voice) {
  const Lock lock(device_);
  if (Voice* target = Find(voice)) {
    target->playing = false;
    // A stopped voice holds no samples: a forgotten clip's go with it.
    target->clip.reset();
  }
}

bool SdlMixer::IsPlaying(int voice) {
  const Lock lock(device_);
  const Voice* target = Find(voice);
  return target != nullptr && target->playing;
}

void SdlMixer::Advance(float seconds) {
  DeviceSettled();
  // The device plays in real time on its own thread; without one, clips end when their time is up.
  if (device_ != 0 || paused_ || seconds <= 0) return;
  // No Lock is needed: with device_ at 0 no callback is running, as a device still being opened
  // stays paused.
  for (auto& [id, voice] : voices_) {
    if (!voice.playing || !voice.clip) continue;
    const double length = static_cast<double>(voice.clip->Seconds()) * voice.clip->sampleRate;
    voice.position += static_cast<double>(seconds) * voice.clip->sampleRate;
    if (voice.position < length) continue;
    if (voice.loop && length > 0) {
      voice.position = std::fmod(voice.position, length);
    } else {
      voice.playing = false;
    }
  }
}

void SdlMixer::SetPaused(bool paused) {
  paused_ = paused;
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace orb
