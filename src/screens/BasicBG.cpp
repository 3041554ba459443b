/*
 * Picks the backdrop picture by the grid setting; call RefreshBasicBG again after the setting
 * changes.
 */
#include "screens/BasicBG.h"

#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "state/PlayerData.h"

namespace orb {

void BasicBG::RefreshBasicBG() {
  if (auto* sprite = Owner().Get<SpriteRenderer>()) sprite->sprite = img[PlayerData.System_IsGridOn ? 1 : 0];
}

}  // namespace orb
