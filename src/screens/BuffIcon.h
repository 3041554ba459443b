// One counter's icon in the player panel: its picture, its count, and the button that explains it.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class BuffIcon : public Component {
 public:
  // The counter tags that have a picture, and the skill each belongs to, are vocab::kCounterIcons.
  // The sprite of a counter tag: "buff_" + tag.
  static std::string IconSprite(std::string_view tag);

  // Set by the template and by the panel that makes the icon.
  ObjectRef buffNumText;
  ObjectRef infWindow;

  int buffNum = 0;
  std::string buffName;
  std::string buffSID;

  void SetIcon(const std::string& name);
  // Follows the count of its counter; a counter that died keeps its icon until the next rebuild.
  void Update(float deltaTime) override;
  void OpenInfWindow();

 private:
  void ShowNumber();
};

}  // namespace orb
