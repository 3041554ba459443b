// The scene fade and the scrolled description text, as both scenes build them.
#include "battle/AnimationEnd.h"
#include "content/BattleLook.h"
#include "content/Clips.h"
#include "content/FrontScreens.h"
#include "content/UiKit.h"
#include "content/UiParts.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "screens/ScrollToBottom.h"

namespace orb {

// Builds a full-screen fade and a scrolling text area. The fade is one stretched image whose
// animator has one state for fading in and three for fading out; the latter share a clip builder
// and differ in the hook name given to it. The fade is returned inactive, so it has to be
// activated before it can show.
SceneObject& BuildSceneFade(Engine& engine) {
  World& world = engine.GetWorld();
  SceneObject& canvas = UiCanvasObject(world, "FadeCanvas", look::kCanvasFade, false);
  SceneObject& fade = world.Create("BlackIn", &canvas);
  UiRect::Stretch(fade).blocksTouches = true;
  fade.Add<Image>("", Color::Hex("#05060C"));
  Animator& animator = fade.Add<Animator>();
  // Unscaled time keeps the fade running at its own pace when the game's time scale changes.
  animator.unscaled = true;
  animator.AddState("BlackIn", clips::BlackIn());
  animator.AddState("BlackOutRestartScene", clips::BlackOut("AnimationEndToRestartScene"));
  animator.AddState("BlackOutToTitle", clips::BlackOut("AnimationEndToTitle"));
  animator.AddState("BlackOutToGame", clips::BlackOut("AnimationEndToGameStart"));
  fade.Add<AnimationEnd>();
  fade.SetActive(false);
  return fade;
}

ScrolledText BuildScrolledText(Engine& engine, SceneObject& parent, Rect box, int fontSize) {
  World& world = engine.GetWorld();
  SceneObject& view = UiNode(world, &parent, "ScrollRect", box);
  ScrollView& scroll = view.Add<ScrollView>();
  view.Add<ScrollToBottom>();
  SceneObject& text = UiNode(world, &view, "Text", {0, 0, box.w, box.h});
  // Dark ink: the descriptions' own colours are written for a light page.
  Label& label = text.Add<Label>("", fontSize, Color::Hex("#2A1A08"));
  label.lineSpacing = 1.2f;
  // The chaos descriptions' footnotes ask for a small size the panel has room to draw larger: at the interface's
  // smallest size their thin grey strokes did not read on the parchment on a phone.
  label.smallestSize = ui::kPanelSmallPrint;
  scroll.content = text.Ref();
  return {view.Ref(), text.Ref()};
}

}  // namespace orb
