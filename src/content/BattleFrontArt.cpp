// The battle's front-end pieces: the chaos window under the top bar, the top-bar buttons' wiring, and the
// first-play tutorial's overlay and step windows.
#include <array>
#include <string>

#include "battle/GameInitialize.h"
#include "content/BattleLook.h"
#include "content/FrontScreens.h"
#include "content/UiKit.h"
#include "content/UiParts.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "screens/FirstPlayTeach.h"
#include "screens/HollowOutMask.h"
#include "screens/SettingWindow.h"
#include "kit/ShownWindow.h"
#include "kit/WindowRegistry.h"
#include "screens/TopUI.h"
#include "screens/VictoryWindow.h"

namespace orb {

namespace {

// Design-frame boxes of what the tutorial explains.
constexpr Rect kBoardBox{50, 910, 980, 620};
constexpr Rect kEnemyBox{50, 230, 980, 620};
constexpr Rect kPanelBox{10, 1620, 1060, 290};
constexpr float kPlayedStepHeight = 300;

struct StepLook {
  const char* text;
  const char* button;  // none: the step ends by playing
  float y;             // the panel's top in the design frame
};

const std::array<StepLook, 5> kSteps = {{
    {"点击任意一个元素球，\n与它相连的同色球会一起被选中。", nullptr, 540},
    {"再次点击选中的球组即可消除它们！\n每个被消除的元素球都会向上方的敌人发射一枚子弹，每次消除消耗1步。", nullptr, 540},
    {"步数用完后进入敌方回合：\n所有敌人向下移动一格，\n最底一行的敌人会攻击你并离开。", "继续", 980},
    {"右上角的按钮可以打开设置：\n调整音效、查看帮助或返回标题。", "知道了", 330},
    {"每次升级都会获得一次技能选择的机会，技能会在整局游戏中持续生效。\n新手教学到此结束，祝你好运！", "开始冒险", 1180},
}};

TopUI& BattleTopUI(World& world) {
  SceneObject* top = world.Find("TopUI");
  TopUI* ui = top ? top->Get<TopUI>() : nullptr;
  if (!ui) throw ConfigError("the battle scene has no TopUI");
  return *ui;
}

SceneObject& BuildMask(Engine& engine, FirstPlayTeach& teach) {
  World& world = engine.GetWorld();
  SceneObject& canvas = UiCanvasObject(world, "TeachMaskCanvas", look::kCanvasWindows + 2, false);
  SceneObject& mask = world.Create("HollowOutMask", &canvas);
  UiRect::Stretch(mask);
  HollowOutMask& m = mask.Add<HollowOutMask>();
  for (size_t i = 0; i < m.bands.size(); ++i) {
    SceneObject& band = UiNode(world, &mask, "Band" + std::to_string(i), {});
    band.Get<UiRect>()->blocksTouches = true;
    band.Add<Image>("", Color{0.01f, 0.01f, 0.05f, 0.66f});
    m.bands[i] = band.Ref();
  }
  SceneObject& frame = ui::Picture(engine, mask, "HoleFrame", {}, "teach_frame");
  m.holeFrame = frame.Ref();
  mask.SetActive(false);
  teach.mask = mask.Ref();
  return mask;
}

SceneObject& BuildStepWindow(Engine& engine, SceneObject& frame, FirstPlayTeach& teach, size_t i) {
  World& world = engine.GetWorld();
  const StepLook& look = kSteps[i];
  // A step without a button needs no room for one: its panel ends well above the board it explains.
  const float height = look.button ? 380.0f : kPlayedStepHeight;
  SceneObject& window = UiNode(world, &frame, "StepWindow" + std::to_string(i), {90, look.y, 900, height});
  ui::Picture(engine, window, "Panel", {0, 0, 900, height}, "panel_teach");
  Label& text = ui::Text(world, window, "Text", {140, 40, 700, look.button ? 200.0f : height - 80}, look.text, 40);
  text.lineSpacing = 1.3f;
  if (look.button)
    ui::TextButton(engine, window, "NextButton", {260, 250, 380, 118}, "btn_menu_gold", look.button,
                   [&teach] { teach.NextStep(); }, 46);
  window.SetActive(false);
  return window;
}

// The pointing hand of the steps that explain a place: it bobs over the control.
void AddPointer(Engine& engine, SceneObject& window, Rect box, float rotation) {
  SceneObject& hand = ui::Picture(engine, window, "Pointer", box, "teach_pointer");
  hand.SetLocalRotation(rotation);
  hand.Add<Animator>().unscaled = true;
}

// The hint over the first skill shop, on a canvas of its own above the shop.
void BuildSkillShopTeach(Engine& engine, FirstPlayTeach& teach) {
  World& world = engine.GetWorld();
  SceneObject& canvas = UiCanvasObject(world, "SkillShopTeachCanvas", look::kCanvasShop + 1, true);
  SceneObject& frame = UiNode(world, &canvas, "Frame", {0, 0, 1080, 1920}, {0, 0.5f}, {0, 0.5f});
  // Over the top bar, whose buttons the shop holds and whose figures the choice does not need: over the player
  // panel it covered the health and gold the choice is made with, and between the bar and the shop's title it was
  // pressed against both. Low enough that the panel's corner badge stays on screen.
  SceneObject& hint = UiNode(world, &frame, "SkillShopTeach", {90, 40, 900, 140});
  ui::Picture(engine, hint, "Panel", {0, 0, 900, 140}, "panel_teach");
  Label& text = ui::Text(world, hint, "Text", {130, 14, 720, 112},
                         "升级了！从三个技能中选择一个学习吧。\n不满意的话，也可以花金币刷新。", 34);
  text.lineSpacing = 1.2f;
  hint.SetActive(false);
  teach.SkillShopTeach = hint.Ref();
}

}  // namespace

void BuildBattleChaosWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  TopUI& top = BattleTopUI(world);
  // Under the panel, over everything else of the battle: a tap anywhere beside the panel closes it, and goes no
  // further (a touch player would otherwise take the held board for a frozen game).
  SceneObject& catcher = UiNode(world, &canvas, "ChaosInfCatcher", {0, 0, 1080, 3000});
  catcher.Add<Button>([&top] { top.CloseChaosInfWindow(); });
  catcher.SetActive(false);
  top.chaosInfCatcher = catcher.Ref();
  SceneObject& window = ui::Picture(engine, canvas, "ChaosInfWindow", {80, 190, 920, 760}, "window_chaos");
  window.Add<Button>([&top] { top.SwitchChaosInfWindow(); });
  window.Add<ShownWindow>("ChaosInfWindow", [&top] { top.CloseChaosInfWindow(); });
  ui::Text(world, window, "Title", {60, 30, 800, 70}, "混沌效果", 50, Color::Hex("#5A2E00"));
  const ScrolledText text = BuildScrolledText(engine, window, {70, 130, 780, 590}, 38);
  top.scrollRect = text.view;
  top.ChaosInfText = text.label;
  top.ChaosInfWindow = window.Ref();
  SceneObject& curse = ui::Picture(engine, canvas, "CurseInfWindow", {80, 960, 920, 300}, "panel_teach");
  curse.Add<Button>([&top] { top.SwitchChaosInfWindow(); });
  Label& curseText = ui::Text(world, curse, "Text", {140, 40, 720, 220}, "", 34, ui::kTextLight, TextAlign::Left);
  // The curse texts are authored in dark reds for a light page; this panel is dark.
  curseText.readableOn = kPanelLightest;
  top.CurseInfWindow = curse.Ref();
  top.CurseInfText = curseText.Owner().Ref();
  curse.SetActive(false);
  window.SetActive(false);
}

void WireBattleButtons(Engine& engine, const GameInitialize& gi) {
  World& world = engine.GetWorld();
  TopUI& top = BattleTopUI(world);
  // The windows start hidden, so they are looked up among every object rather than the active ones.
  for (SceneObject* o : world.Objects()) {
    if (o->Name() == "SettingWindow") top.settingWindow = o->Ref();
    if (o->Name() == "OwnedSkillWindow") top.OwnedSkillWindow = o->Ref();
  }
  for (SceneObject* o : world.Objects())
    if (auto* victory = o->Get<VictoryWindow>()) victory->ownedSkillWindow = top.OwnedSkillWindow;
  top.BlackIn = gi.blackIn;
  top.buttonImg = {"btn_chaos", "btn_chaos_on"};
  engine.RequireSprite("btn_chaos_on");
  const std::array<std::pair<const char*, void (TopUI::*)()>, 3> actions = {{
      {"SettingButton", &TopUI::OpenSettingWindow},
      {"OwnedSkillButton", &TopUI::OpenOwnedSkillWindow},
      {"ChaosButton", &TopUI::SwitchChaosInfWindow},
  }};
  // Esc with no window open opens the settings, as the settings button would (and not while the tutorial holds
  // that button disabled).
  WindowRegistry::Of(world).whenNoWindowOpen = [&world, &top] {
    SceneObject* button = world.Find("SettingButton");
    if (button && button->Get<Button>()->interactable) top.OpenSettingWindow();
  };
  for (const auto& [name, action] : actions) {
    SceneObject* button = world.Find(name);
    if (!button) throw ConfigError(std::string("the battle's top bar has no ") + name);
    if (std::string(name) == "ChaosButton") top.ChaosInfButton = button->Ref();
    button->Get<Button>()->onClick = [&engine, &top, action = action] {
      PlayButtonSound(engine);
      (top.*action)();
    };
  }
}

void BuildFirstPlayTeach(Engine& engine) {
  World& world = engine.GetWorld();
  for (const char* sprite : {"panel_teach", "teach_pointer", "teach_frame", "btn_menu_gold"}) engine.RequireSprite(sprite);
  SceneObject& teachObject = world.Create("FirstPlayTeach");
  FirstPlayTeach& teach = teachObject.Add<FirstPlayTeach>();
  BuildMask(engine, teach);
  SceneObject& canvas = UiCanvasObject(world, "TeachCanvas", look::kCanvasWindows + 3, true);
  SceneObject& frame = UiNode(world, &canvas, "Frame", {0, 0, 1080, 1920}, {0, 0.5f}, {0, 0.5f});
  const std::array<Rect, 5> holes = {kBoardBox, kBoardBox, kEnemyBox, Rect{}, kPanelBox};
  for (size_t i = 0; i < kSteps.size(); ++i) {
    SceneObject& window = BuildStepWindow(engine, frame, teach, i);
    teach.stepWindow[i] = window.Ref();
    if (i != 3) teach.stepTarget[i] = UiNode(world, &frame, "Hole" + std::to_string(i), holes[i]).Ref();
  }
  AddPointer(engine, *teach.stepWindow[0].Get(), {600, 310, 120, 150}, 0);
  AddPointer(engine, *teach.stepWindow[1].Get(), {600, 310, 120, 150}, 0);
  // Step 3 points up at the settings button; its area follows the button's height on every screen.
  SceneObject& area = UiNode(world, &frame, "Step4Area", {900, 0, 160, 160});
  teach.step4Area = area.Ref();
  teach.stepTarget[3] = world.Find("SettingButton") ? world.Find("SettingButton")->Ref() : ObjectRef{};
  AddPointer(engine, *teach.stepWindow[3].Get(), {740, -130, 120, 150}, 180);
  BuildSkillShopTeach(engine, teach);
}

}  // namespace orb
