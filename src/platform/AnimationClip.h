// Animation clips: a duration, keyframe tracks of the object's look and place, and an optional end hook.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace orb {

struct Keyframe {
  float time = 0;
  float value = 0;
};

enum class TrackProperty {
  Alpha,      // the alpha of every graphic on the object (or of an interface group)
  Red, Green, Blue,
  ScaleX, ScaleY, Scale,  // Scale sets both
  OffsetX, OffsetY,       // added to where the object stood when the clip started
  Rotation,               // degrees
  SpriteFrame,            // index into the clip's frames, held until the next key
  Active,                 // ≥ 0.5 active; held until the next key
};

struct Track {
  TrackProperty property;
  std::vector<Keyframe> keys;  // sorted by time
  // Value at time t: linear between keys, held before the first and after the last.
  float Sample(float t) const;
};

struct AnimationClip {
  std::string name;
  float duration = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<std::string> frames;  // sprite names for SpriteFrame
  std::string endHook;              // sent as a message to the object when a non-looping clip ends

  AnimationClip& Add(TrackProperty property, std::vector<Keyframe> keys);
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace orb
