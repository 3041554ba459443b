#include "platform/sdl/SdlMixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/SdlFactory.h"

namespace orb {

namespace {

constexpr int kFirstChannelCount = 32;
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChunkFrames = 1024;  // about 23 ms: short enough that a tap's sound feels immediate

void AppendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendTag(std::vector<uint8_t>& bytes, const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

// A mono 16-bit WAV file in memory; SDL_mixer converts it to whatever the device plays.
std::vector<uint8_t> ToWav(const PcmClip& clip) {
  const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  AppendTag(bytes, "RIFF");
  AppendLittleEndian(bytes, 36 + dataBytes, 4);
  AppendTag(bytes, "WAVE");
  AppendTag(bytes, "fmt ");
  AppendLittleEndian(bytes, 16, 4);  // size of the format block
  AppendLittleEndian(bytes, 1, 2);   // integer PCM
  AppendLittleEndian(bytes, 1, 2);   // one channel
  AppendLittleEndian(bytes, static_cast<uint32_t>(clip.sampleRate), 4);
  AppendLittleEndian(bytes, static_cast<uint32_t>(clip.sampleRate) * 2, 4);  // bytes per second
  AppendLittleEndian(bytes, 2, 2);   // bytes per frame
  AppendLittleEndian(bytes, 16, 2);  // bits per sample
  AppendTag(bytes, "data");
  AppendLittleEndian(bytes, dataBytes, 4);
  for (int16_t sample : clip.samples) AppendLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
  return bytes;
}

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

void WarnNoDevice() { Log::Warning(std::string("没有可用的音频设备，游戏将静音运行：") + SDL_GetError()); }

}  // namespace

void SdlMixer::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlMixer> SdlMixer::Open() {
  std::unique_ptr<SdlSubsystems> audio;
  try {
    audio = std::make_unique<SdlSubsystems>(SDL_INIT_AUDIO);
  } catch (const std::runtime_error&) {
    WarnNoDevice();
    return nullptr;
  }
  if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kDeviceChunkFrames) != 0) {
    WarnNoDevice();
    return nullptr;
  }
  return std::unique_ptr<SdlMixer>(new SdlMixer(std::move(audio)));
}

SdlMixer::SdlMixer(std::unique_ptr<SdlSubsystems> audio)
    : audio_(std::move(audio)), channelCount_(Mix_AllocateChannels(kFirstChannelCount)) {}

SdlMixer::~SdlMixer() {
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
}

void SdlMixer::AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) {
  if (!clip) return;
  const std::vector<uint8_t> wav = ToWav(*clip);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    Log::Warning("声音：无法载入音效 " + name + "：" + Mix_GetError());
    return;
  }
  // Freeing a chunk SDL_mixer still plays stops it first, so replacing a clip is safe.
  chunks_[name] = Chunk(chunk);
}

int SdlMixer::CreateVoice() {
  int voice = 1;
  while (IsVoice(voice)) ++voice;
  if (Channel(voice) >= channelCount_) channelCount_ = Mix_AllocateChannels(channelCount_ * 2);
  voices_.insert(voice);
  return voice;
}

void SdlMixer::DestroyVoice(int voice) {
  if (!IsVoice(voice)) return;
  Mix_HaltChannel(Channel(voice));
  voices_.erase(voice);
}

void SdlMixer::Play(int voice, const std::string& clip, float volume, bool loop) {
  if (!IsVoice(voice)) {
    Log::Warning("声音：没有编号为 " + std::to_string(voice) + " 的声道，无法播放 " + clip);
    return;
  }
  const auto found = chunks_.find(clip);
  if (found == chunks_.end()) {
    Log::Warning("声音：未知的音效 " + clip);
    Mix_HaltChannel(Channel(voice));
    return;
  }
  Mix_Volume(Channel(voice), MixerVolume(volume));
  if (Mix_PlayChannel(Channel(voice), found->second.get(), loop ? -1 : 0) < 0) {
    Log::Warning("声音：无法播放 " + clip + "：" + Mix_GetError());
  }
}

void SdlMixer::SetVolume(int voice, float volume) {
  if (IsVoice(voice)) Mix_Volume(Channel(voice), MixerVolume(volume));
}

void SdlMixer::Stop(int voice) {
  if (IsVoice(voice)) Mix_HaltChannel(Channel(voice));
}

bool SdlMixer::IsPlaying(int voice) { return IsVoice(voice) && Mix_Playing(Channel(voice)) != 0; }

// The device plays in real time on its own thread; there is nothing to move on.
void SdlMixer::Advance(float) {}

std::unique_ptr<Mixer> MakeDeviceMixer() { return SdlMixer::Open(); }

}  // namespace orb
