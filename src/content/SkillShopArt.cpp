// The look of the skill shop: the title plaque, three offer cards with their quality glow, type icons and buy
// buttons, the notice of pending choices, and the skip, redraw and hide buttons.
#include <functional>
#include <string>

#include "battle/AnimationEnd.h"
#include "content/BattleLook.h"
#include "content/Clips.h"
#include "content/Content.h"
#include "content/UiParts.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "progress/SkillShopWindow.h"

namespace orb {

namespace {

// Cards are centred in the 1080 wide frame: 70 + 940 + 70. With a pitch of 330 and a height of 300
// they stand 30 apart, at tops 560, 890 and 1220. The last one ends at 1520, 50 above the button
// row.
constexpr float kCardX = 70;
constexpr float kCardTop = 560;
constexpr float kCardPitch = 330;
constexpr Vec2 kCardSize{940, 300};
constexpr float kButtonRowY = 1570;
constexpr float kIconSize = 54;

const Color kTextLight = Color::Hex("#FFF3D6");
const Color kPriceGold = Color::Hex("#FFD45A");

// Node and SoundButton do not check their sprites, so a sprite used through them belongs in this
// list. Icons 0 to 3 are missing here because BuildSkillShopWindow requires them in a loop.
const char* kSprites[] = {"shop_card",  "shop_card_glow", "shop_title",   "icon_elem_4",  "icon_cat_atk",
                          "icon_cat_alt", "icon_cat_def", "btn_refresh", "btn_refresh_off", "btn_learn",
                          "btn_hide",   "btn_wide_alt",   "ui_panel",     "hud_gold"};

SceneObject& Node(World& world, SceneObject& parent, const std::string& name, Rect box, Vec2 anchor = {},
                  Vec2 pivot = {}) {
  return UiNode(world, &parent, name, box, anchor, pivot);
}

// The label starts empty. Callers with a fixed caption assign it on the returned label, while the
// others store a reference so the text can be filled in later.
Label& Text(World& world, SceneObject& parent, const std::string& name, Rect box, int size, Color colour,
            TextAlign align = TextAlign::Center) {
  Label& label = Node(world, parent, name, box).Add<Label>("", size, colour, align);
  label.verticalAlign = Label::VerticalAlign::Middle;
  return label;
}

// A button whose click first plays the button sound.
SceneObject& SoundButton(Engine& engine, SceneObject& parent, const std::string& name, Rect box,
                         const std::string& sprite, std::function<void()> click) {
  SceneObject& button = Node(engine.GetWorld(), parent, name, box);
  button.Add<Image>(sprite);
  // The action is moved into the handler, which then owns it. The engine is held by reference and
  // must outlive the button.
  button.Add<Button>([&engine, click = std::move(click)] {
    PlayButtonSound(engine);
    click();
  });
  return button;
}

// The template for one type icon. Its offset of 5 and size of 54 leave an even margin of 5 inside
// the 64 by 64 icon bases made in BuildCard. The image has no sprite until one is set.
void BuildTypeIcon(SceneObject& o) {
  o.Add<UiRect>(Vec2{5, 5}, Vec2{kIconSize, kIconSize});
  o.Add<Image>();
}

void BuildCard(Engine& engine, SceneObject& frame, SkillShopWindow& shop, int slot) {
  World& world = engine.GetWorld();
  const float y = kCardTop + kCardPitch * static_cast<float>(slot);
  const std::string n = std::to_string(slot);
  SceneObject& glow = Node(world, frame, "QualityLight" + n, {kCardX - 30, y - 30, kCardSize.x + 60, kCardSize.y + 60});
  glow.Add<Image>("shop_card_glow");
  shop.qualityLight[static_cast<size_t>(slot)] = glow.Ref();
  SceneObject& card = Node(world, frame, "Card" + n, {kCardX, y, kCardSize.x, kCardSize.y});
  card.Add<Image>("shop_card");
  shop.typeIconBase[static_cast<size_t>(2 * slot)] = Node(world, card, "ElementIcons", {63, 62, 64, 64}).Ref();
  shop.typeIconBase[static_cast<size_t>(2 * slot + 1)] = Node(world, card, "CategoryIcons", {63, 160, 64, 64}).Ref();
  Label& text = Text(world, card, "SkillText", {200, 30, 520, 226}, 36, kTextLight, TextAlign::Left);
  text.lineSpacing = 1.08f;  // a five-line offer (name and four lines) keeps clear of the card's border
  shop.skillItemText[static_cast<size_t>(slot)] = text.Owner().Ref();
  shop.skillItemText[static_cast<size_t>(slot) + 3] =
      Text(world, card, "QualityText", {730, 34, 180, 56}, 38, kTextLight).Owner().Ref();
  SceneObject& buy = SoundButton(engine, card, "BuyButton", {725, 140, 190, 90}, "btn_learn",
                                 [&shop, slot] { shop.BuySkill(slot); });
  Text(world, buy, "Label", {0, 0, 190, 82}, 40, Color::Hex("#5A2E00")).text = "学习";
}

// The price with its coin and the count text occupy the same box on the button, so they would
// overlap if both were shown. The shop gets a reference to each group and can switch them
// separately.
void BuildRefreshButton(Engine& engine, SceneObject& parent, SkillShopWindow& shop) {
  World& world = engine.GetWorld();
  SceneObject& button = SoundButton(engine, parent, "RefreshButton", {370, kButtonRowY, 340, 120}, "btn_refresh",
                                    [&shop] { shop.RefreshAllSkill(); });
  shop.refreshButtonImg = button.Ref();
  // The disabled sprite comes first: index 0 is off and index 1 is on.
  shop.buttonImg = {"btn_refresh_off", "btn_refresh"};
  Text(world, button, "Caption", {84, 0, 110, 110}, 40, kTextLight).text = "刷新";
  SceneObject& gold = Node(world, button, "GoldIcon", {190, 0, 140, 110});
  Node(world, gold, "Coin", {0, 31, 44, 44}).Add<Image>("hud_gold");
  Label& price = Text(world, gold, "Price", {44, 0, 92, 110}, 38, kPriceGold, TextAlign::Left);
  Animator& flash = price.Owner().Add<Animator>();
  // Unscaled time lets the flash play even while game time is slowed or stopped.
  flash.unscaled = true;
  flash.AddState("TextRedFlash", clips::PriceRedFlash());
  flash.AddState("NullAnimation", clips::PriceNormal());
  shop.goldIcon = gold.Ref();
  shop.refreshGoldText = price.Owner().Ref();
  // The same object as refreshGoldText: one reference serves the label's text, the other the
  // animator beside it.
  shop.textRedFlash = price.Owner().Ref();
  SceneObject& count = Node(world, button, "NumIcon", {190, 0, 140, 110});
  Text(world, count, "Text", {0, 0, 136, 110}, 36, kTextLight);
  shop.numIcon = count.Ref();
}

// An invisible layer that takes touches over the whole body while it is active. It starts
// inactive, and the shop gets the reference needed to switch it on. Its animator also runs on
// unscaled time.
void BuildStopTouch(World& world, SceneObject& body, SkillShopWindow& shop) {
  SceneObject& stop = world.Create("StopTouch", &body);
  UiRect::Stretch(stop).blocksTouches = true;
  Animator& animator = stop.Add<Animator>();
  animator.unscaled = true;
  animator.AddState("StopTouch", clips::StopTouch());
  stop.Add<AnimationEnd>();
  stop.SetActive(false);
  shop.stopTouch = stop.Ref();
}

}  // namespace

// Sprites and the icon template come first, then the tree from the canvas down, with the component
// added before its parts because the helpers write their references into it.
void BuildSkillShopWindow(Engine& engine) {
  World& world = engine.GetWorld();
  for (const char* sprite : kSprites) engine.RequireSprite(sprite);
  for (int e = 0; e < 4; ++e) engine.RequireSprite("icon_elem_" + std::to_string(e));
  engine.RegisterTemplate("SkillTypeIcon", BuildTypeIcon);

  // Over the battle and its information windows, under the confirmation window and the fade.
  SceneObject& canvas = UiCanvasObject(world, "SkillShopCanvas", look::kCanvasShop, false);

  // The window's object stays active so that it can be found by name; its body is what shows.
  SceneObject& root = world.Create("SkillShopWindow", &canvas);
  UiRect::Stretch(root);
  SkillShopWindow& shop = root.Add<SkillShopWindow>();
  // Types 0 to 4 first, then ATK, ALT and DEF. This order has to agree with the code that turns a
  // skill's type into an index.
  shop.iconImg = {"icon_elem_0", "icon_elem_1", "icon_elem_2", "icon_elem_3",
                  "icon_elem_4", "icon_cat_atk", "icon_cat_alt", "icon_cat_def"};
  SceneObject& body = world.Create("Body", &root);
  UiRect::Stretch(body);
  shop.body = body.Ref();
  SceneObject& backdrop = world.Create("WindowBottom", &body);
  // The backdrop keeps touches from reaching what lies under the shop. It hangs on the body rather
  // than on windowBG, so hiding windowBG alone does not remove it.
  UiRect::Stretch(backdrop).blocksTouches = true;
  backdrop.Add<Image>("", Color{0, 0, 0, 0.6f});
  shop.windowBottom = backdrop.Ref();
  // Anchor and pivot at half height keep the 1080 by 1920 layout vertically centred when the
  // screen is taller.
  SceneObject& frame = Node(world, body, "Frame", {0, 0, 1080, 1920}, {0, 0.5f}, {0, 0.5f});

  SceneObject& windowBG = Node(world, frame, "WindowBG", {0, 0, 1080, 1920});
  shop.windowBG = windowBG.Ref();
  Node(world, windowBG, "Title", {90, 250, 900, 200}).Add<Image>("shop_title");
  Text(world, windowBG, "TitleText", {200, 318, 680, 80}, 54, kTextLight).text = "升级！选择一项技能";
  // The notice ends at 552, 8 above the top of the first card, so a longer text has no room to
  // grow downwards.
  SceneObject& notice = Node(world, windowBG, "MoreThanOne", {190, 452, 700, 100});
  notice.Add<Image>("ui_panel");
  Label& noticeText = Text(world, notice, "Text", {20, 0, 660, 100}, 32, Color::Hex("#FFD45A"));
  noticeText.lineSpacing = 1.15f;
  shop.moreThanOneText = notice.Ref();
  for (int s = 0; s < 3; ++s) BuildCard(engine, windowBG, shop, s);
  // The three buttons of the row span 60 to 350, 370 to 710 and 730 to 1020, with gaps of 20 and
  // outer margins of 60. Widening one means shifting the others.
  SceneObject& skip = SoundButton(engine, windowBG, "SkipButton", {60, kButtonRowY, 290, 120}, "btn_wide_alt",
                                  [&shop] { shop.OpenSureWindow(); });
  Text(world, skip, "Label", {0, 0, 290, 112}, 42, kTextLight).text = "放弃";
  BuildRefreshButton(engine, windowBG, shop);

  // The hide button stays when the window hides, to bring it back.
  SceneObject& hide = SoundButton(engine, frame, "HideButton", {730, kButtonRowY, 290, 120}, "btn_hide",
                                  [&shop] { shop.SwitchWindowHideState(); });
  shop.hideButtonText = Text(world, hide, "Label", {74, 0, 200, 112}, 30, kTextLight).Owner().Ref();
  BuildStopTouch(world, body, shop);
  // Only the body is switched off, and only after everything is built, so the window starts out of
  // sight while its component stays on an active object.
  body.SetActive(false);
}

}  // namespace orb
