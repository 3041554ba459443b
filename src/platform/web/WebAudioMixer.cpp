/*
 * Mirrors the voice bookkeeping of NullMixer into WebAudio nodes held on the page's Module object.
 * Clips sit in Module.orbClips by name, and the source and gain node of each started voice sit in
 * Module.orbVoices by voice number. Play and SetVolume call the base first, because they then read
 * the base's IsPlaying and Volume to decide what the page gets.
 */
#include "platform/web/WebAudioMixer.h"

#include <emscripten.h>

namespace orb {

namespace {

// The page makes Module.orbAudio (an AudioContext) on the first touch, as browsers require; until then sounds are
// dropped. Clips are copied out of the heap once and become AudioBuffers when first played.
EM_JS(void, orb_audio_clip, (const char* name, const int16_t* samples, int count, int rate), {
  const data = new Float32Array(count);
  for (let i = 0; i < count; ++i) data[i] = HEAP16[(samples >> 1) + i] / 32768;
  Module.orbClips = Module.orbClips || new Map();
  Module.orbClips.set(UTF8ToString(name), {data : data, rate : rate, buffer : null});
});

// The voice's old source is stopped before the clip is looked up, so a request for an unknown or
// empty clip leaves the voice silent. WebAudio lets a source node start only once, so each play
// builds a new one, while the AudioBuffer stays on the clip for reuse.
EM_JS(void, orb_audio_play, (int voice, const char* name, float volume, int loop), {
  Module.orbVoices = Module.orbVoices || new Map();
  const old = Module.orbVoices.get(voice);
  if (old) { try { old.source.stop(); } catch (e) {} Module.orbVoices.delete(voice); }
  const audio = Module.orbAudio;
  const clip = Module.orbClips && Module.orbClips.get(UTF8ToString(name));
  if (!audio || !clip || clip.data.length === 0) return;
  if (!clip.buffer) {
    clip.buffer = audio.createBuffer(1, clip.data.length, clip.rate);
    clip.buffer.copyToChannel(clip.data, 0);
  }
  const source = audio.createBufferSource();
  source.buffer = clip.buffer;
  source.loop = loop !== 0;
  const gain = audio.createGain();
  gain.gain.value = volume;
  source.connect(gain).connect(audio.destination);
  source.start();
  Module.orbVoices.set(voice, {source : source, gain : gain});
});

EM_JS(void, orb_audio_volume, (int voice, float volume), {
  const v = Module.orbVoices && Module.orbVoices.get(voice);
  if (v) v.gain.gain.value = volume;
});

EM_JS(void, orb_audio_stop, (int voice), {
  const v = Module.orbVoices && Module.orbVoices.get(voice);
  if (!v) return;
  try { v.source.stop(); } catch (e) {}
  Module.orbVoices.delete(voice);
});

EM_JS(void, orb_audio_pause, (int paused), {
  const audio = Module.orbAudio;
  if (!audio) return;
  if (paused) audio.suspend();
  else audio.resume();
});

}  // namespace

void WebAudioMixer::SetPaused(bool paused) {
  NullMixer::SetPaused(paused);
  orb_audio_pause(paused ? 1 : 0);
}

void WebAudioMixer::AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) {
  if (clip)
    orb_audio_clip(name.c_str(), clip->samples.data(), static_cast<int>(clip->samples.size()), clip->sampleRate);
  // The page's copy has to be made first, since the move leaves clip empty. A null clip skips the
  // page but still reaches the base.
  NullMixer::AddClip(name, std::move(clip));
}

void WebAudioMixer::DestroyVoice(int voice) {
  orb_audio_stop(voice);
  NullMixer::DestroyVoice(voice);
}

void WebAudioMixer::Play(int voice, const std::string& clip, float volume, bool loop) {
  NullMixer::Play(voice, clip, volume, loop);
  // The page gets the volume the base holds, not the raw argument.
  if (IsPlaying(voice)) orb_audio_play(voice, clip.c_str(), Volume(voice), loop ? 1 : 0);
}

void WebAudioMixer::SetVolume(int voice, float volume) {
  NullMixer::SetVolume(voice, volume);
  orb_audio_volume(voice, Volume(voice));
}

void WebAudioMixer::Stop(int voice) {
  orb_audio_stop(voice);
  NullMixer::Stop(voice);
}

}  // namespace orb
