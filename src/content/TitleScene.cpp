// The title scene: the backdrop and logo, the top bar with gold and its buttons, the chaos selector with its
// description window, the start button, the skill-book introduction, and the windows the title opens.
#include <string>
#include <vector>

#include "content/BattleLook.h"
#include "content/Content.h"
#include "content/FrontScreens.h"
#include "content/UiKit.h"
#include "content/UiParts.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "progress/AchievementWindow.h"
#include "progress/ChangeSkillBookWindow.h"
#include "progress/RunHistoryWindow.h"
#include "screens/MainUI.h"
#include "kit/MusicControl.h"
#include "kit/ShownWindow.h"
#include "kit/WindowRegistry.h"
#include "screens/TitleInitialize.h"
#include "screens/TitleTopUI.h"

namespace orb {

namespace {

const std::vector<std::string> kTitleClips = {"BGM2", "SE_Button", "SE_Victory", "SE_Wrong"};
constexpr Rect kStartCentred{220, 1560, 640, 190};
constexpr Rect kStartBesideBook{60, 1560, 560, 190};

void BuildBackdrop(Engine& engine, SceneObject& canvas) {
  // 2400 high around the screen's centre, so that taller screens show more sky and ground, never a stretch.
  ui::Picture(engine, canvas, "Backdrop", {0, 0, 1080, 2400}, "bg_title").Get<UiRect>()->anchor = {0, 0.5f};
  canvas.FindChild("Backdrop")->Get<UiRect>()->pivot = {0, 0.5f};
}

SceneObject& BuildTopBar(Engine& engine, SceneObject& canvas, TitleTopUI*& ui) {
  World& world = engine.GetWorld();
  SceneObject& top = UiNode(world, &canvas, "TopUI", {0, 0, 1080, 170});
  ui::Picture(engine, top, "GoldPanel", {20, 30, 360, 110}, "panel_gold");
  ui = &top.Add<TitleTopUI>();
  ui->goldText = ui::Text(world, top, "GoldText", {120, 48, 240, 72}, "", 46, ui::kGold, TextAlign::Left).Owner().Ref();
  TitleTopUI& bar = *ui;
  ui::SpriteButton(engine, top, "SettingButton", {910, 12, 150, 150}, "btn_settings", [&bar] { bar.OpenSettingWindow(); });
  ui::SpriteButton(engine, top, "AllSkillButton", {750, 12, 150, 150}, "btn_skilllist",
                   [&bar] { bar.OpenAllSkillWindow(); });
  ui::SpriteButton(engine, top, "AchievementButton", {590, 12, 150, 150}, "btn_trophy",
                   [&bar] { bar.OpenAchievementWindow(); })
      .SetActive(false);
  return top;
}

// The level selector: previous, the plate with the level, next, and the button of the description window.
void BuildSelector(Engine& engine, SceneObject& frame, MainUI& menu) {
  World& world = engine.GetWorld();
  menu.buttonImg = {"btn_info_open", "btn_info_closed", "btn_chaos_last", "btn_chaos_last_off",
                    "btn_chaos_next", "btn_chaos_next_off"};
  for (const std::string& sprite : menu.buttonImg) engine.RequireSprite(sprite);
  SceneObject& plate = ui::Picture(engine, frame, "ChaosPlate", {260, 1230, 560, 190}, "chaos_plate");
  ui::Picture(engine, plate, "Skull", {58, 42, 100, 100}, "chaos_skull");
  menu.chaosText = ui::Text(world, plate, "ChaosText", {150, 18, 340, 150}, "混沌 0", 64, ui::kTextLight).Owner().Ref();
  menu.lastChaosButton = ui::SpriteButton(engine, frame, "LastChaosButton", {110, 1260, 130, 130}, "btn_chaos_last",
                                          [&menu] { menu.LastChaosButton(); })
                             .Ref();
  menu.nextChaosButton = ui::SpriteButton(engine, frame, "NextChaosButton", {840, 1260, 130, 130}, "btn_chaos_next",
                                          [&menu] { menu.NextChaosButton(); })
                             .Ref();
  menu.chaosInfButton = ui::SpriteButton(engine, frame, "ChaosInfButton", {485, 1420, 110, 110}, "btn_info_closed",
                                         [&menu] { menu.ChaosInfSwitch(); })
                            .Ref();
}

void BuildChaosInfWindow(Engine& engine, SceneObject& frame, MainUI& menu) {
  World& world = engine.GetWorld();
  SceneObject& window = ui::Picture(engine, frame, "ChaosInfWindow", {80, 430, 920, 760}, "window_chaos");
  ui::Text(world, window, "Title", {60, 30, 800, 70}, "混沌效果", 50, Color::Hex("#5A2E00"));
  const ScrolledText text = BuildScrolledText(engine, window, {70, 130, 780, 590}, 38);
  menu.scrollRect = text.view;
  menu.chaosInfText = text.label;
  menu.ChaosInfWindow = window.Ref();
  window.Add<ShownWindow>("ChaosInfWindow", [&menu] {
    if (menu.isChaosInfWindowOpen) menu.ChaosInfSwitch();
  });
  window.SetActive(false);
}

SceneObject& BuildSkillBookTeach(Engine& engine, SceneObject& canvas, TitleInitialize& title) {
  World& world = engine.GetWorld();
  constexpr Vec2 size{900, 900};
  ModalFrame w = BuildModalFrame(engine, canvas, "SkillBookTeachWindow", size, "window_bookteach");
  w.root.Add<ShownWindow>("SkillBookTeachWindow", [&title] { title.CloseSkillBookTeachWindow(); });
  ui::Picture(engine, w.panel, "Book", {370, 70, 160, 160}, "btn_skills");
  ui::Text(world, w.panel, "Title", {80, 250, 740, 90}, "魔导书已开放", 60, ui::kGold);
  Label& text = ui::Text(world, w.panel, "Text", {100, 350, 700, 300},
                         "完成新手教学后，魔导书已向你开放。\n在魔导书中可以解锁并装备书页，装备的书页会在每局开始时"
                         "成为你的技能。",
                         40, ui::kTextLight, TextAlign::Left);
  text.lineSpacing = 1.3f;
  ui::TextButton(engine, w.panel, "CloseButton", {260, 700, 380, 124}, "btn_menu_gold", "我知道了",
                 [&title] { title.CloseSkillBookTeachWindow(); });
  w.root.SetActive(false);
  return w.root;
}

// A hidden window of the scene by its object's name (windows start hidden, so Find does not see them).
ObjectRef HiddenWindow(World& world, const std::string& name) {
  for (SceneObject* o : world.Objects())
    if (o->Name() == name) return o->Ref();
  throw ConfigError("the title scene has no " + name);
}

// The meta windows (achievements, skill books, run history) and the buttons that open them. The start button stands
// beside the skill-book button; on a first launch the title hides the book and centres the start button.
void BuildMetaButtons(Engine& engine, SceneObject& top, SceneObject& bookButton, SceneObject& startButton,
                      TitleTopUI& bar, MainUI& menu) {
  World& world = engine.GetWorld();
  BuildTitleMetaWindows(engine);
  bar.achievementWindow = HiddenWindow(world, AchievementWindow::kName);
  menu.SkillBookWindow = HiddenWindow(world, "SkillBookWindow");
  // A page bought in the grimoire is paid from the gold the top bar shows.
  HiddenWindow(world, ChangeSkillBookWindow::kName)->Get<ChangeSkillBookWindow>()->onGoldChanged = [&bar] { bar.RefreshInf(); };
  const ObjectRef history = HiddenWindow(world, RunHistoryWindow::kName);
  history->Get<RunHistoryWindow>()->playSeed = [&menu, history](const RunStart& start) {
    if (SceneObject* window = history.Get()) window->Get<RunHistoryWindow>()->CloseWindow();
    menu.StartRun(start);
  };
  // The run history ("战绩"): an icon button like its neighbours in the top bar.
  ui::SpriteButton(engine, top, "HistoryButton", {430, 12, 150, 150}, "btn_history", [history] {
    if (SceneObject* window = history.Get()) window->Get<RunHistoryWindow>()->OpenWindow();
  });
  top.FindChild("AchievementButton")->SetActive(true);
  bookButton.SetActive(true);
  ui::PlaceTextButton(startButton, kStartBesideBook);
}

void BuildTitleScene(Engine& engine) {
  World& world = engine.GetWorld();
  engine.GetCamera().background = Color::Hex("#06061A");
  // First in the scene, so that the profile is read before any screen starts and shows it.
  SceneObject& titleObject = world.Create("TitleInitialize");
  SceneObject& music = world.Create("MusicControl");
  music.Add<MusicControl>(kTitleClips);
  WindowRegistry::Of(world);
  SceneObject& canvas = UiCanvasObject(world, "TitleCanvas", look::kCanvasBattle, true);
  BuildBackdrop(engine, canvas);
  SceneObject& frame = UiNode(world, &canvas, "Frame", {0, 0, 1080, 1920}, {0, 0.5f}, {0, 0.5f});
  ui::Picture(engine, frame, "Logo", {50, 250, 980, 460}, "logo_title");
  TitleTopUI* topUI = nullptr;
  SceneObject& top = BuildTopBar(engine, canvas, topUI);

  SceneObject& menuObject = UiNode(world, &frame, "MainUI", {0, 0, 1080, 1920});
  MainUI& menu = menuObject.Add<MainUI>();
  BuildSelector(engine, menuObject, menu);
  SceneObject& windows = UiCanvasObject(world, "TitleWindowCanvas", look::kCanvasWindows, false);
  // Under the chaos description, which opens over them.
  SceneObject& challenges = BuildChallengeMenu(engine, menuObject, windows, menu);
  BuildChaosInfWindow(engine, menuObject, menu);
  SceneObject& start = ui::TextButton(engine, menuObject, "GameStartButton", kStartCentred, "btn_start", "开始游戏",
                                      [&menu] { menu.GameStart(); }, 68);
  SceneObject& book = ui::TextButton(engine, menuObject, "SkillBookButton", {640, 1590, 380, 130}, "btn_menu_blue",
                                     "魔导书", [&menu] { menu.OpenSkillBookWindow(); });

  topUI->settingWindow = BuildSettingWindow(engine, windows, false);
  topUI->allSkillWindow = BuildAllSkillWindow(engine, windows);
  BuildMetaButtons(engine, top, book, start, *topUI, menu);
  TitleInitialize& title = titleObject.Add<TitleInitialize>();
  title.SkillBookTeachWindow = BuildSkillBookTeach(engine, windows, title).Ref();
  BuildStoreNoticeWindow(engine, windows);
  SceneObject& fade = BuildSceneFade(engine);
  menu.BlackIn = fade.Ref();
  title.TopUI = top.Ref();
  title.MainUI = menuObject.Ref();
  title.MC = music.Ref();
  title.SkillBookButton = book.Ref();
  title.ChallengeMenu = challenges.Ref();
  title.GameStartButton = start.Ref();
  title.BlackIn = fade.Ref();
  BuildConfirmationWindow(engine);
}

}  // namespace

void RegisterTitleScene(Engine& engine) { engine.RegisterScene("TitleScene", BuildTitleScene); }

}  // namespace orb
