// The flash of a unit that was hit: its picture toggles to the flash look every 0.1 s for 0.3 s.
#pragma once

namespace orb {

class HitFlash {
 public:
  static constexpr float blinkTime = 0.3f;
  static constexpr float blinkFrequency = 0.1f;

  void Start() {
    left_ = blinkTime;
    toggle_ = 0;
    shown_ = true;
  }
  void Stop() {
    left_ = 0;
    shown_ = false;
  }
  bool Running() const { return left_ > 0; }
  // Advances the flash; true while the flash look shows.
  bool Advance(float deltaTime) {
    left_ -= deltaTime;
    toggle_ += deltaTime;
    if (toggle_ >= blinkFrequency) {
      toggle_ = 0;
      shown_ = !shown_;
    }
    if (left_ <= 0) shown_ = false;
    return shown_;
  }
  bool Shown() const { return shown_; }

 private:
  float left_ = 0;
  float toggle_ = 0;
  bool shown_ = false;
};

}  // namespace orb
