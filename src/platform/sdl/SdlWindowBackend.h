// The window face of the game: an SDL window with a vsync renderer, the sound device and live input.
#pragma once

#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlFactory.h"
#include "platform/sdl/SdlFontMetrics.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSubsystems.h"

namespace orb {

class SdlWindowBackend : public Backend {
 public:
  // Throws std::runtime_error when the window or the Chinese font cannot be had.
  explicit SdlWindowBackend(const WindowOptions& options);

  Vec2 ScreenSize() const override { return screenSize_; }
  void PollEvents(std::vector<InputEvent>& out) override;
  Renderer* FrameRenderer() override { return renderer_.get(); }
  FontMetrics& Metrics() override { return metrics_; }
  Mixer& Audio() override { return *mixer_; }
  void Present() override { renderer_->Present(); }
  void WaitForEvents(double seconds) override;
  bool IsHeadless() const override { return false; }
  void ToggleFullscreen() override;

 private:
  void RefreshSizes();

  // Members go bottom-up: sound and drawing before the window, the window before SDL's video subsystem.
  SdlSubsystems video_;
  std::shared_ptr<SdlFont> font_;
  WindowPtr window_;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlFontMetrics metrics_;
  std::unique_ptr<Mixer> mixer_;
  SdlEventTranslator translator_;
  Vec2 screenSize_;
};

}  // namespace orb
