// A battle scene with its heads-up display, and the helpers the screen tests read it with.
#pragma once

#include <string>

#include "platform/Label.h"
#include "platform/UiRect.h"
#include "screens/BallNumUI.h"
#include "screens/PlayerUI.h"
#include "screens/TopUI.h"
#include "support/BattleScene.h"

namespace orb::test {

class HudScene {
 public:
  HudScene() { battle.t.Frames(1); }

  World& world() { return battle.t.world(); }
  // The opening fade takes every touch until it has gone.
  void WaitForFade() {
    for (int i = 0; i < 120 && world().Find("BlackIn"); ++i) battle.t.Frames(1);
  }
  PlayerUI& player() { return *PlayerUI::Find(world()); }
  TopUI& top() { return *world().Find("TopUI")->Get<TopUI>(); }
  BallNumUI& ballNum() { return *world().Find("BallNumUI")->Get<BallNumUI>(); }

  static std::string Text(const ObjectRef& ref) { return ref->Get<Label>()->text; }
  static float Width(const ObjectRef& ref) { return ref->Get<UiRect>()->size.x; }

  BattleScene battle;
};

}  // namespace orb::test
