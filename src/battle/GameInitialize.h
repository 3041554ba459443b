// The battle's set-up controller: layout and camera, the board and the enemy area, and the stage machine's entries.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/BattleLayout.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class GameControl;
class MusicControl;
class ObjectPool;
class RoundAnima;
class SceneObject;
struct SavedField;

class GameInitialize : public Component {
 public:
  // The board and the enemies as the run save keeps them.
  SavedField FieldToSave() const;
  // References set by the scene.
  ObjectRef roundAnima;
  ObjectRef topUI;
  ObjectRef blackIn;
  ObjectRef gameControl;
  ObjectRef curseWindow;
  std::array<ObjectRef, 3> gameButton;
  std::array<std::string, 6> buttonImg;  // button i: entry 2i normal, 2i + 1 disabled
  std::vector<std::string> objList;      // every template the battle spawns by name

  std::vector<std::string> objListName;
  float realHeight = 0;
  std::string allEnemyIndex;
  Vec3 beginPosition;

  // The world coordinate of the centre of a box given by its design-space top-left edge and its size.
  static float ChangePositionValue(float positionValue, float sizeValue, const std::string& type) {
    return BattleLayout::ChangePositionValue(positionValue, sizeValue, type);
  }
  // Spawns the template from the pool at a design-space box and sizes it (its picture only, or its scale).
  SceneObject& SpriteCreate(const std::string& obj, float width, float height, float x, float y, bool isOnlySize);
  const std::string& GetListObj(const std::string& name) const;
  void MainCameraInitialize();
  void ResetButton();

  // The red edge of the screen while the player is hurt.
  void CreatePlayerHurtEffect();

  // The board's creation, the board's own (board/Board.h).
  void CreateBallArea();
  void CreateAllBall();
  void LoadAllBall();

  // Stage machine entries (battle/GameInitialize_stage.cpp).
  void GameStageInitialize(const std::string& stage);
  void GameStartStage();

  void OnStart() override;
  // A window that is resized fits the camera again; the top bar's buttons look disabled while a window takes the
  // input.
  void Update(float deltaTime) override;

  GameControl& GC() const;
  ObjectPool& Pool() const;
  MusicControl& MC() const;
  RoundAnima& Banner() const;

 private:
  // Whether the tutorial lets the top bar's buttons work; a window taking the input disables them besides.
  void SetButtonsEnabled(bool enabled);
  void ShowButtons();
  void EnterLevelShow();
  void EnterPlayerRound0();
  void EnterEnemyRound0();
  void EnterEnemyRound1();
  void EnterEnemyRound2();
  Vec2 fittedScreen_;
  bool buttonsAllowed_ = true;
  int buttonsShown_ = -1;  // the look last given: 1 enabled, 0 disabled, -1 none yet
};

}  // namespace orb
