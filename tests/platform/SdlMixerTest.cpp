// The window's own mixer on SDL's audio device (the dummy driver in tests): what it mixes for playing voices.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/SdlMixer.h"

namespace orb {
namespace {

std::shared_ptr<const PcmClip> Constant(int16_t value, size_t samples, int rate = 44100) {
  auto clip = std::make_shared<PcmClip>();
  clip->sampleRate = rate;
  clip->samples.assign(samples, value);
  return clip;
}

std::vector<int16_t> MixFrames(SdlMixer& mixer, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames));
  mixer.Mix(out.data(), frames);
  return out;
}

class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer = SdlMixer::Open();
    ASSERT_NE(mixer, nullptr) << "the dummy audio driver opens a device";
    mixer->SetPaused(true);  // the test mixes by hand, with the device's own callback held off
    mixer->AddClip("tone", Constant(1000, 100));
    mixer->AddClip("loud", Constant(30000, 100));
    mixer->AddClip("half_rate", Constant(2000, 50, mixer->DeviceRate() / 2));
  }
  std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, VoicesAddUpAtTheirVolumesAndEndWithTheirClip) {
  const int a = mixer->CreateVoice(), b = mixer->CreateVoice();
  mixer->Play(a, "tone", 0.5f, false);
  mixer->Play(b, "tone", 1.0f, false);
  std::vector<int16_t> out = MixFrames(*mixer, 60);
  EXPECT_EQ(out.front(), 1500);
  EXPECT_EQ(out.back(), 1500);
  EXPECT_TRUE(mixer->IsPlaying(a));
  out = MixFrames(*mixer, 60);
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
  EXPECT_EQ(out[99], 3000) << "a 22 kHz clip of 50 samples lasts 100 device samples";
  EXPECT_EQ(out[100], 1000);
  EXPECT_EQ(out[249], 1000) << "the loop goes on";
  EXPECT_TRUE(mixer->IsPlaying(music));

  mixer->Stop(music);
  const int loud = mixer->CreateVoice(), louder = mixer->CreateVoice();
  mixer->Play(loud, "loud", 1.0f, false);
  mixer->Play(louder, "loud", 1.0f, false);
  EXPECT_EQ(MixFrames(*mixer, 1)[0], 32767);
  mixer->SetVolume(loud, 0);
  mixer->SetVolume(louder, 0.1f);
  EXPECT_EQ(MixFrames(*mixer, 1)[0], 3000);
}

TEST_F(SdlMixerTest, UnknownVoicesAndClipsPlayNothing) {
  const int voice = mixer->CreateVoice();
  mixer->Play(voice, "no_such_clip", 1.0f, false);
  EXPECT_FALSE(mixer->IsPlaying(voice));
  mixer->Play(voice + 100, "tone", 1.0f, false);
  mixer->DestroyVoice(voice);
  mixer->Play(voice, "tone", 1.0f, false);
  EXPECT_EQ(MixFrames(*mixer, 4), std::vector<int16_t>(4, 0));
}

}  // namespace
}  // namespace orb
