// The silent back end: no window and no sound device, a screen of any size, and offscreen drawing for screenshots.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/headless/NullMixer.h"
#include "platform/headless/ScriptedScreen.h"

namespace orb {

class HeadlessBackend : public Backend, public ScriptedScreen {
 public:
  // Makes a renderer that draws into memory at the given size, for screenshots.
  using OffscreenMaker = std::function<std::unique_ptr<Renderer>(int width, int height)>;

  // The face's factory hands in the text metrics and the offscreen renderer of whichever drawing back end it has.
  HeadlessBackend(Vec2 screenSize, std::unique_ptr<FontMetrics> metrics, OffscreenMaker makeOffscreen);
  ~HeadlessBackend() override;

  Vec2 ScreenSize() const override { return screen_; }
  void SetScreenSize(Vec2 size) override { screen_ = size; }
  // A paste's text, once, as typed text.
  void PollEvents(std::vector<InputEvent>& out) override;
  // The clipboard of the session: what the game copied, and what a paste gives back.
  void CopyText(const std::string& text) override { clipboard_ = text; }
  void RequestPaste() override { pasteAsked_ = true; }
  const std::string& Clipboard() const { return clipboard_; }
  // Headless frames draw nothing; screenshots ask for OffscreenRenderer explicitly.
  Renderer* FrameRenderer() override { return nullptr; }
  FontMetrics& Metrics() override { return *metrics_; }
  Mixer& Audio() override { return mixer_; }
  NullMixer& SilentMixer() { return mixer_; }
  void Present() override {}
  // A scripted session has no real time to wait for.
  void WaitForEvents(double) override {}

  // A renderer the size of the screen, made when first asked for and again after a resize.
  Renderer& OffscreenRenderer();
  Renderer& ShotRenderer() override { return OffscreenRenderer(); }

 private:
  Vec2 screen_;
  std::unique_ptr<FontMetrics> metrics_;
  OffscreenMaker makeOffscreen_;
  NullMixer mixer_;
  std::unique_ptr<Renderer> offscreen_;
  Vec2 offscreenSize_;
  std::string clipboard_;
  bool pasteAsked_ = false;
};

}  // namespace orb
