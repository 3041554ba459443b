// What a scripted session needs of its face beyond the engine: a screen it can resize and a renderer for shots.
#pragma once

#include "platform/Backend.h"

namespace orb {

class ScriptedScreen {
 public:
  virtual ~ScriptedScreen() = default;
  virtual void SetScreenSize(Vec2 size) = 0;
  // The renderer a "shot" draws with; its SaveScreenshot writes the file.
  virtual Renderer& ShotRenderer() = 0;
};

}  // namespace orb
