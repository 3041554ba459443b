// The look of the two skill lists: the owned-skill window with its pages and counts, and the full skill list
// with its filters and entry cards.
#include <array>
#include <string>

#include "content/FrontScreens.h"
#include "content/UiKit.h"
#include "content/UiParts.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "screens/AllSkillOneUI.h"
#include "screens/AllSkillWindow.h"
#include "screens/OwnedSkillWindow.h"

namespace orb {

namespace {

// Both windows are built to this size, and their child boxes are fixed numbers measured against
// it. The entry cards, for example, start at x 50 and are 900 wide, which leaves 50 on the right.
// A new size means moving those boxes too.
constexpr Vec2 kWindowSize{1000, 1640};
// The icons of the ball types and categories, in the order of the counts: 0..4, "ATK", "DEF", "ALT".
const std::array<const char*, 8> kCountIcons = {"icon_elem_0", "icon_elem_1", "icon_elem_2", "icon_elem_3",
                                                "icon_elem_4", "icon_cat_atk", "icon_cat_def", "icon_cat_alt"};

// Fills the window's per-entry slots, whose indices must match the row on screen. skillItemText is
// split in two halves: 0 to 4 hold the skill texts and 5 to 9 the quality texts, so row 2 uses
// indices 2 and 7.
void BuildOwnedEntries(Engine& engine, SceneObject& panel, OwnedSkillWindow& window) {
  World& world = engine.GetWorld();
  for (size_t i = 0; i < 5; ++i) {
    // Rows step by 218 while a card is 220 high, so neighbours overlap by 2. The last row starts
    // at 230 + 4 * 218 = 1102 and ends at 1322, just above the page bar at 1330.
    const float y = 230 + 218 * static_cast<float>(i);
    SceneObject& card = ui::Picture(engine, panel, "Entry" + std::to_string(i), {50, y, 900, 220}, "card_owned");
    SceneObject& light = ui::Picture(engine, card, "QualityLight", {62, 40, 76, 76}, "quality_light");
    window.qualityLight[i] = light.Ref();
    window.skillItemText[i + 5] = ui::Text(world, card, "Quality", {34, 120, 150, 50}, "", 30).Owner().Ref();
    Label& text = ui::Text(world, card, "Skill", {220, 30, 650, 160}, "", 32, ui::kTextLight, TextAlign::Left);
    text.lineSpacing = 1.15f;
    window.skillItemText[i] = text.Owner().Ref();
  }
}

// The number at skillTypeTexts[i] belongs to the icon at kCountIcons[i], so the order of that
// array decides which count stands beside which picture. The eighth pair starts at x 840 and its
// number ends at 948, inside the panel's 1000.
void BuildCounts(Engine& engine, SceneObject& panel, OwnedSkillWindow& window) {
  World& world = engine.GetWorld();
  for (size_t i = 0; i < kCountIcons.size(); ++i) {
    const float x = 70 + 110 * static_cast<float>(i);
    ui::Picture(engine, panel, std::string("CountIcon") + std::to_string(i), {x, 140, 60, 60}, kCountIcons[i]);
    window.skillTypeTexts[i] =
        ui::Text(world, panel, "Count" + std::to_string(i), {x + 58, 140, 50, 60}, "0", 34, ui::kGold, TextAlign::Left)
            .Owner()
            .Ref();
  }
}

// The entry template of the full list: a card with its icons, quality, text and the "已用" mark.
void BuildAllSkillOneUI(Engine& engine, SceneObject& o) {
  World& world = engine.GetWorld();
  o.SetTag("SkillOneUI");
  // The width of 900 equals that of the scroll view and its content box in BuildAllSkillWindow, so
  // a card fills the list from side to side.
  o.Add<UiRect>(Vec2{0, 0}, Vec2{900, 320});
  o.Add<Image>("card_skill");
  AllSkillOneUI& one = o.Add<AllSkillOneUI>();
  // Here "icon_cat_alt" comes before "icon_cat_def", the reverse of kCountIcons. An index into one
  // array must not be used with the other.
  one.iconImg = {"icon_elem_0", "icon_elem_1", "icon_elem_2", "icon_elem_3",
                 "icon_elem_4", "icon_cat_atk", "icon_cat_alt", "icon_cat_def"};
  SceneObject& elements = UiNode(world, &o, "ElementIcons", {34, 44, 150, 70});
  SceneObject& categories = UiNode(world, &o, "CategoryIcons", {34, 120, 150, 70});
  // One pass fills both rows: typeIcon[0] and [1] are the element icons, [2] and [3] the category
  // icons. The second icon starts at x 82 and ends at 144, within the 150 of its row. The sprites
  // set here are only starting values.
  for (size_t i = 0; i < 2; ++i) {
    const Rect box{10 + 72 * static_cast<float>(i), 4, 62, 62};
    one.typeIcon[i] = UiNode(world, &elements, "Icon" + std::to_string(i), box).Ref();
    one.typeIcon[i]->Add<Image>("icon_elem_0");
    one.typeIcon[i + 2] = UiNode(world, &categories, "Icon" + std::to_string(i), box).Ref();
    one.typeIcon[i + 2]->Add<Image>("icon_cat_atk");
  }
  SceneObject& light = UiNode(world, &o, "QualityLight", {42, 198, 40, 40});
  light.Add<Image>("quality_light");
  one.qualityLight = light.Ref();
  one.qualityText = ui::Text(world, o, "QualityText", {82, 196, 110, 44}, "", 28).Owner().Ref();
  Label& content = ui::Text(world, o, "SkillContent", {222, 36, 640, 230}, "", 34, ui::kTextLight, TextAlign::Left);
  content.lineSpacing = 1.2f;
  one.skillContent = content.Owner().Ref();
  Label& used = ui::Text(world, o, "IsUseText", {760, 232, 110, 44}, "", 30, ui::kTextLight, TextAlign::Right);
  one.isUseText = used.Owner().Ref();
}

}  // namespace

// Returns a reference to the hidden root, which the caller keeps to reach the window. The button
// actions capture the component by reference, so it has to stay in place for as long as the
// buttons can be clicked.
ObjectRef BuildOwnedSkillWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  ModalFrame w = BuildModalFrame(engine, canvas, "OwnedSkillWindow", kWindowSize, "window_skills");
  OwnedSkillWindow& window = w.root.Add<OwnedSkillWindow>();
  window.titleText = ui::Text(world, w.panel, "Title", {100, 50, 800, 90}, "", 62).Owner().Ref();
  BuildCounts(engine, w.panel, window);
  BuildOwnedEntries(engine, w.panel, window);
  SceneObject& pages = UiNode(world, &w.panel, "PageUI", {0, 1330, kWindowSize.x, 130});
  window.pageUIObj = pages.Ref();
  // Left and right alternate, with the two enabled sprites first and the two "_off" sprites after
  // them. The disabled picture of a button is therefore two places after its enabled one.
  window.buttonImg = {"btn_chaos_last", "btn_chaos_next", "btn_chaos_last_off", "btn_chaos_next_off"};
  window.LastButton =
      ui::SpriteButton(engine, pages, "LastButton", {230, 5, 120, 120}, "btn_chaos_last", [&window] { window.LastPage(); })
          .Ref();
  window.NextButton =
      ui::SpriteButton(engine, pages, "NextButton", {650, 5, 120, 120}, "btn_chaos_next", [&window] { window.NextPage(); })
          .Ref();
  window.pageText = ui::Text(world, pages, "PageText", {360, 15, 280, 100}, "1 / 1", 48).Owner().Ref();
  // The caption starts empty, and the component gets a reference to it so that the text can be set
  // later.
  SceneObject& change = ui::TextButton(engine, w.panel, "ChangeStateButton", {90, 1480, 380, 124}, "btn_menu_blue", "",
                                       [&window] { window.ChangeState(); });
  // Relies on TextButton naming its label "Caption". The result is not checked for null, so
  // renaming that child would break this line.
  window.buttonText = change.FindChild("Caption")->Ref();
  ui::TextButton(engine, w.panel, "CloseButton", {530, 1480, 380, 124}, "btn_menu_gold", "关闭",
                 [&window] { window.CloseWindow(); });
  w.root.SetActive(false);
  return w.root.Ref();
}

// Registers the entry template and builds the window around an empty content box; no entry card is
// created here.
ObjectRef BuildAllSkillWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  // The template adds its images directly, without the check that ui::Picture makes, so its
  // sprites are required up front. "btn_filter_on" is listed because no button is built with it
  // here.
  for (const char* sprite : {"card_skill", "quality_light", "btn_filter", "btn_filter_on"}) engine.RequireSprite(sprite);
  for (const char* sprite : kCountIcons) engine.RequireSprite(sprite);
  engine.RegisterTemplate("AllSkillOneUI", [&engine](SceneObject& o) { BuildAllSkillOneUI(engine, o); });
  ModalFrame w = BuildModalFrame(engine, canvas, "AllSkillWindow", kWindowSize, "window_skills");
  AllSkillWindow& window = w.root.Add<AllSkillWindow>();
  window.buttonImg = {"btn_filter", "btn_filter_on"};
  ui::Text(world, w.panel, "Title", {100, 50, 800, 90}, "技能图鉴", 62);
  window.haveUseSkillNum =
      ui::Text(world, w.panel, "HaveUseSkillNum", {800, 46, 150, 100}, "", 30, ui::kGold).Owner().Ref();
  // The position in this list ties three things together: the string passed to ChangeType, the
  // icon at the same index in the next array, and the slot in chooseTypeButton. Reorder them
  // together.
  static const std::array<const char*, 9> filters = {"0", "1", "2", "3", "4", "ATK", "ALT", "DEF", "All"};
  static const std::array<const char*, 8> icons = {"icon_elem_0", "icon_elem_1", "icon_elem_2", "icon_elem_3",
                                                   "icon_elem_4", "icon_cat_atk", "icon_cat_alt", "icon_cat_def"};
  for (size_t i = 0; i < filters.size(); ++i) {
    // A copy made for each turn of the loop and captured by value, so every button keeps its own
    // filter after the loop has moved on.
    const std::string type = filters[i];
    SceneObject& button = ui::SpriteButton(engine, w.panel, "Filter" + type, {52 + 100 * static_cast<float>(i), 160, 96, 96},
                                           "btn_filter", [&window, type] { window.ChangeType(type); });
    // There are nine filters but eight icons, so index 8, "All", gets a text caption instead. Its
    // button spans 852 to 948.
    if (i < icons.size())
      ui::Picture(engine, button, "Icon", {20, 18, 56, 56}, icons[i]);
    else
      ui::Text(world, button, "Caption", {0, -4, 96, 96}, "全部", 32);
    window.chooseTypeButton[i] = button.Ref();
  }
  // The view ends at 290 + 1170 = 1460, which leaves 20 above the close button. The content box is
  // its child and starts at the same size.
  SceneObject& view = UiNode(world, &w.panel, "ScrollRect", {50, 290, 900, 1170});
  ScrollView& scroll = view.Add<ScrollView>();
  SceneObject& box = UiNode(world, &view, "ContentBox", {0, 0, 900, 1170});
  scroll.content = box.Ref();
  window.scrollRect = view.Ref();
  window.ContentBox = box.Ref();
  ui::TextButton(engine, w.panel, "CloseButton", {310, 1480, 380, 124}, "btn_menu_gold", "关闭",
                 [&window] { window.CloseWindow(); });
  w.root.SetActive(false);
  return w.root.Ref();
}

}  // namespace orb
