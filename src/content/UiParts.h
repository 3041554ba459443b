// Building blocks of the game's interface: a laid-out node, a canvas, and the modal window frame every window uses.
#pragma once

#include <functional>
#include <string>

#include "platform/Math.h"

namespace orb {

class Engine;
class Label;
class SceneObject;
class World;

// A child with a rectangle in design pixels of its parent (anchor and pivot as UiRect takes them).
SceneObject& UiNode(World& world, SceneObject* parent, const std::string& name, Rect box, Vec2 anchor = {},
                    Vec2 pivot = {});
// An interface canvas over the whole screen; column: laid out in the 1080-wide design column.
SceneObject& UiCanvasObject(World& world, const std::string& name, int order, bool column);
void PlayButtonSound(Engine& engine);

// The lightest colour of the "ui_panel" sprite (its top, under the sheen). Labels on the panel set readableOn to it,
// so every colour a text carries, the rules' dark browns and reds included, reads at 4.5 : 1 at least.
inline const Color kPanelLightest = Color::Hex("#494F6F");

// A modal window: a dimmed backdrop that takes every touch and a centred panel of the given sprite.
struct ModalFrame {
  SceneObject& root;
  SceneObject& panel;
};
ModalFrame BuildModalFrame(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 panelSize,
                           const std::string& panelSprite);
// The "关闭" button at the bottom of a panel.
void AddCloseButton(Engine& engine, SceneObject& panel, float panelHeight, std::function<void()> close);

}  // namespace orb
