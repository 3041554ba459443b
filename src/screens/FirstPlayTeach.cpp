#include "screens/FirstPlayTeach.h"

#include <cmath>

#include "kit/BattlePort.h"
#include "board/ElementBall.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "platform/World.h"
#include "screens/HollowOutMask.h"
#include "state/PlayerData.h"

namespace orb {

namespace {
// A closed step is reached by float addition, so steps are compared with a tolerance. It stays far
// below 0.1, which keeps a closed step 2.1 from matching 2.
constexpr float kStepTolerance = 0.001f;
}  // namespace

FirstPlayTeach* FirstPlayTeach::Find(World& world) {
  SceneObject* o = world.Find("FirstPlayTeach");
  return o ? o->Get<FirstPlayTeach>() : nullptr;
}

bool FirstPlayTeach::IsAtStep(World& world, float value) {
  // The flag is tested first, so the scene is searched only while the tutorial is pending.
  const FirstPlayTeach* teach = PlayerData.System_IsFirstHowToPlayOpen ? Find(world) : nullptr;
  return teach && teach->AtStep(value);
}

bool FirstPlayTeach::AtStep(float value) const { return std::fabs(step - value) < kStepTolerance; }

void FirstPlayTeach::OpenWindow(int index) {
  // At step 2 or 2.1 an index of 2 or less is ignored, and 3 goes through. Later indexes are
  // accepted too, so a step can be skipped but not repeated.
  if (static_cast<float>(index) <= step + kStepTolerance) return;
  step = static_cast<float>(index);
  ShowStep();
}

void FirstPlayTeach::ShowStep() {
  // Stays -1 when step is not a whole window number, which then hides the mask and takes the
  // tutorial off the open list.
  int shown = -1;
  for (size_t i = 0; i < stepWindow.size(); ++i) {
    const bool on = AtStep(static_cast<float>(i));
    if (on) shown = static_cast<int>(i);
    if (SceneObject* w = stepWindow[i].Get()) w->SetActive(on);
  }
  if (shown == 3) {
    // The settings button's height decides where step 3 points: the top bar sits lower on tall screens.
    SceneObject* area = step4Area.Get();
    SceneObject* button = GetWorld().Find("SettingButton");
    if (area && button) {
      UiSystem& ui = GetEngine().Ui();
      const Rect target = ui.ScreenRect(*button);
      const Rect now = ui.ScreenRect(*area);
      // Moves the area by the distance between the two vertical centres, turned from screen pixels
      // into interface units. Centres at 300 and 240 with a scale of 2 move it by 30.
      if (UiRect* r = area->Get<UiRect>()) r->position.y += (target.y + target.h / 2 - now.y - now.h / 2) / ui.Scale();
      if (SceneObject* bg = BG1.Get()) bg->SetLocalPosition(area->LocalPosition());
    }
  }
  if (shown == 1) PointAtSelection();
  if (shown >= 0) MarkOpen(); else MarkClosed();
  SceneObject* overlay = mask.Get();
  if (!overlay) return;
  overlay->SetActive(shown >= 0);
  // The mask is activated first and then given the control of this step, which stays usable
  // through the hole.
  if (shown >= 0)
    if (HollowOutMask* m = overlay->Get<HollowOutMask>()) m->SetTarget(stepTarget[static_cast<size_t>(shown)]);
}

// The step that asks for the selected group to be tapped again puts the hand's fingertip (the top middle of its
// picture) on the group's top-left ball, wherever the player selected.
void FirstPlayTeach::PointAtSelection() {
  SceneObject* window = stepWindow[1].Get();
  SceneObject* hand = window ? window->FindChild("Pointer") : nullptr;
  UiRect* rect = hand ? hand->Get<UiRect>() : nullptr;
  const ElementBall* target = nullptr;
  // Of the highlighted balls, the one with the lowest index is taken as the top-left one. With
  // none highlighted the hand stays where it is.
  for (SceneObject* o : GetWorld().FindAllWithTag("Ball"))
    if (const ElementBall* ball = o->Get<ElementBall>(); ball && ball->GetHighLight())
      if (!target || ball->GetBallIndex() < target->GetBallIndex()) target = ball;
  if (!rect || !target) return;
  Engine& engine = GetEngine();
  const Vec2 centre = engine.GetCamera().WorldToScreen(target->Owner().Position().xy(), engine.ScreenSize());
  const Rect now = engine.Ui().ScreenRect(*hand);
  const float scale = engine.Ui().Scale();
  rect->position.x += (centre.x - now.x - now.w / 2) / scale;
  // Here the hand's top edge is aligned, with no half height taken off, because the fingertip is
  // at the top; horizontally its middle is used.
  rect->position.y += (centre.y - now.y) / scale;
}

void FirstPlayTeach::HideAll() {
  for (const ObjectRef& w : stepWindow)
    if (SceneObject* o = w.Get()) o->SetActive(false);
  if (SceneObject* overlay = mask.Get()) overlay->SetActive(false);
  MarkClosed();
}

void FirstPlayTeach::CloseWindow() {
  HideAll();
  // Step 2 becomes 2.1: past 2, so it can't reopen, but still below 3.
  step += 0.1f;
}

void FirstPlayTeach::NextStep() {
  if (AtStep(2) || AtStep(3)) {
    CloseWindow();
  } else if (AtStep(4)) {
    CloseWindow();
    BattlePort::Of(GetWorld()).ResetButton();
    PlayerData.System_IsFirstHowToPlayOpen = false;
    PlayerData.SaveData();
  }
}

void FirstPlayTeach::OpenSkillShopTeach() {
  if (SceneObject* hint = SkillShopTeach.Get()) hint->SetActive(true);
}

void FirstPlayTeach::CloseSkillShopTeach() {
  if (SceneObject* hint = SkillShopTeach.Get()) hint->SetActive(false);
}

}  // namespace orb
