// Sine, cosine and arc tangent built from IEEE operations alone, so every machine and compiler computes the same
// bits: anything that decides the game's state uses these, never the C library's (drawing may use either).
#pragma once

namespace orb::statemath {

float Sin(float radians);
float Cos(float radians);
// The angle of (x, y) in radians, in [-pi, pi]; 0 for (0, 0).
float Atan2(float y, float x);

}  // namespace orb::statemath
