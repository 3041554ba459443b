#include "platform/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace orb {

namespace {

constexpr float kDesignWidth = 1080;
constexpr float kDesignHeight = 1920;
constexpr float kDragThreshold = 12;  // design pixels a touch moves before it scrolls instead of clicking
constexpr float kWheelStep = 120;     // design pixels one notch of the mouse wheel scrolls: about three lines

bool TakesTouches(const SceneObject& o) {
  if (o.Get<Button>() || o.Get<ScrollView>() || o.Get<InputField>()) return true;
  if (const Image* image = o.Get<Image>(); image && image->raycastTarget) return true;
  const UiRect* rect = o.Get<UiRect>();
  return rect && rect->blocksTouches;
}

ScrollView* ScrollAncestor(SceneObject* o) {
  for (; o; o = o->Parent())
    if (auto* s = o->Get<ScrollView>()) return s;
  return nullptr;
}

}  // namespace

float UiSystem::Scale() const {
  const Vec2 screen = engine_.ScreenSize();
  return std::min(screen.x / kDesignWidth, screen.y / kDesignHeight);
}

Vec2 UiSystem::DesignSize() const {
  const Vec2 screen = engine_.ScreenSize();
  // A 1920 × 1080 screen has scale 0.5625 and so measures about 3413 × 1920 design pixels.
  const float s = Scale();
  return {screen.x / s, screen.y / s};
}

std::vector<SceneObject*> UiSystem::Canvases() const {
  std::vector<SceneObject*> canvases;
  for (SceneObject* o : engine_.GetWorld().Objects())
    if (!o->Parent() && o->Get<UiCanvas>() && o->ActiveInHierarchy()) canvases.push_back(o);
  // Stable, so canvases of equal sortingOrder keep the order in which the world lists them.
  std::stable_sort(canvases.begin(), canvases.end(), [](SceneObject* a, SceneObject* b) {
    return a->Get<UiCanvas>()->sortingOrder < b->Get<UiCanvas>()->sortingOrder;
  });
  return canvases;
}

std::vector<UiSystem::Placed> UiSystem::PlaceAll() const {
  std::vector<Placed> placed;
  const Vec2 design = DesignSize();
  const Vec2 screen = engine_.ScreenSize();
  const float s = Scale();
  const Rect whole{0, 0, design.x, design.y};
  const Rect column{(design.x - kDesignWidth) / 2, 0, kDesignWidth, design.y};
  for (SceneObject* canvas : Canvases())
    Place(*canvas, {0, 0}, {s, s}, canvas->Get<UiCanvas>()->column ? column : whole, {0, 0, screen.x, screen.y}, 1,
          placed);
  return placed;
}

// A design point p of this level lands on the screen at offset + scale × p. The object is listed
// before its children, which therefore draw over it and are hit first; an inactive or dying object
// drops its whole subtree.
void UiSystem::Place(SceneObject& object, Vec2 offset, Vec2 scale, const Rect& parentBox, const Rect& clip,
                     float alpha, std::vector<Placed>& out) const {
  if (!object.ActiveSelf() || object.IsDestroying()) return;
  const UiRect* rect = object.Get<UiRect>();
  const Rect box = rect ? rect->LayoutIn(parentBox) : parentBox;
  const Vec2 k = {object.LocalScale().x, object.LocalScale().y};
  const Vec2 centre{box.x + box.w / 2, box.y + box.h / 2};
  // Moves the offset so that the object scales about its box's centre. With offset 0, scale 1,
  // centre 100 and k 0.5, o is 50 and the centre still lands on 50 + 0.5 × 100 = 100.
  const Vec2 o{offset.x + scale.x * centre.x * (1 - k.x), offset.y + scale.y * centre.y * (1 - k.y)};
  const Vec2 sc{scale.x * k.x, scale.y * k.y};
  const Rect onScreen{o.x + sc.x * box.x, o.y + sc.y * box.y, sc.x * box.w, sc.y * box.h};
  const float a = alpha * (rect ? rect->alpha : 1);
  out.push_back({&object, onScreen, clip, box.w, sc.y, a});
  // The scroll view itself keeps the outer clip; its children are cut to its box as well, so
  // nested views narrow the clip step by step.
  const Rect childClip = object.Get<ScrollView>() ? clip.Intersect(onScreen) : clip;
  for (SceneObject* child : object.Children()) Place(*child, o, sc, box, childClip, a, out);
}

Rect UiSystem::ScreenRect(const SceneObject& object) const {
  for (const Placed& p : PlaceAll())
    if (p.object == &object) return p.screen;
  return {};
}

bool UiSystem::HandleTouch(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Press: return Press(event.position);
    case InputEvent::Kind::Move: Drag(event.position); return pressed_.Get() != nullptr;
    case InputEvent::Kind::Release: return Release(event.position);
    default: return false;
  }
}

SceneObject* UiSystem::TouchTargetAt(Vec2 at) const {
  const std::vector<Placed> placed = PlaceAll();
  // Read from the end so that the element drawn last wins. The clip test keeps a row scrolled out
  // of view from taking touches.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it)
    if (TakesTouches(*it->object) && it->screen.Contains(at) && it->clip.Contains(at)) return it->object;
  return nullptr;
}

void UiSystem::HandleWheel(Vec2 at, float notches) {
  // Whatever is topmost there decides: a window's modal backdrop keeps the list behind it still.
  if (ScrollView* scroll = ScrollAncestor(TouchTargetAt(at))) {
    scroll->DragBy(notches * kWheelStep);
    scroll->SnapToLine();
  }
}

bool UiSystem::Press(Vec2 at) {
  SceneObject* target = TouchTargetAt(at);
  // Pressing anything but the focused field ends its focus. focused_ still refers to that object,
  // so the key and text handlers check the field's own flag too.
  if (SceneObject* focused = focused_.Get(); focused && focused != target) focused->Get<InputField>()->focused_ = false;
  pressed_ = target ? target->Ref() : ObjectRef();
  pressAt_ = lastAt_ = at;
  moved_ = false;
  if (!target) return false;
  if (auto* button = target->Get<Button>()) button->pressed_ = true;
  return true;
}

void UiSystem::Drag(Vec2 at) {
  SceneObject* target = pressed_.Get();
  if (!target) return;
  ScrollView* scroll = ScrollAncestor(target);
  const float s = Scale();
  // Touches come in screen pixels, so the threshold is scaled: 6 of them at scale 0.5. Once set,
  // moved_ holds until the next press, and dragging back to the start does not bring the click
  // back.
  if (scroll && !moved_ && std::fabs(at.y - pressAt_.y) > kDragThreshold * s) {
    moved_ = true;
    if (auto* button = target->Get<Button>()) button->pressed_ = false;
  }
  if (scroll && moved_) scroll->DragBy((at.y - lastAt_.y) / s);
  lastAt_ = at;
}

bool UiSystem::Release(Vec2 at) {
  SceneObject* target = pressed_.Get();
  pressed_ = ObjectRef();
  if (!target) return false;
  Button* button = target->Get<Button>();
  if (button) button->pressed_ = false;
  if (moved_) {
    if (ScrollView* scroll = ScrollAncestor(target)) scroll->SnapToLine();
    return true;
  }
  if (!target->ActiveInHierarchy()) return true;
  const Rect box = ScreenRect(*target);
  if (!box.Contains(at)) return true;
  if (auto* field = target->Get<InputField>()) {
    field->focused_ = true;
    focused_ = target->Ref();
  }
  if (button && button->interactable && button->onClick) button->onClick();
  return true;
}

InputField* UiSystem::FocusedField() const {
  SceneObject* focused = focused_.Get();
  InputField* field = focused && focused->ActiveInHierarchy() ? focused->Get<InputField>() : nullptr;
  return field && field->focused_ ? field : nullptr;
}

void UiSystem::FocusField(SceneObject& target) {
  InputField* field = target.Get<InputField>();
  if (!field) return;
  if (InputField* before = FocusedField(); before && before != field) before->focused_ = false;
  field->focused_ = true;
  focused_ = target.Ref();
}

bool UiSystem::FieldAt(Vec2 at) const {
  const SceneObject* target = TouchTargetAt(at);
  return target && target->Get<InputField>();
}

void UiSystem::HandleKey(const std::string& key) {
  InputField* field = FocusedField();
  if (!field) return;
  if (key == "backspace") field->Backspace();
  if (key == "return") field->Submit();
}

void UiSystem::HandleText(const std::string& text) {
  if (InputField* field = FocusedField()) field->Type(text);
}

// A field in a window that has closed no longer has the keyboard.
bool UiSystem::HasFocusedField() const { return FocusedField() != nullptr; }

}  // namespace orb
