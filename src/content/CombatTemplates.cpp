// The combat templates: every enemy kind, the golem's stone, the split marker, the bullets, the enemy
// projectiles and their trail.
#include <string>

#include "battle/AnimationEnd.h"
#include "combat/ElementBullet.h"
#include "combat/ElementBulletS.h"
#include "combat/Enemy.h"
#include "combat/EnemyAttack.h"
#include "combat/TreasureBox.h"
#include "content/BattleLook.h"
#include "content/Clips.h"
#include "content/Content.h"
#include "content/PlayOnEnable.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "data/EnemyKind.h"

namespace orb {

namespace {

using namespace look;

// One row of the enemy table. The art name also yields the hit sprite by adding "_hit", and
// specialAttack names a projectile template, or is empty when the kind has none.
struct EnemyKind {
  const char* templateName;
  int id;
  const char* art;
  const char* specialAttack;
  Vec2 cells{1, 1};  // the block of grid cells the unit covers
};

const EnemyKind kEnemyKinds[] = {
    {"Enemy0", enemies::kBat, "enemy_0", "EnemyAttack0"},
    {"Enemy1", enemies::kWisp, "enemy_1", "EnemyAttackWisp"},
    {"Enemy2", enemies::kWitch, "enemy_2", "EnemyAttackHeal"},
    {"Enemy3", enemies::kGolem, "enemy_3", ""},
    {"Enemy4", enemies::kCrystalCrab, "enemy_4", ""},
    {"Enemy5", enemies::kSlime, "enemy_5", "EnemyAttackSplit"},
    {"Enemy6", enemies::kGhost, "enemy_6", "EnemyAttackCurse"},
    {"Enemy5Small", enemies::kSmallSlime, "enemy_8", ""},
    {"Enemy3Stone", enemies::kStone, "enemy_9", ""},
    {"Boss0", enemies::kBoss, "boss_0", "EnemyAttack0", {4, 2}},
    {"Boss1", enemies::kBossEarth, "boss_1", "EnemyAttack0", {4, 2}},
    {"Boss2", enemies::kBossWater, "boss_2", "EnemyAttack0", {4, 2}},
    {"Boss3", enemies::kBossFire, "boss_3", "EnemyAttack0", {4, 2}},
    {"Boss4", enemies::kBossWind, "boss_4", "EnemyAttack0", {4, 2}},
};

// Creates a child with a sprite at a position relative to its parent, and returns it so that the
// caller can add components or take its ref.
SceneObject& Part(World& world, SceneObject& parent, const char* name, const std::string& sprite, Vec2 at,
                  Vec2 size, int layer) {
  SceneObject& o = world.Create(name, &parent);
  o.SetLocalPosition({at.x, at.y, 0});
  o.Add<SpriteRenderer>(sprite, size).sortingOrder = layer;
  return o;
}

void BuildEnemy(Engine& engine, SceneObject& o, const EnemyKind& kind) {
  World& world = engine.GetWorld();
  const Vec2 c = kind.cells;
  const Vec2 edge{(c.x - 1) / 2, (c.y - 1) / 2};  // from a one-cell unit's layout to this unit's corners
  o.SetTag(kind.id == enemies::kStone ? "Enemy3Stone" : "Enemy");
  Collider::Box(o, {0.9f * c.x, 0.9f * c.y});
  Enemy& enemy = o.Add<Enemy>();
  enemy.EnemyID = kind.id;
  enemy.sprite = kind.art;
  enemy.flashSprite = std::string(kind.art) + "_hit";
  enemy.enemySpecialAttack = kind.specialAttack;
  for (int i = 0; i < 10; ++i) enemy.numSprite[i] = "sdigit_" + std::to_string(i);
  enemy.numSprite[10] = "hp_hidden";
  for (int e = 0; e < 4; ++e) enemy.numSprite[11 + e] = "icon_elem_" + std::to_string(e);

  SceneObject& img = Part(world, o, "Img", kind.art, {0, 0.04f}, c, kLayerEnemy);
  if (kind.id == enemies::kStone) {
    img.Add<Animator>().AddState("Enemy3StoneDelete", clips::StoneDelete());
    img.Add<AnimationEnd>();
  }
  // Digits big enough to read on a phone: their glyphs are about 30 design pixels tall. A stone stands across a
  // row's lower edge (on the field's frame below its golem's last row but one): its health is on its upper half,
  // inside the field, not under it.
  const float hpY = kind.id == enemies::kStone ? 0.18f : -0.34f - edge.y;
  for (int i = 0; i < 3; ++i)
    enemy.numObj[i] = Part(world, o, "HP", "sdigit_0", {-0.2f + 0.2f * static_cast<float>(i), hpY},
                           {0.24f, 0.36f}, kLayerEnemyIcons)
                          .Ref();
  enemy.ATKIcon =
      Part(world, o, "ATKIcon", "icon_attack", {-0.36f - edge.x, 0.36f + edge.y}, {0.32f, 0.32f}, kLayerEnemyIcons).Ref();
  const auto iconWithDigits = [&](const char* name, const char* sprite, Vec2 at, size_t firstDigit) {
    SceneObject& icon = Part(world, o, name, sprite, at, {0.32f, 0.32f}, kLayerEnemyIcons);
    for (size_t i = 0; i < 2; ++i)
      enemy.sNumObj[firstDigit + i] = Part(world, icon, "SpecialNum", "sdigit_0",
                                           {-0.07f + 0.15f * static_cast<float>(i), -0.2f}, {0.2f, 0.3f},
                                           kLayerEnemyIcons)
                                          .Ref();
    icon.SetActive(false);
    return icon.Ref();
  };
  enemy.SpecialActionIcon = iconWithDigits("SpecialActionIcon", "icon_special", {0.36f + edge.x, 0.36f + edge.y}, 0);
  if (!enemies::IsBoss(kind.id)) return;
  enemy.BossSpecialActionIcon =
      iconWithDigits("BossSpecialActionIcon", "icon_boss_form", {0.36f + edge.x - 0.45f, 0.36f + edge.y}, 2);
  SceneObject& effect = Part(world, o, "SpecialEffect", "effect_boss_special", {}, {2.6f, 2.6f}, kLayerEnemyIcons);
  effect.Add<Animator>().AddState("SpecialEffect", clips::Fade("SpecialEffect", 0.5f, "AnimationEndToFalse"));
  effect.Add<AnimationEnd>();
  effect.SetActive(false);
  enemy.SpecialEffect = effect.Ref();
}

// Laid out like a one-cell enemy, with the same collider, picture offset and layer, but with its
// own tag and component.
void BuildTreasureBox(World& world, SceneObject& o) {
  o.SetTag("TreasureBox");
  Collider::Box(o, {0.9f, 0.9f});
  o.Add<TreasureBox>();
  Part(world, o, "Img", "treasure_box", {0, 0.04f}, {1, 1}, kLayerEnemy);
}

// A short effect that fades where it was placed and returns itself to the pool.
void BuildFadingEffect(SceneObject& o, const char* sprite) {
  o.Add<SpriteRenderer>(sprite, Vec2{0.8f, 0.8f}).sortingOrder = kLayerEnemyIcons;
  // The state name must equal the one given to PlayOnEnable below; the clip's hook is what ends
  // the effect's life.
  o.Add<Animator>().AddState("Fade", clips::Fade("Fade", 0.5f, "AnimationEndToDelete"));
  o.Add<AnimationEnd>();
  o.Add<PlayOnEnable>("Fade");
}

// Borrows the ball's birth ring, tinted green, and lies on a layer below balls and enemies. The
// sprite is required in RegisterBattleTemplates, not here. The pulse loops and has no end hook, so
// there is no AnimationEnd.
void BuildSplitMarker(SceneObject& o) {
  o.SetTag("CreateArea");
  Collider::Box(o, {0.6f, 0.6f});
  SpriteRenderer& ring = o.Add<SpriteRenderer>("effect_ball_create", Vec2{1, 1});
  ring.sortingOrder = kLayerMarker;
  ring.color = Color::Hex("#9BF07A");
  o.Add<Animator>().AddState("Pulse", clips::MarkerPulse());
  o.Add<PlayOnEnable>("Pulse");
}

// Body, collider and logic sit on the root and the picture on a child, so turning or scaling the
// picture leaves the collider alone. The child's Animator holds both the flight pulse and the
// burst, and the burst's hook reaches back to the root.
void BuildNormalBullet(World& world, SceneObject& o) {
  o.SetTag("ElementBullet");
  o.Add<Body>();
  Collider::Circle(o, 0.14f);
  ElementBullet& bullet = o.Add<ElementBullet>();
  bullet.typeColor = look::BulletTints();
  SceneObject& img = Part(world, o, "Img", "bullet_0", {}, {0.38f, 0.38f}, kLayerBullet);
  img.SetLocalRotation(-90);  // the art points up; the bullet flies at 90 degrees
  Animator& animator = img.Add<Animator>();
  animator.AddState("BulletNormal", clips::BulletNormal());
  animator.AddState("BulletEnd", clips::BulletEnd());
  img.Add<AnimationEnd>();
}

void BuildSpecialBullet(World& world, SceneObject& o) {
  o.SetTag("ElementBulletS");
  // A tall column, narrower and a little shorter than its 0.9 by 3.6 picture. Unlike the normal
  // bullet, it gets no Body.
  Collider::Box(o, {0.5f, 3.2f});
  ElementBulletS& bullet = o.Add<ElementBulletS>();
  bullet.typeColor = look::BulletTints();
  SceneObject& img = Part(world, o, "Img", "bullet_s_0", {}, {0.9f, 3.6f}, kLayerBullet);
  img.Add<Animator>().AddState("BulletSNormal", clips::BulletSNormal());
  img.Add<AnimationEnd>();
}

// All projectile kinds share this build. The size changes the picture alone; the collider keeps
// its radius of 0.16.
void BuildProjectile(SceneObject& o, int kind, const std::string& sprite, float size) {
  o.SetTag("EnemyAttack");
  o.Add<Body>();
  Collider::Circle(o, 0.16f);
  o.Add<SpriteRenderer>(sprite, Vec2{size, size}).sortingOrder = kLayerProjectile;
  o.Add<EnemyAttack>(kind);
  // Heal and curse bolts flare where they land, so they alone carry an Animator and the end hook;
  // the other kinds are built without either.
  if (kind == EnemyAttack::kHeal || kind == EnemyAttack::kCurse) {
    o.Add<Animator>().AddState("Enemy2SpecialAttackEnd", clips::HealArrive());
    o.Add<AnimationEnd>();
  }
}

void BuildTrail(SceneObject& o) {
  o.Add<SpriteRenderer>("proj_trail", Vec2{0.22f, 0.22f}).sortingOrder = kLayerProjectileTrail;
  o.Add<Animator>().AddState("Fade", clips::Fade("Fade", 0.3f, "AnimationEndToDelete"));
  o.Add<AnimationEnd>();
  o.Add<PlayOnEnable>("Fade");
}

// Interface effects that play under a panel object: the level-up rays and the floating badges.
void BuildPanelEffect(SceneObject& o, const std::string& sprite, Vec2 size, ClipPtr clip) {
  // Anchor and pivot are both one half, which centres the effect on its panel.
  o.Add<UiRect>(Vec2{0, 0}, size, Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f});
  o.Add<Image>(sprite);
  Animator& animator = o.Add<Animator>();
  // The state takes the clip's own name, so PlayOnEnable below cannot ask for another one. The
  // clip is read again there, so it must not be moved from here.
  animator.AddState(clip->name, clip);
  o.Add<AnimationEnd>();
  o.Add<PlayOnEnable>(clip->name);
}

}  // namespace

void RegisterCombatTemplates(Engine& engine) {
  for (const EnemyKind& kind : kEnemyKinds) {
    engine.RequireSprite(kind.art);
    engine.RequireSprite(std::string(kind.art) + "_hit");
    // The lambda keeps a reference to the table row, which is valid because kEnemyKinds lives as
    // long as the program.
    engine.RegisterTemplate(kind.templateName, [&engine, &kind](SceneObject& o) { BuildEnemy(engine, o, kind); });
  }
  for (int i = 0; i < 10; ++i) engine.RequireSprite("sdigit_" + std::to_string(i));
  for (int e = 0; e < 4; ++e)
    for (const std::string prefix : {"icon_elem_", "bullet_", "bullet_s_"}) engine.RequireSprite(prefix + std::to_string(e));
  for (const char* sprite : {"hp_hidden", "icon_attack", "icon_special", "proj_enemy", "proj_trail", "proj_witch",
                             "proj_heal"})
    engine.RequireSprite(sprite);
  engine.RegisterTemplate("Enemy5CreateArea", BuildSplitMarker);
  engine.RegisterTemplate("ElementBullet", [&engine](SceneObject& o) { BuildNormalBullet(engine.GetWorld(), o); });
  engine.RegisterTemplate("ElementBulletS", [&engine](SceneObject& o) { BuildSpecialBullet(engine.GetWorld(), o); });
  // From here on, the names are the ones the table's specialAttack column uses; rename both
  // together.
  engine.RegisterTemplate("EnemyAttack0", [](SceneObject& o) { BuildProjectile(o, EnemyAttack::kHoming, "proj_enemy", 0.4f); });
  engine.RegisterTemplate("EnemyAttackWisp",
                          [](SceneObject& o) { BuildProjectile(o, EnemyAttack::kStraightDown, "proj_witch", 0.4f); });
  engine.RegisterTemplate("EnemyAttackHeal", [](SceneObject& o) { BuildProjectile(o, EnemyAttack::kHeal, "proj_heal", 0.4f); });
  // The split shot wears the art of the small unit "Enemy5Small", already required by the loop
  // over the kinds.
  engine.RegisterTemplate("EnemyAttackSplit", [](SceneObject& o) { BuildProjectile(o, EnemyAttack::kSplit, "enemy_8", 0.45f); });
  engine.RegisterTemplate("EnemyAttackCurse", [](SceneObject& o) { BuildProjectile(o, EnemyAttack::kCurse, "proj_witch", 0.4f); });
  engine.RegisterTemplate("EnemyAttackTrail", BuildTrail);
  for (const char* sprite : {"treasure_box", "treasure_box_hit", "effect_coins", "effect_box_empty", "effect_box_end",
                             "icon_boss_form", "effect_boss_special"})
    engine.RequireSprite(sprite);
  engine.RegisterTemplate("TreasureBox", [&engine](SceneObject& o) { BuildTreasureBox(engine.GetWorld(), o); });
  engine.RegisterTemplate("BoxPayEffect", [](SceneObject& o) { BuildFadingEffect(o, "effect_coins"); });
  engine.RegisterTemplate("BoxEmptyEffect", [](SceneObject& o) { BuildFadingEffect(o, "effect_box_empty"); });
  engine.RegisterTemplate("BoxEndEffect", [](SceneObject& o) { BuildFadingEffect(o, "effect_box_end"); });
  engine.RequireSprite("effect_enemy_die");
  engine.RegisterTemplate("EnemyDieEffect", [](SceneObject& o) { BuildFadingEffect(o, "effect_enemy_die"); });
  for (int e = 0; e < 4; ++e) engine.RequireSprite("bullet_hit_" + std::to_string(e));
  for (const char* sprite : {"effect_levelup", "float_hpdown", "float_stepdown"}) engine.RequireSprite(sprite);
  // The clip is created inside the lambda, so each object built gets its own.
  engine.RegisterTemplate("LevelUp", [](SceneObject& o) {
    BuildPanelEffect(o, "effect_levelup", {300, 300}, clips::LevelUpBurst());
  });
  engine.RegisterTemplate("HPDown", [](SceneObject& o) {
    BuildPanelEffect(o, "float_hpdown", {200, 80}, clips::FloatingText());
  });
  engine.RegisterTemplate("StepDown", [](SceneObject& o) {
    BuildPanelEffect(o, "float_stepdown", {200, 80}, clips::FloatingText());
  });
}

// The templates built with a UiRect, listed apart from CombatTemplateNames, which leaves them out.
// The list is made on the first call and the reference stays valid.
const std::vector<std::string>& PanelEffectNames() {
  static const std::vector<std::string> names = {"LevelUp", "HPDown", "StepDown"};
  return names;
}

// The stone is an enemy-side unit but not an "Enemy": it is never saved with the field.
bool IsEnemyTemplate(const std::string& name) {
  for (const EnemyKind& kind : kEnemyKinds)
    if (name == kind.templateName) return kind.id != enemies::kStone;
  return false;
}

// Kept by hand beside the registrations: a template added to RegisterCombatTemplates has to be
// added here as well, or to PanelEffectNames if it lives on a panel.
const std::vector<std::string>& CombatTemplateNames() {
  static const std::vector<std::string> names = {
      "Enemy0", "Enemy1", "Enemy2", "Enemy3", "Enemy4", "Enemy5", "Enemy6", "Enemy5Small", "Enemy3Stone",
      "Enemy5CreateArea", "ElementBullet", "ElementBulletS", "EnemyAttack0", "EnemyAttackWisp", "EnemyAttackHeal",
      "EnemyAttackSplit", "EnemyAttackCurse", "EnemyAttackTrail", "Boss0", "Boss1", "Boss2", "Boss3", "Boss4",
      "TreasureBox", "BoxPayEffect", "BoxEmptyEffect", "BoxEndEffect", "EnemyDieEffect"};
  return names;
}

}  // namespace orb
