/*
 * Evaluates keyframe tracks at a given time, relying on the time order that Add sets up by
 * sorting.
 */
#include "platform/AnimationClip.h"

#include <algorithm>

namespace orb {

float Track::Sample(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The early returns leave t strictly between the first and last key, so the search can return
  // neither begin nor end and next - 1 is valid.
  const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float at, const Keyframe& k) { return at < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const bool stepped = property == TrackProperty::SpriteFrame || property == TrackProperty::Active;
  if (stepped || b.time <= a.time) return a.value;
  // Keys (1, 0) and (3, 10) at t = 1.5 give 0 + 10 * 0.5 / 2 = 2.5.
  return a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
}

AnimationClip& AnimationClip::Add(TrackProperty property, std::vector<Keyframe> keys) {
  std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  tracks.push_back({property, std::move(keys)});
  return *this;
}

}  // namespace orb
