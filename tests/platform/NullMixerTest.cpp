/*
 * Drives NullMixer through its voices with time moved by hand. A clip is registered under a name,
 * Play starts it on a voice that CreateVoice returned, and Advance counts time until the clip's
 * length is used up, so the results depend on the number of frames stepped and not on real time.
 * The fixture registers silent clips of half a second and two seconds.
 */
#include "platform/headless/NullMixer.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace orb {
namespace {

// The samples are all zero; their number, seconds times the clip's own rate, is what gives the
// clip its length.
std::shared_ptr<const PcmClip> ClipOfSeconds(double seconds) {
  auto clip = std::make_shared<PcmClip>();
  clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0);
  return clip;
}

class NullMixerTest : public ::testing::Test {
 protected:
  NullMixerTest() {
    mixer.AddClip("short", ClipOfSeconds(0.5));
    mixer.AddClip("long", ClipOfSeconds(2.0));
  }
  void AdvanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) mixer.Advance(1.0f / 60);
  }
  NullMixer mixer;
};

TEST_F(NullMixerTest, ClipEndsOnceItsLengthHasPassed) {
  const int voice = mixer.CreateVoice();
  mixer.Play(voice, "short", 0.7f, false);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  // 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 is not checked, because the sum of thirty
  // rounded steps may fall on either side of 0.5.
  AdvanceFrames(29);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  AdvanceFrames(2);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(mixer.LastClip(voice), "short");
  EXPECT_FLOAT_EQ(mixer.Volume(voice), 0.7f);
}

TEST_F(NullMixerTest, LoopingClipNeverEnds) {
  const int voice = mixer.CreateVoice();
  mixer.Play(voice, "short", 1, true);
  // Ten seconds is twenty times the clip's length, so only Stop can end it.
  AdvanceFrames(600);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Stop(voice);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(NullMixerTest, PlayOnABusyVoiceReplacesItsClip) {
  const int voice = mixer.CreateVoice();
  const int other = mixer.CreateVoice();
  mixer.Play(voice, "short", 1, true);
  mixer.Play(other, "short", 1, false);
  AdvanceFrames(20);
  mixer.Play(voice, "long", 0.5f, false);
  EXPECT_EQ(mixer.LastClip(voice), "long");
  EXPECT_EQ(mixer.StartCount(voice), 2);
  EXPECT_EQ(mixer.StartCount(other), 1);
  // The new clip runs its own two seconds, and it no longer loops.
  AdvanceFrames(110);
  // 110 frames are 1.83 s of the new clip. Were the 20 frames before the switch still counted, 130
  // would make 2.17 s and the voice would have ended. The next 11 bring it to 2.02 s.
  EXPECT_TRUE(mixer.IsPlaying(voice));
  AdvanceFrames(11);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(NullMixerTest, UnknownClipWarnsAndPlaysNothing) {
  const int voice = mixer.CreateVoice();
  mixer.Play(voice, "long", 1, false);
  Log::ClearRecent();
  // An unknown name still ends what the voice was playing, but leaves the last clip and the start
  // count as they were.
  mixer.Play(voice, "SE_Missing", 1, false);
  EXPECT_TRUE(Log::Contains("SE_Missing"));
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(mixer.LastClip(voice), "long");
  EXPECT_EQ(mixer.StartCount(voice), 1);
}

TEST_F(NullMixerTest, DestroyedVoiceIsSilent) {
  const int voice = mixer.CreateVoice();
  mixer.Play(voice, "long", 1, true);
  mixer.DestroyVoice(voice);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(mixer.StartCount(voice), 0);
  // The next voice gets a different number, so an old handle does not reach it.
  EXPECT_NE(mixer.CreateVoice(), voice);
}

TEST_F(NullMixerTest, VolumeStaysWithinRange) {
  const int voice = mixer.CreateVoice();
  // Play and SetVolume both clamp to 0..1: 3 becomes 1 and -1 becomes 0.
  mixer.Play(voice, "long", 3, false);
  EXPECT_FLOAT_EQ(mixer.Volume(voice), 1);
  mixer.SetVolume(voice, -1);
  EXPECT_FLOAT_EQ(mixer.Volume(voice), 0);
}

}  // namespace
}  // namespace orb

namespace orb {
namespace {

TEST(NullMixerLengthTest, AClipKnownOnlyByItsLengthPlaysForThatLong) {
  NullMixer mixer;
  EXPECT_FALSE(mixer.NeedsSamples());
  auto clip = std::make_shared<PcmClip>();
  clip->lengthSeconds = 0.25;
  mixer.AddClip("scored", clip);
  const int voice = mixer.CreateVoice();
  mixer.Play(voice, "scored", 1, false);
  // The clip has no samples, just a length of 0.25 s: 14 frames are 0.233 s, and two more make
  // 0.267 s.
  for (int i = 0; i < 14; ++i) mixer.Advance(1.0f / 60);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Advance(2.0f / 60);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

}  // namespace
}  // namespace orb
