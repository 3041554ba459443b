// More building blocks for the front-end screens, over UiParts: texts, pictures and buttons in one call.
#pragma once

#include <functional>
#include <string>

#include "platform/Label.h"
#include "platform/Math.h"

namespace orb {

class Engine;
class SceneObject;
class World;

namespace ui {

inline const Color kTextLight = Color::Hex("#FFF3D6");
inline const Color kTextDim = Color::Hex("#B9C0E8");
inline const Color kGold = Color::Hex("#FFD45A");
// No text of the game is drawn smaller, in design pixels (9 points on a 6-inch phone); a smaller size a text asks
// for is raised to it.
inline constexpr int kSmallestText = 24;
// Small print on a panel with room for it (the chaos descriptions' notes) is drawn no smaller than this.
inline constexpr int kPanelSmallPrint = 30;

// A label centred vertically in its box.
Label& Text(World& world, SceneObject& parent, const std::string& name, Rect box, const std::string& text, int size,
            Color color = kTextLight, TextAlign align = TextAlign::Center);
// A picture; the sprite must exist.
SceneObject& Picture(Engine& engine, SceneObject& parent, const std::string& name, Rect box, const std::string& sprite);
// A picture that is a button; the click sound plays before the action.
SceneObject& SpriteButton(Engine& engine, SceneObject& parent, const std::string& name, Rect box,
                          const std::string& sprite, std::function<void()> click);
// A button with a caption over its picture.
SceneObject& TextButton(Engine& engine, SceneObject& parent, const std::string& name, Rect box,
                        const std::string& sprite, const std::string& caption, std::function<void()> click,
                        int size = 50);
// Gives a text button a new box; its caption keeps filling it.
void PlaceTextButton(SceneObject& button, Rect box);

}  // namespace ui
}  // namespace orb
