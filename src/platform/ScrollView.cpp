#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/SceneObject.h"
#include "platform/UiRect.h"

namespace orb {

namespace {
UiRect* ContentRect(const ObjectRef& content) { return content ? content->Get<UiRect>() : nullptr; }
}  // namespace

void ScrollView::SetContentHeight(float height) {
  if (UiRect* r = ContentRect(content)) r->size.y = height;
  LayContent();
}

float ScrollView::ContentHeight() const {
  const UiRect* r = ContentRect(content);
  return r ? r->size.y : 0;
}

float ScrollView::ViewportHeight() const {
  const UiRect* r = Owner().Get<UiRect>();
  return r ? r->size.y : 0;
}

void ScrollView::SetNormalizedPosition(float value) {
  normalized_ = std::clamp(value, 0.0f, 1.0f);
  LayContent();
}

void ScrollView::DragBy(float dy) {
  const float range = ContentHeight() - ViewportHeight();
  // Content that fits has nothing to scroll, and this also keeps the division below away from
  // zero.
  if (range <= 0) return;
  SetNormalizedPosition(normalized_ + dy / range);
}

void ScrollView::SetLineStops(std::vector<float> tops) {
  lineStops_ = std::move(tops);
  SnapToLine();
}

void ScrollView::SnapToLine() {
  const float range = ContentHeight() - ViewportHeight();
  if (range <= 0 || lineStops_.empty()) return;
  const float offset = (1 - normalized_) * range;
  float nearest = 0;
  for (const float stop : lineStops_)
    if (stop <= range + 0.5f && std::fabs(stop - offset) < std::fabs(nearest - offset)) nearest = std::min(stop, range);
  SetNormalizedPosition(nearest >= range - 0.5f ? 0 : 1 - nearest / range);
}

void ScrollView::Update(float) { LayContent(); }

void ScrollView::LayContent() {
  UiRect* r = ContentRect(content);
  if (!r) return;
  const float range = std::max(0.0f, ContentHeight() - ViewportHeight());
  r->anchor = {0, 0};
  r->pivot = {0, 0};
  // With content 1000 high in a viewport of 400 the range is 600, so a fraction of 0.25 gives y =
  // -450.
  r->position.y = -(1 - normalized_) * range;
}

}  // namespace orb
