#include "platform/web/WebAudioMixer.h"

#include <emscripten.h>

namespace orb {

namespace {

// The page makes Module.orbAudio (an AudioContext) at the first gesture that lets a page start sound, as browsers
// require. A looping sound asked for before it (the title's music) is kept and starts with the context
// (Module.orbAudioStarted); other sounds are dropped. Clips are copied out of the heap once and become AudioBuffers
// when first played.
EM_JS(void, orb_audio_clip, (const char* name, const int16_t* samples, int count, int rate), {
  const data = new Float32Array(count);
  for (let i = 0; i < count; ++i) data[i] = HEAP16[(samples >> 1) + i] / 32768;
  Module.orbClips = Module.orbClips || new Map();
  Module.orbClips.set(UTF8ToString(name), {data : data, rate : rate, buffer : null});
});

EM_JS(void, orb_audio_install, (), {
  Module.orbVoices = new Map();
  Module.orbWaitingLoops = new Map();
  Module.orbStartVoice = function(voice, name, volume, loop) {
    const audio = Module.orbAudio;
    const clip = Module.orbClips && Module.orbClips.get(name);
    if (!audio) {
      if (loop) Module.orbWaitingLoops.set(voice, {name : name, volume : volume});
      return;
    }
    if (!clip || clip.data.length === 0) return;
    if (!clip.buffer) {
      clip.buffer = audio.createBuffer(1, clip.data.length, clip.rate);
      clip.buffer.copyToChannel(clip.data, 0);
    }
    const source = audio.createBufferSource();
    source.buffer = clip.buffer;
    source.loop = loop;
    const gain = audio.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(audio.destination);
    source.start();
    Module.orbVoices.set(voice, {source : source, gain : gain});
  };
  Module.orbAudioStarted = function() {
    const waiting = Module.orbWaitingLoops;
    Module.orbWaitingLoops = new Map();
    waiting.forEach(function(loop, voice) { Module.orbStartVoice(voice, loop.name, loop.volume, true); });
  };
});

EM_JS(void, orb_audio_play, (int voice, const char* name, float volume, int loop), {
  const old = Module.orbVoices.get(voice);
  if (old) { try { old.source.stop(); } catch (e) {} Module.orbVoices.delete(voice); }
  Module.orbWaitingLoops.delete(voice);
  Module.orbStartVoice(voice, UTF8ToString(name), volume, loop !== 0);
});

EM_JS(void, orb_audio_volume, (int voice, float volume), {
  const v = Module.orbVoices.get(voice);
  if (v) v.gain.gain.value = volume;
  const waiting = Module.orbWaitingLoops.get(voice);
  if (waiting) waiting.volume = volume;
});

EM_JS(void, orb_audio_stop, (int voice), {
  Module.orbWaitingLoops.delete(voice);
  const v = Module.orbVoices.get(voice);
  if (!v) return;
  try { v.source.stop(); } catch (e) {}
  Module.orbVoices.delete(voice);
});

// Held (the page hidden, the game paused): the page does not wake the context until the game lets it go.
EM_JS(void, orb_audio_pause, (int paused), {
  Module.orbAudioHeld = paused !== 0;
  const audio = Module.orbAudio;
  if (!audio) return;
  if (paused) audio.suspend();
  else audio.resume().catch(function() {});
});

}  // namespace

WebAudioMixer::WebAudioMixer() { orb_audio_install(); }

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
