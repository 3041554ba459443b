// What a unit, a window or the HUD may ask of the running battle; outside a battle the null port answers.
#pragma once

#include <string>

namespace orb {

class SceneObject;
class World;

// The battle controller implements every call. This base is itself the null port: each call does nothing and
// each question has the neutral answer, so a window shown on the title or a unit left in a test scene needs no
// check of its own.
class BattlePort {
 public:
  virtual ~BattlePort() = default;

  // The battle's port when the scene has a battle, else the null port; one look-up for every caller.
  static BattlePort& Of(const World& world);
  // The scene object that carries the battle controller.
  static constexpr const char* kObjectName = "GameControl";

  // Skills and the player.
  virtual void SkillTrigger(const std::string& /*triggerStage*/, bool /*isFirstTrigger*/) {}
  virtual void PlayerHurt(float /*damage*/) {}
  virtual void OtherPlayerEffect(const std::string& /*animationName*/) {}
  virtual void GainExperience(float /*value*/) {}
  // A routine of the stage machine by name (routines:: in data/StageNames.h).
  virtual void WaitToDo(float /*waitTime*/, const std::string& /*routine*/) {}
  virtual void VictoryControl(bool /*isBossDie*/) {}
  virtual void OpenSkillShopWindow() {}
  virtual void OpenVictoryWindow(int /*gold*/) {}

  // The board.
  virtual void ResetBallHighLight() {}
  virtual void RefreshBallIcon() {}
  // A board that is not full is cleared and filled with new balls (the developer window's way out of a stuck one).
  virtual void RefillBoardAnew() {}

  // Units the enemies spawn; null when there is no battle to spawn them in.
  virtual SceneObject* CreateEnemy3Stone(int /*cell*/) { return nullptr; }
  virtual SceneObject* CreateEnemy5CreateArea(int /*cell*/) { return nullptr; }
  virtual SceneObject* CreateEnemy5Small(int /*cell*/) { return nullptr; }

  // The first-play tutorial's shop step, and the player panel after a purchase changed what it shows.
  virtual void OpenSkillShopTeach() {}
  virtual void CloseSkillShopTeach() {}
  virtual void RefreshPlayerPanel() {}

  // The battle's layout and buttons.
  virtual void MainCameraInitialize() {}
  virtual void ResetButton() {}
};

}  // namespace orb
