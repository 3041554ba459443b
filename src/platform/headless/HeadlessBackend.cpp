/*
 * Builds and caches the in-memory renderer that headless screenshots draw into.
 */
#include "platform/headless/HeadlessBackend.h"

namespace orb {

HeadlessBackend::HeadlessBackend(Vec2 screenSize, std::unique_ptr<FontMetrics> metrics, OffscreenMaker makeOffscreen)
    : screen_(screenSize), metrics_(std::move(metrics)), makeOffscreen_(std::move(makeOffscreen)) {}

HeadlessBackend::~HeadlessBackend() = default;

Renderer& HeadlessBackend::OffscreenRenderer() {
  if (!offscreen_ || !(offscreenSize_ == screen_)) {
    // After a resize the old renderer is freed, so references from earlier calls dangle.
    offscreen_ = makeOffscreen_(static_cast<int>(screen_.x), static_cast<int>(screen_.y));
    offscreenSize_ = screen_;
  }
  return *offscreen_;
}

}  // namespace orb
