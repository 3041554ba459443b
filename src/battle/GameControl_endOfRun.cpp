// The end of a run (victory or defeat, its gold and its window) and the treasure boxes of a cleared field.
#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "kit/ObjectPool.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "screens/GameOverWindow.h"
#include "screens/VictoryWindow.h"
#include "state/ChaosRecords.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

int GameControl::VictoryGold(int difficulty, int kills) {
  const float factor = 1 + static_cast<float>(difficulty) * 0.1f;
  return TruncatedInt(factor * static_cast<float>(kills * 6));
}

int GameControl::DefeatGold(int level, int kills, int difficulty) {
  const float factor = 1 + static_cast<float>(difficulty) * 0.1f;
  return TruncatedInt(static_cast<float>(level) / 3 * static_cast<float>(kills) * factor);
}

void GameControl::VictoryControl(bool isBossDie) {
  const float frame = GetEngine().GetTime().deltaTime;
  if (!isBossDie) {
    WaitToDo(frame, routines::IsEnemyAllDie);
    return;
  }
  for (SceneObject* enemy : GetWorld().FindAllWithTag("Enemy")) ObjectPool::Find(GetWorld()).ReturnObject(*enemy);
  WaitToDo(frame, routines::BossDie);
}

// The finished run is given up before the window opens: the window's own saves (a chaos level unlocked) must not
// store it as a run that can still be resumed.
// A practice run pays nothing and completes no curse; what it earned or paid on the way is given back first.
void GameControl::GameOverInitialize(bool isVictory) {
  PlayerDataRecord& pd = PlayerData;
  pd.GameSave_HaveGameSaveData = 0;
  const bool practice = pd.Origin().practice;
  if (practice) pd.Player_Gold = pd.ProfileGold();
  ChaosRecords::Count(pd, isVictory);
  if (isVictory) {
    const int gold = practice ? 0 : VictoryGold(pd.System_Difficulty, pd.Game_KillEnemyNum);
    if (!practice) pd.AddGold(static_cast<float>(gold));
    if (SceneObject* window = victoryWindow.Get()) window->Get<VictoryWindow>()->OpenWindow(gold);
    auto& finished = pd.PlayerSystem_FinishCurseID;
    if (!practice && pd.Game_IsCurseOn && !pd.Game_SelectCurseID.empty() &&
        std::find(finished.begin(), finished.end(), pd.Game_SelectCurseID) == finished.end())
      finished.push_back(pd.Game_SelectCurseID);
    pd.AchievementTrigger("GameVictory");
  } else {
    const int gold = practice ? 0 : DefeatGold(pd.Game_Level, pd.Game_KillEnemyNum, pd.System_Difficulty);
    if (!practice) pd.AddGold(static_cast<float>(gold));
    if (SceneObject* window = gameOverWindow.Get()) window->Get<GameOverWindow>()->OpenWindow(gold);
  }
  pd.SaveData();
  pd.AddGameLog(isVictory);
}

void GameControl::ShowTreasureBoxUI() {
  if (PlayerData.Game_Level > 10) return;
  // The player panel shows the boxes' gold while they stand on the field.
  PlayerData.Game_BoxMaxGoldNum = 50;
  field_.CreateTreasureBox();
}

}  // namespace orb
