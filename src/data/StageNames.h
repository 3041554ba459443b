// The battle's stage names, its timed-routine names, the skill engine's trigger stages and the curse effects.
#pragma once

#include <cstddef>

namespace orb {

// Values of PlayerData.System_Stage, spelled as the stage machine compares them.
namespace stages {
inline constexpr char NoGaming[] = "NoGaming";
inline constexpr char Game_Start[] = "Game_Start";
inline constexpr char Game_LevelShow[] = "Game_LevelShow";
inline constexpr char Game_PlayerRound0[] = "Game_PlayerRound0";
inline constexpr char Game_PlayerRound1[] = "Game_PlayerRound1";
inline constexpr char Game_EnemyRound0[] = "Game_EnemyRound0";
inline constexpr char Game_EnemyRound1[] = "Game_EnemyRound1";
inline constexpr char Game_EnemyRound2[] = "Game_EnemyRound2";
inline constexpr char GameOver[] = "GameOver";
}  // namespace stages

// Names of GameControl.WaitToDo's routines ("Game_EnemyRound2" and "GameOver" share the stages' spelling).
namespace routines {
inline constexpr char Game_EnemyRound2[] = "Game_EnemyRound2";
inline constexpr char IsEnemyAllDie[] = "IsEnemyAllDie";
inline constexpr char BossDie[] = "BossDie";
inline constexpr char BossLevel[] = "BossLevel";
inline constexpr char BossCreate[] = "BossCreate";
inline constexpr char GameOver[] = "GameOver";
inline constexpr char Victory[] = "Victory";
}  // namespace routines

// The stages at which the game calls GameControl.SkillTrigger; a skill naming another stage never fires.
namespace triggers {
inline constexpr char GameStart[] = "GameStart";
inline constexpr char PlayerRoundStart[] = "PlayerRoundStart";
inline constexpr char EnemyRoundStart[] = "EnemyRoundStart";
inline constexpr char GameLevelUp[] = "GameLevelUp";
inline constexpr char LevelUp[] = "LevelUp";
inline constexpr char GetSkill[] = "GetSkill";
inline constexpr char DeleteBall[] = "DeleteBall";
inline constexpr char BulletCreate[] = "BulletCreate";
inline constexpr char BulletMiss[] = "BulletMiss";
inline constexpr char AttackEnemy[] = "AttackEnemy";
inline constexpr char EnemyDie[] = "EnemyDie";
inline constexpr char EnemyCreate[] = "EnemyCreate";
inline constexpr char EnemyAttacking[] = "EnemyAttacking";
inline constexpr char HurtPlayer[] = "HurtPlayer";
inline constexpr char HPUp[] = "HPUp";
inline constexpr char StepUp[] = "StepUp";
inline constexpr char ElementDown[] = "ElementDown";
}  // namespace triggers

// Indices of PlayerData.Game_CurseBuff: what each curse effect does while it is on.
namespace curses {
inline constexpr std::size_t kMaxStepCapFive = 0;        // a raised maximum of steps stops at 5, not 10
inline constexpr std::size_t kExperienceOne = 1;         // every experience gain above 1 counts as 1
inline constexpr std::size_t kMaxHPCapSeventy = 2;       // a raised maximum health stops at 70
inline constexpr std::size_t kNoElementChainHurts = 3;   // a no-element clear under chaos debuff 2 costs 1 per ball
inline constexpr std::size_t kDyingBatAttacks = 4;       // a dying bat attacks the player half the time
inline constexpr std::size_t kHitCapFive = 5;            // a hit on an enemy deals at most 5 unless it kills
inline constexpr std::size_t kHealCapThree = 6;          // a heal above 3 heals 3
inline constexpr std::size_t kHurtAtLeastThree = 7;      // a hit on the player below 3 deals 3
inline constexpr std::size_t kNoShopRedraw = 8;          // the skill shop cannot be redrawn
inline constexpr std::size_t kMaskedEnemyHealth = 9;     // enemy health digits are hidden
inline constexpr std::size_t kSlowerWaveGrowth = 10;     // waves grow by one enemy every 3 levels, not every 2
inline constexpr std::size_t kCount = 11;
}  // namespace curses

}  // namespace orb
