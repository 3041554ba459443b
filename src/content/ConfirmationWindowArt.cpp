// The look of the shared confirmation window: a dimmed backdrop, a panel with the question, yes and no buttons.
#include <functional>
#include <string>

#include "content/BattleLook.h"
#include "content/Content.h"
#include "content/UiParts.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "kit/ConfirmationWindow.h"

namespace orb {

namespace {

// The button positions come from this size: yes spans x 70 to 410 and no 470 to 810, which leaves
// 70 at either side. Both run from y 410 to 530, below the question's end at 360.
constexpr Vec2 kPanelSize{880, 600};
const Color kTextColour = Color::Hex("#FFF3D6");

SceneObject& Node(World& world, SceneObject& parent, const std::string& name, Rect box, Vec2 anchor = {},
                  Vec2 pivot = {}) {
  return UiNode(world, &parent, name, box, anchor, pivot);
}

// Builds one button with its caption. The label is 112 high on a 120 high button, so the text sits
// slightly above the middle.
void AnswerButton(World& world, SceneObject& panel, const char* name, const char* caption, float x, const char* sprite,
                  std::function<void()> answer) {
  SceneObject& button = Node(world, panel, name, {x, kPanelSize.y - 190, 340, 120});
  button.Add<Image>(sprite);
  button.Add<Button>(std::move(answer));
  SceneObject& text = Node(world, button, "Label", {0, 0, 340, 112});
  Label& label = text.Add<Label>(caption, 50, kTextColour, TextAlign::Center);
  label.verticalAlign = Label::VerticalAlign::Middle;
}

}  // namespace

ConfirmationWindow& BuildConfirmationWindow(Engine& engine) {
  World& world = engine.GetWorld();
  for (const char* sprite : {"window_confirm", "btn_wide", "btn_wide_alt"}) engine.RequireSprite(sprite);
  // Over every other window, under the scene fade.
  SceneObject& canvas = UiCanvasObject(world, "ConfirmationCanvas", look::kCanvasConfirmation, false);

  // The window's object stays active so that it can be found by name; its body is what shows.
  SceneObject& root = world.Create("ConfirmationWindow", &canvas);
  UiRect::Stretch(root);
  SceneObject& body = world.Create("Body", &root);
  // Covers the whole canvas and takes the touches, so nothing beneath can be pressed while the
  // question shows.
  UiRect::Stretch(body).blocksTouches = true;
  body.Add<Image>("", Color::Hex("#000000A8"));
  SceneObject& panel = Node(world, body, "Panel", {0, 0, kPanelSize.x, kPanelSize.y}, {0.5f, 0.5f}, {0.5f, 0.5f});
  panel.Add<Image>("window_confirm");
  // The component goes on the root and not on the body, so hiding the body does not disable the
  // window itself.
  ConfirmationWindow& window = root.Add<ConfirmationWindow>();
  SceneObject& content = Node(world, panel, "ContentText", {60, 60, kPanelSize.x - 120, 300});
  // Empty until a question is asked; the window reaches the label through contentText.
  Label& label = content.Add<Label>("", 46, kTextColour, TextAlign::Center);
  label.verticalAlign = Label::VerticalAlign::Middle;
  label.lineSpacing = 1.3f;
  window.contentText = content.Ref();
  window.body = body.Ref();
  // The lambdas refer to the window on the root, an ancestor of both buttons. The no button simply
  // closes it.
  AnswerButton(world, panel, "YesButton", "确定", 70, "btn_wide", [&window] { window.YesButton(); });
  AnswerButton(world, panel, "NoButton", "取消", kPanelSize.x - 410, "btn_wide_alt", [&window] { window.CloseWindow(); });
  // Hidden until needed, once all refs are set.
  body.SetActive(false);
  return window;
}

}  // namespace orb
