// A treasure box of the row that appears when the field is cleared: bullets that hit it pay out its gold.
#pragma once

#include <string>

#include "combat/HitFlash.h"
#include "platform/Component.h"

namespace orb {

class TreasureBox : public Component {
 public:
  std::string sprite = "treasure_box";
  std::string flashSprite = "treasure_box_hit";
  std::string Effects2 = "BoxPayEffect";
  std::string Effects3 = "BoxEmptyEffect";
  std::string EndEffects = "BoxEndEffect";

  void OnEnable() override;
  void Update(float deltaTime) override;
  void OnTriggerEnter(class SceneObject& other) override;
  // Pays up to damage gold from the boxes' shared gold.
  void BeHurt(float damage);
  // Leaves its removal effect and goes back to the pool.
  void DeleteObject();

 private:
  void ShowFlash(bool on);
  HitFlash flash_;
};

}  // namespace orb
