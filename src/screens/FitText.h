// Sizing a scroll view's content to the rich text it holds.
#pragma once

#include <string>

#include "platform/ObjectRef.h"

namespace orb {

// Writes the text into the label of the scroll view's content and makes the content as tall as the laid-out text.
void SetScrolledText(const ObjectRef& scrollView, const ObjectRef& label, const std::string& text);

}  // namespace orb
