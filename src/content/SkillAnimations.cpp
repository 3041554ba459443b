// The skill animations the tables name: one row per animation, each a stack of animated sprite layers with its
// "SE_" sound. A new animation is a new row here, its sprites in tools/art/skill_effects.py and its sound file.
#include <string>
#include <vector>

#include "battle/AnimationEnd.h"
#include "content/BattleLook.h"
#include "content/Content.h"
#include "content/PlayOnEnable.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "kit/MusicControl.h"

namespace orb {

namespace {

struct LayerTrack {
  TrackProperty property;
  std::vector<Keyframe> keys;
};

// One picture of an animation; frames after the first are shown by a SpriteFrame track.
struct EffectLayer {
  std::vector<std::string> frames;
  Vec2 size;  // world units, or design pixels for an animation on the player panel
  std::vector<LayerTrack> tracks;
};

struct SkillAnimationLook {
  std::string name;
  bool onPanel;  // plays under the player panel (the placement "Player"); otherwise in the world, over enemies
  float seconds;
  std::vector<EffectLayer> layers;
};

using P = TrackProperty;

// Offsets are world units (y up) in the world and design pixels (y down) on the panel.
const std::vector<SkillAnimationLook>& Looks() {
  static const std::vector<SkillAnimationLook> looks = {
      {"FireBall", false, 0.7f,
       {{{"skill_fireball"}, {0.6f, 0.9f},
         {{P::OffsetY, {{0, 1.5f}, {0.28f, 0.1f}}},
          {P::Alpha, {{0, 0}, {0.05f, 1}, {0.27f, 1}, {0.3f, 0}}}}},
        {{"skill_fire_burst"}, {1.4f, 1.4f},
         {{P::Scale, {{0, 0}, {0.27f, 0}, {0.4f, 1.1f}, {0.7f, 1.35f}}},
          {P::Alpha, {{0, 0}, {0.27f, 0}, {0.3f, 1}, {0.5f, 1}, {0.7f, 0}}}}}}},
      {"IceSpike", false, 0.75f,
       {{{"skill_ice_ring"}, {1.3f, 1.3f},
         {{P::Scale, {{0, 0.3f}, {0.25f, 1.05f}, {0.75f, 1.25f}}}, {P::Alpha, {{0, 0.9f}, {0.45f, 0.8f}, {0.75f, 0}}}}},
        {{"skill_ice_spike"}, {1.05f, 1.05f},
         {{P::ScaleY, {{0, 0}, {0.14f, 1.2f}, {0.24f, 1}}},
          {P::OffsetY, {{0, -0.25f}, {0.14f, 0.05f}, {0.24f, 0}}},
          {P::Alpha, {{0, 1}, {0.5f, 1}, {0.75f, 0}}}}}}},
      {"Lightning", false, 0.55f,
       {{{"skill_lightning_a", "skill_lightning_b"}, {0.5f, 1.9f},
         {{P::SpriteFrame, {{0, 0}, {0.08f, 1}, {0.16f, 0}, {0.24f, 1}, {0.32f, 0}}},
          {P::OffsetY, {{0, 0.75f}}},
          {P::Alpha, {{0, 1}, {0.04f, 0.4f}, {0.08f, 1}, {0.35f, 1}, {0.55f, 0}}}}},
        {{"skill_spark"}, {1.1f, 1.1f},
         {{P::Scale, {{0, 0.3f}, {0.1f, 1.15f}, {0.55f, 1.45f}}}, {P::Alpha, {{0, 1}, {0.3f, 0.9f}, {0.55f, 0}}}}}}},
      {"RockFall", false, 0.8f,
       {{{"skill_rock"}, {0.75f, 0.92f},
         {{P::OffsetY, {{0, 1.7f}, {0.32f, 0.05f}, {0.4f, 0.12f}, {0.46f, 0.05f}}},
          {P::Rotation, {{0, 35}, {0.32f, 0}}},
          {P::Alpha, {{0, 0}, {0.05f, 1}, {0.55f, 1}, {0.65f, 0}}}}},
        {{"skill_dust"}, {1.5f, 0.8f},
         {{P::ScaleX, {{0, 0}, {0.32f, 0}, {0.5f, 1}, {0.8f, 1.3f}}},
          {P::OffsetY, {{0, -0.2f}}},
          {P::Alpha, {{0, 0}, {0.31f, 0}, {0.36f, 1}, {0.8f, 0}}}}}}},
      {"WindBlade", false, 0.65f,
       {{{"skill_wind_swirl"}, {1.2f, 1.2f},
         {{P::Rotation, {{0, 0}, {0.65f, -240}}},
          {P::Scale, {{0, 0.4f}, {0.25f, 1}, {0.65f, 1.2f}}},
          {P::Alpha, {{0, 0}, {0.12f, 0.9f}, {0.65f, 0}}}}},
        {{"skill_wind_blade"}, {1.05f, 1.05f},
         {{P::OffsetX, {{0, -0.85f}, {0.32f, 0.85f}}},
          {P::Rotation, {{0, 25}, {0.32f, -25}}},
          {P::Alpha, {{0, 0}, {0.05f, 1}, {0.3f, 1}, {0.42f, 0}}}}}}},
      {"Heal", true, 0.9f,
       {{{"skill_heal_glow"}, {200, 200},
         {{P::Scale, {{0, 0.4f}, {0.3f, 1.1f}, {0.9f, 1.3f}}}, {P::Alpha, {{0, 0}, {0.15f, 0.9f}, {0.9f, 0}}}}},
        {{"skill_heal_cross"}, {110, 110},
         {{P::OffsetY, {{0, 20}, {0.9f, -60}}},
          {P::Scale, {{0, 0.5f}, {0.2f, 1.15f}, {0.35f, 1}}},
          {P::Alpha, {{0, 0}, {0.1f, 1}, {0.6f, 1}, {0.9f, 0}}}}}}},
  };
  return looks;
}

ClipPtr LayerClip(const SkillAnimationLook& look, const EffectLayer& layer) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = look.name;
  clip->duration = look.seconds;
  clip->frames = layer.frames;
  for (const LayerTrack& track : layer.tracks) clip->Add(track.property, track.keys);
  return clip;
}

// The root lives as long as its longest layer and then removes itself; its sound plays when it first starts.
ClipPtr LifeClip(const SkillAnimationLook& look) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = look.name;
  clip->duration = look.seconds;
  clip->endHook = "AnimationEndToDestroy";
  return clip;
}

void BuildLayer(World& world, SceneObject& root, const SkillAnimationLook& look, const EffectLayer& layer) {
  SceneObject& o = world.Create(layer.frames.front(), &root);
  if (look.onPanel) {
    o.Add<UiRect>(Vec2{0, 0}, layer.size, Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f});
    o.Add<Image>(layer.frames.front());
  } else {
    o.Add<SpriteRenderer>(layer.frames.front(), layer.size).sortingOrder = look::kLayerSkillEffect;
  }
  o.Add<Animator>().AddState(look.name, LayerClip(look, layer));
  o.Add<PlayOnEnable>(look.name);
}

void BuildSkillAnimation(World& world, SceneObject& root, const SkillAnimationLook& look) {
  if (look.onPanel) root.Add<UiRect>(Vec2{0, 0}, Vec2{1, 1}, Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f});
  for (const EffectLayer& layer : look.layers) BuildLayer(world, root, look, layer);
  root.Add<Animator>().AddState(look.name, LifeClip(look));
  root.Add<AnimationEnd>();
  root.Add<PlayOnEnable>(look.name);
  root.Add<SkillAnimationSE>(look.name);
}

}  // namespace

void RegisterSkillAnimations(Engine& engine) {
  for (const SkillAnimationLook& look : Looks()) {
    for (const EffectLayer& layer : look.layers)
      for (const std::string& frame : layer.frames) engine.RequireSprite(frame);
    engine.RegisterTemplate(look.name, [&engine, &look](SceneObject& o) { BuildSkillAnimation(engine.GetWorld(), o, look); });
  }
}

const std::vector<std::string>& SkillAnimationNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const SkillAnimationLook& look : Looks()) list.push_back(look.name);
    return list;
  }();
  return names;
}

bool IsPanelSkillAnimation(const std::string& name) {
  for (const SkillAnimationLook& look : Looks())
    if (look.name == name) return look.onPanel;
  return false;
}

}  // namespace orb
