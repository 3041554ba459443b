/*
 * Converts the target's screen rectangle into the overlay's own units and lays four bands and a
 * frame around it. Update repeats this every frame, but the bands are rebuilt only when the
 * rectangle has changed. Touches are tested against the target's current screen rectangle, not the
 * stored hole.
 */
#include "screens/HollowOutMask.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"

namespace orb {

namespace {
// Squared to save the root; the limit of 1e-10 used below stands for a distance of 1e-5.
float DistanceSquared(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
}  // namespace

void HollowOutMask::SetTarget(ObjectRef target) {
  _target = target;
  // RefreshView returns at once unless this is set, and clears it again.
  _canRefresh = true;
  RefreshView();
}

// The target may move (the top bar settles on tall screens), so the hole follows it while the overlay shows.
void HollowOutMask::Update(float) {
  _canRefresh = true;
  RefreshView();
}

void HollowOutMask::RefreshView() {
  if (!_canRefresh) return;
  _canRefresh = false;
  Vec2 newMin, newMax;
  if (SceneObject* target = _target.Get()) {
    UiSystem& ui = GetEngine().Ui();
    const Rect screen = ui.ScreenRect(*target);
    const Rect mine = ui.ScreenRect(Owner());
    const float s = ui.Scale();
    // Relative to the overlay's corner and divided by the scale: a target at x 300, an overlay at
    // 100 and a scale of 2 give 100.
    newMin = {(screen.x - mine.x) / s, (screen.y - mine.y) / s};
    newMax = {(screen.x + screen.w - mine.x) / s, (screen.y + screen.h - mine.y) / s};
  }
  // Without a target the bands are always rebuilt, so that they return to full cover even if the
  // corners are unchanged.
  if (DistanceSquared(newMin, _targetMin) < 1e-10f && DistanceSquared(newMax, _targetMax) < 1e-10f && _target)
    return;
  _targetMin = newMin;
  _targetMax = newMax;
  Rebuild();
}

void HollowOutMask::Rebuild() {
  const Vec2 size = GetEngine().Ui().DesignSize();
  const bool none = !_target.Get();
  const Rect hole = Hole();
  // Top and bottom span the full width, left and right only the hole's height, so no shade
  // overlaps. On 1000 x 2000 with a 400 x 100 hole at (200, 300), the bottom band starts at 400
  // and is 1600 high, and the right one starts at 600 and is 400 wide. The clamps keep a hole
  // beyond the edge from giving negative sizes.
  const std::array<Rect, 4> boxes = {
      none ? Rect{0, 0, size.x, size.y} : Rect{0, 0, size.x, std::max(0.0f, hole.y)},
      none ? Rect{} : Rect{0, hole.y + hole.h, size.x, std::max(0.0f, size.y - hole.y - hole.h)},
      none ? Rect{} : Rect{0, hole.y, std::max(0.0f, hole.x), hole.h},
      none ? Rect{} : Rect{hole.x + hole.w, hole.y, std::max(0.0f, size.x - hole.x - hole.w), hole.h},
  };
  for (size_t i = 0; i < bands.size(); ++i) {
    UiRect* r = bands[i] ? bands[i]->Get<UiRect>() : nullptr;
    if (!r) continue;
    r->position = {boxes[i].x, boxes[i].y};
    r->size = {boxes[i].w, boxes[i].h};
  }
  if (SceneObject* frame = holeFrame.Get()) {
    frame->SetActive(!none);
    if (UiRect* r = frame->Get<UiRect>()) {
      // A margin of 14 on each side, hence 28 more in width and height.
      r->position = {hole.x - 14, hole.y - 14};
      r->size = {hole.w + 28, hole.h + 28};
    }
  }
}

bool HollowOutMask::TakesTouch(Vec2 screenPoint) const {
  SceneObject* target = _target.Get();
  if (!target) return true;
  return !GetEngine().Ui().ScreenRect(*target).Contains(screenPoint);
}

}  // namespace orb
