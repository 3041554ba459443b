#include "battle/GameControl.h"

#include "battle/GameInitialize.h"
#include "board/ElementBall.h"
#include "kit/ObjectPool.h"
#include "combat/ElementBullet.h"
#include "combat/ElementBulletS.h"
#include "combat/Enemy.h"
#include "combat/PlayerVitals.h"
#include "combat/TreasureBox.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "progress/SkillShopWindow.h"
#include "screens/FirstPlayTeach.h"
#include "screens/PlayerUI.h"
#include "screens/VictoryWindow.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "data/EnemyKind.h"
#include "data/StageNames.h"
#include "state/RunStream.h"

namespace orb {

namespace {
// The added commas make only whole names match: "Round1" is not found in a list that holds just
// "Round10".
bool Listed(const std::string& commaList, const std::string& stage) {
  return ("," + commaList + ",").find("," + stage + ",") != std::string::npos;
}
}  // namespace

GameInitialize& GameControl::Setup() const {
  GameInitialize* gi = GI ? GI->Get<GameInitialize>() : nullptr;
  if (!gi) throw ConfigError("the battle controller has no GameInitialize");
  return *gi;
}

void GameControl::OpenSkillShopWindow() {
  if (SkillShopWindow* shop = SkillShopWindow::Find(GetWorld())) shop->OpenWindow();
}

MusicControl& GameControl::MC() const {
  MusicControl* mc = MusicControl::Find(GetWorld());
  if (!mc) throw ConfigError("the battle scene has no MusicControl");
  return *mc;
}

SceneObject* GameControl::CreateEnemy3Stone(int cell) { return &field_.CreateEnemy3Stone(cell); }
SceneObject* GameControl::CreateEnemy5CreateArea(int cell) { return field_.CreateEnemy5CreateArea(cell); }
SceneObject* GameControl::CreateEnemy5Small(int cell) { return &field_.CreateEnemy5Small(cell); }
void GameControl::MainCameraInitialize() { Setup().MainCameraInitialize(); }
void GameControl::ResetButton() { Setup().ResetButton(); }

void GameControl::OpenSkillShopTeach() {
  if (FirstPlayTeach* teach = FirstPlayTeach::Find(GetWorld())) teach->OpenSkillShopTeach();
}
void GameControl::CloseSkillShopTeach() {
  if (FirstPlayTeach* teach = FirstPlayTeach::Find(GetWorld())) teach->CloseSkillShopTeach();
}
void GameControl::RefreshPlayerPanel() {
  if (PlayerUI* ui = PlayerUI::Find(GetWorld())) ui->RefreshInf();
}

void GameControl::OpenVictoryWindow(int gold) {
  if (auto* victory = victoryWindow ? victoryWindow->Get<VictoryWindow>() : nullptr) victory->OpenWindow(gold);
}

int GameControl::CountTag(const std::string& tag) const {
  return static_cast<int>(GetWorld().CountWithTag(tag));
}

void GameControl::Update(float dt) {
  if (PlayerData.System_Stage != stages::GameOver) PlayerData.AddRunTime(dt);
  if (PlayerData.System_Stage == stages::Game_PlayerRound1) {
    // Saved before the next tap is taken.
    SaveSettledRound();
    HandleBoardTap();
    CheckPlayerRoundEnd();
  }
  if (Listed(skillBallDeleteStage, PlayerData.System_Stage))
    board_.DeleteSkillSelectedBalls([this](const Board::Shot& shot) { TakeShot(shot); });
  CheckEnemyInfoTap();
  board_.CheckRefill();
  if (PlayerData.System_Stage == stages::Game_EnemyRound1) CheckEnemyRoundOne();
  if (PlayerData.System_Stage == stages::Game_EnemyRound2) CheckEnemyRoundTwo();
}

void GameControl::HandleBoardTap() {
  Engine& engine = GetEngine();
  const Input& input = engine.GetInput();
  if (!input.TouchBegan() || !board_.IsBoardFull() || PlayerData.Player_Step <= 0) return;
  if (PlayerData.System_IsWindowOpen || PlayerData.System_IsInfWindowOpen || CountTag("EnemyAttack") > 0) return;
  const Vec2 point = engine.GetCamera().ScreenToWorld(input.TouchPosition(), engine.ScreenSize());
  for (Collider* c : engine.GetPhysics().CollidersAt(point)) {
    if (c->Owner().Tag() != "Ball") continue;
    BallControl(*c->Owner().Get<ElementBall>());
    return;
  }
  // The tutorial's step 1 explains the highlighted group: a stray tap must not take it away.
  if (!FirstPlayTeach::IsAtStep(GetWorld(), 1)) ResetBallHighLight();
}

void GameControl::BallControl(ElementBall& firstBall) {
  FirstPlayTeach* teach = PlayerData.System_IsFirstHowToPlayOpen ? FirstPlayTeach::Find(GetWorld()) : nullptr;
  if (!firstBall.GetHighLight()) {
    board_.nowSelectedBalls = board_.SelectAllAdjoinBall(firstBall);
    // After the selection: the step's hand points at the group just highlighted.
    if (teach && FirstPlayTeach::IsAtStep(GetWorld(), 0)) teach->OpenWindow(1);
    return;
  }
  MC().PlayMusic("SE_Button", 1, 1);
  if (teach && FirstPlayTeach::IsAtStep(GetWorld(), 1)) teach->CloseWindow();
  if (PlayerData.Game_IsDebuff2On && firstBall.GetBallType() == 4) {
    MC().PlayMusic("SE_PlayerHurt", 1, 1);
    Setup().CreatePlayerHurtEffect();
    OtherPlayerEffect("HPDown");
    const float loss = PlayerData.Game_CurseBuff[curses::kNoElementChainHurts]
                           ? static_cast<float>(board_.nowSelectedBalls.size())
                           : static_cast<float>(PlayerData.Game_Debuff2Value);
    if (PlayerVitals::LoseHealth(loss)) {
      WaitToDo(1, routines::GameOver);
      return;
    }
  }
  SceneObject* head = board_.nowSelectedBalls.empty() ? nullptr : board_.nowSelectedBalls.front().Get();
  const ElementBall* first = head ? head->Get<ElementBall>() : nullptr;
  PlayerData.ST_DeleteBall(static_cast<int>(board_.nowSelectedBalls.size()), (first ? first : &firstBall)->GetBallType(),
                           firstBall.Owner().Ref());
  SkillTrigger(triggers::DeleteBall, true);
  PlayerData.SkillTrigger_IsDeletingBall = false;
  PlayerData.SkillResult_FinalAddDamage = PlayerData.SkillResult_AddDamage;
  PlayerData.Player_Step -= 1;
  const std::vector<ObjectRef> selected = board_.nowSelectedBalls;
  board_.nowSelectedBalls.clear();
  board_.DeleteAllSelectedBall(selected, [this](const Board::Shot& shot) { TakeShot(shot); });
}

void GameControl::CreateNormalBullet(const std::string& obj, Vec3 point, int type, float addDamage) {
  if (SceneObject* bullet = ElementBullet::Launch(ObjectPool::Find(GetWorld()), obj, point, type, addDamage))
    BulletMade(*bullet, false);
}

void GameControl::CreateSpecialBullet(const std::string& obj, Vec3 point, int type, int xIndex, float addDamage) {
  if (SceneObject* bullet = ElementBulletS::Launch(ObjectPool::Find(GetWorld()), obj, point, type, xIndex, addDamage))
    BulletMade(*bullet, true);
}

void GameControl::BulletMade(SceneObject& bullet, bool isSpecial) {
  PlayerData.ST_BulletCreate(bullet.Ref(), isSpecial);
  SkillTrigger(triggers::BulletCreate, true);
}

void GameControl::TakeShot(const Board::Shot& shot) {
  if (shot.column >= 0)
    CreateSpecialBullet(elementBulletS, shot.at, shot.type, shot.column, shot.addDamage);
  else
    CreateNormalBullet(elementBullet, shot.at, shot.type, shot.addDamage);
}

void GameControl::RefillBoardAnew() {
  if (!board_.IsBoardFull()) board_.ResetAllBalls();
}

void GameControl::CheckPlayerRoundEnd() {
  const bool stepsUsed = PlayerData.Player_Step < 1 && CountTag("ElementBullet") == 0;
  const bool boxEmptied = CountTag("TreasureBox") > 0 && PlayerData.Game_BoxMaxGoldNum < 1;
  if (!stepsUsed && !boxEmptied) return;
  if (PlayerData.Game_Level <= PlayerData.Game_MaxLevel + 1) {
    Setup().GameStageInitialize(stages::Game_EnemyRound0);
    PlayerData.Game_BoxMaxGoldNum = 0;
  } else if (PlayerData.Game_Level == PlayerData.Game_MaxLevel + 2) {
    RemoveTreasureBoxes();
    PlayerData.Game_BoxMaxGoldNum = 0;
    for (SceneObject* stone : GetWorld().FindAllWithTag("Enemy3Stone")) ObjectPool::Find(GetWorld()).ReturnObject(*stone);
    WaitToDo(0.3f, routines::BossLevel);
  }
}

void GameControl::RemoveTreasureBoxes() {
  for (SceneObject* box : GetWorld().FindAllWithTag("TreasureBox")) box->Get<TreasureBox>()->DeleteObject();
}

void GameControl::CheckEnemyRoundOne() {
  if (CountTag("EnemyAttack") == 0) Setup().GameStageInitialize(stages::Game_EnemyRound2);
}

void GameControl::CheckEnemyRoundTwo() {
  if (!PlayerData.Game_IsEnemyMoveOver || CountTag("EnemyAttack") > 0) return;
  PlayerData.Game_IsEnemyMoveOver = false;
  if (PlayerData.Game_Level < 11) field_.CreateNextWaveEnemy(PlayerData.Game_CreateEnemyNum);
  SceneObject* boss = PlayerData.Game_TheBossObj.Get();
  if (PlayerData.Game_Level == 11 && boss && boss->ActiveInHierarchy() && enemies::IsBoss(boss->Get<Enemy>()->EnemyID))
    field_.CreateRandomEnemy(2, SummonNames(boss->Get<Enemy>()->GetEnemyValue("IsHalfHP") != 0));
  FirstPlayTeach* teach = PlayerData.System_IsFirstHowToPlayOpen ? FirstPlayTeach::Find(GetWorld()) : nullptr;
  if (teach && teach->GetStep() < 3) {
    teach->step = 3;
    teach->ShowStep();
  }
  WaitToDo(0.3f, routines::Game_EnemyRound2);
}

std::vector<std::string> GameControl::SummonNames(bool halfHealth) {
  std::vector<std::string> names;
  Random& random = RunRandom(GetEngine(), RunStream::Enemies);
  for (int i = 0; i < (halfHealth ? 4 : 2); ++i)
    names.push_back(PlayerData.Game_IsBossCreateSpecialEnemy ? "Enemy" + std::to_string(random.Range(0, 6)) : "Enemy0");
  return names;
}

void GameControl::WaitToDo(float waitTime, const std::string& stage) {
  // These three act within the call, whatever waitTime says, so the caller finds level and stage
  // already changed when it returns.
  if (stage == routines::IsEnemyAllDie || stage == routines::BossDie || stage == routines::BossLevel) {
    ActNow(stage);
    return;
  }
  // The stage changes now, not after the wait, so the round checks in Update cannot start another
  // stage meanwhile.
  if (stage == routines::GameOver) PlayerData.System_Stage = stages::GameOver;
  Wait(waitTime, [this, stage] { ActLater(stage); });
}

void GameControl::ActNow(const std::string& stage) {
  const int finalLevel = PlayerData.Game_MaxLevel;
  if (stage == routines::IsEnemyAllDie) {
    if (CountTag("Enemy") > 0) return;
    const std::string& now = PlayerData.System_Stage;
    const bool enemyRound = now == stages::Game_EnemyRound0 || now == stages::Game_EnemyRound1 || now == stages::Game_EnemyRound2;
    if (PlayerData.Game_Level == finalLevel && PlayerData.Game_EnemyWave <= 0 && PlayerData.Player_HP > 0) {
      // A field emptied in the enemy's round is left alone here; EnterPlayerRound0 makes the same
      // test when the player's turn comes.
      if (!enemyRound) {
        // Must come before the level is raised: ShowTreasureBoxUI does nothing above level 10, so
        // a level already at 12 would give no box.
        ShowTreasureBoxUI();
        PlayerData.Game_EnemyWave = -1;
        PlayerData.Game_Level = finalLevel + 2;
      }
    } else if (!enemyRound && now != stages::Game_LevelShow) {
      ShowTreasureBoxUI();
    }
  } else if (stage == routines::BossDie) {
    PlayerData.Game_Level = finalLevel + 2;
    PlayerData.System_Stage = stages::GameOver;
    WaitToDo(1, routines::Victory);
  } else if (stage == routines::BossLevel) {
    PlayerData.Game_Level = finalLevel + 1;
    Setup().GameStageInitialize(stages::Game_LevelShow);
    // EnterLevelShow announces the boss only while the wave is -1, so the value changes after that
    // call. From then on -2 sends later level shows straight to the player's round.
    PlayerData.Game_EnemyWave = -2;
    WaitToDo(1, routines::BossCreate);
  }
}

void GameControl::ActLater(const std::string& stage) {
  if (stage == routines::Game_EnemyRound2) {
    Setup().GameStageInitialize(stages::Game_LevelShow);
  } else if (stage == routines::BossCreate) {
    const std::string name =
        PlayerData.Game_IsBossTypeChange ? "Boss" + std::to_string(RunRandom(GetEngine(), RunStream::Enemies).Range(1, 5)) : "Boss0";
    SceneObject& boss = field_.CreateBoss(name);
    if (enemies::IsBoss(boss.Get<Enemy>()->EnemyID)) field_.CreateRandomEnemy(2, {"Enemy0", "Enemy0"});
  } else if (stage == routines::GameOver) {
    GameOverInitialize(false);
    MC().PlayMusic("SE_GameOver", 6, 1);
    MC().PauseMusic(0);
  } else if (stage == routines::Victory) {
    GameOverInitialize(true);
    MC().PlayMusic("SE_Victory", 6, 1);
    MC().PauseMusic(0);
  }
}

}  // namespace orb
