// The demonstration scene: moving, fading sprites, rich text, a button with a sound, an animation hook, a scroll
// view and a text field.
#include <memory>
#include <string>

#include "content/Content.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace orb {

namespace {

// Limit for an orb's centre, in world units. The scene sets the camera's half height to 5, so a
// 9:16 screen reaches about 2.81 to each side; an orb of radius 0.35 turning at 2.3 shows its edge
// no further out than about 2.65.
constexpr float kBounceHalfWidth = 2.3f;

// Keeps a moving orb inside the screen by turning it round at the edges.
class Bounce : public Component {
 public:
  void Update(float) override {
    // The Body is used without a check, so a Bounce belongs only on an object that has one;
    // BuildOrbs adds the Body first.
    Body* body = Owner().Get<Body>();
    const Vec3 p = Owner().Position();
    // The sign of the velocity is tested along with the position. An orb may still be past the
    // edge on the frame after its turn, and with the position test alone it would flip again each
    // frame and stick there.
    if ((p.x > kBounceHalfWidth && body->velocity.x > 0) || (p.x < -kBounceHalfWidth && body->velocity.x < 0))
      body->velocity.x = -body->velocity.x;
  }
};

// Counts the ends of the badge's pop animation and shows the count.
class PopCounter : public Component {
 public:
  explicit PopCounter(ObjectRef label) : label_(label) {}
  bool OnMessage(const std::string& name) override {
    // The name must stay equal to the endHook set in PopClip, or the count never moves. Any other
    // message is reported as not handled.
    if (name != "DemoPopEnd") return false;
    ++count_;
    // The count rises even when the label is gone; only the text is skipped. The wording repeats
    // the counter's starting text in BuildInterface, so change both together.
    if (SceneObject* l = label_.Get()) l->Get<Label>()->text = "动画结束次数：<color=#FFD75E>" + std::to_string(count_) + "</color>";
    return true;
  }

 private:
  ObjectRef label_;
  int count_ = 0;
};

// The first and last alpha keys are both 1, so the loop restarts without a visible jump.
ClipPtr PulseClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Pulse";
  clip->duration = 2.0f;
  clip->loop = true;
  clip->Add(TrackProperty::Alpha, {{0, 1}, {1, 0.35f}, {2, 1}});
  return clip;
}

// Plays once. The scale peaks at 1.35 after 0.15 s and is back at 1 by 0.45 s, while the rotation
// makes one full turn; 360 degrees looks like 0, so the badge ends as it began.
ClipPtr PopClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Pop";
  clip->duration = 0.45f;
  clip->endHook = "DemoPopEnd";
  clip->Add(TrackProperty::Scale, {{0, 1}, {0.15f, 1.35f}, {0.45f, 1}});
  clip->Add(TrackProperty::Rotation, {{0, 0}, {0.45f, 360}});
  return clip;
}

SceneObject& UiNode(World& world, SceneObject* parent, const std::string& name, Rect box, Vec2 anchor = {},
                    Vec2 pivot = {}) {
  SceneObject& o = world.Create(name, parent);
  o.Add<UiRect>(Vec2{box.x, box.y}, Vec2{box.w, box.h}, anchor, pivot);
  return o;
}

// Returns the object rather than its Label, so a caller can either keep a reference to it or fetch
// the Label and adjust it.
SceneObject& TextNode(World& world, SceneObject* parent, const std::string& text, Rect box, int size,
                      TextAlign align = TextAlign::Left) {
  SceneObject& o = UiNode(world, parent, "Label", box);
  o.Add<Label>(text, size, Color::Hex("#F4EEDC"), align);
  return o;
}

void BuildOrbs(Engine& engine) {
  const char* sprites[] = {"demo_orb_earth", "demo_orb_water", "demo_orb_fire", "demo_orb_wind"};
  // One clip is built here and handed to all four animators, so a change to it is a change for
  // every orb.
  auto pulse = PulseClip();
  for (int i = 0; i < 4; ++i) {
    engine.RequireSprite(sprites[i]);
    SceneObject& orb = engine.GetWorld().Create(sprites[i]);
    orb.SetTag("Ball");
    // Spreads the orbs 1.2 apart and drops every second one by 0.2: i = 0 stands at (-1.8, -1.85)
    // and i = 3 at (1.8, -2.05). All of them start inside the bounce limit.
    orb.SetPosition({-1.8f + 1.2f * static_cast<float>(i), -1.85f - 0.2f * static_cast<float>(i % 2), 0});
    orb.Add<SpriteRenderer>(sprites[i], Vec2{0.7f, 0.7f});
    // Each orb is 0.25 faster than the one before, from 0.6 up to 1.35, so the row does not move
    // as one block.
    orb.Add<Body>().velocity = {0.6f + 0.25f * static_cast<float>(i), 0};
    orb.Add<Bounce>();
    // The radius is half of the 0.7 sprite size, so the collider matches the drawn circle.
    Collider::Circle(orb, 0.35f);
    Animator& animator = orb.Add<Animator>();
    animator.AddState("Pulse", pulse);
    animator.Play("Pulse");
  }
  engine.RequireSprite("demo_star");
  SceneObject& star = engine.GetWorld().Create("Star");
  star.SetPosition({2.2f, 1.2f, 0});
  star.Add<SpriteRenderer>("demo_star", Vec2{0.6f, 0.6f}).sortingOrder = 1;
  // The star gets a spin but no linear velocity, so it needs no Bounce to stay on the screen.
  star.Add<Body>().angularVelocity = 45;
}

void BuildScrollList(World& world, SceneObject& canvas) {
  SceneObject& view = UiNode(world, &canvas, "ScrollView", {90, 1440, 900, 400});
  view.Add<Image>("ui_panel");
  ScrollView& scroll = view.Add<ScrollView>();
  // The content starts with no height; SetContentHeight gives the real one once the rows are
  // placed.
  SceneObject& content = UiNode(world, &view, "Content", {0, 0, 900, 0});
  scroll.content = content.Ref();
  const int rows = 20;
  for (int i = 0; i < rows; ++i) {
    const std::string text = "第" + std::to_string(i + 1) + "行  拖动列表可以上下滚动，<color=#7FD4FF>超出部分被裁剪</color>";
    TextNode(world, &content, text, {40, 20 + 70.0f * static_cast<float>(i), 820, 70}, 36);
  }
  // The 40 is a margin of 20 above the first row and 20 below the last. Twenty rows of 70 make
  // 1440 in all, so 1040 of it lies outside the 400 high view.
  scroll.SetContentHeight(40 + 70.0f * rows);
}

void BuildInterface(Engine& engine) {
  World& world = engine.GetWorld();
  for (const char* sprite : {"ui_panel", "ui_button", "ui_button_disabled"}) engine.RequireSprite(sprite);
  SceneObject& canvas = world.Create("Canvas");
  canvas.Add<UiCanvas>();
  canvas.Add<UiRect>().stretch = true;

  SceneObject& panel = UiNode(world, &canvas, "Panel", {60, 80, 960, 470});
  panel.Add<Image>("ui_panel");
  TextNode(world, &panel, "<size=72>元素球阵</size>  <color=#9FB3C8>引擎演示</color>", {40, 30, 880, 100}, 44);
  TextNode(world, &panel,
           "<color=#DE5C00>[高阶]</color>火球术：向前方发射一枚火球，对命中的敌人造成<size=60><color=#FF7A45>30</color></size>"
           "点火焰伤害，并使其灼烧三回合。「元素」的力量，在于连锁消除——同色相连的元素球越多，威力越大！",
           {40, 150, 880, 380}, 40);

  SceneObject& counter = TextNode(world, &canvas, "动画结束次数：<color=#FFD75E>0</color>", {60, 700, 960, 60}, 40,
                                  TextAlign::Center);
  SceneObject& badge = UiNode(world, &canvas, "Badge", {480, 790, 120, 120});
  badge.Add<Image>("demo_star");
  Animator& pop = badge.Add<Animator>();
  pop.unscaled = true;
  pop.AddState("Pop", PopClip());
  badge.Add<PopCounter>(counter.Ref());

  SceneObject& sound = world.Create("MusicControl");
  AudioSource& source = sound.Add<AudioSource>();
  source.clip = "SE_Button";
  engine.RequireClip("SE_Button");

  SceneObject& play = UiNode(world, &canvas, "PlayButton", {140, 960, 380, 130});
  play.Add<Image>("ui_button");
  // The handler keeps references to components on two other objects, MusicControl and Badge. Both
  // must live as long as this button can be pressed.
  play.Add<Button>([&source, &pop] {
    source.Play();
    pop.Play("Pop");
  });
  TextNode(world, &play, "播放音效", {0, 0, 380, 130}, 48, TextAlign::Center).Get<Label>()->verticalAlign =
      Label::VerticalAlign::Middle;

  SceneObject& off = UiNode(world, &canvas, "DisabledButton", {560, 960, 380, 130});
  off.Add<Image>("ui_button");
  // The handler is empty because this button only demonstrates the disabled look, whose sprite was
  // required at the top of this function.
  Button& disabled = off.Add<Button>([] {});
  disabled.interactable = false;
  disabled.disabledSprite = "ui_button_disabled";
  TextNode(world, &off, "已禁用", {0, 0, 380, 130}, 48, TextAlign::Center).Get<Label>()->verticalAlign =
      Label::VerticalAlign::Middle;

  SceneObject& field = UiNode(world, &canvas, "NameField", {140, 1140, 800, 100});
  field.Add<Image>("ui_panel");
  InputField& input = field.Add<InputField>();
  input.placeholder = "点这里输入名字";
  input.characterLimit = 12;

  BuildScrollList(world, canvas);
}

}  // namespace

void RegisterDemoScene(Engine& engine) {
  engine.RegisterScene("DemoScene", [](Engine& e) {
    e.GetCamera().halfHeight = 5;
    BuildOrbs(e);
    BuildInterface(e);
  });
}

}  // namespace orb
