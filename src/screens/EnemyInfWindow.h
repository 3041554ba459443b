// The window a tap on an enemy opens: the kind's name and what it does.
#pragma once

#include <string>

#include "platform/ObjectRef.h"
#include "screens/InfWindow.h"

namespace orb {

class EnemyInfWindow : public InfWindow {
 public:
  std::string_view WindowName() const override { return "EnemyInfWindow"; }
  ObjectRef enemyContent;  // the window's label (rich text)

  // The description of an enemy kind (EnemyID); empty for kinds without one.
  static const std::string& EnemyText(int enemyID);
  void OpenWindow(int enemyID);
};

}  // namespace orb
