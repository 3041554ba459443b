// Named animation states on an object; plays one clip at a time, by game time or unscaled time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Component.h"

namespace orb {

class Graphic;

class Animator : public Component {
 public:
  void AddState(const std::string& state, ClipPtr clip);
  bool HasState(const std::string& state) const { return states_.count(state) > 0; }
  // Starts the state from its beginning (again if it is playing). An unknown state is a configuration error.
  void Play(const std::string& state);
  void Stop();
  const std::string& State() const { return current_; }
  bool IsPlaying() const { return playing_; }
  // Whether the clip playing starts over each time it ends (it plays until stopped).
  bool Looping() const { return playing_ && clip_ && clip_->loop; }
  float StateTime() const { return elapsed_; }
  // Moves the playing clip on to this time (never back); it goes on from there on its next update.
  void SkipTo(float time) {
    if (playing_ && time > elapsed_) elapsed_ = time;
  }
  // Unscaled animations run while the time scale is 0 (paused windows).
  bool unscaled = false;

  Animator() { SetUpdating(false); }
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  void SetPlaying(bool playing);
  void Apply(const AnimationClip& clip, float t);
  // The object's graphics, found again only when a component joined it (none ever leaves): a clip sets their
  // colour every frame it plays.
  const std::vector<Graphic*>& Graphics();
  std::map<std::string, ClipPtr> states_;
  std::string current_;
  ClipPtr clip_;
  float elapsed_ = 0;
  bool playing_ = false;
  Vec2 baseOffset_;
  std::vector<Graphic*> graphics_;
  size_t graphicsOf_ = static_cast<size_t>(-1);  // how many components the object had when they were found
};

}  // namespace orb
