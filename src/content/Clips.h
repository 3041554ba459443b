// The battle's authored animation clips: banners, fades, ball and hit effects.
#pragma once

#include "platform/AnimationClip.h"

namespace orb::clips {

ClipPtr BallCreate();         // a ring of light where a new ball appears; reveals the ball at its end
ClipPtr BallDelete();         // the burst where a ball is cleared; returns itself to the pool
ClipPtr RoundInfShow();       // the round banner sweeping in, holding and fading; tells the banner it ended
ClipPtr BlackIn();            // the full-screen fade from black when a scene opens
ClipPtr BlackOut(const char* endHook);  // the fade to black before a scene change
ClipPtr PlayerHurtFlash();    // the red overlay when the player is hit

}  // namespace orb::clips
