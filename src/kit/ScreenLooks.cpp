#include "kit/ScreenLooks.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

namespace orb {

void SetButtonLook(const ObjectRef& button, const std::string& sprite, bool enabled) {
  SceneObject* o = button.Get();
  if (!o) return;
  if (Image* image = o->Get<Image>()) image->sprite = sprite;
  if (Button* b = o->Get<Button>()) b->interactable = enabled;
}

void PlayFade(const ObjectRef& fade, const char* state) {
  SceneObject* o = fade.Get();
  if (!o) return;
  o->SetActive(true);
  o->Get<Animator>()->Play(state);
}

}  // namespace orb
