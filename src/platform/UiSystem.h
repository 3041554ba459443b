// The interface layer: design pixels scaled to the screen, touches for the interface before the world, drawing.
#pragma once

#include <vector>

#include "platform/Backend.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class Engine;
class SceneObject;
class UiRect;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}

  // Screen pixels per design pixel: the 1080 × 1920 design fits inside the screen (width on tall screens,
  // height on wide ones).
  float Scale() const;
  // The screen in design pixels: 1080 wide on a tall screen, 1920 high on a wide one.
  Vec2 DesignSize() const;
  // The smallest size any label's text is drawn at, in design pixels (0: none); a larger <size> is kept.
  int MinimumTextSize() const { return minimumTextSize_; }
  void SetMinimumTextSize(int size) { minimumTextSize_ = size; }
  // Where an element is on the screen, in screen pixels (null rect for an object without a UiRect).
  Rect ScreenRect(const SceneObject& object) const;

  // Handles one touch event; true when the interface took it.
  bool HandleTouch(const InputEvent& event);
  // Scrolls the scroll view under the pointer, if the element there belongs to one.
  void HandleWheel(Vec2 at, float notches);
  void HandleKey(const std::string& key);
  void HandleText(const std::string& text);
  bool HasFocusedField() const;
  // Gives a text field the keyboard, as a tap on it does (a window that opens to be typed in).
  void FocusField(SceneObject& target);
  // Whether a tap at this screen point would land on a text field: the browser's page asks at the tap itself, the
  // only moment it may open a phone's keyboard.
  bool FieldAt(Vec2 at) const;
  void Draw(Renderer& renderer);

 private:
  struct Placed {
    SceneObject* object;
    Rect screen;        // box on the screen
    Rect clip;          // visible part after scroll-view clipping
    float designWidth;  // width of the box in design pixels, for text layout
    float pixelScale;   // screen pixels per design pixel here, scales included
    float alpha;        // product of the interface groups' alphas above
  };
  std::vector<Placed> PlaceAll() const;
  void Place(SceneObject& object, Vec2 offset, Vec2 scale, const Rect& parentBox, const Rect& clip, float alpha,
             std::vector<Placed>& out) const;
  void DrawPlaced(Renderer& renderer, const Placed& placed);
  void DrawLabel(Renderer& renderer, const Placed& placed, class Label& label);
  void DrawField(Renderer& renderer, const Placed& placed, const class InputField& field);
  std::vector<SceneObject*> Canvases() const;
  SceneObject* TouchTargetAt(Vec2 at) const;
  class InputField* FocusedField() const;
  bool Press(Vec2 at);
  void Drag(Vec2 at);
  bool Release(Vec2 at);

  Engine& engine_;
  ObjectRef pressed_;
  ObjectRef dragging_;
  ObjectRef focused_;
  Vec2 pressAt_;
  Vec2 lastAt_;
  bool moved_ = false;
  int minimumTextSize_ = 0;
};

}  // namespace orb
