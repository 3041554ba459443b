/*
 * Imitates playback by bookkeeping: Play looks a clip up by name and loads its length into the
 * voice's countdown, and Advance runs the countdowns down. Time passes only through Advance, and
 * clips must be added before they are played. For an unknown voice, changes are ignored and
 * queries return empty, zero or false.
 */
#include "platform/headless/NullMixer.h"

#include <algorithm>

#include "platform/Log.h"

namespace orb {

void NullMixer::AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) {
  clips_[name] = std::move(clip);
}

int NullMixer::CreateVoice() {
  voices_[nextVoice_] = Voice{};
  // Numbers only count up, so a destroyed voice's number is not given out again.
  return nextVoice_++;
}

void NullMixer::DestroyVoice(int voice) { voices_.erase(voice); }

void NullMixer::Play(int voice, const std::string& clip, float volume, bool loop) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) {
    Log::Warning("声音：没有编号为 " + std::to_string(voice) + " 的声道，无法播放 " + clip);
    return;
  }
  Voice& target = found->second;
  const auto sound = clips_.find(clip);
  // A clip registered with a null pointer counts as unknown too. The voice falls silent but keeps
  // its last clip and start count.
  if (sound == clips_.end() || !sound->second) {
    Log::Warning("声音：未知的音效 " + clip);
    target.playing = false;
    return;
  }
  target.clip = clip;
  target.volume = std::clamp(volume, 0.0f, 1.0f);
  target.loop = loop;
  target.playing = true;
  target.remaining = sound->second->Seconds();
  ++target.starts;
}

void NullMixer::SetVolume(int voice, float volume) {
  const auto found = voices_.find(voice);
  if (found != voices_.end()) found->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullMixer::Stop(int voice) {
  const auto found = voices_.find(voice);
  if (found != voices_.end()) found->second.playing = false;
}

bool NullMixer::IsPlaying(int voice) {
  const Voice* found = Find(voice);
  return found && found->playing;
}

void NullMixer::Advance(float seconds) {
  if (seconds <= 0 || paused_) return;
  for (auto& [id, voice] : voices_) {
    // Looping voices have no countdown and play until stopped. Otherwise a 0.5 second clip
    // advanced twice by 0.3 goes to 0.2, then below zero, and ends.
    if (!voice.playing || voice.loop) continue;
    voice.remaining -= seconds;
    if (voice.remaining <= 0) voice.playing = false;
  }
}

std::string NullMixer::LastClip(int voice) const {
  const Voice* found = Find(voice);
  return found ? found->clip : std::string();
}

float NullMixer::Volume(int voice) const {
  const Voice* found = Find(voice);
  return found ? found->volume : 0.0f;
}

int NullMixer::StartCount(int voice) const {
  const Voice* found = Find(voice);
  return found ? found->starts : 0;
}

const NullMixer::Voice* NullMixer::Find(int voice) const {
  const auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace orb
