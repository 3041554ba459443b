// The debug window of the settings: grants skill books, gold and every chaos level, for a developer.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class GMWindow : public Component {
 public:
  ObjectRef GMText;  // the last command and the time since start

  void GMUnlockAllBook();
  void GMGetGold();
  void GMUnlockAllDifficulty();
  void CloseWindow();

 private:
  void Report(const char* command);
};

}  // namespace orb
