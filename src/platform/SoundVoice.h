// One oscillator layer playing one note: wave, pitch glide, filters and envelope, rendered a block at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/SoundScore.h"

namespace orb {

class SoundVoice {
 public:
  // noiseSeed picks the noise sequence; the same seed gives the same samples on every machine.
  SoundVoice(const SynthLayer& layer, const ScoreNote& note, int sampleRate, uint32_t noiseSeed);

  // First sample the voice sounds at, counted from the start of the clip.
  int64_t StartSample() const { return start_; }
  int64_t SampleCount() const { return length_; }

  // The voice's SampleCount() samples at full scale; a voice renders once.
  std::vector<float> Render();

 private:
  void FillWave(float* block, int count);
  template <typename Wave>
  void Oscillate(float* block, int count, double vibrato, Wave wave);
  void FilterBlock(float* block, int count);
  void ApplyEnvelope(float* block, int count);
  float EnvelopeAt(double seconds) const;
  float LevelAt(int64_t sample) const;
  void UpdateCutoff();
  float NextNoise();

  const SynthLayer& layer_;
  int sampleRate_;
  int64_t start_ = 0;
  int64_t length_ = 0;
  int64_t done_ = 0;  // samples rendered so far
  double noteOffSeconds_ = 0;
  float releaseFrom_ = 0;  // envelope level when the note is let go

  double phase_ = 0;
  double increment_ = 0;  // cycles per sample, bend included
  double bendFactor_ = 1;
  int64_t bendSamplesLeft_ = 0;
  uint32_t noise_ = 1;

  float lowpassCoefficient_ = 1;
  float lowpass1_ = 0;
  float lowpass2_ = 0;
  float highpassCoefficient_ = 0;
  float highpassState_ = 0;
};

}  // namespace orb
