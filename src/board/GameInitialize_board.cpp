// The board's creation: the tray, a full board of new balls, or the board of a saved run.
#include <string>

#include "battle/GameInitialize.h"
#include "board/ElementBall.h"
#include "platform/SceneObject.h"
#include "state/PlayerData.h"

namespace orb {

namespace {
constexpr float kCell = 120;
constexpr int kCells = 40;

// A saved cell that does not hold a ball type (a damaged save) restores an earth ball rather than stopping.
int SavedType(const std::string& text) {
  try {
    const int type = std::stoi(text);
    return type >= 0 && type <= 4 ? type : 0;
  } catch (const std::exception&) {
    return 0;
  }
}
}  // namespace

void GameInitialize::CreateBallArea() {
  SpriteCreate("WindowBall", 1020, 765, 30, baseBallBuildY - 70, true);
  if (PlayerData.GameSave_HaveGameSaveData != 0)
    LoadAllBall();
  else
    CreateAllBall();
}

SceneObject& GameInitialize::SpawnBallAt(int index) {
  const float x = 60 + static_cast<float>(index % 8) * kCell;
  const float y = baseBallBuildY + static_cast<float>(index / 8) * kCell;
  SceneObject& ball = SpriteCreate("ElementBall", kCell, kCell, x, y, false);
  ball.Get<ElementBall>()->SetBallIndex(index);
  PlayerData.Game_IsBallHere[index] = true;
  return ball;
}

void GameInitialize::CreateAllBall() {
  for (int i = 0; i < kCells; ++i)
    if (!PlayerData.Game_IsBallHere[i]) SpawnBallAt(i);
}

void GameInitialize::LoadAllBall() {
  for (int i = 0; i < kCells; ++i)
    if (!PlayerData.Game_IsBallHere[i])
      SpawnBallAt(i).Get<ElementBall>()->SetBallType(SavedType(PlayerData.GameSave_BallAreaType[i]));
}

}  // namespace orb
