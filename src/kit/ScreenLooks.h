// Small things every screen does to its controls: a button's picture with whether it works, and a fade.
#pragma once

#include <string>

#include "platform/ObjectRef.h"

namespace orb {

// Gives the button its picture and turns it on or off; nothing when the object is gone.
void SetButtonLook(const ObjectRef& button, const std::string& sprite, bool enabled);
// Shows the scene's fade object and plays one of its states ("BlackOutToTitle" ...).
void PlayFade(const ObjectRef& fade, const char* state);

}  // namespace orb
