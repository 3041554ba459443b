/*
 * Plays a component's sound through one mixer voice, created in OnAttach, which must run before
 * volume or playback calls.
 */
#include "platform/AudioSource.h"

#include "platform/Engine.h"

namespace orb {

void AudioSource::OnAttach() {
  mixer_ = &GetEngine().GetMixer();
  voice_ = mixer_->CreateVoice();
}

AudioSource::~AudioSource() {
  // A source that was never attached has no voice to give back.
  if (mixer_) mixer_->DestroyVoice(voice_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  mixer_->SetVolume(voice_, volume);
}

void AudioSource::Play() {
  GetEngine().LoadClip(clip);
  lastStarted_ = clip;
  mixer_->Play(voice_, clip, volume_, loop);
}

void AudioSource::Stop() { mixer_->Stop(voice_); }

bool AudioSource::IsPlaying() const { return mixer_->IsPlaying(voice_); }

}  // namespace orb
