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
ClipPtr BulletNormal();       // a flying bullet's soft pulse
ClipPtr BulletEnd();          // a bullet bursting on what it hit; returns the bullet to the pool
ClipPtr BulletSNormal();      // the column beam rising, holding and fading; returns it to the pool
ClipPtr Fade(const char* name, float seconds, const char* endHook);  // from opaque to gone
ClipPtr StoneDelete();        // a golem stone crumbling away at the end of the player's round
ClipPtr HealArrive();         // a heal or curse bolt flaring where it lands
ClipPtr MarkerPulse();        // the split target marker's slow pulse
ClipPtr FloatingText();       // a floating badge over the experience bar rising and fading
ClipPtr LevelUpBurst();       // the level-up rays; tells the battle it ended
ClipPtr PriceRedFlash();      // a price the gold does not cover flashes red twice and stays red
ClipPtr PriceNormal();        // a price back in its own colour
ClipPtr TextFlash();          // a text that swells and shakes: a price not covered, a code refused
ClipPtr StopTouch();
ClipPtr ButtonBeckon();       // a button that waits for the player swells gently, over and over          // a moment in which a window that just opened takes no touches

}  // namespace orb::clips
