/*
 * Builds labels, pictures and buttons in layers, each on a node from UiNode: a text button is a
 * sprite button with a label on top, and a sprite button is a picture with a click handler. A
 * change to a lower layer therefore reaches those above it.
 */
#include "content/UiKit.h"

#include "content/UiParts.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace orb::ui {

Label& Text(World& world, SceneObject& parent, const std::string& name, Rect box, const std::string& text, int size,
            Color color, TextAlign align) {
  Label& label = UiNode(world, &parent, name, box).Add<Label>(text, size, color, align);
  label.verticalAlign = Label::VerticalAlign::Middle;
  return label;
}

SceneObject& Picture(Engine& engine, SceneObject& parent, const std::string& name, Rect box, const std::string& sprite) {
  // Checked before the node is created, and so for both kinds of button too.
  engine.RequireSprite(sprite);
  SceneObject& o = UiNode(engine.GetWorld(), &parent, name, box);
  o.Add<Image>(sprite);
  return o;
}

SceneObject& SpriteButton(Engine& engine, SceneObject& parent, const std::string& name, Rect box,
                          const std::string& sprite, std::function<void()> click) {
  SceneObject& o = Picture(engine, parent, name, box, sprite);
  o.Add<Button>([&engine, click = std::move(click)] {
    PlayButtonSound(engine);
    click();
  });
  return o;
}

SceneObject& TextButton(Engine& engine, SceneObject& parent, const std::string& name, Rect box,
                        const std::string& sprite, const std::string& caption, std::function<void()> click, int size) {
  SceneObject& o = SpriteButton(engine, parent, name, box, sprite, std::move(click));
  // The caption sits a little above the middle: the button's lower edge is its shadow.
  Text(engine.GetWorld(), o, "Caption", {0, -5, box.w, box.h}, caption, size);
  return o;
}

void PlaceTextButton(SceneObject& button, Rect box) {
  UiRect& rect = *button.Get<UiRect>();
  rect.position = {box.x, box.y};
  rect.size = {box.w, box.h};
  // Only the size changes, so the caption keeps its offset of -5. A button without a caption is
  // simply moved and resized.
  if (SceneObject* caption = button.FindChild("Caption")) caption->Get<UiRect>()->size = rect.size;
}

}  // namespace orb::ui
