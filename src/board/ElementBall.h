// One ball of the board: its type and looks, its highlight and chain-size digits, and its one-row falls.
#pragma once

#include <array>
#include <string>

#include "kit/FallMotion.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class SpriteRenderer;

class ElementBall : public Component {
 public:
  static constexpr int kLooks = 20;
  static constexpr float moveTime = FallMotion::kStepTime;

  // Set by the template.
  std::array<std::string, kLooks> elementType;  // type + 5 highlighted + 10 without icon
  std::array<Color, 5> elementColor;            // colour of the digits, by type
  std::array<std::string, 10> numbers;          // digit pictures
  ObjectRef createEffects;
  std::array<ObjectRef, 2> selectNums;

  void OnEnable() override;
  void OnStart() override;
  void Update(float deltaTime) override;

  void SetBallType(int value);
  void ResetIcon() { SetIcon(type_); }
  void SetHighLight(bool value, int num);
  void CanMoveDown();
  void PlayCreateAnimation();

  int GetBallIndex() const { return ballIndex_; }
  void SetBallIndex(int index) { ballIndex_ = index; }
  int GetBallType() const { return type_; }
  bool GetHighLight() const { return isHighLight_; }
  bool GetIsMoveOver() const { return isMoveOver_; }
  void ResetIsMoveOver() { isMoveOver_ = false; }
  bool GetIsMoving() const { return fall_.Moving(); }

 private:
  void SetIcon(int index);
  void SetHighLightNum(bool value, int num);
  void SetNumText(ObjectRef digit, int value, Vec2 at);
  void HideDigits();
  void Land();
  void isBallHereUpdate();
  SpriteRenderer& Picture() const;

  int type_ = 0;
  int ballIndex_ = 0;
  bool isHighLight_ = false;
  FallMotion fall_;
  bool isMoveOver_ = false;
};

}  // namespace orb
