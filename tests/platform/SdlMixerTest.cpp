// The window's own mixer on SDL's audio device (the dummy driver in tests): what it mixes for playing voices, and
// what it does before its device is open.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/sdl/SdlMixer.h"

namespace orb {
namespace {

// Carries a length but no samples, which is enough where the mixer only counts time and nothing is
// mixed.
std::shared_ptr<const PcmClip> LengthOnly(double seconds) {
  auto clip = std::make_shared<PcmClip>();
  clip->lengthSeconds = seconds;
  return clip;
}

// Every sample has the same value, so each mixed sample is just the sum of value × volume over the
// voices sounding, and a change in the output marks exactly where a voice starts or ends.
std::shared_ptr<const PcmClip> Constant(int16_t value, size_t samples, int rate = 44100) {
  auto clip = std::make_shared<PcmClip>();
  clip->sampleRate = rate;
  clip->samples.assign(samples, value);
  return clip;
}

// The device opens on a thread of its own; tests wait for it, and one that never settles fails the test instead of
// hanging the run.
void OpenAndWait(SdlMixer& mixer) {
  mixer.OpenDevice();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!mixer.DeviceSettled() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(mixer.DeviceSettled()) << "the sound device neither opened nor failed within 20 s";
}

std::vector<int16_t> MixFrames(SdlMixer& mixer, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames));
  mixer.Mix(out.data(), frames);
  return out;
}

class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer = std::make_unique<SdlMixer>();
    OpenAndWait(*mixer);
    ASSERT_TRUE(mixer->DeviceOpen()) << "the dummy audio driver opens a device";
    EXPECT_TRUE(mixer->NeedsSamples());
    mixer->SetPaused(true);  // the test mixes by hand, with the device's own callback held off
    mixer->AddClip("tone", Constant(1000, 100));
    mixer->AddClip("loud", Constant(30000, 100));
    // The device's rate is known only once it is open, so this clip has to be made after the wait.
    // At 44100 Hz it is a 22050 Hz clip.
    mixer->AddClip("half_rate", Constant(2000, 50, mixer->DeviceRate() / 2));
  }
  std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, VoicesAddUpAtTheirVolumesAndEndWithTheirClip) {
  const int a = mixer->CreateVoice(), b = mixer->CreateVoice();
  mixer->Play(a, "tone", 0.5f, false);
  mixer->Play(b, "tone", 1.0f, false);
  // 60 of each clip's 100 samples: 1000 × 0.5 + 1000 × 1.0 = 1500.
  std::vector<int16_t> out = MixFrames(*mixer, 60);
  EXPECT_EQ(out.front(), 1500);
  EXPECT_EQ(out.back(), 1500);
  EXPECT_TRUE(mixer->IsPlaying(a));
  out = MixFrames(*mixer, 60);
  // The second mix starts at clip sample 60, so index 39 is the last sample, 99, and index 40 lies
  // past the end.
  EXPECT_EQ(out[39], 1500);
  EXPECT_EQ(out[40], 0) << "both 100-sample clips ended";
  EXPECT_FALSE(mixer->IsPlaying(a));
  EXPECT_FALSE(mixer->IsPlaying(b));
}

TEST_F(SdlMixerTest, LoopsWrapClipsAreResampledAndLoudVoicesClip) {
  const int music = mixer->CreateVoice(), slow = mixer->CreateVoice();
  mixer->Play(music, "tone", 1.0f, true);
  mixer->Play(slow, "half_rate", 1.0f, false);
  std::vector<int16_t> out = MixFrames(*mixer, 250);
  // Both voices still sound here: 1000 + 2000. One sample later the slow clip is over and the tone
  // has wrapped to its start.
  EXPECT_EQ(out[99], 3000) << "a 22 kHz clip of 50 samples lasts 100 device samples";
  EXPECT_EQ(out[100], 1000);
  EXPECT_EQ(out[249], 1000) << "the loop goes on";
  EXPECT_TRUE(mixer->IsPlaying(music));

  // The slow clip has already ended, so with the loop stopped only the two loud voices are in the
  // sum.
  mixer->Stop(music);
  const int loud = mixer->CreateVoice(), louder = mixer->CreateVoice();
  mixer->Play(loud, "loud", 1.0f, false);
  mixer->Play(louder, "loud", 1.0f, false);
  // 30000 + 30000 = 60000 has to stop at the 16-bit maximum; wrapped round it would come out as
  // -5536.
  EXPECT_EQ(MixFrames(*mixer, 1)[0], 32767);
  mixer->SetVolume(loud, 0);
  mixer->SetVolume(louder, 0.1f);
  // A volume set on a playing voice counts from the next mix: 30000 × 0 + 30000 × 0.1.
  EXPECT_EQ(MixFrames(*mixer, 1)[0], 3000);
}

TEST_F(SdlMixerTest, UnknownVoicesPlayNothingAndAClipNotYetAddedStartsWhenItComes) {
  const int voice = mixer->CreateVoice();
  mixer->Play(voice + 100, "tone", 1.0f, false);
  EXPECT_FALSE(mixer->IsPlaying(voice + 100));
  mixer->Play(voice, "late", 0.5f, false);
  EXPECT_TRUE(mixer->IsPlaying(voice)) << "it waits for its clip";
  // Waiting is silent and uses up nothing of the clip, which is why the next mix begins at its
  // first sample.
  EXPECT_EQ(MixFrames(*mixer, 4), std::vector<int16_t>(4, 0));
  mixer->AddClip("late", Constant(1000, 10));
  std::vector<int16_t> out = MixFrames(*mixer, 12);
  EXPECT_EQ(out[0], 500) << "from its start, at the volume it was played with";
  EXPECT_EQ(out[10], 0);
  EXPECT_FALSE(mixer->IsPlaying(voice));

  // A destroyed voice's number is treated like one never handed out: playing on it does nothing.
  mixer->DestroyVoice(voice);
  mixer->Play(voice, "tone", 1.0f, false);
  EXPECT_EQ(MixFrames(*mixer, 4), std::vector<int16_t>(4, 0));
}

// Before its device opens (and for good when none does) the mixer ends clips on time, as the silent one does.
TEST(SdlMixerWithoutDeviceTest, KeepsTimeTakesLateClipsAndKeepsItsVoicesWhenTheDeviceOpens) {
  // Made here and not by the fixture, because this test needs the time before OpenDevice().
  SdlMixer mixer;
  EXPECT_FALSE(mixer.DeviceOpen());
  EXPECT_TRUE(mixer.NeedsSamples()) << "a device may still open";
  mixer.AddClip("half_second", LengthOnly(0.5));
  mixer.AddClip("tone", Constant(1000, 44100));
  const int effect = mixer.CreateVoice(), music = mixer.CreateVoice(), late = mixer.CreateVoice();
  mixer.Play(effect, "half_second", 1.0f, false);
  mixer.Play(music, "tone", 1.0f, true);
  mixer.Play(late, "later", 1.0f, false);
  mixer.Advance(0.4f);
  EXPECT_TRUE(mixer.IsPlaying(effect));
  mixer.SetPaused(true);
  mixer.Advance(5.0f);
  EXPECT_TRUE(mixer.IsPlaying(effect)) << "no time passes while paused";
  mixer.SetPaused(false);
  // 0.4 + 0.2 = 0.6 seconds is past the clip's 0.5; the 5 seconds in between were not counted.
  mixer.Advance(0.2f);
  EXPECT_FALSE(mixer.IsPlaying(effect));
  EXPECT_TRUE(mixer.IsPlaying(music)) << "a loop goes on";
  EXPECT_TRUE(mixer.IsPlaying(late)) << "a voice waiting for its clip is not timed";
  mixer.AddClip("later", LengthOnly(0.1));
  // Time runs from the clip's arrival, and 0.2 is more than its 0.1 seconds.
  mixer.Advance(0.2f);
  EXPECT_FALSE(mixer.IsPlaying(late));

  mixer.SetPaused(true);  // the device opens held, and the test mixes by hand
  OpenAndWait(mixer);
  ASSERT_TRUE(mixer.DeviceOpen());
  mixer.Advance(10.0f);
  EXPECT_TRUE(mixer.IsPlaying(music)) << "the voices made before the device stay";
  std::vector<int16_t> out(4);
  mixer.Mix(out.data(), 4);
  // The loop's position after the switch is left open: the clip is constant, so any position gives
  // 1000.
  EXPECT_EQ(out, std::vector<int16_t>(4, 1000));
}

}  // namespace
}  // namespace orb
