#include "platform/headless/HeadlessBackend.h"

#include "platform/sdl/SdlFactory.h"

namespace orb {

HeadlessBackend::HeadlessBackend(Vec2 screenSize, std::string spriteDir)
    : screen_(screenSize), spriteDir_(std::move(spriteDir)), metrics_(MakeFontMetrics()) {}

HeadlessBackend::~HeadlessBackend() = default;

Renderer& HeadlessBackend::OffscreenRenderer() {
  if (!offscreen_ || !(offscreenSize_ == screen_)) {
    offscreen_ = MakeOffscreenRenderer(static_cast<int>(screen_.x), static_cast<int>(screen_.y), spriteDir_);
    offscreenSize_ = screen_;
  }
  return *offscreen_;
}

}  // namespace orb
