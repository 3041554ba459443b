/*
 * Moves the view by an equal step each frame: RollToBottom works out the step once, and Update
 * subtracts it until kSeconds have passed, then settles the view at 0, the bottom.
 */
#include "screens/ScrollToBottom.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"

namespace orb {

void ScrollToBottom::RollToBottom() {
  rolling_ = false;
  AtEndOfFrame([this] {
    ScrollView* view = Owner().Get<ScrollView>();
    const float frame = GetEngine().GetTime().unscaledDeltaTime;
    if (!view || view->NormalizedPosition() <= 0 || frame <= 0) return;
    // At 0.02 s a frame the slide takes ten frames, so from position 1 the step is 0.1.
    speed_ = view->NormalizedPosition() / (kSeconds / frame);
    elapsed_ = 0;
    rolling_ = true;
  });
}

// Runs on real time: the battle's window can be open while the game stands still.
void ScrollToBottom::Update(float) {
  if (!rolling_) return;
  ScrollView* view = Owner().Get<ScrollView>();
  if (!view) return;
  const float frame = GetEngine().GetTime().unscaledDeltaTime;
  if (elapsed_ < kSeconds) {
    elapsed_ += frame;
    view->SetNormalizedPosition(view->NormalizedPosition() - speed_);
    return;
  }
  // The step assumes a steady frame time; slower or faster frames miss the bottom, and this closes
  // any gap left.
  if (view->NormalizedPosition() > 0) view->SetNormalizedPosition(0);
  rolling_ = false;
}

}  // namespace orb
