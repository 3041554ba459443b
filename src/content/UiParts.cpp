#include "content/UiParts.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "platform/World.h"
#include "kit/MusicControl.h"

namespace orb {

SceneObject& UiNode(World& world, SceneObject* parent, const std::string& name, Rect box, Vec2 anchor, Vec2 pivot) {
  SceneObject& o = world.Create(name, parent);
  o.Add<UiRect>(Vec2{box.x, box.y}, Vec2{box.w, box.h}, anchor, pivot);
  return o;
}

SceneObject& UiCanvasObject(World& world, const std::string& name, int order, bool column) {
  SceneObject& canvas = world.Create(name);
  UiCanvas& c = canvas.Add<UiCanvas>();
  c.sortingOrder = order;
  c.column = column;
  UiRect::Stretch(canvas);
  return canvas;
}

void PlayButtonSound(Engine& engine) {
  // With no MusicControl in the world, the press is silent.
  if (MusicControl* mc = MusicControl::Find(engine.GetWorld())) mc->ButtonSE();
}

ModalFrame BuildModalFrame(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 panelSize,
                           const std::string& panelSprite) {
  World& world = engine.GetWorld();
  engine.RequireSprite(panelSprite);
  SceneObject& root = world.Create(name, &canvas);
  UiRect::Stretch(root).blocksTouches = true;
  root.Add<Image>("", Color::Hex("#000000A0"));
  SceneObject& panel = UiNode(world, &root, "Panel", {0, 0, panelSize.x, panelSize.y}, {0.5f, 0.5f}, {0.5f, 0.5f});
  panel.Add<Image>(panelSprite);
  return {root, panel};
}

void AddCloseButton(Engine& engine, SceneObject& panel, float panelHeight, std::function<void()> close) {
  World& world = engine.GetWorld();
  engine.RequireSprite("ui_button");
  // For a panel 800 high the button spans 680 to 776, which leaves 24 below it. panelHeight must
  // therefore be the height the panel was built with.
  SceneObject& button =
      UiNode(world, &panel, "CloseButton", {0, panelHeight - 120, 240, 96}, {0.5f, 0}, {0.5f, 0});
  button.Add<Image>("ui_button");
  // engine is held by reference and must outlive the button. An empty close would throw
  // std::bad_function_call at the press, after the sound.
  button.Add<Button>([&engine, close = std::move(close)] {
    PlayButtonSound(engine);
    close();
  });
  SceneObject& text = UiNode(world, &button, "Label", {0, 0, 240, 88});
  Label& label = text.Add<Label>("关闭", 40, Color::Hex("#5A2E00"), TextAlign::Center);
  label.verticalAlign = Label::VerticalAlign::Middle;
}

}  // namespace orb
