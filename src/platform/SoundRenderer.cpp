#include "platform/SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/SoundMath.h"
#include "platform/SoundVoice.h"

namespace orb {

namespace {

// Below this share of the peak a clip's end is silence and is cut off.
constexpr float kSilentTail = 1e-3f;

// Music repeats itself: a layer playing the same pitch for the same length renders the same samples, so each
// such voice is rendered once per track and added wherever it sounds.
class VoiceCache {
 public:
  VoiceCache(const SynthInstrument& instrument, size_t track, int sampleRate)
      : instrument_(instrument), track_(track), sampleRate_(sampleRate) {}

  const std::vector<float>& Samples(size_t layer, const ScoreNote& note) {
    const Key key{layer, note.frequency, note.lengthSeconds};
    auto found = voices_.find(key);
    if (found == voices_.end()) {
      SoundVoice voice(instrument_.layers[layer], note, sampleRate_, Seed(key));
      found = voices_.emplace(key, voice.Render()).first;
    }
    return found->second;
  }

 private:
  using Key = std::tuple<size_t, float, double>;

  // Fixed per voice and per track, so each drum in a kit has its own noise, the same on every machine.
  uint32_t Seed(const Key& key) const {
    const auto pitch = static_cast<uint32_t>(std::get<1>(key) * 16);
    const auto length = static_cast<uint32_t>(std::get<2>(key) * 1000);
    uint32_t seed = 0x9E3779B9u * static_cast<uint32_t>(track_ * 7919 + std::get<0>(key) * 131 + 1);
    seed ^= pitch * 0x85EBCA6Bu ^ length * 0xC2B2AE35u;
    return seed ^ (seed >> 15);
  }

  const SynthInstrument& instrument_;
  size_t track_;
  int sampleRate_;
  std::map<Key, std::vector<float>> voices_;
};

int64_t EchoSamples(const ScoreTrack& track, int sampleRate) {
  return track.echoAmount > 0 ? std::llround(track.echoSeconds * sampleRate) : 0;
}

int64_t ScoreEndSample(const SoundScore& score, int sampleRate) {
  int64_t end = 0;
  for (const ScoreTrack& track : score.tracks) {
    end = std::max(end, static_cast<int64_t>(std::llround(track.endSeconds * sampleRate)));
    for (const ScoreNote& note : track.notes) {
      for (const SynthLayer& layer : score.instruments[track.instrument].layers) {
        const SoundVoice voice(layer, note, sampleRate, 0);
        end = std::max(end, voice.StartSample() + voice.SampleCount() + kEchoRepeats * EchoSamples(track, sampleRate));
      }
    }
  }
  return end;
}

int64_t LoopSamples(const SoundScore& score, int sampleRate) {
  return std::llround(score.tracks.front().endSeconds * sampleRate);
}

// out and in never overlap; saying so lets the compiler use vector adds.
void AddScaled(float* __restrict out, const float* __restrict in, size_t count, float gain) {
  for (size_t i = 0; i < count; ++i) out[i] += in[i] * gain;
}

void RenderTrack(const SoundScore& score, size_t trackIndex, int sampleRate, float gain, std::vector<float>& out) {
  const ScoreTrack& track = score.tracks[trackIndex];
  const SynthInstrument& instrument = score.instruments[track.instrument];
  VoiceCache cache(instrument, trackIndex, sampleRate);
  for (const ScoreNote& note : track.notes) {
    for (size_t l = 0; l < instrument.layers.size(); ++l) {
      const SoundVoice placement(instrument.layers[l], note, sampleRate, 0);
      const std::vector<float>& samples = cache.Samples(l, note);
      AddScaled(out.data() + placement.StartSample(), samples.data(), samples.size(),
                gain * note.velocity * instrument.layers[l].gain);
    }
  }
}

// Repeats fading by `amount` each time, all read from the dry signal. Going from the end backwards, what a sample
// reads lies before it and is still dry, so no copy of the signal is needed (a music track's is megabytes).
void AddEcho(std::vector<float>& samples, int64_t delay, float amount) {
  if (delay <= 0) return;
  float gains[kEchoRepeats + 1] = {1};
  for (int tap = 1; tap <= kEchoRepeats; ++tap) gains[tap] = gains[tap - 1] * amount;
  const auto step = static_cast<size_t>(delay);
  for (size_t i = samples.size(); i-- > step;) {
    float sum = samples[i];
    for (int tap = 1; tap <= kEchoRepeats && static_cast<size_t>(tap) * step <= i; ++tap)
      sum += samples[i - static_cast<size_t>(tap) * step] * gains[tap];
    samples[i] = sum;
  }
}

// What rings past the end of a loop sounds again over its start, as it does when the clip repeats.
void FoldLoop(std::vector<float>& samples, int64_t loopLength) {
  for (auto i = static_cast<size_t>(loopLength); i < samples.size(); ++i) samples[i % loopLength] += samples[i];
  samples.resize(static_cast<size_t>(loopLength));
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void TrimSilentTail(std::vector<float>& samples, float peak) {
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) <= peak * kSilentTail) --end;
  samples.resize(end);
}

std::vector<int16_t> ToPcm16(const std::vector<float>& samples, float scale) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float value = std::clamp(samples[i] * scale, -32767.0f, 32767.0f);
    pcm[i] = static_cast<int16_t>(std::floor(value + 0.5f));
  }
  return pcm;
}

// The first track with an echo, which is mixed first: its echo is then added in the empty mix itself, sparing a
// second buffer the clip's length (megabytes for a music loop). None: the number of tracks.
size_t FirstEchoTrack(const SoundScore& score, int sampleRate) {
  for (size_t t = 0; t < score.tracks.size(); ++t)
    if (EchoSamples(score.tracks[t], sampleRate) > 0) return t;
  return score.tracks.size();
}

}  // namespace

PcmClip RenderScore(const SoundScore& score, int sampleRate) {
  const int64_t length = ScoreEndSample(score, sampleRate);
  std::vector<float> mix(static_cast<size_t>(length), 0.0f);
  const size_t firstEcho = FirstEchoTrack(score, sampleRate);
  if (firstEcho < score.tracks.size()) {
    const ScoreTrack& track = score.tracks[firstEcho];
    RenderTrack(score, firstEcho, sampleRate, 1, mix);
    AddEcho(mix, EchoSamples(track, sampleRate), track.echoAmount);
    for (float& s : mix) s *= track.gain;
  }
  std::vector<float> echoed;
  for (size_t t = 0; t < score.tracks.size(); ++t) {
    if (t == firstEcho) continue;
    const ScoreTrack& track = score.tracks[t];
    const int64_t echo = EchoSamples(track, sampleRate);
    if (echo == 0) {
      RenderTrack(score, t, sampleRate, track.gain, mix);
      continue;
    }
    echoed.assign(static_cast<size_t>(length), 0.0f);
    RenderTrack(score, t, sampleRate, 1, echoed);
    AddEcho(echoed, echo, track.echoAmount);
    AddScaled(mix.data(), echoed.data(), echoed.size(), track.gain);
  }
  if (score.loop) FoldLoop(mix, LoopSamples(score, sampleRate));
  const float peak = Peak(mix);
  if (!score.loop) TrimSilentTail(mix, peak);
  const auto target = static_cast<float>(32767 * Exp2(score.peakDb / 20.0 * 3.32192809488736234787));
  PcmClip clip;
  clip.sampleRate = sampleRate;
  clip.samples = ToPcm16(mix, peak > 0 ? target / peak : 0.0f);
  return clip;
}

double ScoreSeconds(const SoundScore& score, int sampleRate) {
  const int64_t samples = score.loop ? LoopSamples(score, sampleRate) : ScoreEndSample(score, sampleRate);
  return static_cast<double>(samples) / sampleRate;
}

}  // namespace orb
