// Frame time, game time under the time scale, and unscaled time for what must run while the game is paused.
#pragma once

#include <cstdint>

namespace orb {

struct Time {
  float deltaTime = 0;          // game seconds of this frame: unscaled × timeScale × speed
  float unscaledDeltaTime = 0;  // real seconds of this frame
  double time = 0;              // game seconds since the engine started
  double unscaledTime = 0;
  float timeScale = 1;          // 0 stops game time, routines and scaled animations
  float speed = 1;              // the player's animation speed: multiplies game time apart from the time scale
  uint64_t frame = 0;           // frames simulated so far
};

}  // namespace orb
