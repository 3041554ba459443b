// The stage machine's entries: what happens when the battle enters each stage.
#include <string>

#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "battle/RoundAnima.h"
#include "board/ElementBall.h"
#include "combat/Enemy.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "progress/CurseWindow.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "state/RunSave.h"
#include "data/BattleGrid.h"
#include "data/StageNames.h"

namespace orb {

namespace {
// Needs a comma at both ends of the list, as in ",4,12,", so that cell 1 is not found inside 12.
bool CoversCell(const std::string& allEnemyIndex, int cell) {
  return allEnemyIndex.find("," + std::to_string(cell) + ",") != std::string::npos;
}
}  // namespace

void GameInitialize::GameStageInitialize(const std::string& stage) {
  PlayerData.System_Stage = stage;
  if (stage == stages::Game_Start) {
    if (SceneObject* fade = blackIn.Get()) {
      fade->SetActive(true);
      fade->Get<Animator>()->Play("BlackIn");
    }
    if (RunSave::IsResuming())
      GameStartStage();
    else
      Banner().RoundShowStart("游戏开始", sounds::kLevelStart);
  } else if (stage == stages::Game_LevelShow) {
    EnterLevelShow();
  } else if (stage == stages::Game_PlayerRound0) {
    EnterPlayerRound0();
  } else if (stage == stages::Game_EnemyRound0) {
    EnterEnemyRound0();
  } else if (stage == stages::Game_EnemyRound1) {
    EnterEnemyRound1();
  } else if (stage == stages::Game_EnemyRound2) {
    EnterEnemyRound2();
  }
}

void GameInitialize::GameStartStage() {
  const bool freshCursedRun = PlayerData.Game_IsCurseOn && PlayerData.GameSave_HaveGameSaveData == 0 &&
                              PlayerData.Game_SelectCurseID.empty();
  // A code's run comes with its curse: it takes it as a choice would, and no choice opens.
  const std::string& codeCurse = PlayerData.Origin().curse;
  CurseWindow* curses = curseWindow ? curseWindow->Get<CurseWindow>() : nullptr;
  if (curses && freshCursedRun && !codeCurse.empty()) curses->TakeCurse(codeCurse);
  else if (curses && freshCursedRun) curses->OpenWindow();
  GameStageInitialize(stages::Game_LevelShow);
}

void GameInitialize::EnterLevelShow() {
  if (PlayerData.Game_EnemyWave != -1) {
    GameStageInitialize(stages::Game_PlayerRound0);
    return;
  }
  if (PlayerData.Game_Level <= 10) PlayerData.LevelUp(true);
  const int level = PlayerData.Game_Level;
  if (level < 10) {
    Banner().RoundShowStart("等级 " + std::to_string(level), sounds::kLevelStart);
    if (level > 1) GC().SkillTrigger(triggers::GameLevelUp, true);
  }
  if (level > 10) {
    Banner().RoundShowStart("BOSS出现", sounds::kBossArrive);
    GC().SkillTrigger(triggers::GameLevelUp, true);
    PlayerData.System_BGMName = "BGM1";
    MC().PlayMusic("BGM1", 0, 1.25f);
  }
  if (level == 10) {
    if (PlayerData.Game_EnemyWave <= 0) {
      GameStageInitialize(stages::Game_PlayerRound0);
    } else {
      Banner().RoundShowStart("最终等级", sounds::kLevelStart);
      GC().SkillTrigger(triggers::GameLevelUp, true);
    }
  }
  if (GC().CountTag("Enemy") == 0 && PlayerData.Game_Level <= 10) GC().Field().CreateNextWaveEnemy(PlayerData.Game_CreateEnemyNum);
}

SavedField GameInitialize::FieldToSave() const {
  SavedField field;
  field.ballTypes.fill(SavedField::kNoBall);
  for (SceneObject* o : GetWorld().FindAllWithTag("Ball")) {
    const ElementBall* ball = o->Get<ElementBall>();
    const int index = ball->GetBallIndex();
    // Cells without a ball keep kNoBall, and a ball whose index lies outside the board is left
    // out.
    if (index >= 0 && index < static_cast<int>(field.ballTypes.size())) field.ballTypes[index] = ball->GetBallType();
  }
  for (SceneObject* o : GetWorld().FindAllWithTag("Enemy")) {
    const Enemy* enemy = o->Get<Enemy>();
    // Both lists grow together, so entry i of each describes the same enemy.
    field.enemies.push_back(RunSave::EnemyEntry(enemy->enemyIndex, o->Name(), enemy->GetEnemyValue("HP")));
    field.enemyStates.push_back(enemy->SavedState());
  }
  return field;
}

// The round is saved before its steps are given; the battle saves it again at every settled moment within it
// (GameControl_roundSave.cpp). A resumed run saved within its round takes back the steps it had left, and what
// the round's start did is already in its save. The first-play tutorial's run is never saved.
void GameInitialize::EnterPlayerRound0() {
  if (!PlayerData.System_IsFirstHowToPlayOpen) PlayerData.SaveGameData(FieldToSave());
  const SavedRound* resumed = PlayerData.ResumedRound();
  const bool withinRound = resumed && resumed->WithinRound();
  if (PlayerData.Game_Level > 10 && !withinRound) PlayerData.GameAddUp_KillBossRoundNum += 1;
  PlayerData.Player_Step = withinRound ? resumed->stepsLeft : PlayerData.Player_MaxStep;
  Banner().RoundShowStart("我方回合", sounds::kPlayerRound);
  if (GC().CountTag("Enemy") > 0 || GC().CountTag("TreasureBox") > 0) return;
  GC().ShowTreasureBoxUI();
  if (PlayerData.Game_Level == PlayerData.Game_MaxLevel && PlayerData.Game_EnemyWave <= 0 && PlayerData.Player_HP > 0) {
    PlayerData.Game_EnemyWave = -1;
    PlayerData.Game_Level = PlayerData.Game_MaxLevel + 2;
  }
}

void GameInitialize::EnterEnemyRound0() {
  GC().Field().ClearEnemy5CreateAreas();
  GC().RemoveTreasureBoxes();
  for (SceneObject* stone : GetWorld().FindAllWithTag("Enemy3Stone"))
    if (SceneObject* img = stone->FindChild("Img")) img->Get<Animator>()->Play("Enemy3StoneDelete");
  Banner().RoundShowStart("敌方回合", sounds::kEnemyRound);
}

void GameInitialize::EnterEnemyRound1() {
  const std::vector<SceneObject*> enemies = GetWorld().FindAllWithTag("Enemy");
  allEnemyIndex = ",";
  for (SceneObject* e : enemies) allEnemyIndex += e->Get<Enemy>()->enemyIndex + ",";
  PlayerData.Game_HaveNotEnemyIndexNow.clear();
  for (int cell = 0; cell < BattleGrid::Cell(0, BattleGrid::kBottomRow); ++cell)
    if (!CoversCell(allEnemyIndex, cell)) PlayerData.Game_HaveNotEnemyIndexNow.push_back(cell);
  if (enemies.empty()) {
    GameStageInitialize(stages::Game_EnemyRound2);
    return;
  }
  for (SceneObject* e : enemies)
    if (e->ActiveInHierarchy()) e->Get<Enemy>()->EnemySpecialAction();
}

void GameInitialize::EnterEnemyRound2() {
  for (SceneObject* e : GetWorld().FindAllWithTag("Enemy"))
    if (e->ActiveInHierarchy()) e->Get<Enemy>()->EnemyMoveDown();
  // With no enemy left there is no move to wait for, so the flag is set here. CheckEnemyRoundTwo
  // would otherwise never let the round end.
  if (GC().CountTag("Enemy") == 0) PlayerData.Game_IsEnemyMoveOver = true;
}

}  // namespace orb
