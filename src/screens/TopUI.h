// The battle's top bar texts: the chaos difficulty, the level and the waves still to come.
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class TopUI : public Component {
 public:
  std::array<ObjectRef, 3> UIText;  // 0 chaos difficulty, 1 level, 2 waves

  void OnStart() override { RefreshInf(); }
  void Update(float) override { RefreshInf(); }
  // With a negative wave count (between levels, the boss on its way) the wave text keeps what it showed.
  void RefreshInf();
};

}  // namespace orb
