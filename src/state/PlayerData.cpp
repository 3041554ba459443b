#include "state/PlayerData.h"

#include <algorithm>
#include <utility>

#include "platform/DecimalText.h"
#include "platform/IntMath.h"
#include "platform/Time.h"
#include "state/RunSave.h"
#include "state/RunStart.h"
#include "state/RunStream.h"
#include "data/BattleGrid.h"
#include "data/StageNames.h"

namespace orb {

PlayerDataRecord PlayerData;

namespace {

constexpr float kStartingHealth = 100;
constexpr int32_t kStepsPerRound = 5;
constexpr float kFirstLevelExperience = 3;
constexpr int32_t kLevelZeroEnemiesPerWave = 3;
// The wave-size limit: a wave is placed in the eight columns of one enemy row.
constexpr int32_t kMaxEnemiesPerWave = 8;

// A version text that does not read as a number gives 0, so no stored profile ever looks older than it.
float ParseVersion(const std::string& text) {
  float version = 0;
  return decimal::Parse(text.data(), text.data() + text.size(), version) ? version : 0.0f;
}

// The interface's scale against the 1080-wide design screen: the aspect ratio against 9:16 times the height
// against 1920, which comes to width / 1080 on any screen, wide ones included.
float UiRatio(float screenWidth, float screenHeight) {
  return screenWidth / screenHeight / 0.5625f * (screenHeight / 1920.0f);
}

}  // namespace

void PlayerDataRecord::InitialiseForProcess(float screenWidth, float screenHeight, const std::string& versionText) {
  RestoreInitialValues();
  ownRandom_.Seed(1);
  tutorialRunSpend_ = 0;
  Screen_UIRatio = UiRatio(screenWidth, screenHeight);
  System_ThisVersion = ParseVersion(versionText);
  runningVersion_ = System_ThisVersion;
  services_ = {};
  resumeRandomStates_.clear();
  resumeEnemyStates_.clear();
  resumeRound_.reset();
  runSeed_.reset();
  journal_ = RunJournal{};
  lastFinishedRun_.reset();
  RunStart::Clear();
  runOrigin_ = {};
  runSeconds_ = 0;
}

void PlayerDataRecord::AttachServices(StateServices services) { services_ = std::move(services); }

uint64_t PlayerDataRecord::CurrentFrame() const { return services_.time ? services_.time->frame : 0; }

Random& PlayerDataRecord::ShopRandom() {
  const auto shop = static_cast<std::size_t>(RunStream::Shop);
  return services_.random && shop < services_.random->size() ? (*services_.random)[shop] : ownRandom_;
}

void PlayerDataRecord::SaveGameData(const SavedField& field) {
  if (services_.random && resumeRandomStates_.size() == services_.random->size())
    for (std::size_t i = 0; i < resumeRandomStates_.size(); ++i) (*services_.random)[i].SetState(resumeRandomStates_[i]);
  resumeRandomStates_.clear();
  resumeEnemyStates_.clear();
  if (!resumeRound_) {
    RunSave::Write(*this, field);
    return;
  }
  // The battle's set-up drew its own offers; the saved round's shop and steps come back as they were.
  Player_levelUpNum = resumeRound_->levelUps;
  Game_ShowConditionSkillNum = resumeRound_->allowance;
  Game_RefreshSkillNeedUp = resumeRound_->redrawRise;
  if (!resumeRound_->offers.empty()) SkillShopItem = resumeRound_->offers;
  SavedField resumed = field;
  resumed.stepsLeft = resumeRound_->stepsLeft;
  resumed.shopOpen = resumeRound_->offersOnShow;
  RunSave::Write(*this, resumed);
}

void PlayerDataRecord::SaveRoundInProgress(const SavedField& field) {
  if (services_.store) WriteProfileKeys(*services_.store);
  RunSave::Write(*this, field);
}

void PlayerDataRecord::LoadGameData() { RunSave::Read(*this); }

void PlayerDataRecord::RestoreInitialValues() {
#define ORB_RESTORE_PLAYER_DATA_FIELD(access, type, name, ...) name = type{__VA_ARGS__};
  ORB_PLAYER_DATA_FIELDS(ORB_RESTORE_PLAYER_DATA_FIELD)
#undef ORB_RESTORE_PLAYER_DATA_FIELD
}

void PlayerDataRecord::ResetPlayerData() {
  // A tutorial run left unfinished gives back what was paid in it; a finished one has spent it.
  if (System_IsFirstHowToPlayOpen) Player_Gold += tutorialRunSpend_;
  tutorialRunSpend_ = 0;
  ResetStageAndLevel();
  ClearChaosModifiers();
  SkillResult_AddUpNum = 0;
  ClearBoardCells();
  ResetPlayerVitals();
  OwnedSkillID.clear();
  ST_ResetTriggerValue();
  // The run's first draw: never shown (the shop draws again when it opens), but it already spends the allowance
  // of offers whose condition is unmet.
  RefreshSkillShop();
  ThisGameEquipBookSkill = runOrigin_.pages ? *runOrigin_.pages : PlayerSystem_EquipBookSkill;
  ResetRunStatistics();
  // The chaos modifiers below then follow the loaded difficulty.
  resumeRandomStates_.clear();
  resumeEnemyStates_.clear();
  resumeRound_.reset();
  runSeconds_ = 0;
  if (RunSave::IsResuming()) LoadGameData();
  ApplyChaosModifiers();
}

void PlayerDataRecord::ResetStageAndLevel() {
  System_Stage = stages::NoGaming;
  Game_TheBossObj = ObjectRef{};
  Game_ShowConditionSkillNum = 2;
  // Level 0 and wave −1: the stage machine's first level change starts level 1.
  Game_Level = 0;
  Game_IsEnemyMoveOver = false;
  System_IsWindowOpen = false;
  Game_CreateEnemyNum = kLevelZeroEnemiesPerWave;
  Game_EnemyWave = -1;
  Game_MaxEnemyWave = -1;
  Game_KillEnemyNum = 0;
}

void PlayerDataRecord::ClearChaosModifiers() {
  Game_IsCurseOn = false;
  Game_BoxMaxGoldNum = 0;
  Game_RefreshSkillNeedUp = 0;
  for (bool* flag : {&Game_IsEnemy1On, &Game_IsEnemy2On, &Game_IsEnemy3On, &Game_IsEnemy4On, &Game_IsEnemy5On,
                     &Game_IsEnemy6On, &Game_IsDebuff1On, &Game_IsDebuff2On, &Game_IsBossAttackOn,
                     &Game_IsBossTypeChange})
    *flag = false;
  for (int32_t* value : {&Game_ExtraEXPNeed, &Game_ExtraEnemyHP, &Game_ExtraEnemyHPUp, &Game_ExtraBossCreateEnemyHP,
                         &Game_ExtraBossHP, &Game_Enemy1SpecialValueUp, &Game_Enemy2SpecialValueUp,
                         &Game_Enemy3SpecialValueUp, &Game_Enemy5SpecialValueUp, &Game_Enemy6SpecialValueUp,
                         &Game_Debuff1ValueUp, &Game_Debuff2Value, &Game_BossExtraATK})
    *value = 0;
  Game_IsBossCreateSpecialEnemy = false;
  Game_SelectCurseID = "";
  Game_CurseBuff.fill(false);
}

void PlayerDataRecord::ClearBoardCells() { Game_IsBallHere.assign(BattleGrid::kCells, false); }

void PlayerDataRecord::ResetPlayerVitals() {
  Player_HP = kStartingHealth;
  Player_MaxHP = kStartingHealth;
  Player_Step = kStepsPerRound;
  Player_MaxStep = kStepsPerRound;
  Player_Element.fill(0);
  Player_RefreshSkillNum = 0;
  Player_FreeRefreshSkillNum = 0;
  Player_EXP = 0;
  Player_MaxEXP = kFirstLevelExperience;
  Player_levelUpNum = 0;
  Player_Level = 0;
}

void PlayerDataRecord::ResetRunStatistics() {
  GameAddUp_DeleteBallTimes = {};
  GameAddUp_DeleteBallNum = {};
  GameAddUp_ElementGetNum = {};
  GameAddUp_CleanUpBoxNum = 0;
  GameAddUp_GiveUpSkillNum = 0;
  GameAddUp_RefreshSkillNum = 0;
  GameAddUp_KillBossRoundNum = 0;
  GameAddUp_SkillEffectSID.clear();
  GameAddUp_SkillEffectNum.clear();
  // Taken before the chaos levels lower the starting health, so it starts at the full 100.
  GameAddUp_HPMin = TruncatedInt(Player_HP);
}

void PlayerDataRecord::ST_ResetTriggerValue() {
  SkillTrigger_AddStepValue = 0;
  SkillTrigger_DeleteBallNum = 0;
  SkillTrigger_DeleteBallType = 0;
  SkillTrigger_ElementGetDownNum = 0;
  SkillTrigger_ElementGetType = 0;
  SkillTrigger_DownHPValue = 0;
  SkillTrigger_AddHPValue = 0;
  SkillTrigger_AddUpTagName.clear();
  SkillTrigger_AddUpTagValue.clear();
  SkillTrigger_OnlyOneSIDList.clear();
}

// Chaos level d switches on the modifiers of every level 1..d, lowest first.
void PlayerDataRecord::ApplyChaosModifiers() {
  const int32_t d = System_Difficulty;
  if (d >= 1) Game_IsEnemy2On = true;
  if (d >= 2) {
    LowerStartingHealth(5);
    Game_ExtraEnemyHP += 2;
  }
  if (d >= 3) {
    Game_IsEnemy1On = true;
    Game_ExtraEXPNeed += 1;
  }
  if (d >= 4) {
    LowerStartingHealth(5);
    Game_IsBossAttackOn = true;
  }
  if (d >= 5) {
    Game_IsEnemy5On = true;
    Game_ExtraBossCreateEnemyHP += 5;
  }
  if (d >= 6) {
    LowerStartingHealth(10);
    Game_Enemy1SpecialValueUp = 1;
    Game_Enemy2SpecialValueUp = 1;
  }
  if (d >= 7) {
    Game_IsEnemy4On = true;
    Game_ExtraBossHP += 100;
  }
  if (d >= 8) {
    Game_ExtraEnemyHP += 3;
    Game_BossExtraATK += 5;
  }
  if (d >= 9) {
    Game_IsBossCreateSpecialEnemy = true;
    Game_IsEnemy3On = true;
  }
  if (d >= 10) {
    Game_Enemy3SpecialValueUp = 1;
    Game_Enemy5SpecialValueUp = 2;
    Game_IsDebuff1On = true;
  }
  if (d >= 11) {
    Game_IsEnemy6On = true;
    Game_ExtraBossCreateEnemyHP += 5;
  }
  if (d >= 12) {
    Game_IsDebuff2On = true;
    Game_Debuff1ValueUp = 2;
    Game_Debuff2Value += 2;
  }
  if (d >= 13) {
    Game_IsBossTypeChange = true;
    Game_ExtraBossHP += 100;
  }
  if (d >= 14) {
    for (int32_t* value : {&Game_Enemy1SpecialValueUp, &Game_Enemy2SpecialValueUp, &Game_Enemy3SpecialValueUp,
                           &Game_Enemy5SpecialValueUp, &Game_Enemy6SpecialValueUp})
      *value += 1;
    Game_RefreshSkillNeedUp = 13;
  }
  if (d >= 15) {
    Game_IsCurseOn = true;
    Game_ExtraBossHP += 100;
  }
}

// A resumed run already holds its lowered health, so only a fresh run is lowered.
void PlayerDataRecord::LowerStartingHealth(float amount) {
  if (RunSave::IsResuming()) return;
  Player_MaxHP -= amount;
  Player_HP = Player_MaxHP;
}

void PlayerDataRecord::LevelUp(bool isLevelUp) {
  if (!isLevelUp) {
    --Game_EnemyWave;
    return;
  }
  const int32_t level = Game_Level + 1;
  Game_Level = level;
  Game_MaxEnemyWave = level / 3 + 3;
  Game_EnemyWave = Game_MaxEnemyWave;
  const int32_t levelsPerExtraEnemy = Game_CurseBuff[curses::kSlowerWaveGrowth] ? 3 : 2;
  Game_CreateEnemyNum = std::min(level / levelsPerExtraEnemy + 3, kMaxEnemiesPerWave);
  // Past the last level comes the boss level: wave −2 tells the stage machine to bring the boss.
  if (level > Game_MaxLevel) {
    Game_EnemyWave = -2;
    Game_Level = Game_MaxLevel;
  }
}

}  // namespace orb
