// The events' own sounds sit under the board's clear: a player clearing groups hears the clear first, and the
// events around it as softer news.
#include "kit/EventSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "BuildInfo.h"
#include "kit/MusicControl.h"
#include "platform/AssetReader.h"
#include "platform/SoundSynth.h"

namespace orb {
namespace {

struct Loudness {
  double whole;    // RMS of the whole clip, in dB of full scale
  double loudest;  // RMS of its loudest 50 ms, so that a long soft tail cannot hide a loud start
};

double RmsDb(const PcmClip& clip, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(clip.samples[i]) * clip.samples[i];
  return 10 * std::log10(sum / double(std::max<size_t>(to - from, 1)) / (32768.0 * 32768.0) + 1e-12);
}

Loudness Measure(const PcmClip& clip) {
  const size_t n = clip.samples.size();
  const size_t window = std::min<size_t>(static_cast<size_t>(clip.sampleRate) / 20, n);
  double loudest = -240;
  for (size_t from = 0; from + window <= n; from += window / 10 + 1)
    loudest = std::max(loudest, RmsDb(clip, from, from + window));
  return {RmsDb(clip, 0, n), loudest};
}

PcmClip Clip(const std::string& name) {
  const AssetReader assets(build::kAssetDir);
  return SynthesiseSound(assets.Read("sounds/" + name + ".snd"), name);
}

TEST(EventSoundTest, EachPlaysAboveTheRulesChannelsAtLeastThreeDecibelsBelowTheBoardsClear) {
  // The clear plays "SE_Button" on channel 1 at the same effects' volume as the events' channels.
  const Loudness clear = Measure(Clip("SE_Button"));
  std::set<std::string> names;
  for (const EventSound& sound : sounds::kAll) {
    SCOPED_TRACE(sound.clip);
    EXPECT_TRUE(names.insert(sound.clip).second) << "listed twice";
    EXPECT_GE(sound.channel, 7);
    EXPECT_LT(sound.channel, MusicControl::kChannels);
    const PcmClip clip = Clip(sound.clip);
    EXPECT_GT(clip.Seconds(), 0.05f);
    EXPECT_LT(clip.Seconds(), 1.5f) << "an event's sound stays short";
    const Loudness heard = Measure(clip);
    EXPECT_LE(heard.whole, clear.whole - 3);
    EXPECT_LE(heard.loudest, clear.loudest - 3);
    EXPECT_GT(heard.loudest, clear.loudest - 15) << "too soft to be heard beside the board";
  }
}

}  // namespace
}  // namespace orb
