// The windows of the meta progression: the achievement notice, the curse choice, the achievements window, the
// grimoire's two windows and the run history, with their row templates and clips.
#include <array>
#include <functional>
#include <string>

#include "battle/GameInitialize.h"
#include "content/Clips.h"
#include "content/Content.h"
#include "content/UiKit.h"
#include "content/UiParts.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "progress/AchievementEffect.h"
#include "progress/AchievementOneUI.h"
#include "progress/AchievementWindow.h"
#include "progress/ChangeSkillBookWindow.h"
#include "progress/CurseWindow.h"
#include "progress/RunHistoryWindow.h"
#include "progress/SkillBookWindow.h"
#include "progress/SkillPageInChange.h"
#include "kit/MusicControl.h"

namespace orb {

namespace {

const Color kLight = Color::Hex("#FFF3D6");
const Color kDim = Color::Hex("#B9C0E8");
const Color kGold = Color::Hex("#FFD45A");
const Color kInk = Color::Hex("#3A2410");
const Color kInkSoft = Color::Hex("#5A4630");


// The label is created empty. Callers either set the text on the returned reference or hand the
// owner's Ref to a window component that fills it later.
Label& Text(World& world, SceneObject& parent, const std::string& name, Rect box, int size, Color colour,
            TextAlign align = TextAlign::Left, Label::VerticalAlign vertical = Label::VerticalAlign::Middle) {
  Label& label = UiNode(world, &parent, name, box).Add<Label>("", size, colour, align);
  label.verticalAlign = vertical;
  return label;
}


// A window over the screen in the shared modal frame, with its title. The panel stands at (40, 120) of the
// 1080 × 1920 design screen; the window's parts are laid out in design-screen coordinates in "Frame".
SceneObject& MetaFrame(Engine& engine, SceneObject& canvas, const std::string& name, const std::string& title,
                       SceneObject*& frame) {
  World& world = engine.GetWorld();
  // The panel's place follows from its size: (1080 - 1000) / 2 = 40 and (1920 - 1680) / 2 = 120.
  // If the size changes, the frame's offset on the next line must change too, or every part of
  // every window here shifts.
  const ModalFrame modal = BuildModalFrame(engine, canvas, name, {1000, 1680}, "window_meta");
  // The negative offset cancels the panel's position, so (0, 0) in the frame is the corner of the
  // design screen. The title at x = 140 therefore stands 100 inside the panel. Callers put parts
  // in the frame, but add the window component to the returned root and switch that on and off.
  frame = &UiNode(world, &modal.panel, "Frame", {-40, -120, 1080, 1920});
  Text(world, *frame, "Title", {140, 150, 800, 110}, 68, kGold, TextAlign::Center).text = title;
  return modal.root;
}

// Sits in the panel's upper right corner: it ends at x = 1010, and the panel's edge is at 1040.
void CloseButton(Engine& engine, SceneObject& frame, std::function<void()> close) {
  ui::SpriteButton(engine, frame, "CloseButton", {880, 150, 130, 130}, "btn_close", std::move(close));
}

// A scroll view with its content child, clipped to the box.
ScrollView& ListArea(World& world, SceneObject& parent, Rect box, ObjectRef& contentRef) {
  SceneObject& view = UiNode(world, &parent, "ScrollView", box);
  ScrollView& scroll = view.Add<ScrollView>();
  // The content starts with no height because the list has no rows yet. The same node goes to the
  // scroll view, which moves it, and through contentRef to the window.
  SceneObject& content = UiNode(world, &view, "ContentBox", {0, 0, box.w, 0});
  scroll.content = content.Ref();
  contentRef = content.Ref();
  return scroll;
}

// --- the notice banner -------------------------------------------------------------------------------------

ClipPtr NoticeClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = AchievementEffect::kStateName;
  clip->duration = 2.6f;
  clip->endHook = AchievementEffect::kEndHook;
  clip->Add(TrackProperty::Alpha, {{0, 0}, {0.25f, 1}, {2.2f, 1}, {2.6f, 0}});
  clip->Add(TrackProperty::OffsetY, {{0, 70}, {0.3f, 0}, {2.2f, 0}, {2.6f, 40}});
  clip->Add(TrackProperty::ScaleX, {{0, 0.85f}, {0.3f, 1.02f}, {0.4f, 1}});
  return clip;
}

void BuildAchievementNotice(Engine& engine) {
  World& world = engine.GetWorld();
  SceneObject& canvas = UiCanvasObject(world, "NoticeCanvas", 90, true);
  // At the foot of the screen, below every window's buttons and the title's start button: at the top it covered
  // the windows' close buttons.
  SceneObject& notice = UiNode(world, &canvas, "AchievementEffect", {90, -12, 900, 176}, {0, 1}, {0, 1});
  // The banner's picture is a child, so that the clip's alpha fades the whole subtree with its texts.
  ui::Picture(engine, notice, "Banner", {0, 0, 900, 176}, "notice_banner");
  notice.Get<UiRect>()->alpha = 0;
  Label& text = Text(world, notice, "Text", {170, 22, 690, 72}, 42, kLight, TextAlign::Center);
  SceneObject& reward = UiNode(world, &notice, "UnlockReward", {170, 96, 690, 58});
  Label& rewardText = Text(world, reward, "RewardText", {0, 0, 690, 58}, 34, kGold, TextAlign::Center);
  Animator& animator = notice.Add<Animator>();
  animator.unscaled = true;
  animator.AddState(AchievementEffect::kStateName, NoticeClip());
  AchievementEffect& effect = notice.Add<AchievementEffect>();
  effect.effectText = text.Owner().Ref();
  effect.unlockReward = reward.Ref();
  effect.rewardText = rewardText.Owner().Ref();
}

// --- the curse choice --------------------------------------------------------------------------------------

void BuildCurseWindow(Engine& engine, GameInitialize& gi) {
  World& world = engine.GetWorld();
  SceneObject& canvas = UiCanvasObject(world, "CurseCanvas", 45, false);
  SceneObject* frame = nullptr;
  SceneObject& root = MetaFrame(engine, canvas, CurseWindow::kName, "选择本局诅咒", frame);
  // The button handlers below hold this component by reference. It lives on the window's root,
  // above all of those buttons, so it has to stay there for as long as they do.
  CurseWindow& window = root.Add<CurseWindow>();
  Text(world, *frame, "Tip", {120, 300, 840, 60}, 34, kDim, TextAlign::Center).text =
      "背负诅咒获胜，即可永久完成该诅咒";
  for (int i = 0; i < CurseWindow::kOffers; ++i) {
    // Cards are 320 high and start 345 apart, at 380, 725 and 1070. The third ends at 1390, just
    // above the random button at 1440, so a fourth offer would not fit without moving the parts
    // below. The index is captured by value, since the loop variable is gone when a card is
    // pressed.
    SceneObject& card = ui::SpriteButton(engine, *frame, "CurseCard" + std::to_string(i),
                                      {90, 380 + 345 * static_cast<float>(i), 900, 320}, "curse_card",
                                          [&window, i] { window.SelectTheCurse(i); });
    Label& offer = Text(world, card, "CurseText", {76, 34, 654, 252}, 38, kInk, TextAlign::Left,
                        Label::VerticalAlign::Middle);
    offer.lineSpacing = 1.15f;
    // Slot i of both arrays belongs to card i, the same index that its button passes to
    // SelectTheCurse.
    window.CurseText[static_cast<std::size_t>(i)] = offer.Owner().Ref();
    window.CurseFinishText[static_cast<std::size_t>(i)] =
        Text(world, card, "CurseFinishText", {752, 40, 110, 240}, 40, kLight, TextAlign::Center).Owner().Ref();
  }
  ui::TextButton(engine, *frame, "RandomButton", {240, 1440, 600, 140}, "btn_wide_alt", "随机诅咒",
      [&window] { window.SelectRandomCurse(); }, 52);
  Text(world, *frame, "RandomTip", {140, 1600, 800, 60}, 32, kDim, TextAlign::Center).text =
      "随机诅咒可能是以上三项之外的任意一项";
  // Switched off only after everything is wired; the battle then reaches the window through
  // gi.curseWindow.
  root.SetActive(false);
  gi.curseWindow = root.Ref();
}

// --- the achievements window -------------------------------------------------------------------------------

void RegisterAchievementRow(Engine& engine) {
  // The lambda runs for each row made from the template, long after this function has returned, so
  // it captures nothing but the engine. The sprites are required once, outside it.
  engine.RegisterTemplate(AchievementWindow::kRowTemplate, [&engine](SceneObject& row) {
    World& world = engine.GetWorld();
    row.SetTag(AchievementOneUI::kTag);
    row.Add<UiRect>(Vec2{0, 0}, Vec2{900, 216});
    row.Add<Image>("card_achievement_open");
    AchievementOneUI& ui = row.Add<AchievementOneUI>();
    // The row is its own card: the background picture sits on the row object itself, so this
    // reference points back at it.
    ui.card = row.Ref();
    // In both pairs the first look is the open state and the second the finished one. The pictures
    // are created with the first, so a row that nobody fills in shows as open.
    ui.cardLooks = {"card_achievement_open", "card_achievement_done"};
    ui.sealLooks = {"seal_locked", "seal_done"};
    SceneObject& seal = UiNode(world, &row, "Seal", {30, 50, 116, 116});
    seal.Add<Image>("seal_locked");
    ui.seal = seal.Ref();
    // The slots of ATexts have a fixed meaning: 0 the name, 1 the status, 2 the description, 3 the
    // reward. The status is aligned right because its box overlaps the end of the name's box by
    // 30.
    ui.ATexts[0] = Text(world, row, "Name", {170, 18, 420, 66}, 46, kInk).Owner().Ref();
    ui.ATexts[1] = Text(world, row, "Status", {560, 22, 310, 58}, 30, kInkSoft, TextAlign::Right).Owner().Ref();
    ui.ATexts[2] = Text(world, row, "Description", {170, 88, 700, 62}, 34, kInkSoft).Owner().Ref();
    ui.ATexts[3] = Text(world, row, "Reward", {170, 148, 700, 50}, 31, Color::Hex("#7A4E12")).Owner().Ref();
  });
  for (const char* sprite : {"card_achievement_open", "card_achievement_done", "seal_locked", "seal_done"})
    engine.RequireSprite(sprite);
}

void BuildAchievementWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  SceneObject* frame = nullptr;
  SceneObject& root = MetaFrame(engine, canvas, AchievementWindow::kName, "成就", frame);
  AchievementWindow& window = root.Add<AchievementWindow>();
  // MetaFrame has already made the title, so it is found by its name instead of being built again.
  window.titleText = frame->FindChild("Title")->Ref();
  // The order is off, on, locked. The grimoire's page window lists its "on" look first, so the two
  // arrays cannot be exchanged.
  window.buttonImg = {"tab_off", "tab_on", "tab_locked"};
  for (int i = 0; i < 2; ++i) {
    // The tabs are 360 wide and start 420 apart, at x = 150 and 570, which leaves a gap of 60.
    // Index 0 is the achievements and 1 the challenges, in ChooseItem as well as in chooseButton.
    SceneObject& tab = ui::SpriteButton(engine, *frame, i == 0 ? "AchievementTab" : "ChallengeTab",
                                     {150 + 420 * static_cast<float>(i), 290, 360, 110}, "tab_off",
                                         [&window, i] { window.ChooseItem(i); });
    window.chooseButton[static_cast<std::size_t>(i)] = tab.Ref();
    Label& label = Text(world, tab, "Text", {0, 0, 360, 110}, 50, kLight, TextAlign::Center);
    (i == 0 ? window.achievementText : window.challengeText) = label.Owner().Ref();
  }
  // The look "tab_off" is handed to the button itself; these two are only named in buttonImg, so
  // they have to be asked for here.
  for (const char* sprite : {"tab_on", "tab_locked"}) engine.RequireSprite(sprite);
  window.tipText = Text(world, *frame, "Tip", {100, 410, 880, 64}, 34, kDim, TextAlign::Center).Owner().Ref();
  // The list ends at 490 + 1270 = 1760, which is 40 above the panel's lower edge at 1800.
  window.scrollRect = ListArea(world, *frame, {90, 490, 900, 1270}, window.ContentBox).Owner().Ref();
  CloseButton(engine, *frame, [&window] { window.CloseWindow(); });
  root.SetActive(false);
}

// --- the grimoire ------------------------------------------------------------------------------------------

void RegisterPageEntry(Engine& engine) {
  engine.RegisterTemplate(ChangeSkillBookWindow::kPageTemplate, [&engine](SceneObject& entry) {
    World& world = engine.GetWorld();
    entry.SetTag(SkillPageInChange::kTag);
    entry.Add<UiRect>(Vec2{0, 0}, Vec2{900, 184});
    entry.Add<Image>("page_card");
    SkillPageInChange& page = entry.Add<SkillPageInChange>();
    // The whole card is the button. The handler refers to a component on the same entry, so the
    // two go away together.
    entry.Add<Button>([&page] { page.SelectSkillPageButton(); });
    Label& text = Text(world, entry, "SkillText", {44, 16, 700, 152}, 32, kInk);
    text.lineSpacing = 1.1f;
    // Only a picture, in spite of its name: it has no Button of its own, and the press belongs to
    // the entry. It starts as not chosen.
    UiNode(world, &entry, "ChooseButton", {768, 42, 100, 100}).Add<Image>("choose_off");
  });
  for (const char* sprite : {"page_card", "choose_on", "choose_off"}) engine.RequireSprite(sprite);
}

// The card grows from a fifth of its size past 1 and settles, turning from -12 degrees to level as
// it does. It is fully opaque at 0.3 s, before the largest size is reached. The clip has no end
// hook, so no message marks its end.
ClipPtr UnlockPageClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "UnlockSkillPage";
  clip->duration = 0.7f;
  clip->Add(TrackProperty::Scale, {{0, 0.2f}, {0.35f, 1.08f}, {0.5f, 0.97f}, {0.7f, 1}});
  clip->Add(TrackProperty::Alpha, {{0, 0}, {0.3f, 1}});
  clip->Add(TrackProperty::Rotation, {{0, -12}, {0.35f, 2}, {0.5f, 0}});
  return clip;
}

void BuildUnlockReveal(Engine& engine, SceneObject& frame, ChangeSkillBookWindow& window) {
  World& world = engine.GetWorld();
  SceneObject& reveal = UiNode(world, &frame, "UnlockPageWindow", {0, 0, 1080, 1920});
  // The shade reaches 400 beyond the design screen above and below (400 + 1920 + 400 = 2720), so
  // it still covers screens that are taller than the design.
  SceneObject& shade = UiNode(world, &reveal, "Shade", {0, -400, 1080, 2720});
  shade.Add<Image>("", Color{0, 0, 0, 0.6f});
  // Without this, a touch beside the card could reach the list and the buttons under the shade.
  shade.Get<UiRect>()->blocksTouches = true;
  SceneObject& card = UiNode(world, &reveal, "RevealCard", {120, 560, 840, 640});
  card.Add<Image>("page_reveal");
  engine.RequireSprite("page_reveal");
  Animator& animator = card.Add<Animator>();
  animator.unscaled = true;
  animator.AddState("UnlockSkillPage", UnlockPageClip());
  Text(world, card, "Heading", {0, 40, 840, 90}, 56, kGold, TextAlign::Center).text = "获得新的书页";
  Label& info = Text(world, card, "PageText", {90, 160, 660, 280}, 40, kLight, TextAlign::Center);
  info.lineSpacing = 1.15f;
  SceneObject& yes = ui::TextButton(engine, card, "YesButton", {220, 470, 400, 130}, "btn_wide", "确定",
      [&window] { window.CloseUnlockPageWindow(); }, 50);
  // The animator is passed as a reference to the card that carries it, not to the reveal. The
  // reveal must be active for the card to show at all.
  window.unlockPageWindowObj = reveal.Ref();
  window.unlockSkillPageInfText = info.Owner().Ref();
  window.unlockSkillPageAnimator = card.Ref();
  window.yesButtonObj = yes.Ref();
  reveal.SetActive(false);
}

void BuildChangeSkillBookWindow(Engine& engine, SceneObject& canvas, SkillBookWindow& overview) {
  World& world = engine.GetWorld();
  SceneObject* frame = nullptr;
  SceneObject& root = MetaFrame(engine, canvas, ChangeSkillBookWindow::kName, "", frame);
  ChangeSkillBookWindow& window = root.Add<ChangeSkillBookWindow>();
  window.titleText = frame->FindChild("Title")->Ref();
  frame->FindChild("Title")->Get<Label>()->size = 54;
  window.skillBookWindow = overview.Owner().Ref();
  window.buttonImg = {"choose_on", "choose_off", "btn_buy", "btn_buy_off"};
  window.onColor = kLight;
  window.offColor = Color::Hex("#8A8FA8");
  window.selectColor = Color::Hex("#FFE9B0");
  window.thisBookNumText = Text(world, *frame, "PageCount", {100, 280, 880, 56}, 36, kDim, TextAlign::Center).Owner().Ref();
  window.scrollRect = ListArea(world, *frame, {90, 360, 900, 960}, window.ContentBox).Owner().Ref();
  Label& none = Text(world, *frame, "NoPageText", {90, 700, 900, 90}, 40, kDim, TextAlign::Center);
  none.text = "该章节还没有已拥有的书页";
  window.haveAnyPageTextObj = none.Owner().Ref();

  SceneObject& price = UiNode(world, &*frame, "NeedGold", {110, 1360, 440, 110});
  ui::Picture(engine, price, "Coin", {0, 15, 80, 80}, "icon_gold_big");
  Label& priceText = Text(world, price, "NeedGoldText", {96, 0, 344, 110}, 46, kGold);
  Animator& flash = priceText.Owner().Add<Animator>();
  flash.unscaled = true;
  flash.AddState("TextFlash", clips::TextFlash());
  window.needGoldNumObj = price.Ref();
  window.needGoldText = priceText.Owner().Ref();
  window.goldNeedTextAnimator = priceText.Owner().Ref();
  Label& notice = Text(world, *frame, "NotAnyUnlock", {90, 1360, 480, 110}, 34, kDim, TextAlign::Center);
  window.NotAnyUnlockObj = notice.Owner().Ref();
  window.notAnyUnlockText = notice.Owner().Ref();
  for (const char* sprite : {"btn_buy", "btn_buy_off"}) engine.RequireSprite(sprite);
  window.UnlockBookSkillButton = ui::TextButton(engine, *frame, "UnlockBookSkillButton", {590, 1350, 390, 130},
                                                "btn_buy", "随机购买", [&window] { window.UnlockThisBookSkill(); }, 46)
                                     .Ref();
  ui::TextButton(engine, *frame, "SureButton", {290, 1540, 500, 140}, "btn_wide", "装备所选",
      [&window] { window.SureToSelectPage(); }, 52);
  CloseButton(engine, *frame, [&window] { window.CloseWindow(); });
  BuildUnlockReveal(engine, *frame, window);
  root.SetActive(false);
  overview.ChangeSkillBookWindow = root.Ref();
}

// Returns the component so that BuildChangeSkillBookWindow can link the two windows. Until that
// has run, a press on a chapter has no window to open.
SkillBookWindow& BuildSkillBookWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  SceneObject* frame = nullptr;
  SceneObject& root = MetaFrame(engine, canvas, SkillBookWindow::kName, "魔导书", frame);
  SkillBookWindow& window = root.Add<SkillBookWindow>();
  Text(world, *frame, "Tip", {120, 270, 840, 60}, 32, kDim, TextAlign::Center).text =
      "每个章节可装备一页，装备的书页在每局开始时生效";
  for (int i = 0; i < SkillBookWindow::kChapters; ++i) {
    // Cards are 262 high and start 282 apart, which leaves gaps of 20. A fifth card would end at
    // 350 + 4 * 282 + 262 = 1740, still inside the panel that ends at 1800; a sixth would run past
    // it.
    SceneObject& card = ui::SpriteButton(engine, *frame, "Chapter" + std::to_string(i),
                                      {90, 350 + 282 * static_cast<float>(i), 900, 262}, "book_chapter",
                                          [&window, i] { window.OpenChangeSkillBookWindow(i); });
    Text(world, card, "ChapterName", {150, 18, 380, 70}, 48, kGold).text = SkillBookWindow::ChapterName(i);
    window.bookPageNumText[static_cast<std::size_t>(i)] =
        Text(world, card, "PageCount", {540, 22, 320, 60}, 32, kDim, TextAlign::Right).Owner().Ref();
    // Aligned to the top, unlike the other texts here, so that a short description starts right
    // under the chapter's name and a long one grows downwards.
    Label& content = Text(world, card, "Equipped", {150, 92, 710, 150}, 31, kLight, TextAlign::Left,
                          Label::VerticalAlign::Top);
    content.lineSpacing = 1.1f;
    window.bookSkillContentText[static_cast<std::size_t>(i)] = content.Owner().Ref();
  }
  CloseButton(engine, *frame, [&window] { window.CloseWindow(); });
  root.SetActive(false);
  return window;
}

// --- the run history ---------------------------------------------------------------------------------------

void RegisterHistoryRow(Engine& engine) {
  engine.RegisterTemplate(RunHistoryWindow::kRowTemplate, [&engine](SceneObject& row) {
    World& world = engine.GetWorld();
    row.SetTag(RunHistoryWindow::kRowTag);
    row.Add<UiRect>(Vec2{0, 0}, Vec2{900, 262});
    row.Add<Image>("history_row");
    Text(world, row, "HeadLine", {44, 14, 820, 58}, 36, kLight);
    Text(world, row, "StatsLine", {44, 72, 820, 50}, 31, kDim);
    Text(world, row, "SkillsLine", {44, 124, 820, 52}, 28, kLight).wrap = false;
    // Its challenge code is copied with a tap.
    Label& seed = Text(world, row, "SeedLine", {44, 186, 540, 56}, 30, kLight);
    seed.wrap = false;
    seed.Owner().Add<Button>();
    ui::TextButton(engine, row, "PlaySeedButton", {600, 184, 264, 62}, "btn_wide", "再玩此种子", {}, 30);
  });
  engine.RequireSprite("history_row");
}

void BuildRunHistoryWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  SceneObject* frame = nullptr;
  SceneObject& root = MetaFrame(engine, canvas, RunHistoryWindow::kName, "战绩", frame);
  RunHistoryWindow& window = root.Add<RunHistoryWindow>();
  window.totalsText = Text(world, *frame, "Totals", {100, 280, 880, 80}, 38, kGold, TextAlign::Center).Owner().Ref();
  Text(world, *frame, "Tip", {100, 356, 640, 50}, 28, kDim, TextAlign::Left).text = "最近 30 局，点按挑战码即可复制";
  SceneObject& records = ui::TextButton(engine, *frame, "RecordsButton", {750, 346, 240, 70}, "btn_menu_blue",
                                        "各混沌记录", [&window] { window.SwitchRecords(); }, 32);
  window.recordsButton = records.Ref();
  Label& recordsText = Text(world, *frame, "Records", {100, 440, 880, 1300}, 32, kLight, TextAlign::Left);
  recordsText.verticalAlign = Label::VerticalAlign::Top;
  recordsText.lineSpacing = 1.5f;
  window.recordsText = recordsText.Owner().Ref();
  window.scrollRect = ListArea(world, *frame, {90, 430, 900, 1320}, window.ContentBox).Owner().Ref();
  Label& empty = Text(world, *frame, "Empty", {90, 800, 900, 100}, 42, kDim, TextAlign::Center);
  empty.text = "还没有完成过的对局";
  window.emptyText = empty.Owner().Ref();
  CloseButton(engine, *frame, [&window] { window.CloseWindow(); });
  root.SetActive(false);
}

}  // namespace

// Registers the row templates only and builds nothing. It must run before a window makes its first
// row from one of them.
void RegisterMetaTemplates(Engine& engine) {
  RegisterAchievementRow(engine);
  RegisterPageEntry(engine);
  RegisterHistoryRow(engine);
}

void BuildBattleMetaWindows(Engine& engine, GameInitialize& gi) {
  BuildCurseWindow(engine, gi);
  BuildAchievementNotice(engine);
}

// The three window builders share one canvas, and each window starts switched off. The overview is
// built before the page window, which needs it; the notice has its own canvas above them.
void BuildTitleMetaWindows(Engine& engine) {
  World& world = engine.GetWorld();
  SceneObject& canvas = UiCanvasObject(world, "MetaCanvas", 60, false);
  BuildAchievementWindow(engine, canvas);
  SkillBookWindow& books = BuildSkillBookWindow(engine, canvas);
  BuildChangeSkillBookWindow(engine, canvas, books);
  BuildRunHistoryWindow(engine, canvas);
  BuildAchievementNotice(engine);
}

}  // namespace orb
