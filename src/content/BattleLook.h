// The battle's one table of drawing layers and canvas orders, and its one element palette.
#pragma once

#include <array>

#include "platform/Math.h"

namespace orb::look {

// Drawing order of the battle's world objects, back to front. Both template files draw from this table, so a
// new layer is placed once among all the others.
enum Layer : int {
  kLayerBackground = -30,
  kLayerEnemyField = -20,
  kLayerBoardTray = -19,
  kLayerMarker = -5,
  kLayerBalls = 0,
  kLayerBallBirth = 1,
  kLayerDigits = 2,
  kLayerClearBurst = 3,
  kLayerEnemy = 4,
  kLayerEnemyIcons = 6,
  kLayerProjectileTrail = 7,
  kLayerBullet = 7,
  kLayerProjectile = 8,
  kLayerSkillEffect = 9,  // skill animations over enemies, bullets and projectiles
  kLayerOverlay = 20,
};

// Interface canvases, back to front: the battle's HUD, the windows over it, the scene fade over everything.
enum CanvasOrder : int {
  kCanvasBattle = 0,
  kCanvasWindows = 50,
  kCanvasShop = 60,          // the skill shop, over the information windows
  kCanvasConfirmation = 80,  // the yes/no question, over every window
  kCanvasFade = 100,
};

// One element's colours by the role they play on screen.
struct ElementColours {
  Color digit;   // the number on a ball
  Color bullet;  // the tint of its bullets and their splash
};

// By ball type: earth, water, fire, wind, no element (which fires no bullet).
inline const std::array<ElementColours, 5> kElementPalette = {{
    {Color::Hex("#B7F07A"), Color::Hex("#C8F08A")},
    {Color::Hex("#8FD8FF"), Color::Hex("#9BD9FF")},
    {Color::Hex("#FFC06A"), Color::Hex("#FFB36B")},
    {Color::Hex("#9CF5DA"), Color::Hex("#A8F5DC")},
    {Color::Hex("#E2E2E2"), Color::Hex("#E2E2E2")},
}};

inline std::array<Color, 5> DigitColours() {
  std::array<Color, 5> colours;
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = kElementPalette[i].digit;
  return colours;
}

inline std::array<Color, 4> BulletTints() {
  std::array<Color, 4> colours;
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = kElementPalette[i].bullet;
  return colours;
}

}  // namespace orb::look
