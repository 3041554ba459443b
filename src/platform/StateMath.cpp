#include "platform/StateMath.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orb::statemath {

namespace {

constexpr double kPi = std::numbers::pi;
// pi/2 split in two so that k * kHalfPiHigh is exact for the quadrant counts the game meets.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;

// Taylor series on [-pi/4, pi/4], summed from the smallest term; error well below a float's last bit.
double SinKernel(double r) {
  const double r2 = r * r;
  double sum = 1;
  for (int n = 15; n >= 3; n -= 2) sum = 1.0 - r2 / (n * (n - 1)) * sum;
  return r * sum;
}

double CosKernel(double r) {
  const double r2 = r * r;
  double sum = 1;
  for (int n = 16; n >= 2; n -= 2) sum = 1.0 - r2 / (n * (n - 1)) * sum;
  return sum;
}

// x = k * pi/2 + r with |r| <= pi/4; returns k mod 4 (x is finite).
int Reduce(double x, double& r) {
  const double k = std::round(x / (kPi / 2));
  r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
  return static_cast<int>(std::fmod(k, 4.0) + 4.0) % 4;
}

// Arc tangent of t >= 0: large t folds onto 1/t, then two half-angle steps bring t below tan(pi/16).
double AtanNonNegative(double t) {
  const bool folded = t > 1;
  if (folded) t = 1 / t;
  for (int i = 0; i < 2; ++i) t = t / (1 + std::sqrt(1 + t * t));
  const double t2 = t * t;
  double sum = 0;
  for (int n = 23; n >= 1; n -= 2) sum = 1.0 / n - t2 * sum;
  const double a = 4 * t * sum;
  return folded ? kPi / 2 - a : a;
}

}  // namespace

float Sin(float radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
  double r = 0;
  switch (Reduce(radians, r)) {
    case 0: return static_cast<float>(SinKernel(r));
    case 1: return static_cast<float>(CosKernel(r));
    case 2: return static_cast<float>(-SinKernel(r));
    default: return static_cast<float>(-CosKernel(r));
  }
}

float Cos(float radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
  double r = 0;
  switch (Reduce(radians, r)) {
    case 0: return static_cast<float>(CosKernel(r));
    case 1: return static_cast<float>(-SinKernel(r));
    case 2: return static_cast<float>(-CosKernel(r));
    default: return static_cast<float>(SinKernel(r));
  }
}

float Atan2(float y, float x) {
  if (x == 0 && y == 0) return std::signbit(x) ? (std::signbit(y) ? -static_cast<float>(kPi) : static_cast<float>(kPi)) : y;
  const double a = AtanNonNegative(std::fabs(static_cast<double>(y)) / std::fabs(static_cast<double>(x)));
  const double angle = x < 0 ? kPi - a : a;
  return static_cast<float>(std::signbit(y) ? -angle : angle);
}

}  // namespace orb::statemath
