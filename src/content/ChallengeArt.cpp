// The title's challenge pieces: the card of the day's run, the button to a challenge code, and the window a code
// is typed or pasted into, with its reading of the code as it is typed.
#include "content/Clips.h"
#include "content/FrontScreens.h"
#include "content/UiKit.h"
#include "content/UiParts.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "screens/ChallengeCodeWindow.h"
#include "screens/DailyRunPanel.h"
#include "screens/MainUI.h"

namespace orb {

namespace {

constexpr Vec2 kCodeWindowSize{900, 980};

ChallengeCodeWindow& BuildCodeWindow(Engine& engine, SceneObject& canvas, MainUI& menu) {
  World& world = engine.GetWorld();
  ModalFrame w = BuildModalFrame(engine, canvas, ChallengeCodeWindow::kName, kCodeWindowSize, "window_help");
  ChallengeCodeWindow& window = w.root.Add<ChallengeCodeWindow>();
  ui::Text(world, w.panel, "Title", {80, 50, 740, 80}, "输入挑战码", 56, ui::kGold);
  SceneObject& field = ui::Picture(engine, w.panel, "CodeField", {90, 170, 720, 130}, "code_field");
  InputField& input = field.Add<InputField>();
  input.placeholder = "ABCD-EFGH-JKMN";
  input.fontSize = 60;
  input.padding = 44;
  input.characterLimit = 20;
  input.textColor = Color::Hex("#FFF3D6");
  input.placeholderColor = Color::Hex("#8088B8");
  input.onSubmit = [&window](const std::string&) { window.StartChallenge(); };
  window.codeField = field.Ref();
  Label& reading = ui::Text(world, w.panel, "Reading", {90, 330, 720, 300}, "", 36, ui::kTextLight, TextAlign::Left);
  reading.lineSpacing = 1.25f;
  Animator& flash = reading.Owner().Add<Animator>();
  flash.AddState("TextFlash", clips::TextFlash());
  window.readingText = reading.Owner().Ref();
  window.readingFlash = reading.Owner().Ref();
  ui::TextButton(engine, w.panel, "PasteButton", {90, 680, 340, 118}, "btn_menu_blue", "粘贴",
                 [&window] { window.PasteCode(); }, 44);
  ui::TextButton(engine, w.panel, "StartButton", {470, 680, 340, 118}, "btn_menu_gold", "开始挑战",
                 [&window] { window.StartChallenge(); }, 44);
  AddCloseButton(engine, w.panel, kCodeWindowSize.y, [&window] { window.CloseWindow(); });
  window.startRun = [&menu](const RunStart& start) { menu.StartRun(start); };
  w.root.SetActive(false);
  return window;
}

}  // namespace

SceneObject& BuildChallengeMenu(Engine& engine, SceneObject& menuNode, SceneObject& windows, MainUI& menu) {
  World& world = engine.GetWorld();
  SceneObject& node = UiNode(world, &menuNode, "ChallengeMenu", {0, 0, 1080, 1920});
  ChallengeCodeWindow& codeWindow = BuildCodeWindow(engine, windows, menu);
  SceneObject& card = ui::SpriteButton(engine, node, "DailyRunCard", {120, 770, 840, 220}, "daily_card", [] {});
  DailyRunPanel& daily = card.Add<DailyRunPanel>();
  daily.headText = ui::Text(world, card, "Head", {200, 30, 600, 76}, "", 42, ui::kGold, TextAlign::Left).Owner().Ref();
  daily.stateText = ui::Text(world, card, "State", {200, 112, 600, 64}, "", 30, ui::kTextLight, TextAlign::Left).Owner().Ref();
  daily.startRun = [&menu](std::function<RunStart()> make) { menu.StartRun(std::move(make)); };
  card.Get<Button>()->onClick = [&daily, &engine] {
    PlayButtonSound(engine);
    daily.StartToday();
  };
  ui::TextButton(engine, node, "ChallengeCodeButton", {300, 1020, 480, 120}, "btn_menu_green", "输入挑战码",
                 [&codeWindow] { codeWindow.OpenWindow(); }, 46);
  return node;
}

}  // namespace orb
