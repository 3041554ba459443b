// The look of the title screen's notice about the profile: a panel with the notice and its one or two answers.
#include "content/FrontScreens.h"
#include "content/UiKit.h"
#include "content/UiParts.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "screens/StoreNoticeWindow.h"

namespace orb {

void BuildStoreNoticeWindow(Engine& engine, SceneObject& canvas) {
  World& world = engine.GetWorld();
  constexpr Vec2 size{960, 1000};
  SceneObject& root = world.Create(StoreNoticeWindow::kName, &canvas);
  UiRect::Stretch(root);
  StoreNoticeWindow& window = root.Add<StoreNoticeWindow>();
  ModalFrame w = BuildModalFrame(engine, root, "Body", size, "window_bookteach");
  ui::Text(world, w.panel, "Title", {80, 60, 800, 90}, "存档提示", 60, ui::kGold);
  Label& text = ui::Text(world, w.panel, "Text", {70, 170, 820, 600}, "", 40, ui::kTextLight);
  text.lineSpacing = 1.3f;
  window.body = w.root.Ref();
  window.text = text.Owner().Ref();
  window.okButton = ui::TextButton(engine, w.panel, "OkButton", {290, 820, 380, 124}, "btn_menu_gold", "我知道了",
                                   [&window] { window.CloseWindow(); }).Ref();
  window.playButton = ui::TextButton(engine, w.panel, "PlayButton", {60, 820, 420, 124}, "btn_menu_gold",
                                     "不保存，继续游戏", [&window] { window.CloseWindow(); }, 40).Ref();
  window.waitButton = ui::TextButton(engine, w.panel, "WaitButton", {520, 820, 380, 124}, "btn_menu_blue", "等待",
                                     [&window] { window.WaitForProfile(); }).Ref();
  w.root.SetActive(false);
}

}  // namespace orb
