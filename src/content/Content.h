// The game's authored wiring: its name, its first scene and the registration of every template and scene.
#pragma once

#include <string>
#include <vector>

#include "platform/App.h"

namespace orb {

class Engine;
class GameInitialize;
class SceneObject;

Game GameDescription();
void RegisterContent(Engine& engine);
void RegisterBattleTemplates(Engine& engine);
void RegisterCombatTemplates(Engine& engine);
// The names of the combat templates, for the battle's object pool.
const std::vector<std::string>& CombatTemplateNames();
// Whether a template makes a unit tagged "Enemy" (the kinds a saved run may name).
bool IsEnemyTemplate(const std::string& name);
// The interface effects that play under the player panel ("LevelUp", "HPDown", "StepDown").
const std::vector<std::string>& PanelEffectNames();
void RegisterGameScene(Engine& engine);
// The battle's heads-up display, built into the battle canvas and its design frame.
void BuildBattleHud(Engine& engine, SceneObject& canvas, SceneObject& frame, GameInitialize& gi);
// The headless dump's game keys: "stage", "playerData", "balls", "enemies", "inFlight", "windows".
void RegisterGameDump(Engine& engine);
// The victory and defeat windows of the battle scene.
void BuildResultWindows(Engine& engine, class GameControl& gc, class GameInitialize& gi);
// The skill animation templates the tables name, each with its "SE_" sound.
void RegisterSkillAnimations(Engine& engine);
const std::vector<std::string>& SkillAnimationNames();
// Whether the animation plays under the player panel (the placement "Player") rather than in the world.
bool IsPanelSkillAnimation(const std::string& name);
// The shared yes/no confirmation window of a scene, on a canvas of its own over every other window.
class ConfirmationWindow& BuildConfirmationWindow(Engine& engine);
// The meta progression's row templates (achievement cards, book pages, run-history rows).
void RegisterMetaTemplates(Engine& engine);
// The battle's curse choice and achievement notice.
void BuildBattleMetaWindows(Engine& engine, class GameInitialize& gi);
// The title screen's achievements, grimoire and run-history windows, and its achievement notice.
void BuildTitleMetaWindows(Engine& engine);
// The skill shop window of the battle, on a canvas of its own over the battle's information windows.
void BuildSkillShopWindow(Engine& engine);
// The scripted session's game commands: "give SID", "victory".
void RegisterGameScriptCommands(Engine& engine);

}  // namespace orb
