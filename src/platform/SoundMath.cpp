#include "platform/SoundMath.h"

#include <cmath>

namespace orb {

double Exp2(double x) {
  // 2^x = 2^n · e^(f·ln2) with |f| <= 0.5; the Taylor series of e^y for |y| <= 0.35 is exact to double
  // rounding after 14 terms, and std::ldexp is exact.
  const double n = std::floor(x + 0.5);
  const double y = (x - n) * 0.69314718055994530942;
  double term = 1;
  double sum = 1;
  for (int k = 1; k <= 14; ++k) {
    term *= y / k;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(n));
}

double Log2(double x) {
  // x = m · 2^e with m in [√½, √2); ln m = 2·atanh(y) for y = (m − 1)/(m + 1), |y| < 0.172.
  int exponent = 0;
  double m = std::frexp(x, &exponent);
  if (m < 0.70710678118654752440) {
    m *= 2;
    --exponent;
  }
  const double y = (m - 1) / (m + 1);
  const double y2 = y * y;
  double power = y;
  double sum = 0;
  for (int k = 0; k < 12; ++k) {
    sum += power / (2 * k + 1);
    power *= y2;
  }
  return exponent + 2 * sum * 1.44269504088896340736;
}

double SinTurns(double turns) {
  double t = turns - std::floor(turns);  // [0, 1)
  // Fold onto a quarter-wave either side of zero, where the series converges fast.
  if (t > 0.75) t -= 1;
  else if (t > 0.25) t = 0.5 - t;
  const double x = t * 6.28318530717958647692;
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int k = 1; k <= 9; ++k) {
    term *= -x2 / ((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}

}  // namespace orb
