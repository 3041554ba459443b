#include "board/ElementBall.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "state/PlayerData.h"
#include "data/BattleGrid.h"
#include "state/RunStream.h"

namespace orb {

SpriteRenderer& ElementBall::Picture() const { return *Owner().Get<SpriteRenderer>(); }

void ElementBall::OnEnable() {
  isHighLight_ = false;
  isMoveOver_ = false;
  fall_.Reset(Owner());
  SetUpdating(false);
  HideDigits();
  type_ = RunRandom(GetEngine(), RunStream::Board).Range(0, 4);
  SetIcon(type_);
  Picture().color = {1, 1, 1, 0};
  PlayCreateAnimation();
}

void ElementBall::OnStart() {
  fall_.range = Owner().LocalScale().y;
}

void ElementBall::SetBallType(int value) {
  PlayCreateAnimation();
  type_ = value;
  SetIcon(type_);
}

void ElementBall::SetHighLight(bool value, int num) {
  isHighLight_ = value;
  SetHighLightNum(value, num);
  SetIcon(type_ + (value ? 5 : 0));
}

void ElementBall::SetIcon(int index) {
  // Type 2, highlighted, with icons off gives 2 + 5 + 10 = 17. An index outside the table leaves
  // the picture as it was.
  const int look = index + (PlayerData.System_IsIconOn ? 0 : 10);
  if (look >= 0 && look < kLooks) Picture().sprite = elementType[look];
}

void ElementBall::HideDigits() {
  for (const ObjectRef& digit : selectNums)
    if (SceneObject* d = digit.Get()) d->SetActive(false);
}

void ElementBall::SetNumText(ObjectRef digit, int value, Vec2 at) {
  SceneObject* d = digit.Get();
  if (!d) return;
  d->SetActive(true);
  d->SetPosition({at.x, at.y, 0});
  auto* sprite = d->Get<SpriteRenderer>();
  sprite->sprite = numbers[value];
  sprite->color = elementColor[type_];
}

void ElementBall::SetHighLightNum(bool value, int num) {
  if (!PlayerData.System_IsBallNumOn) return;
  HideDigits();
  if (!value) return;
  const Vec3 p = Owner().Position();
  if (num < 10) {
    SetNumText(selectNums[0], num, {p.x + 0.02f, p.y});
  } else {
    SetNumText(selectNums[0], num / 10 % 10, {p.x - 0.07f, p.y});
    SetNumText(selectNums[1], num % 10, {p.x + 0.11f, p.y});
  }
}

void ElementBall::PlayCreateAnimation() {
  SceneObject* effect = createEffects.Get();
  if (!effect) return;
  effect->SetActive(true);
  effect->Get<Animator>()->Play("BallCreate");
}

void ElementBall::CanMoveDown() {
  const int column = BattleGrid::Column(ballIndex_);
  const int row = BattleGrid::Row(ballIndex_);
  std::vector<bool>& here = PlayerData.Game_IsBallHere;
  for (int r = BattleGrid::kBottomRow; r > row; --r) {
    if (here[BattleGrid::Cell(column, r)]) continue;
    ballIndex_ += BattleGrid::kColumns;
    fall_.StepDown();
    SetUpdating(true);
    return;
  }
  isMoveOver_ = true;
}

void ElementBall::Update(float deltaTime) {
  if (!fall_.Advance(Owner(), deltaTime, true)) return;
  Land();
  // A ball lying still has nothing to update until it next falls: forty of them lie on the board.
  SetUpdating(fall_.Moving());
}

void ElementBall::Land() {
  isBallHereUpdate();
  CanMoveDown();
}

void ElementBall::isBallHereUpdate() {
  std::vector<bool>& here = PlayerData.Game_IsBallHere;
  // ballIndex_ advances when a step starts, so a ball still in mid-fall is entered at the cell it
  // is heading for.
  std::fill(here.begin(), here.end(), false);
  for (SceneObject* o : GetWorld().FindAllWithTag("Ball"))
    if (auto* ball = o->Get<ElementBall>()) here[ball->GetBallIndex()] = true;
}

}  // namespace orb
