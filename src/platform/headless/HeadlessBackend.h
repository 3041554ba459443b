// The silent back end: no window and no sound device, a screen of any size, and offscreen drawing for screenshots.
#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/headless/NullMixer.h"

namespace orb {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(Vec2 screenSize, std::string spriteDir);
  ~HeadlessBackend() override;

  Vec2 ScreenSize() const override { return screen_; }
  void SetScreenSize(Vec2 size) { screen_ = size; }
  void PollEvents(std::vector<InputEvent>&) override {}
  // Headless frames draw nothing; screenshots ask for OffscreenRenderer explicitly.
  Renderer* FrameRenderer() override { return nullptr; }
  FontMetrics& Metrics() override { return *metrics_; }
  Mixer& Audio() override { return mixer_; }
  NullMixer& SilentMixer() { return mixer_; }
  void Present() override {}
  bool IsHeadless() const override { return true; }

  // A renderer the size of the screen, made when first asked for and again after a resize.
  Renderer& OffscreenRenderer();

 private:
  Vec2 screen_;
  std::string spriteDir_;
  std::unique_ptr<FontMetrics> metrics_;
  NullMixer mixer_;
  std::unique_ptr<Renderer> offscreen_;
  Vec2 offscreenSize_;
};

}  // namespace orb
