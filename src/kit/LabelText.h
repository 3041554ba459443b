// Writing a text into the label of a referenced object, which may be gone or have no label.
#pragma once

#include <string>

#include "platform/Label.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"

namespace orb {

inline void SetLabelText(const ObjectRef& ref, const std::string& text) {
  if (Label* label = ref ? ref->Get<Label>() : nullptr) label->text = text;
}

}  // namespace orb
