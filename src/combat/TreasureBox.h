// A treasure box of the row that appears when the field is cleared: bullets that hit it pay out its gold.
#pragma once

#include <string>

#include "platform/Component.h"

namespace orb {

class TreasureBox : public Component {
 public:
  static constexpr float blinkTime = 0.3f;
  static constexpr float blinkFrequency = 0.1f;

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
  float flashLeft_ = 0;
  float flashToggle_ = 0;
  bool flashShown_ = false;
};

}  // namespace orb
