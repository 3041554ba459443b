// The look of the settings window (five switches, the animation speed, the version, the scene's choices) and of
// the help window it opens.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "content/FrontScreens.h"
#include "content/UiKit.h"
#include "content/UiParts.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/InputField.h"
#include "screens/GMWindow.h"
#include "screens/HowToPlayWindow.h"
#include "screens/SettingWindow.h"
#include "kit/ShownWindow.h"

namespace orb {

namespace {

// Builds the settings window and the windows it opens: help, the panel about the game and, when
// developerTools is set, two developer windows. BuildSettingWindow creates the main frame and its
// SettingWindow component first, because the other builders store references in that component or
// capture it in their callbacks. The secondary windows are siblings on the same canvas, and each
// root is left inactive once its contents are built. The layout is fixed in panel coordinates, so
// a row added in one place can run into the next one.
constexpr Vec2 kSettingSize{920, 1340};
constexpr Vec2 kHelpSize{960, 1420};

struct SwitchRow {
  const char* icon;
  ObjectRef SettingWindow::*button;
  void (SettingWindow::*flip)();
  const char* hint;  // what the switch changes, under its label
};

const std::array<SwitchRow, 5> kRows = {{
    {"setting_music", &SettingWindow::BGMButton, &SettingWindow::BGMSwitch, "背景音乐"},
    {"setting_se", &SettingWindow::SEButton, &SettingWindow::SESwitch, "按键与战斗的音效"},
    {"setting_icon", &SettingWindow::IconButton, &SettingWindow::IconSwitch, "在球上画出元素图案"},
    {"setting_grid", &SettingWindow::GridButton, &SettingWindow::GridSwitch, "在棋盘上画出格线"},
    {"setting_ballnum", &SettingWindow::BallNumButton, &SettingWindow::BallNumSwitch, "选球时在球上显示已连接的数量"},
}};

// Each page: a title, an illustration row and the rules it explains.
struct HelpPage {
  const char* title;
  const char* text;
};

const std::array<HelpPage, 3> kHelpPages = {{
    {"消除与攻击",
     "点击一个元素球，会选中与它上下左右相连的同色球；再次点击选中的球组即可消除，每次消除消耗<color=#FFD45A>1</color>步。\n"
     "每个被消除的元素球都会向上方发射一枚对应元素的子弹；一次消除填满整列时，会改为发射一道贯穿整列的特殊子弹。\n"
     "<color=#B9C0E8>无元素球可以被消除，但不会发射子弹。</color>"},
    {"敌人与回合",
     "步数用完后进入敌方回合：所有敌人向下移动一格，已经站在最底一行的敌人会攻击你并离开。\n"
     "特殊敌人会在行动时使用能力，点击敌人可以查看它的说明。\n"
     "每个等级有数波敌人，第十个等级之后是宝箱关卡，最后迎战蝙蝠王。"},
    {"升级、技能与混沌",
     "击败敌人可以获得经验，每次升级都可以从三个技能中选择一个；技能在整局游戏中持续生效。\n"
     "战胜蝙蝠王即可通关，并解锁下一个混沌等级。混沌等级越高，敌人越强，获得的金币也越多。\n"
     "<color=#B9C0E8>在标题界面可以选择混沌等级并查看它的效果说明。</color>"},
}};

// Fills one page: title at the top, pictures in the middle, rules from y 690 down. The index goes
// into kHelpPages unchecked, so it must be 0 to 2.
void BuildHelpPage(Engine& engine, SceneObject& page, int index) {
  World& world = engine.GetWorld();
  ui::Text(world, page, "PageTitle", {80, 150, 800, 70}, kHelpPages[static_cast<size_t>(index)].title, 52, ui::kGold);
  if (index == 0) {
    ui::Picture(engine, page, "Art", {120, 240, 720, 420}, "help_art");
  } else {
    // Each picture is named under it, so the row reads as the cast and the tools the rules below speak of.
    using Row = std::array<std::pair<const char*, const char*>, 4>;
    // Page 1 shows the cast of enemies; the remaining index, 2, takes the other row.
    const Row art = index == 1 ? Row{{{"enemy_0", "蝙蝠"}, {"enemy_2", "怪巫"}, {"enemy_1", "鬼火"}, {"boss_0", "蝙蝠王"}}}
                               : Row{{{"effect_levelup", "升级"}, {"icon_cat_atk", "攻击技能"},
                                      {"icon_cat_def", "防御技能"}, {"chaos_skull", "混沌"}}};
    for (size_t i = 0; i < art.size(); ++i) {
      // Four pictures 160 wide at a step of 180 start at x 130, 310, 490 and 670. The captions are
      // 180 wide and start 10 further left, so each is centred under its picture and they meet
      // without overlapping.
      const float x = 130 + 180 * static_cast<float>(i);
      ui::Picture(engine, page, std::string("Art") + std::to_string(i), {x, 345, 160, 160}, art[i].first);
      ui::Text(world, page, std::string("ArtName") + std::to_string(i), {x - 10, 515, 180, 60}, art[i].second, 34,
               ui::kGold);
    }
  }
  Label& text = ui::Text(world, page, "Rules", {90, 690, 780, 520}, kHelpPages[static_cast<size_t>(index)].text, 38,
                         ui::kTextLight, TextAlign::Left);
  // Top alignment starts the rules at the same height on each page, however long the text is.
  text.verticalAlign = Label::VerticalAlign::Top;
  text.lineSpacing = 1.3f;
}

ObjectRef BuildHowToPlayWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  ModalFrame w = BuildModalFrame(engine, canvas, "HowToPlayWindow", kHelpSize, "window_help");
  HowToPlayWindow& help = w.root.Add<HowToPlayWindow>();
  ui::Text(world, w.panel, "Title", {80, 50, 800, 90}, "游戏帮助", 64, ui::kTextLight);
  for (int i = 0; i < 3; ++i) {
    // The pages lie on top of one another, each as large as the panel, so boxes inside a page use
    // panel coordinates. They are pushed in order, which makes PageContent[i] the page built from
    // kHelpPages[i].
    SceneObject& page = UiNode(world, &w.panel, "Page" + std::to_string(i), {0, 0, kHelpSize.x, kHelpSize.y});
    BuildHelpPage(engine, page, i);
    help.PageContent.push_back(page.Ref());
  }
  // The order counts: entries 0 and 1 are the pair for the back button, 2 and 3 the pair for the
  // forward button. The buttons below start with entries 0 and 2.
  help.buttonImg = {"btn_chaos_last", "btn_chaos_last_off", "btn_chaos_next", "btn_chaos_next_off"};
  for (const std::string& sprite : help.buttonImg) engine.RequireSprite(sprite);
  help.lastButton = ui::SpriteButton(engine, w.panel, "LastButton", {200, 1200, 120, 120}, "btn_chaos_last",
                                     [&help] { help.LastPage(); }).Ref();
  help.nextButton = ui::SpriteButton(engine, w.panel, "NextButton", {640, 1200, 120, 120}, "btn_chaos_next",
                                     [&help] { help.NextPage(); }).Ref();
  // The starting text assumes three pages, as do the loop above and the size of kHelpPages.
  help.pageText = ui::Text(world, w.panel, "PageText", {330, 1210, 300, 100}, "1 / 3", 48).Owner().Ref();
  ui::SpriteButton(engine, w.panel, "CloseButton", {820, 40, 100, 100}, "btn_close", [&help] { help.CloseWindow(); });
  w.root.SetActive(false);
  return w.root.Ref();
}

// The panel about the game that the version line opens.
ObjectRef BuildAboutPanel(Engine& engine, SceneObject& canvas, SettingWindow& window) {
  World& world = engine.GetWorld();
  constexpr Vec2 size{900, 900};
  ModalFrame w = BuildModalFrame(engine, canvas, "SettingInfWindow", size, "window_bookteach");
  // The callback given here closes the panel through the settings window, the same way as the
  // close button below.
  w.root.Add<ShownWindow>("SettingInfWindow", [&window] { window.CloseInfWindow(); });
  ui::Picture(engine, w.panel, "Logo", {130, 60, 640, 300}, "logo_title");
  Label& text = ui::Text(world, w.panel, "Text", {100, 380, 700, 280},
                         "在 8×5 的元素球面板上消除相连的同色球，\n用元素子弹击退一波又一波的怪物，\n在十个等级之后迎战蝙蝠王。\n"
                         "每次升级选一个技能，组合出你的战法。",
                         36, ui::kTextLight);
  text.lineSpacing = 1.35f;
  ui::TextButton(engine, w.panel, "CloseButton", {260, 700, 380, 124}, "btn_menu_gold", "关闭",
                 [&window] { window.CloseInfWindow(); });
  w.root.SetActive(false);
  return w.root.Ref();
}

void BuildSwitchRows(Engine& engine, SceneObject& panel, SettingWindow& window) {
  World& world = engine.GetWorld();
  for (size_t i = 0; i < kRows.size(); ++i) {
    const float y = 170 + 118 * static_cast<float>(i);
    ui::Picture(engine, panel, std::string(kRows[i].icon) + "Icon", {110, y, 96, 96}, kRows[i].icon);
    window.ButtonText[i] =
        ui::Text(world, panel, "ButtonText" + std::to_string(i), {230, y - 6, 380, 64}, "", 44, ui::kTextLight,
                 TextAlign::Left)
            .Owner()
            .Ref();
    ui::Text(world, panel, "Hint" + std::to_string(i), {230, y + 56, 390, 40}, kRows[i].hint, 26, ui::kTextDim,
             TextAlign::Left);
    const auto flip = kRows[i].flip;
    window.*kRows[i].button =
        ui::SpriteButton(engine, panel, "Switch" + std::to_string(i), {620, y, 200, 96}, "switch_on",
                         [&window, flip] { (window.*flip)(); })
            .Ref();
  }
  const float y = 170 + 118 * 5;
  ui::Picture(engine, panel, "SpeedIcon", {110, y, 96, 96}, "setting_speed");
  window.speedButtonText =
      ui::Text(world, panel, "SpeedText", {230, y, 380, 96}, "", 44, ui::kTextLight, TextAlign::Left).Owner().Ref();
  ui::TextButton(engine, panel, "SpeedButton", {620, y - 8, 200, 112}, "btn_menu_blue", "切换",
                 [&window] { window.AnimationSpeedSwitch(); }, 42);
}

// The developer windows: the test window (state, repair, skills, instant victory) and the debug window (grants).
void BuildDeveloperWindows(Engine& engine, SceneObject& canvas, SettingWindow& window) {
  World& world = engine.GetWorld();
  constexpr Vec2 size{880, 1120};
  ModalFrame test = BuildModalFrame(engine, canvas, "TestWindow", size, "window_help");
  ui::Text(world, test.panel, "Title", {80, 50, 720, 80}, "测试", 56, ui::kGold);
  Label& state = ui::Text(world, test.panel, "State", {90, 150, 700, 200}, "", 38, ui::kTextLight, TextAlign::Left);
  window.test = state.Owner().Ref();
  SceneObject& field = UiNode(world, &test.panel, "SIDInput", {90, 380, 700, 90});
  field.Add<Image>("", Color{0, 0, 0, 0.45f});
  InputField& input = field.Add<InputField>();
  input.placeholder = "技能ID";
  // std::function gives the different lambdas one common type, so they fit in one array. The two
  // skill entries call the same method and differ in the flag they pass.
  const std::array<std::pair<const char*, std::function<void()>>, 5> buttons = {{
      {"添加技能", [&window] { window.AddSID(false); }},
      {"测试技能组", [&window] { window.AddSID(true); }},
      {"修复面板", [&window] { window.ResetStage(); }},
      {"直接胜利", [&window] { window.ToVictory(); }},
      {"关闭", [&window] { window.CloseTestWindow(); }},
  }};
  // Two columns, filled row by row: i = 3 lands at x 450, y 650, and i = 4 starts the third row at
  // x 70, y 790. The gold sprite is tied to index 4, so the closing entry has to stay last.
  for (size_t i = 0; i < buttons.size(); ++i)
    ui::TextButton(engine, test.panel, std::string("TestButton") + std::to_string(i),
                   {70 + 380 * static_cast<float>(i % 2), 510 + 140 * static_cast<float>(i / 2), 360, 118},
                   i == 4 ? "btn_menu_gold" : "btn_menu_blue", buttons[i].first, buttons[i].second, 44);
  test.root.SetActive(false);
  window.TestWindow = test.root.Ref();

  ModalFrame gm = BuildModalFrame(engine, canvas, "GMWindow", size, "window_help");
  GMWindow& debug = gm.root.Add<GMWindow>();
  ui::Text(world, gm.panel, "Title", {80, 50, 720, 80}, "调试", 56, ui::kGold);
  debug.GMText = ui::Text(world, gm.panel, "GMText", {90, 150, 700, 200}, "", 38).Owner().Ref();
  const std::array<std::pair<const char*, std::function<void()>>, 4> grants = {{
      {"解锁所有书页", [&debug] { debug.GMUnlockAllBook(); }},
      {"获得一万金币", [&debug] { debug.GMGetGold(); }},
      {"解锁所有难度", [&debug] { debug.GMUnlockAllDifficulty(); }},
      {"关闭", [&debug] { debug.CloseWindow(); }},
  }};
  // A single column, centred in the 880 wide panel, with the last button at y 840. Here index 3
  // gets the gold sprite.
  for (size_t i = 0; i < grants.size(); ++i)
    ui::TextButton(engine, gm.panel, std::string("GMButton") + std::to_string(i),
                   {250, 390 + 150 * static_cast<float>(i), 380, 124}, i == 3 ? "btn_menu_gold" : "btn_menu_blue",
                   grants[i].first, grants[i].second, 44);
  gm.root.SetActive(false);
  window.GMWindow = gm.root.Ref();
  // The settings panel is looked up by name and dereferenced at once, so the main frame must
  // already be on the canvas when this function runs. The two openers sit 60 from the panel's left
  // and right edges.
  ui::TextButton(engine, *canvas.FindChild("SettingWindow")->FindChild("Panel"), "TestWindowButton", {60, 60, 180, 90},
                 "btn_menu_grey", "测试", [&window] { window.OpenTestWindow(); }, 36);
  ui::TextButton(engine, *canvas.FindChild("SettingWindow")->FindChild("Panel"), "GMWindowButton", {680, 60, 180, 90},
                 "btn_menu_grey", "调试", [&window] { window.OpenGMWindow(); }, 36);
}

}  // namespace

// The inBattle flag picks the scene's choices: restart and return to the title during a battle, or
// resetting the data otherwise. The returned root is inactive.
ObjectRef BuildSettingWindow(Engine& engine, SceneObject& canvas, bool inBattle) {
  World& world = engine.GetWorld();
  // The off sprite is listed because no button is built with it; its name appears otherwise just
  // in buttonImg.
  for (const char* sprite : {"switch_on", "switch_off", "btn_menu_gold", "btn_menu_red", "btn_menu_blue", "btn_close"})
    engine.RequireSprite(sprite);
  ModalFrame w = BuildModalFrame(engine, canvas, "SettingWindow", kSettingSize, "window_settings");
  SettingWindow& window = w.root.Add<SettingWindow>();
  // The on and off names repeat once per switch, so the pair for row i starts at 2 * i: row 3 has
  // entries 6 and 7.
  window.buttonImg = {"switch_on", "switch_off", "switch_on", "switch_off", "switch_on",
                      "switch_off", "switch_on", "switch_off", "switch_on", "switch_off"};
  ui::Text(world, w.panel, "Title", {80, 50, 760, 90}, "设置", 66, ui::kTextLight);
  BuildSwitchRows(engine, w.panel, window);
  window.versionText =
      ui::Text(world, w.panel, "VersionText", {80, 900, 760, 60}, "", 34, ui::kTextDim).Owner().Ref();
  // The button is added straight to the text object, so the reference must be assigned first. The
  // callback plays the click sound itself, which is why it also captures the engine.
  window.versionText->Add<Button>([&engine, &window] {
    PlayButtonSound(engine);
    window.OpenInfWindow();
  });
  ui::TextButton(engine, w.panel, "HelpButton", {70, 990, 380, 124}, "btn_menu_blue", "游戏帮助",
                 [&window] { window.OpenHowToPlayWindow(); });
  if (inBattle) {
    ui::TextButton(engine, w.panel, "PlayAgainButton", {470, 990, 380, 124}, "btn_menu_gold", "重新开始",
                   [&window] { window.PlayAgain(); });
    ui::TextButton(engine, w.panel, "BackToTitleButton", {70, 1140, 380, 124}, "btn_menu_red", "返回标题",
                   [&window] { window.BackToTitleSceneOnPlaying(); });
  } else {
    ui::TextButton(engine, w.panel, "ResetDataButton", {470, 990, 380, 124}, "btn_menu_red", "重置数据",
                   [&window] { window.ResetData(); });
  }
  // In battle the close button fills the free place at the right of the second row. Otherwise that
  // row is empty, and x 270 with a width of 380 puts its middle at 460, half of the panel's 920.
  ui::TextButton(engine, w.panel, "CloseButton", {inBattle ? 470.0f : 270.0f, inBattle ? 1140.0f : 1170.0f, 380, 124},
                 "btn_menu_gold", "关闭", [&window] { window.CloseWindow(); });
  window.HowToPlayWindow = BuildHowToPlayWindow(engine, canvas);
  window.InfWindow = BuildAboutPanel(engine, canvas, window);
  // The developer builder looks for the settings window on the canvas, so it can't run before the
  // main frame exists.
  if (SettingWindow::developerTools) BuildDeveloperWindows(engine, canvas, window);
  w.root.SetActive(false);
  return w.root.Ref();
}

}  // namespace orb
