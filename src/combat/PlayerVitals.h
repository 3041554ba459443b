// The player's health in battle: what a hit takes (with the curse that makes every hit at least three), the loss
// itself with the run's lowest health kept, and whether the loss ended the run.
#pragma once

namespace orb {

class PlayerVitals {
 public:
  // The health an enemy's hit of `hurt` takes.
  static int HurtLoss(int hurt);
  // Takes `loss` from the player's health and says whether it ended the run: the health fell to 0 or below while
  // the run was still going. The health never reads below 0 afterwards.
  static bool LoseHealth(float loss);
};

}  // namespace orb
