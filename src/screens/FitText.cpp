/*
 * Writes the text, measures it at the label's width, and gives the scroll content and the label
 * the same height, never less than the viewport's.
 */
#include "screens/FitText.h"

#include <algorithm>

#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"

namespace orb {

void SetScrolledText(const ObjectRef& scrollView, const ObjectRef& label, const std::string& text) {
  Label* l = label ? label->Get<Label>() : nullptr;
  if (!l) return;
  l->text = text;
  const UiRect* box = label->Get<UiRect>();
  // Measured after the text is set, plus 24 of spare room. A text 500 high gives 524, which a 600
  // high viewport raises to 600.
  const float height = l->Layout(box ? box->size.x : 0).height + 24;
  ScrollView* view = scrollView ? scrollView->Get<ScrollView>() : nullptr;
  if (!view) return;
  view->SetContentHeight(std::max(height, view->ViewportHeight()));
  if (UiRect* r = label->Get<UiRect>()) r->size.y = std::max(height, view->ViewportHeight());
}

}  // namespace orb
