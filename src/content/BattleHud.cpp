// The battle's heads-up display: the player panel, the top bar texts, the ball-number row, the buff icons and the
// two information windows.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "content/BattleLook.h"
#include "content/Clips.h"
#include "content/Content.h"
#include "content/PlayOnEnable.h"
#include "content/UiParts.h"
#include "data/SkillVocabulary.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "screens/BallNumUI.h"
#include "screens/BuffIcon.h"
#include "screens/BuffIconInfWindow.h"
#include "screens/EnemyInfWindow.h"
#include "kit/MusicControl.h"
#include "screens/PlayerUI.h"
#include "screens/TopUI.h"

namespace orb {

namespace {

// Design-frame layout: the board's tray ends at y 1615, the player panel fills the rest of the frame.
constexpr float kPanelTop = 1615;
constexpr float kBallNumTop = 1473;  // the counts show 55 below, in the tray's bottom margin
// The element row and two of the effect areas start at this x too, so moving the bars moves them
// along.
constexpr float kBarX = 110;
constexpr float kBarWidth = 600;
constexpr float kBarHeight = 40;
constexpr float kIconSize = 64;

const Color kTextLight = Color::Hex("#FFF3D6");
const Color kTextDim = Color::Hex("#B9C0E8");
const Color kGold = Color::Hex("#FFD45A");

SceneObject& Node(World& world, SceneObject& parent, const std::string& name, Rect box, Vec2 anchor = {},
                  Vec2 pivot = {}) {
  return UiNode(world, &parent, name, box, anchor, pivot);
}

Image& Picture(Engine& engine, SceneObject& parent, const std::string& name, Rect box, const std::string& sprite) {
  engine.RequireSprite(sprite);
  return Node(engine.GetWorld(), parent, name, box).Add<Image>(sprite);
}

Label& Text(World& world, SceneObject& parent, const std::string& name, Rect box, int size, Color color,
            TextAlign align = TextAlign::Left) {
  SceneObject& o = Node(world, parent, name, box);
  Label& label = o.Add<Label>("", size, color, align);
  label.verticalAlign = Label::VerticalAlign::Middle;
  return label;
}

// Re-appends a child so that it draws over siblings added after it.
void BringToFront(SceneObject& child) {
  SceneObject* parent = child.Parent();
  child.SetParent(nullptr, false);
  child.SetParent(parent, false);
}

// Adds the TopUI component to the scene's object of that name. BattleTopUI throws without it, so
// this must run before BuildBattleChaosWindow and WireBattleButtons.
void BuildTopTexts(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  SceneObject* top = canvas.FindChild("TopUI");
  if (!top) throw ConfigError("the battle scene has no TopUI");
  // The list is a copy taken before the bar exists, so it holds just the scene's own children, and
  // the reordering below can change the parent's children while looping over it.
  const std::vector<SceneObject*> buttons = top->Children();
  Picture(engine, *top, "TopBar", {0, 0, 1080, 170}, "hud_topbar");
  // The bar, added last, would draw over the buttons, so each button is appended again after it.
  for (SceneObject* button : buttons) BringToFront(*button);
  TopUI& ui = top->Add<TopUI>();
  const char* captions[] = {"混沌", "等级", "波次"};
  for (int i = 0; i < 3; ++i) {
    // The columns start at 190, 376 and 562: boxes 180 wide with a gap of 6. One index picks both
    // the caption and the UIText slot, so the two orders must agree.
    const float x = 190 + static_cast<float>(i) * 186;
    Text(world, *top, std::string("Caption") + std::to_string(i), {x, 26, 180, 40}, 30, kTextDim, TextAlign::Center)
        .text = captions[i];
    ui.UIText[i] = Text(world, *top, "UIText" + std::to_string(i), {x, 66, 180, 80}, 60, kTextLight, TextAlign::Center)
                       .Owner()
                       .Ref();
  }
}

// A bar is a box whose width shows a fraction; it grows from its left edge.
ObjectRef Bar(Engine& engine, SceneObject& panel, const std::string& name, float y, const std::string& sprite) {
  return Picture(engine, panel, name, {kBarX, y, kBarWidth, kBarHeight}, sprite).Owner().Ref();
}

void BuildVitals(Engine& engine, SceneObject& panel, PlayerUI& ui) {
  World& world = engine.GetWorld();
  Picture(engine, panel, "HeartIcon", {36, 86, 60, 60}, "hud_heart");
  Bar(engine, panel, "HPBarBack", 96, "hud_bar_bg");
  ui.hpTempBar = Bar(engine, panel, "HPTempBar", 96, "hud_bar_hp_trail");
  ui.hpBar = Bar(engine, panel, "HPBar", 96, "hud_bar_hp");
  ui.playerText[1] = Text(world, panel, "HPText", {kBarX, 96, kBarWidth, kBarHeight}, 30, kTextLight, TextAlign::Center)
                         .Owner()
                         .Ref();

  Text(world, panel, "ExpCaption", {28, 146, 84, 48}, 28, kTextDim, TextAlign::Center).text = "经验";
  Bar(engine, panel, "ExpBarBack", 150, "hud_bar_bg");
  ui.expBar = Bar(engine, panel, "ExpBar", 150, "hud_bar_exp");
  ui.playerText[7] = Text(world, panel, "ExpText", {kBarX, 150, kBarWidth, kBarHeight}, 28, kTextLight, TextAlign::Center)
                         .Owner()
                         .Ref();
  // The player's own level, which the achievements count ("达到5级"), at the start of the experience bar.
  ui.playerLevelText =
      Text(world, panel, "PlayerLevelText", {kBarX + 16, 150, 140, kBarHeight}, 28, kTextLight, TextAlign::Left)
          .Owner()
          .Ref();

  Picture(engine, panel, "StepIcon", {750, 86, 60, 60}, "hud_step");
  ui.playerText[2] = Text(world, panel, "StepText", {822, 86, 220, 60}, 44, kTextLight).Owner().Ref();
  Picture(engine, panel, "GoldIcon", {750, 146, 60, 60}, "hud_gold");
  ui.playerText[0] = Text(world, panel, "GoldText", {822, 146, 220, 60}, 44, kGold).Owner().Ref();
}

void BuildElementPoints(Engine& engine, SceneObject& panel, PlayerUI& ui) {
  World& world = engine.GetWorld();
  Text(world, panel, "ElementCaption", {28, 200, 84, 48}, 28, kTextDim, TextAlign::Center).text = "元素";
  for (int i = 0; i < 4; ++i) {
    // x runs 110, 270, 430, 590. The texts take slots 3 to 6, right before the experience text, so
    // a fifth element would overwrite slot 7.
    const float x = kBarX + static_cast<float>(i) * 160;
    Picture(engine, panel, "ElementIcon" + std::to_string(i), {x, 204, 40, 40}, "icon_elem_" + std::to_string(i));
    ui.playerText[3 + i] =
        Text(world, panel, "ElementText" + std::to_string(i), {x + 50, 198, 100, 52}, 38, kTextLight).Owner().Ref();
  }
}

// Where the game's effects play: skill animations, floating hurt badges, the level-up rays.
void BuildEffectPoints(World& world, SceneObject& panel) {
  // A height of 94 spans both bars: health starts at 96 and experience ends at 150 + 40 = 190.
  Node(world, panel, "PlayerAnimaArea", {kBarX, 96, kBarWidth, 94});
  Node(world, panel, "ExpUI", {kBarX, 96, kBarWidth, 94});
  Node(world, panel, "UIAnimationPoint", {390, 0, 300, 300});
}

// Beside the experience bar while skill choices wait: it opens the shop again.
void BuildLevelUpButton(Engine& engine, SceneObject& panel, PlayerUI& ui) {
  Image& image = Picture(engine, panel, "LevelUpButton", {620, 6, 160, 84}, "hud_levelup_button");
  // The handler keeps references to engine and ui, which must live as long as the button; ui sits
  // on the panel the button belongs to.
  image.Owner().Add<Button>([&engine, &ui] {
    PlayButtonSound(engine);
    ui.OpenSkillShopWindow();
  });
  // It swells about its centre.
  UiRect& box = *image.Owner().Get<UiRect>();
  // The position places the pivot, so moving the pivot to the centre needs half the size added:
  // 620 + 80 = 700 and 6 + 42 = 48. Without that the button would jump up and left by half its
  // size.
  box.pivot = {0.5f, 0.5f};
  box.position = {box.position.x + box.size.x / 2, box.position.y + box.size.y / 2};
  image.Owner().Add<Animator>().AddState("Beckon", clips::ButtonBeckon());
  image.Owner().Add<PlayOnEnable>("Beckon");
  ui.levelUpButton = image.Owner().Ref();
  // Hidden last, with the reference already stored, since a lookup among active objects would miss
  // it.
  image.Owner().SetActive(false);
}

// The background goes in first so that the rest draws over it. The component is returned because
// the buff list and its window are built afterwards and still have to be stored in it.
PlayerUI& BuildPlayerPanel(Engine& engine, SceneObject& frame) {
  World& world = engine.GetWorld();
  SceneObject& panel = Node(world, frame, "PlayerUI", {0, kPanelTop, 1080, 300});
  Picture(engine, panel, "PanelBack", {0, 0, 1080, 300}, "hud_panel");
  PlayerUI& ui = panel.Add<PlayerUI>();
  Label& boxGold = Text(world, panel, "FinalGoldOfBox", {700, 200, 340, 52}, 36, kGold, TextAlign::Right);
  ui.finalGoldOfBoxText = boxGold.Owner().Ref();
  boxGold.Owner().SetActive(false);
  BuildVitals(engine, panel, ui);
  BuildElementPoints(engine, panel, ui);
  BuildEffectPoints(world, panel);
  BuildLevelUpButton(engine, panel, ui);
  return ui;
}

void BuildBallNumRow(Engine& engine, SceneObject& frame, ObjectRef buffList) {
  World& world = engine.GetWorld();
  SceneObject& node = Node(world, frame, "BallNumUI", {0, kBallNumTop, 1080, BallNumUI::kBuffRowOffsetShown});
  BallNumUI& ui = node.Add<BallNumUI>();
  SceneObject& row = Node(world, node, "Row", {30, BallNumUI::kBuffRowOffsetHidden, 1020, 80});
  Picture(engine, row, "RowBack", {0, 0, 1020, 80}, "ui_panel");
  for (int type = 0; type < 5; ++type) {
    const float x = 30 + static_cast<float>(type) * 200;
    Picture(engine, row, "Ball" + std::to_string(type), {x, 12, 56, 56}, "ball_" + std::to_string(type));
    ui.numText[type] = Text(world, row, "Num" + std::to_string(type), {x + 66, 10, 110, 60}, 42, kTextLight)
                           .Owner()
                           .Ref();
  }
  ui.row = row.Ref();
  ui.buffListUI = buffList;
}

void BuildBuffIcon(Engine& engine, SceneObject& o) {
  World& world = engine.GetWorld();
  o.SetTag("BuffIcon");
  o.Add<UiRect>(Vec2{0, 0}, Vec2{kIconSize, kIconSize});
  o.Add<Image>();
  BuffIcon& icon = o.Add<BuffIcon>();
  o.Add<Button>([&engine, &icon] {
    PlayButtonSound(engine);
    icon.OpenInfWindow();
  });
  // The count sits on a dark tab inside the icon's lower right corner: hanging below it, it ran onto the tray's
  // border.
  SceneObject& number = Node(world, o, "BuffNum", {kIconSize - 44, kIconSize - 30, 44, 30});
  number.Add<Image>("", Color{0.04f, 0.03f, 0.1f, 0.78f});
  Label& label = number.Add<Label>("", 24, Color::Hex("#FFFFFF"), TextAlign::Center);
  label.verticalAlign = Label::VerticalAlign::Middle;
  icon.buffNumText = number.Ref();
}

Label& WindowText(World& world, SceneObject& panel, const std::string& name, Rect box, int size) {
  SceneObject& o = Node(world, panel, name, box);
  Label& label = o.Add<Label>("", size, kTextLight);
  label.lineSpacing = 1.25f;
  label.readableOn = kPanelLightest;
  return label;
}

// The window component sits on the modal's root, so hiding the root hides the panel with it. The
// returned reference is how the hidden window is reached later.
ObjectRef BuildBuffIconInfWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  constexpr Vec2 size{900, 620};
  ModalFrame w = BuildModalFrame(engine, canvas, "BuffIconInfWindow", size, "ui_panel");
  BuffIconInfWindow& window = w.root.Add<BuffIconInfWindow>();
  SceneObject& icon = Node(world, w.panel, "SkillIcon", {50, 50, 96, 96});
  icon.Add<Image>();
  window.skillIcon = icon.Ref();
  window.skillContent = WindowText(world, w.panel, "SkillContent", {170, 50, 680, 300}, 38).Owner().Ref();
  // This line ends at 380 + 80 = 460, which leaves the last 160 of the panel's 620 clear of text.
  Label& other = WindowText(world, w.panel, "SkillOtherInf", {50, 380, 800, 80}, 36);
  other.color = kGold;
  window.skillOtherInf = other.Owner().Ref();
  AddCloseButton(engine, w.panel, size.y, [&window] { window.CloseWindow(); });
  w.root.SetActive(false);
  return w.root.Ref();
}

// Same pattern as the buff window, with a single text: it ends at 50 + 440 = 490 of the panel's
// 640.
ObjectRef BuildEnemyInfWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  constexpr Vec2 size{900, 640};
  ModalFrame w = BuildModalFrame(engine, canvas, "EnemyInfWindow", size, "ui_panel");
  EnemyInfWindow& window = w.root.Add<EnemyInfWindow>();
  window.enemyContent = WindowText(world, w.panel, "EnemyContent", {60, 50, 780, 440}, 38).Owner().Ref();
  AddCloseButton(engine, w.panel, size.y, [&window] { window.CloseWindow(); });
  w.root.SetActive(false);
  return w.root.Ref();
}

// Icons are made from the template with an empty image, so the sprites the counters may need are
// asked for here, while the HUD is built.
void RequireBuffIconSprites(Engine& engine) {
  for (const vocab::CounterIcon& icon : vocab::kCounterIcons) engine.RequireSprite(BuffIcon::IconSprite(icon.tag));
}

}  // namespace

void BuildBattleHud(Engine& engine, SceneObject& canvas, SceneObject& frame, GameInitialize& gi) {
  World& world = engine.GetWorld();
  RequireBuffIconSprites(engine);
  engine.RequireSprite("ui_panel");
  engine.RegisterTemplate("BuffIcon", [&engine](SceneObject& o) { BuildBuffIcon(engine, o); });

  BuildTopTexts(engine, canvas);
  PlayerUI& player = BuildPlayerPanel(engine, frame);
  SceneObject& buffList =
      Node(world, frame, "BuffIconList", {20, kBallNumTop + BallNumUI::kBuffRowOffsetHidden, 1040, kIconSize});
  player.buffIconList = buffList.Ref();
  BuildBallNumRow(engine, frame, buffList.Ref());

  // The windows get a canvas of their own over the whole screen, so their backdrop also covers the sides of a wide
  // screen, and they draw over the round banner but under the scene fade.
  SceneObject& windows = UiCanvasObject(world, "InfWindowCanvas", look::kCanvasWindows, false);
  player.buffIconInfWindow = BuildBuffIconInfWindow(engine, windows);
  gi.GC().enemyInfWindow = BuildEnemyInfWindow(engine, windows);
}

}  // namespace orb
