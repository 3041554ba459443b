// The field list of PlayerData: every field's access, type, name and initial value, in one X-macro.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/BattleGrid.h"
#include "data/StageNames.h"
#include "platform/ObjectRef.h"

namespace orb {

// Fixed arrays get one-token names so that a type never holds a comma inside the macro.
template <std::size_t N>
using TextArray = std::array<std::string, N>;
// The preprocessor splits macro arguments at every comma outside parentheses, and angle brackets
// do not protect one: std::array<int32_t, 5> would arrive as two arguments and push the name and
// initial value out of place. IntArray<5> arrives whole. The run statistics use it, with five
// slots by ball type and four by element. A field listed without an initial value is declared with
// empty braces, which zero every slot; a std::array member without braces would start with
// indeterminate numbers. ST_DeleteBall takes its bound from size(), so it follows a change of N.
template <std::size_t N>
using IntArray = std::array<int32_t, N>;
// Holds the player's element amounts, Player_Element, with four slots for elements 0 to 3. Ball
// types run from 0 to 4, so a ball type cannot be used as an index here without a check: type 4
// would read past the end. The length is also written out elsewhere, as the loop behind
// "MostElementGetNumType" stops at 4 and ValueContext::element does not check its index, so a
// change of N has to be carried there by hand. ResetPlayerVitals clears the array with fill, which
// suits any length.
template <std::size_t N>
using FloatArray = std::array<float, N>;
// Holds the curse switches, Game_CurseBuff, sized by curses::kCount and indexed by the curse
// constants, so a higher count enlarges the field with no edit to the list. Empty braces start
// every switch at false, and ClearChaosModifiers returns them all to false with fill before each
// run. One switch shows the effect: at level 6 LevelUp makes waves of 6 / 2 + 3 = 6 enemies, but 6
// / 3 + 3 = 5 while curses::kSlowerWaveGrowth is set. Unlike the std::vector<bool> of
// Game_IsBallHere, the elements are real bools with a length fixed at compile time.
template <std::size_t N>
using FlagArray = std::array<bool, N>;

// Chaos levels 0 to 15: the records keep one entry for each.
inline constexpr std::size_t kChaosLevels = 16;

}  // namespace orb

// X(access, type, name, initial value...). The initial value is a brace initialiser's contents; left out, the
// field starts as its type's empty value: 0, false, "", an empty list, a zeroed array, no object.
//
// The saved-run strings hold nothing before the first save or load; they start as "" because nothing that reads
// them tells a missing string from an empty one (they are only joined, split and parsed as numbers).
//
// Screen_UIRatio and System_ThisVersion depend on the process (screen size, version text) and are set by
// PlayerDataRecord::InitialiseForProcess after the list.
#define ORB_PLAYER_DATA_FIELDS(X)                                              \
  /* Saved run */                                                              \
  X(public, int32_t, GameSave_HaveGameSaveData, 0)                             \
  X(public, TextArray<BattleGrid::kCells>, GameSave_BallAreaType)              \
  X(private, TextArray<24>, GameSave_PlayerValue)                              \
  X(public, std::vector<std::string>, GameSave_EnemyData)                      \
  X(private, TextArray<8>, GameSave_AllData)                                   \
  X(private, TextArray<8>, GameSave_AddUpData)                                 \
  /* Screen */                                                                 \
  X(public, float, Screen_UIRatio)                                             \
  /* Settings and system state */                                              \
  X(public, bool, System_IsGameStart, true)                                    \
  X(public, float, System_ThisVersion)                                         \
  X(public, bool, System_IsBGMOn, true)                                        \
  X(public, bool, System_IsSEOn, true)                                         \
  X(public, bool, System_IsIconOn, true)                                       \
  X(public, bool, System_IsGridOn, true)                                       \
  X(public, bool, System_IsBallNumOn, false)                                   \
  X(public, float, System_AnimationSpeed, 1)                                   \
  X(public, std::string, System_BGMName, "")                                   \
  X(public, bool, System_IsFirstHowToPlayOpen, true)                           \
  X(public, bool, System_IsSkillBookLock, true)                                \
  X(public, bool, System_IsDifficultyUp, false)                                \
  X(public, std::string, System_Stage, stages::NoGaming)                        \
  X(public, int32_t, System_Difficulty, 0)                                     \
  X(public, int32_t, System_MaxDifficulty, 0)                                  \
  X(public, int32_t, System_FinalDifficulty, 15)                               \
  X(public, bool, System_IsWindowOpen, false)                                  \
  X(public, bool, System_IsInfWindowOpen, false)                               \
  X(public, int32_t, System_GameMode, 0)                                       \
  /* Chaos-difficulty modifiers of the run */                                  \
  X(public, bool, Game_IsEnemy1On, false)                                      \
  X(public, bool, Game_IsEnemy2On, false)                                      \
  X(public, bool, Game_IsEnemy3On, false)                                      \
  X(public, bool, Game_IsEnemy4On, false)                                      \
  X(public, bool, Game_IsEnemy5On, false)                                      \
  X(public, bool, Game_IsEnemy6On, false)                                      \
  X(public, bool, Game_IsDebuff1On, false)                                     \
  X(public, bool, Game_IsDebuff2On, false)                                     \
  X(public, bool, Game_IsBossAttackOn, false)                                  \
  X(public, bool, Game_IsBossTypeChange, false)                                \
  X(public, int32_t, Game_ExtraEXPNeed, 0)                                     \
  X(public, int32_t, Game_ExtraEnemyHP, 0)                                     \
  X(public, int32_t, Game_ExtraEnemyHPUp, 0)                                   \
  X(public, int32_t, Game_ExtraBossCreateEnemyHP, 0)                           \
  X(public, int32_t, Game_ExtraBossHP, 0)                                      \
  X(public, int32_t, Game_Enemy1SpecialValueUp, 0)                             \
  X(public, int32_t, Game_Enemy2SpecialValueUp, 0)                             \
  X(public, int32_t, Game_Enemy3SpecialValueUp, 0)                             \
  X(public, int32_t, Game_Enemy5SpecialValueUp, 0)                             \
  X(public, int32_t, Game_Enemy6SpecialValueUp, 0)                             \
  X(public, int32_t, Game_Debuff1ValueUp, 0)                                   \
  X(public, int32_t, Game_Debuff2Value, 0)                                     \
  X(public, int32_t, Game_BossExtraATK, 0)                                     \
  X(public, bool, Game_IsBossCreateSpecialEnemy, false)                        \
  X(public, bool, Game_IsCurseOn, false)                                       \
  X(public, std::string, Game_SelectCurseID, "")                               \
  X(public, std::string, Game_DifficultyInf, "")                               \
  X(public, FlagArray<curses::kCount>, Game_CurseBuff)                         \
  X(public, int32_t, Game_RefreshSkillNeedUp, 0)                               \
  /* Run progress */                                                           \
  X(public, ObjectRef, Game_TheBossObj)                                        \
  X(public, int32_t, Game_BoxMaxGoldNum, 0)                                    \
  X(public, bool, Game_IsEnemyMoveOver, false)                                 \
  X(public, int32_t, Game_Level, 1)                                            \
  X(public, int32_t, Game_MaxLevel, 10)                                        \
  X(public, int32_t, Game_CreateEnemyNum, 3)                                   \
  X(public, int32_t, Game_EnemyWave, 0)                                        \
  X(public, int32_t, Game_MaxEnemyWave, 3)                                     \
  X(public, int32_t, Game_KillEnemyNum, 0)                                     \
  X(public, int32_t, Game_ShowConditionSkillNum, 2)                            \
  X(public, std::vector<bool>, Game_IsBallHere)                                \
  X(public, std::vector<int32_t>, Game_HaveNotEnemyIndexNow)                   \
  /* Run statistics */                                                         \
  X(public, IntArray<5>, GameAddUp_DeleteBallTimes)                            \
  X(public, IntArray<5>, GameAddUp_DeleteBallNum)                              \
  X(public, IntArray<4>, GameAddUp_ElementGetNum)                              \
  X(public, int32_t, GameAddUp_RefreshSkillNum, 0)                             \
  X(public, int32_t, GameAddUp_GiveUpSkillNum, 0)                              \
  X(public, int32_t, GameAddUp_CleanUpBoxNum, 0)                               \
  X(public, int32_t, GameAddUp_HPMin, 0)                                       \
  X(public, int32_t, GameAddUp_KillBossRoundNum, 0)                            \
  X(public, std::vector<std::string>, GameAddUp_SkillEffectSID)                \
  X(public, std::vector<int32_t>, GameAddUp_SkillEffectNum)                    \
  /* Player of the run */                                                      \
  X(public, int32_t, Player_ID, 0)                                             \
  X(public, int32_t, Player_SkillRandomMode, 1)                                \
  X(public, float, Player_HP, 0)                                               \
  X(public, float, Player_MaxHP, 100)                                          \
  X(public, int32_t, Player_Step, 0)                                           \
  X(public, int32_t, Player_MaxStep, 5)                                        \
  X(public, float, Player_Gold, 300)                                           \
  X(public, FloatArray<4>, Player_Element)                                     \
  X(public, float, Player_EXP, 0)                                              \
  X(public, float, Player_MaxEXP, 3)                                           \
  X(public, int32_t, Player_levelUpNum, 0)                                     \
  X(public, int32_t, Player_Level, 0)                                          \
  X(public, int32_t, Player_MaxLevel, 30)                                      \
  X(public, int32_t, Player_RefreshSkillNum, 0)                                \
  X(public, int32_t, Player_FreeRefreshSkillNum, 0)                            \
  /* Persistent profile */                                                     \
  X(public, int32_t, PlayerSystem_IsAllDifficultyPass, 0)                      \
  X(public, TextArray<5>, PlayerSystem_EquipBookSkill, "S000", "Null", "Null", "Null", "Null") \
  X(public, std::vector<std::string>, PlayerSystem_OwnedBookSkillID, "S000", "S001", "S002")  \
  X(public, std::vector<std::string>, PlayerSystem_UnlockSkillInfID)           \
  X(public, std::vector<std::string>, PlayerSystem_FinishCurseID)              \
  X(public, std::vector<std::string>, PlayerSystem_FinishAchievementID)        \
  X(public, std::vector<std::string>, PlayerSystem_FinishAchievementTime)      \
  X(public, std::vector<std::string>, PlayerSystem_FinishGameData)             \
  /* Records per chaos level, from the runs that count (state/ChaosRecords.h) */ \
  X(public, IntArray<kChaosLevels>, PlayerSystem_ChaosBestLevel)               \
  X(public, IntArray<kChaosLevels>, PlayerSystem_ChaosVictories)               \
  X(public, IntArray<kChaosLevels>, PlayerSystem_ChaosFastestVictory)          \
  X(public, IntArray<kChaosLevels>, PlayerSystem_ChaosMostKills)               \
  /* The daily run: the last day played ("yyyy/MM/dd") and the days in a row */ \
  X(public, std::string, PlayerSystem_DailyLastDay, "")                        \
  X(public, int32_t, PlayerSystem_DailyStreak, 0)                              \
  /* Skills of the run and display constants */                                \
  X(public, std::vector<std::string>, OwnedSkillID)                            \
  X(public, std::vector<std::string>, SkillShopItem)                           \
  X(public, TextArray<5>, ThisGameEquipBookSkill)                              \
  X(public, TextArray<3>, QualityColor, "#008208", "#0078CF", "#DE5C00")       \
  X(public, std::string, test, "")                                             \
  /* Skill-engine scratch values */                                            \
  X(public, int32_t, SkillTrigger_DeleteBallNum, 0)                            \
  X(public, int32_t, SkillTrigger_DeleteBallType, 0)                           \
  X(public, ObjectRef, SkillTrigger_TheFirstBall)                              \
  X(public, int32_t, SkillTrigger_ElementGetDownNum, 0)                        \
  X(public, int32_t, SkillTrigger_ElementGetType, 0)                           \
  X(public, int32_t, SkillTrigger_DownHPValue, 0)                              \
  X(public, int32_t, SkillTrigger_AddHPValue, 0)                               \
  X(public, int32_t, SkillTrigger_OutAddHPValue, 0)                            \
  X(public, int32_t, SkillTrigger_AddStepValue, 0)                             \
  X(public, bool, SkillTrigger_IsSpecialBulletCreate, false)                   \
  X(public, bool, SkillTrigger_IsDeletingBall, false)                          \
  X(public, std::vector<std::string>, SkillTrigger_AddUpTagName)               \
  X(public, std::vector<int32_t>, SkillTrigger_AddUpTagValue)                  \
  X(public, std::vector<std::string>, SkillTrigger_OnlyOneSIDList)             \
  X(public, ObjectRef, SkillTrigger_TheEnemy)                                  \
  X(public, ObjectRef, SkillTrigger_TheBullet)                                 \
  X(public, int32_t, SkillResult_AddDamage, 0)                                 \
  X(public, int32_t, SkillResult_FinalAddDamage, 0)                            \
  X(public, bool, SkillResult_CanNotBeHurt, false)                             \
  X(public, int32_t, SkillResult_EnemyAddDamage, 0)                            \
  X(public, int32_t, SkillResult_AddUpNum, 0)                                  \
  /* Achievement notices */                                                    \
  X(public, std::vector<std::string>, AchievementUnlockNowList)                \
  X(public, bool, Is_AchievementUnlockNow, false)
