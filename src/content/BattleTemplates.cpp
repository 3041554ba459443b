// The battle's object templates: the balls, the backdrops, the hurt area and the effects.
#include <string>

#include "battle/AnimationEnd.h"
#include "board/ElementBall.h"
#include "content/BattleLook.h"
#include "content/Clips.h"
#include "content/Content.h"
#include "content/PlayOnEnable.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "screens/BasicBG.h"

namespace orb {

namespace {

using namespace look;

// Turns a look number into a sprite name: the element type is index % 5, the second five of each
// ten add "_hl", and looks from 10 up add "_plain". For example 7 gives "ball_2_hl" and 17 gives
// "ball_2_plain_hl".
std::string BallLook(int index) {
  const int type = index % 5;
  const bool highlighted = index % 10 >= 5;
  const bool plain = index >= 10;
  return "ball_" + std::to_string(type) + (plain ? "_plain" : "") + (highlighted ? "_hl" : "");
}

void Require(Engine& engine, const std::string& sprite) { engine.RequireSprite(sprite); }

// Builds the ball as one tagged, collidable object with three children: the birth ring and two
// digits. The ball keeps refs to the children, so a child added or reordered here needs its ref
// set too.
void BuildElementBall(Engine& engine, SceneObject& o) {
  World& world = engine.GetWorld();
  o.SetTag("Ball");
  o.Add<SpriteRenderer>("ball_0", Vec2{1, 1}).sortingOrder = kLayerBalls;
  Collider::Box(o, {1, 1});
  ElementBall& ball = o.Add<ElementBall>();
  // The position in elementType is the look number itself, and RegisterBattleTemplates requires
  // sprites through the same BallLook, so the two cannot drift apart.
  for (int i = 0; i < ElementBall::kLooks; ++i) ball.elementType[i] = BallLook(i);
  for (int i = 0; i < 10; ++i) ball.numbers[i] = "digit_" + std::to_string(i);
  ball.elementColor = look::DigitColours();

  SceneObject& birth = world.Create("CreateEffect", &o);
  birth.Add<SpriteRenderer>("effect_ball_create", Vec2{1.2f, 1.2f}).sortingOrder = kLayerBallBirth;
  birth.Add<Animator>().AddState("BallCreate", clips::BallCreate());
  // BallCreate ends with the hook "LetFatherShow"; AnimationEnd sits on the same child as the
  // Animator, with the ball as its parent.
  birth.Add<AnimationEnd>();
  ball.createEffects = birth.Ref();
  for (int i = 0; i < 2; ++i) {
    SceneObject& digit = world.Create("SelectNum" + std::to_string(i), &o);
    digit.Add<SpriteRenderer>("digit_0", Vec2{0.34f, 0.51f}).sortingOrder = kLayerDigits;
    // Both digits start hidden and carry "digit_0" as a placeholder sprite.
    digit.SetActive(false);
    ball.selectNums[i] = digit.Ref();
  }
}

// The renderer starts on the plain sprite, while BasicBG gets both names.
void BuildBackdrop(SceneObject& o, const std::string& plain, const std::string& grid, int layer) {
  o.Add<SpriteRenderer>(plain, Vec2{1, 1}).sortingOrder = layer;
  o.Add<BasicBG>(plain, grid);
}

void BuildClearBurst(SceneObject& o) {
  o.Add<SpriteRenderer>("effect_ball_clear", Vec2{1.3f, 1.3f}).sortingOrder = kLayerClearBurst;
  o.Add<Animator>().AddState("BallDelete", clips::BallDelete());
  o.Add<AnimationEnd>();
  // This name must match the state added above.
  o.Add<PlayOnEnable>("BallDelete");
}

// Drawn on the overlay layer, above the skill effects; its clip goes from 0.85 alpha to nothing in
// half a second.
void BuildHurtOverlay(SceneObject& o) {
  o.SetTag("PlayerHurtEffect");
  o.Add<SpriteRenderer>("effect_hurt", Vec2{1, 1}).sortingOrder = kLayerOverlay;
  o.Add<Animator>().AddState("PlayerHurt", clips::PlayerHurtFlash());
  o.Add<AnimationEnd>();
  o.Add<PlayOnEnable>("PlayerHurt");
}

}  // namespace

// Requires the sprites first, then registers the builders under their template names.
void RegisterBattleTemplates(Engine& engine) {
  for (int i = 0; i < ElementBall::kLooks; ++i) Require(engine, BallLook(i));
  for (int i = 0; i < 10; ++i) Require(engine, "digit_" + std::to_string(i));
  for (const char* sprite : {"effect_ball_create", "effect_ball_clear", "effect_hurt", "window_ball",
                             "window_ball_grid", "enemies_area", "enemies_area_grid", "bg_battle"})
    Require(engine, sprite);

  // The ball's builder needs the world for its children, so the lambda holds the engine by
  // reference and must not outlive it.
  engine.RegisterTemplate("ElementBall", [&engine](SceneObject& o) { BuildElementBall(engine, o); });
  engine.RegisterTemplate("WindowBall", [](SceneObject& o) {
    BuildBackdrop(o, "window_ball", "window_ball_grid", kLayerBoardTray);
  });
  engine.RegisterTemplate("EnemiesArea", [](SceneObject& o) {
    BuildBackdrop(o, "enemies_area", "enemies_area_grid", kLayerEnemyField);
  });
  engine.RegisterTemplate("BattleBackground", [](SceneObject& o) {
    o.Add<SpriteRenderer>("bg_battle", Vec2{1, 1}).sortingOrder = kLayerBackground;
  });
  // A tag and a collider without a renderer: the hurt area itself draws nothing.
  engine.RegisterTemplate("PlayerHurtArea", [](SceneObject& o) {
    o.SetTag("Player");
    Collider::Box(o, {1, 1});
  });
  engine.RegisterTemplate("BallDeleteEffect", BuildClearBurst);
  engine.RegisterTemplate("Effects1", BuildHurtOverlay);
}

}  // namespace orb
