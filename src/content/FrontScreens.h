// The front-end windows shared by the title and the battle, and the pieces both scenes build the same way.
#pragma once

#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class Engine;
class GameInitialize;
class SceneObject;

// The full-screen fade of a scene ("BlackIn"), with the fades before each scene change.
SceneObject& BuildSceneFade(Engine& engine);

// A scrolled rich-text description: the scroll view (with its slide to the bottom) and the label it scrolls.
struct ScrolledText {
  ObjectRef view;
  ObjectRef label;
};
ScrolledText BuildScrolledText(Engine& engine, SceneObject& parent, Rect box, int fontSize);

// The settings window with its help window; the battle's offers a new run and the way back to the title, the
// title's the reset of all data.
ObjectRef BuildSettingWindow(Engine& engine, SceneObject& canvas, bool inBattle);
ObjectRef BuildOwnedSkillWindow(Engine& engine, SceneObject& canvas);
// Registers the entry template "AllSkillOneUI" too.
ObjectRef BuildAllSkillWindow(Engine& engine, SceneObject& canvas);
// The battle's first-play tutorial: its overlay and its five step windows.
void BuildFirstPlayTeach(Engine& engine);
// The battle's chaos (and curse) description window under the top bar.
void BuildBattleChaosWindow(Engine& engine, SceneObject& canvas);
// Wires the battle's three top-bar buttons to the settings, the owned skills and the chaos window.
void WireBattleButtons(Engine& engine, const GameInitialize& gi);

// The title screen's notice about a profile that could not be opened as usual (StoreNoticeWindow.h).
void BuildStoreNoticeWindow(Engine& engine, SceneObject& canvas);

// The title's card of the day's run and its button to a challenge code, under menuNode, with the code window in
// windows; both start their runs through the menu. Returned so the first-play layout can hide them.
SceneObject& BuildChallengeMenu(Engine& engine, SceneObject& menuNode, SceneObject& windows, class MainUI& menu);

void RegisterTitleScene(Engine& engine);

}  // namespace orb
