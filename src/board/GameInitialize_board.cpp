// The board's creation: the tray, a full board of new balls, or the board of a saved run (checked when it was read).
#include <string>

#include "battle/GameInitialize.h"
#include "board/ElementBall.h"
#include "platform/SceneObject.h"
#include "state/PlayerData.h"
#include "state/RunSave.h"
#include "state/StoredText.h"

namespace orb {

namespace {
constexpr float kCell = 120;
constexpr int kCells = 40;

}  // namespace

void GameInitialize::CreateBallArea() {
  SpriteCreate("WindowBall", 1020, 765, 30, BattleLayout::baseBallBuildY - 70, true);
  if (RunSave::IsResuming())
    LoadAllBall();
  else
    CreateAllBall();
}

SceneObject& GameInitialize::SpawnBallAt(int index) {
  const float x = 60 + static_cast<float>(index % 8) * kCell;
  const float y = BattleLayout::baseBallBuildY + static_cast<float>(index / 8) * kCell;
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
      SpawnBallAt(i).Get<ElementBall>()->SetBallType(StoredIntOr(PlayerData.GameSave_BallAreaType[i], 0));
}

}  // namespace orb
