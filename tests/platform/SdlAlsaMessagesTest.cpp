// ALSA's own complaints stay off the terminal once the game has given it its silent handler.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/SdlAlsaMessages.h"

namespace orb {
namespace {

using OpenPcm = int (*)(void** pcm, const char* name, int stream, int mode);

TEST(SdlAlsaMessagesTest, AFailedOpenWritesNothingToTheTerminal) {
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (alsa == nullptr) GTEST_SKIP() << "no ALSA library on this machine";
  auto* open = reinterpret_cast<OpenPcm>(SDL_LoadFunction(alsa, "snd_pcm_open"));
  ASSERT_NE(open, nullptr);

  SilenceAlsaMessages();
  SilenceAlsaMessages();
  testing::internal::CaptureStderr();
  void* pcm = nullptr;
  const int result = open(&pcm, "no_such_device_here", 0, 0);
  const std::string written = testing::internal::GetCapturedStderr();

  EXPECT_LT(result, 0);
  EXPECT_EQ(written, "");
  SDL_UnloadObject(alsa);
}

}  // namespace
}  // namespace orb
