// The round banner: shows a round's title and, when its animation ends, moves the stage machine on.
#pragma once

#include <string>

#include "kit/EventSound.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class FirstPlayTeach;

class RoundAnima : public Component {
 public:
  ObjectRef roundText;  // the banner's label
  ObjectRef GI;         // the scene's GameInitialize

  // Shows the banner with its text and its sound.
  void RoundShowStart(const std::string& text, const EventSound& sound);
  void RoundShowEnd();
  // After waitTime seconds: the enemies act ("Game_EnemyRound1") and the banner hides.
  void WaitToDo(float waitTime);
  const std::string& Text() const;
  bool OnMessage(const std::string& name) override;
  // Once the tutorial is done, a tap beside the interface while the banner holds moves it on to its fade.
  void Update(float deltaTime) override;
  static constexpr float kSkipTo = 1.0f;  // seconds into the banner: the start of its fade

 private:
  void Hide();
  void ChaosDebuffOne();

  // Where the banner stands when no show has moved it: each show slides it in and out from here, so shows do not
  // add up their last offsets.
  Vec3 home_{};
  bool homeKnown_ = false;
  FirstPlayTeach* PendingTutorial() const;
};

}  // namespace orb
