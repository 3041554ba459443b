// The browser face: the page's canvas, pointer events, WebAudio and canvas text metrics behind the engine's
// back-end boundary. The page's script hands events in through the functions of WebApp.cpp.
#pragma once

#include <string>
#include <vector>

#include "platform/AssetReader.h"
#include "platform/Backend.h"
#include "platform/headless/ScriptedScreen.h"
#include "platform/web/CanvasFontMetrics.h"
#include "platform/web/CanvasRenderer.h"
#include "platform/web/WebAudioMixer.h"

namespace orb {

class WebBackend : public Backend, public ScriptedScreen {
 public:
  // screen is the canvas's size in device pixels.
  WebBackend(const AssetReader& assets, Vec2 screen);

  Vec2 ScreenSize() const override { return screen_; }
  void PollEvents(std::vector<InputEvent>& out) override;
  Renderer* FrameRenderer() override { return &renderer_; }
  FontMetrics& Metrics() override { return metrics_; }
  Mixer& Audio() override { return mixer_; }
  void Present() override {}
  // The browser calls the next animation frame itself; nothing waits on a page.
  void WaitForEvents(double) override {}

  // The page's clipboard, and its text field that brings up a phone's keyboard (web/page.js).
  void CopyText(const std::string& text) override;
  void RequestPaste() override;
  void TextEntryFocus(bool focused) override;

  // Sizes the canvas's drawing buffer to match (a script's "screen", or the page after a resize).
  void SetScreenSize(Vec2 size) override;
  Renderer& ShotRenderer() override { return renderer_; }
  CanvasRenderer& Canvas() { return renderer_; }

  // From the page: a pointer or resize event, in device pixels.
  void Push(const InputEvent& event);

 private:
  Vec2 screen_;
  CanvasRenderer renderer_;
  CanvasFontMetrics metrics_;
  WebAudioMixer mixer_;
  std::vector<InputEvent> pending_;
};

}  // namespace orb
