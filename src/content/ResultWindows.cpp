// The end-of-run windows of the battle: victory and defeat, with their texts and buttons.
#include <functional>
#include <string>

#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "content/BattleLook.h"
#include "content/Content.h"
#include "content/UiParts.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "screens/GameOverWindow.h"
#include "screens/VictoryWindow.h"

namespace orb {

namespace {

const Color kTextColour = Color::Hex("#FFF3D6");
const Color kGoldColour = Color::Hex("#FFD75E");
const Color kSeedColour = Color::Hex("#B9B2D8");

SceneObject& Node(World& world, SceneObject& parent, const std::string& name, Rect box) {
  return UiNode(world, &parent, name, box);
}

// Centres the text both ways in its box. Callers that need another alignment change the Label of
// the returned object afterwards, as the kill and gold lines do.
SceneObject& Text(World& world, SceneObject& parent, const std::string& text, Rect box, int size, Color colour) {
  SceneObject& o = Node(world, parent, "Text", box);
  Label& label = o.Add<Label>(text, size, colour, TextAlign::Center);
  label.verticalAlign = Label::VerticalAlign::Middle;
  return o;
}

void WideButton(World& world, SceneObject& parent, const std::string& text, Rect box, const char* sprite,
                std::function<void()> click) {
  SceneObject& b = Node(world, parent, "Button", box);
  b.Add<Image>(sprite);
  b.Add<Button>(std::move(click));
  // The caption is a child of the button, so its box starts at 0,0 and takes just the button's
  // width and height.
  Text(world, b, text, {0, 0, box.w, box.h}, 50, kTextColour);
}

// The shared frame: a backdrop that blocks the battle, the panel, the banner with its title, kills and gold.
template <class Window>
Window& BuildWindow(World& world, SceneObject& canvas, const char* name, const char* banner, const char* title) {
  SceneObject& root = world.Create(name, &canvas);
  UiRect::Stretch(root);
  SceneObject& backdrop = world.Create("Backdrop", &root);
  UiRect::Stretch(backdrop).blocksTouches = true;
  backdrop.Add<Image>("", Color{0, 0, 0, 0.62f});
  SceneObject& frame = world.Create("Frame", &root);
  frame.Add<UiRect>(Vec2{0, 0}, Vec2{1080, 1920}, Vec2{0, 0.5f}, Vec2{0, 0.5f});
  Node(world, frame, "Panel", {90, 430, 900, 1100}).Add<Image>("window_result");
  Node(world, frame, "Banner", {90, 330, 900, 260}).Add<Image>(banner);
  Text(world, frame, title, {90, 350, 900, 200}, 96, kTextColour);
  Node(world, frame, "KillIcon", {280, 880, 96, 96}).Add<Image>("icon_kills");
  Node(world, frame, "GoldIcon", {280, 1010, 96, 96}).Add<Image>("icon_gold_big");
  Text(world, frame, "击杀", {400, 880, 180, 96}, 46, kTextColour).Get<Label>()->align = TextAlign::Left;
  Text(world, frame, "金币", {400, 1010, 180, 96}, 46, kTextColour).Get<Label>()->align = TextAlign::Left;
  Window& window = root.Add<Window>();
  SceneObject& kills = Text(world, frame, "x0", {560, 880, 260, 96}, 60, kGoldColour);
  SceneObject& gold = Text(world, frame, "x0", {560, 1010, 260, 96}, 60, kGoldColour);
  kills.Get<Label>()->align = TextAlign::Left;
  gold.Get<Label>()->align = TextAlign::Left;
  window.killNumText = kills.Ref();
  window.getGoldText = gold.Ref();
  window.seedText = Text(world, frame, "", {110, 1112, 640, 72}, 32, kSeedColour).Ref();
  SceneObject& copy = Node(world, frame, "CopyButton", {760, 1112, 190, 72});
  copy.Add<Image>("btn_menu_blue");
  copy.Add<Button>([&window] { window.CopyCode(); });
  window.copyCaption = Text(world, copy, "复制", {0, 0, 190, 72}, 34, kTextColour).Ref();
  window.copyButton = copy.Ref();
  window.originText = Text(world, frame, "", {150, 560, 780, 56}, 36, kGoldColour).Ref();
  WideButton(world, frame, "再玩一次", {110, 1200, 420, 130}, "btn_wide", [&window] { window.PlayAgain(); });
  WideButton(world, frame, "返回标题", {550, 1200, 420, 130}, "btn_wide_alt", [&window] { window.BackToTitleScene(); });
  SceneObject& summary = Node(world, frame, "SkillSummary", {90, 1556, 900, 260});
  summary.Add<Image>("summary_strip");
  Text(world, summary, "本局最佳技能", {0, 14, 900, 60}, 38, kGoldColour);
  SceneObject& best = Text(world, summary, "", {120, 95, 660, 140}, 34, kTextColour);
  best.Get<Label>()->align = TextAlign::Left;
  best.Get<Label>()->verticalAlign = Label::VerticalAlign::Top;
  window.bestSkillText = best.Ref();
  // One mark per line: the 34 px text steps 40 px a line.
  for (std::size_t i = 0; i < window.bestSkillBullets.size(); ++i) {
    SceneObject& bullet = Node(world, summary, "Bullet", {58, 105 + 40 * static_cast<float>(i), 24, 24});
    bullet.Add<Image>("summary_bullet");
    window.bestSkillBullets[i] = bullet.Ref();
  }
  root.SetActive(false);
  return window;
}

}  // namespace

void BuildResultWindows(Engine& engine, GameControl& gc, GameInitialize& gi) {
  World& world = engine.GetWorld();
  // These are the named sprites used by the template and by the calls below; a picture added to
  // either window needs its name here as well.
  for (const char* sprite : {"window_result", "banner_victory", "banner_defeat", "icon_kills", "icon_gold_big",
                             "btn_wide", "btn_wide_alt", "summary_strip", "summary_bullet"})
    engine.RequireSprite(sprite);
  SceneObject& canvas = UiCanvasObject(world, "ResultCanvas", look::kCanvasWindows, false);

  GameOverWindow& defeat = BuildWindow<GameOverWindow>(world, canvas, "GameOverWindow", "banner_defeat", "战斗失败");
  VictoryWindow& victory = BuildWindow<VictoryWindow>(world, canvas, "VictoryWindow", "banner_victory", "胜利！");
  // Both windows share the one fade object, and the field is read at this moment, so gi.blackIn
  // has to be set before this function is called.
  defeat.blackIn = gi.blackIn;
  victory.blackIn = gi.blackIn;
  // The lookup result is dereferenced at once, so the name must stay the same as the one
  // BuildWindow gives the frame.
  SceneObject& victoryFrame = *victory.Owner().FindChild("Frame");
  victory.resultText = Text(world, victoryFrame, "", {150, 600, 780, 250}, 50, kTextColour).Ref();
  defeat.resultText = Text(world, *defeat.Owner().FindChild("Frame"), "", {150, 600, 780, 250}, 50, kTextColour).Ref();
  // Victory alone gets this third button. It spans x 330 to 750, centred in the 1080 wide frame,
  // and y 1360 to 1490, between the first button row and the panel's bottom edge at 1530.
  WideButton(world, victoryFrame, "已有技能", {330, 1360, 420, 130}, "btn_wide_alt",
             [&victory] { victory.OpenOwnedSkillWindow(); });
  gc.gameOverWindow = defeat.Owner().Ref();
  gc.victoryWindow = victory.Owner().Ref();
}

}  // namespace orb
