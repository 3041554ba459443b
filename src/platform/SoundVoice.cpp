/*
 * Renders one note of one synth layer into float samples. The constructor turns times and pitch
 * into sample counts and a phase step; Render then walks the length in blocks, passing each
 * through waveform, filters and envelope. Phase, bend, noise and filter state carry over between
 * blocks, so blocks must be made in order and only once. Envelope, vibrato and cutoff sweep are
 * instead worked out from the position in done_.
 */
#include "platform/SoundVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/SoundMath.h"

namespace orb {

namespace {

// A multiple of kEnvelopeStep (8 × 16), so a full block ends where an envelope segment ends and
// the gain does not jump at the seam.
constexpr int kBlock = 128;
constexpr int kEnvelopeStep = 16;
constexpr int kSineTableSize = 4096;
// Instant attacks and releases click; these are short enough to still sound instant.
constexpr float kShortestAttack = 0.0005f;
constexpr float kShortestRelease = 0.005f;
constexpr double kLog2E = 1.44269504088896340736;

// The extra last entry lets Sine interpolate from index 4095 to 4096 without wrapping.
const std::array<float, kSineTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kSineTableSize + 1> values{};
    for (int i = 0; i <= kSineTableSize; ++i) values[i] = static_cast<float>(SinTurns(double(i) / kSineTableSize));
    return values;
  }();
  return table;
}

float Sine(const float* table, double phase) {
  const double position = phase * kSineTableSize;
  const int index = static_cast<int>(position);
  const auto fraction = static_cast<float>(position - index);
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Smooths the step of a saw or square over one sample either side, which keeps high notes from aliasing.
float PolyBlep(double phase, double increment) {
  // Runs from -1 at the wrap to 0 one step later; the branch below rises from 0 to 1 just before
  // the wrap. Subtracted from a saw, both sides meet at 0.
  if (phase < increment) {
    const double t = phase / increment;
    return static_cast<float>(t + t - t * t - 1);
  }
  if (phase > 1 - increment) {
    const double t = (phase - 1) / increment;
    return static_cast<float>(t * t + t + t + 1);
  }
  return 0;
}

// One-pole coefficient for a cutoff, kept below Nyquist.
float OnePoleCoefficient(double hz, int sampleRate) {
  const double limited = std::min(hz, 0.45 * sampleRate);
  // This is 1 - e^(-2π·hz/rate), written in base 2: 1000 Hz at 44100 gives about 0.133.
  return static_cast<float>(1 - Exp2(-6.28318530717958647692 * limited / sampleRate * kLog2E));
}

// Fast at first, then slow, like a struck string dying away; reaches exactly 0 at x = 1.
float Fall(float x) { return (1 - x) * (1 - x); }

}  // namespace

// Keeps a reference to the layer, which must outlive the voice. The seed's low bit is forced on
// because an xorshift state of 0 would stay 0; seeds 4 and 5 therefore sound alike.
SoundVoice::SoundVoice(const SynthLayer& layer, const ScoreNote& note, int sampleRate, uint32_t noiseSeed)
    : layer_(layer), sampleRate_(sampleRate), noise_(noiseSeed | 1) {
  const Envelope& envelope = layer.envelope;
  const double attack = std::max(envelope.attack, kShortestAttack);
  // A one-shot ignores the note's length. A held note rings on through its release: 0.5 s with a
  // 0.2 s release lasts 0.7 s.
  const double seconds = envelope.IsOneShot()
                             ? attack + std::max(envelope.decay, kShortestRelease)
                             : note.lengthSeconds + std::max(envelope.release, kShortestRelease);
  noteOffSeconds_ = envelope.IsOneShot() ? seconds : note.lengthSeconds;
  // A note let go during its attack releases from the level it reached: 0.05 s into a 0.1 s
  // attack, that is 0.5.
  releaseFrom_ = envelope.IsOneShot() ? 0 : EnvelopeAt(noteOffSeconds_);
  start_ = static_cast<int64_t>(std::llround((note.startSeconds + layer.delaySeconds) * sampleRate));
  length_ = static_cast<int64_t>(std::ceil(seconds * sampleRate));

  const double hz = layer.fixedHz > 0 ? layer.fixedHz : note.frequency * layer.ratio;
  increment_ = hz * Exp2(layer.cents / 1200.0) / sampleRate;
  if (layer.bendSemitones != 0) {
    bendSamplesLeft_ = static_cast<int64_t>(std::ceil(double(layer.bendSeconds) * sampleRate));
    // Equal ratios per sample add up to the whole bend: 12 semitones over 1000 samples multiply
    // the step by 2^(1/1000) each time, doubling it.
    bendFactor_ = Exp2(layer.bendSemitones / 12.0 / static_cast<double>(bendSamplesLeft_));
  }
  if (layer.highpassHz > 0) highpassCoefficient_ = OnePoleCoefficient(layer.highpassHz, sampleRate);
  UpdateCutoff();
}

float SoundVoice::EnvelopeAt(double seconds) const {
  const Envelope& envelope = layer_.envelope;
  const double attack = std::max(envelope.attack, kShortestAttack);
  if (seconds < attack) return static_cast<float>(seconds / attack);
  // The one-shot floor matches the constructor's, so the decay ends with the voice. A held note
  // may have decay 0; the test below then fails and nothing is divided by it.
  const double decay = std::max(envelope.decay, envelope.IsOneShot() ? kShortestRelease : 0.0f);
  if (seconds < attack + decay) {
    return envelope.sustain + (1 - envelope.sustain) * Fall(static_cast<float>((seconds - attack) / decay));
  }
  return envelope.sustain;
}

std::vector<float> SoundVoice::Render() {
  std::vector<float> samples(static_cast<size_t>(length_));
  for (done_ = 0; done_ < length_; done_ += kBlock) {
    const int count = static_cast<int>(std::min<int64_t>(kBlock, length_ - done_));
    float* block = samples.data() + done_;
    FillWave(block, count);
    FilterBlock(block, count);
    // Comes after the filters so that whatever they still hold fades out too.
    ApplyEnvelope(block, count);
  }
  return samples;
}

void SoundVoice::FillWave(float* block, int count) {
  // Vibrato moves slowly, so it is set once a block.
  double vibrato = 1;
  if (layer_.vibratoCents > 0) {
    const double seconds = double(done_) / sampleRate_;
    vibrato = Exp2(layer_.vibratoCents / 1200.0 * SinTurns(layer_.vibratoHz * seconds));
  }
  const double duty = layer_.duty;
  switch (layer_.wave) {
    case Waveform::Sine: {
      const float* table = SineTable().data();
      return Oscillate(block, count, vibrato, [table](double phase, double) { return Sine(table, phase); });
    }
    case Waveform::Triangle:
      return Oscillate(block, count, vibrato,
                       [](double phase, double) { return static_cast<float>(4 * std::abs(phase - 0.5) - 1); });
    case Waveform::Saw:
      return Oscillate(block, count, vibrato, [](double phase, double step) {
        return static_cast<float>(2 * phase - 1) - PolyBlep(phase, step);
      });
    case Waveform::Square:
      return Oscillate(block, count, vibrato, [duty](double phase, double step) {
        // Shifts the phase so the falling edge lies at 0: with duty 0.25, phase 0.3 becomes 0.05
        // and 0.2 becomes 0.95.
        const double falling = phase >= duty ? phase - duty : phase + 1 - duty;
        return (phase < duty ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(falling, step);
      });
    case Waveform::Noise:
      for (int i = 0; i < count; ++i) block[i] = NextNoise();
      return;
  }
}

template <typename Wave>
void SoundVoice::Oscillate(float* block, int count, double vibrato, Wave wave) {
  double phase = phase_;
  double increment = increment_;
  const auto bending = static_cast<int>(std::min<int64_t>(bendSamplesLeft_, count));
  for (int i = 0; i < count; ++i) {
    // Below half a cycle, one subtraction is enough to wrap the phase, and PolyBlep's two zones
    // cannot overlap.
    const double step = std::min(increment * vibrato, 0.49);
    block[i] = wave(phase, step);
    phase += step;
    if (phase >= 1) phase -= 1;
    // Bends the stored increment, not the step, so vibrato and the cap do not build up in it.
    if (i < bending) increment *= bendFactor_;
  }
  bendSamplesLeft_ -= bending;
  increment_ = increment;
  phase_ = phase;
}

float SoundVoice::NextNoise() {
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  // The top 24 bits fit a float exactly, giving values from -1 to just under 1.
  return static_cast<float>(noise_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

void SoundVoice::UpdateCutoff() {
  const CutoffSweep& sweep = layer_.lowpass;
  if (!sweep.Active()) return;
  double hz = sweep.from;
  if (sweep.to != sweep.from) {
    const double progress = std::min(1.0, double(done_) / sampleRate_ / sweep.seconds);
    // Sweeps evenly in octaves: from 8000 to 500 Hz, halfway is 2000 Hz.
    hz = sweep.from * Exp2(Log2(double(sweep.to) / sweep.from) * progress);
  }
  lowpassCoefficient_ = OnePoleCoefficient(hz, sampleRate_);
}

void SoundVoice::FilterBlock(float* block, int count) {
  // The filter state lives in locals so the compiler keeps it in registers; the block could alias a member.
  if (layer_.lowpass.Active()) {
    UpdateCutoff();
    const float g = lowpassCoefficient_;
    float first = lowpass1_;
    float second = lowpass2_;
    // Two one-pole stages: a soft 12 dB per octave slope with no resonance to whistle.
    for (int i = 0; i < count; ++i) {
      first += g * (block[i] - first);
      second += g * (first - second);
      block[i] = second;
    }
    lowpass1_ = first;
    lowpass2_ = second;
  }
  if (highpassCoefficient_ > 0) {
    const float g = highpassCoefficient_;
    float state = highpassState_;
    for (int i = 0; i < count; ++i) {
      state += g * (block[i] - state);
      // The state follows the low frequencies; taking it away leaves the highs.
      block[i] -= state;
    }
    highpassState_ = state;
  }
}

float SoundVoice::LevelAt(int64_t sample) const {
  const double seconds = double(sample) / sampleRate_;
  if (seconds < noteOffSeconds_) return EnvelopeAt(seconds);
  const double release = std::max(layer_.envelope.release, kShortestRelease);
  // Clamped because ApplyEnvelope may ask for a level past the last sample; without it, Fall would
  // rise again beyond 1.
  return releaseFrom_ * Fall(static_cast<float>(std::min(1.0, (seconds - noteOffSeconds_) / release)));
}

void SoundVoice::ApplyEnvelope(float* block, int count) {
  // Worked out every few samples and ramped between: too short a stretch for the ear to hear the corners.
  float from = LevelAt(done_);
  for (int segment = 0; segment < count; segment += kEnvelopeStep) {
    const float to = LevelAt(done_ + segment + kEnvelopeStep);
    const float slope = (to - from) / kEnvelopeStep;
    const int end = std::min(count, segment + kEnvelopeStep);
    for (int i = segment; i < end; ++i) block[i] *= from + slope * static_cast<float>(i - segment);
    from = to;
  }
}

}  // namespace orb
