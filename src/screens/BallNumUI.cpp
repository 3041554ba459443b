#include "screens/BallNumUI.h"

#include "kit/BattlePort.h"
#include "board/ElementBall.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "kit/LabelText.h"
#include "kit/NumberText.h"
#include "state/PlayerData.h"

namespace orb {

void BallNumUI::Update(float) {
  if (PlayerData.System_IsBallNumOn) SetNumber();
}

void BallNumUI::SetNumber() {
  std::array<int, 5> counts{};
  for (SceneObject* o : GetWorld().FindAllWithTag("Ball")) {
    const ElementBall* ball = o->Get<ElementBall>();
    // A tagged object without an ElementBall gets -1 and falls out at the range check below.
    const int type = ball ? ball->GetBallType() : -1;
    if (type >= 0 && type < static_cast<int>(counts.size())) ++counts[static_cast<size_t>(type)];
  }
  for (size_t i = 0; i < counts.size(); ++i) SetLabelText(numText[i], NumberText(counts[i]));
}

void BallNumUI::RefreshUI() {
  const bool shown = PlayerData.System_IsBallNumOn;
  if (SceneObject* r = row.Get()) r->SetActive(shown);
  if (shown) SetNumber();
  // The interface is laid out in design pixels, so the offset needs no screen ratio.
  const float offset = shown ? kBuffRowOffsetShown : kBuffRowOffsetHidden;
  UiRect* list = buffListUI ? buffListUI->Get<UiRect>() : nullptr;
  const UiRect* panel = Owner().Get<UiRect>();
  if (list && panel) list->position.y = panel->position.y + offset;
  BattlePort::Of(GetWorld()).MainCameraInitialize();
}

}  // namespace orb
