#include "screens/FitText.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/UiSystem.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"

namespace orb {

namespace {
constexpr float kBottomMargin = 24;  // design pixels under the last line
}  // namespace

void SetScrolledText(const ObjectRef& scrollView, const ObjectRef& label, const std::string& text) {
  Label* l = label ? label->Get<Label>() : nullptr;
  if (!l) return;
  l->text = text;
  const UiRect* box = label->Get<UiRect>();
  const TextLayout& layout = l->Layout(box ? box->size.x : 0, l->GetEngine().Ui().Scale());
  ScrollView* view = scrollView ? scrollView->Get<ScrollView>() : nullptr;
  if (!view) return;
  // The content ends a whole number of lines below the last position the view scrolls to, so the view's top edge
  // is at a line's top at both ends as well as between them.
  const float viewport = view->ViewportHeight();
  const float hidden = layout.height + kBottomMargin - viewport;  // what does not fit in the view
  std::vector<float> tops;
  for (const TextLine& line : layout.lines) tops.push_back(line.y);
  float lastTop = 0;
  for (const float top : tops)
    if (lastTop < hidden) lastTop = top;
  const float height = lastTop + viewport;
  view->SetContentHeight(height);
  if (UiRect* r = label->Get<UiRect>()) r->size.y = height;
  view->SetLineStops(std::move(tops));
}

}  // namespace orb
