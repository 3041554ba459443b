// Exponential and sine built from plain arithmetic, so a sound definition gives the same samples on every machine.
#pragma once

namespace orb {

// 2 to the power x.
double Exp2(double x);

// Base-2 logarithm of x > 0.
double Log2(double x);

// Sine of a phase given in turns (1 turn = 2π).
double SinTurns(double turns);

// Frequency of a note counted in semitones from A4 (440 Hz).
inline double SemitonesToHz(double semitonesFromA4) { return 440.0 * Exp2(semitonesFromA4 / 12.0); }

}  // namespace orb
