// The window face of the game: an SDL window with a vsync renderer, the sound device and live input.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlFactory.h"
#include "platform/sdl/SdlFontMetrics.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSubsystems.h"

namespace orb {

class SdlWindowBackend : public Backend {
 public:
  // Throws std::runtime_error when the window or the Chinese font cannot be had. The renderer is made meanwhile
  // and taken on when first needed (it throws then if it could not be made).
  explicit SdlWindowBackend(const WindowOptions& options);

  Vec2 ScreenSize() const override { return screenSize_; }
  void PollEvents(std::vector<InputEvent>& out) override;
  Renderer* FrameRenderer() override { return &Drawing(); }
  FontMetrics& Metrics() override { return metrics_; }
  Mixer& Audio() override { return mixer_; }
  void Present() override;
  void WaitForEvents(double seconds) override;
  void ToggleFullscreen() override;
  void CopyText(const std::string& text) override;
  void RequestPaste() override;

 private:
  // A paste asked for, handed out as typed text with the next events.
  std::string pasted_;
  // The renderer, taken on at the first call. Everything that reaches the window system calls it first, since the
  // display is the renderer's thread's until then.
  SdlRenderer& Drawing();
  void TakeOnRenderer();
  void RefreshSizes();
  void EnterFullscreen();
  void LeaveFullscreen();

  // Members go bottom-up: sound and drawing before the window, the window before SDL's video subsystem.
  SdlSubsystems video_;
  std::shared_ptr<SdlFont> font_;
  WindowPtr window_;
  std::future<RendererPtr> opening_;  // the renderer being made, until the main thread takes it on
  std::string spriteDir_;
  std::string rasterCacheFolder_;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlFontMetrics metrics_;
  SdlMixer mixer_;  // opens its device when the engine starts the sounds
  std::string iconFile_;  // set once the first frame is presented
  SdlEventTranslator translator_;
  Vec2 screenSize_;
  bool fullscreen_ = false;
  bool fillsScreen_ = false;  // "full screen" as a borderless window the screen's size (no window manager)
  SDL_Rect windowed_{};       // where the window was before it went full screen
  bool resized_ = false;      // a Resize is due at the next PollEvents
};

}  // namespace orb
