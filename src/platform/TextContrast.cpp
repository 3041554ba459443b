#include "platform/TextContrast.h"

#include <cmath>

namespace orb {

namespace {

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a};
}

}  // namespace

float ContrastRatio(Color a, Color b) {
  const float la = Luminance(a);
  const float lb = Luminance(b);
  return (std::fmax(la, lb) + 0.05f) / (std::fmin(la, lb) + 0.05f);
}

Color ReadableOn(Color text, Color background, float minRatio) {
  if (ContrastRatio(text, background) >= minRatio) return text;
  const Color toward = Luminance(background) < 0.18f ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
  // The least mix that reads, found by halving: the colour keeps as much of its hue as it can.
  float low = 0, high = 1;
  for (int i = 0; i < 20; ++i) {
    const float mid = (low + high) / 2;
    (ContrastRatio(Mix(text, toward, mid), background) >= minRatio ? high : low) = mid;
  }
  return Mix(text, toward, high);
}

}  // namespace orb
