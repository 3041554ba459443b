// A scroll view: its box clips a content child that is dragged vertically.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class ScrollView : public Component {
 public:
  // The child object with a UiRect that holds what scrolls; its height is ContentHeight.
  ObjectRef content;
  void SetContentHeight(float height);
  float ContentHeight() const;
  // 1 shows the top of the content, 0 its bottom.
  float NormalizedPosition() const { return normalized_; }
  void SetNormalizedPosition(float value);
  // Moves the content by a drag of dy design pixels (down is positive).
  void DragBy(float dy);
  float ViewportHeight() const;
  // Where the content's lines start, in design pixels from its top, ascending. With them, the wheel and the end of
  // a drag leave the view with a line's top at its top edge, so no line is cut through there.
  void SetLineStops(std::vector<float> tops);
  void SnapToLine();

  void Update(float deltaTime) override;

 private:
  void LayContent();
  float normalized_ = 1;
  std::vector<float> lineStops_;
};

}  // namespace orb
