// The window leaves its sound device and the synthesis of its clips until its first frame is shown: a clip played
// before that is noted, and sounds once the device is open and the clip is made; with no device it ends on time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "BuildInfo.h"
#include "platform/AudioSource.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Store.h"
#include "platform/World.h"
#include "platform/sdl/SdlFactory.h"
#include "platform/sdl/SdlMixer.h"

namespace orb {
namespace {

class LateSoundStartTest : public ::testing::Test {
 protected:
  LateSoundStartTest() : backend(MakeWindowBackend(SmallWindow())), engine(*backend, MakeMemoryStore(),
                                                                           std::make_unique<FixedClock>(0), Options()) {}

  static WindowOptions SmallWindow() {
    WindowOptions options;
    options.width = 90;
    options.height = 160;
    return options;
  }
  static EngineOptions Options() {
    EngineOptions options{build::kAssetDir, 1, true, true};
    options.soundsAfterFirstFrame = true;
    return options;
  }
  SdlMixer& mixer() { return static_cast<SdlMixer&>(engine.GetMixer()); }
  AudioSource& PlayButtonSound() {
    AudioSource& sound = engine.GetWorld().Create("sound").Add<AudioSource>();
    sound.clip = "SE_Button";
    sound.Play();
    return sound;
  }

  AudioSource& Music(const std::string& clip) {
    AudioSource& music = engine.GetWorld().Create("music").Add<AudioSource>();
    music.clip = clip;
    music.loop = true;
    return music;
  }
  // Steps the engine until the condition holds (clips are made on a worker thread); false after about 5 s.
  template <typename Condition>
  bool SimulateUntil(Condition condition) {
    for (int tries = 0; tries < 500; ++tries) {
      engine.Simulate(1.0f / 60);
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  std::unique_ptr<Backend> backend;
  Engine engine;
};

TEST_F(LateSoundStartTest, AClipPlayedBeforeTheDeviceOpensSoundsOnceItIsMade) {
  AudioSource& sound = PlayButtonSound();
  EXPECT_FALSE(mixer().DeviceOpen());
  EXPECT_TRUE(sound.IsPlaying()) << "the voice waits for its clip";
  mixer().SetPaused(true);  // the test mixes by hand, with the device's own callback held off
  engine.StartSounds();
  std::vector<int16_t> out(2048);
  bool heard = false;
  for (int tries = 0; tries < 500 && !heard; ++tries) {
    engine.Simulate(1.0f / 60);
    mixer().Mix(out.data(), static_cast<int>(out.size()));
    for (int16_t s : out) heard = heard || s != 0;
    if (!heard) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(mixer().DeviceOpen());
  EXPECT_TRUE(heard);
}

// Each music loop holds megabytes of samples: none is made ahead, and only the one last played is kept.
TEST_F(LateSoundStartTest, MusicIsMadeWhenPlayedAndOnlyTheLoopLastPlayedIsKept) {
  engine.StartSounds();
  ASSERT_TRUE(SimulateUntil([&] { return mixer().DeviceSettled() && mixer().HoldsClip("SE_Victory"); }));
  if (!mixer().DeviceOpen()) GTEST_SKIP() << "no sound device, so nothing is synthesised";
  ASSERT_TRUE(SimulateUntil([&] { return mixer().HoldsClip("SE_Wrong") && mixer().HoldsClip("SE_Button"); }));
  for (const char* loop : {"BGM0", "BGM1", "BGM2"}) EXPECT_FALSE(mixer().HoldsClip(loop)) << loop;

  AudioSource& battle = Music("BGM1");
  battle.Play();
  EXPECT_TRUE(battle.IsPlaying()) << "the voice waits for its music";
  ASSERT_TRUE(SimulateUntil([&] { return mixer().HoldsClip("BGM1"); }));
  AudioSource& title = Music("BGM2");
  title.Play();
  ASSERT_TRUE(SimulateUntil([&] { return mixer().HoldsClip("BGM2"); }));
  EXPECT_FALSE(mixer().HoldsClip("BGM1"));
  battle.Play();
  ASSERT_TRUE(SimulateUntil([&] { return mixer().HoldsClip("BGM1"); })) << "made again when played again";
  EXPECT_FALSE(mixer().HoldsClip("BGM2"));
}

TEST_F(LateSoundStartTest, WithNoDeviceAClipPlayedEarlyEndsOnTime) {
  AudioSource& sound = PlayButtonSound();
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  engine.StartSounds();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!mixer().DeviceSettled() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  ASSERT_TRUE(mixer().DeviceSettled()) << "the failing device neither opened nor failed within 20 s";
  engine.Simulate(1.0f / 60);
  EXPECT_FALSE(mixer().DeviceOpen());
  EXPECT_FALSE(mixer().NeedsSamples());
  EXPECT_TRUE(sound.IsPlaying());
  for (int frame = 0; frame < 600 && sound.IsPlaying(); ++frame) engine.Simulate(1.0f / 60);
  EXPECT_FALSE(sound.IsPlaying()) << "its length came from the score, so it ends";
}

}  // namespace
}  // namespace orb
