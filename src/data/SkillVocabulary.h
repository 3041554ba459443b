// The words the skill engine and the achievement checks understand, with the way each reads its value text.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "data/StageNames.h"

namespace orb::vocab {

// Stages at which the game fires SkillTrigger; a skill naming any other stage never fires.
inline constexpr std::array<std::string_view, 17> kTriggerStages = {
    triggers::GameStart,    triggers::PlayerRoundStart, triggers::EnemyRoundStart, triggers::GameLevelUp,
    triggers::LevelUp,      triggers::GetSkill,         triggers::DeleteBall,      triggers::BulletCreate,
    triggers::BulletMiss,   triggers::AttackEnemy,      triggers::EnemyDie,        triggers::EnemyCreate,
    triggers::EnemyAttacking, triggers::HurtPlayer,     triggers::HPUp,            triggers::StepUp,
    triggers::ElementDown};

// How one "_"-separated part of a TriggerValue or ResultValue is read by the engine.
enum class ValuePart {
  Expression,           // a decimal number or a value name, evaluated when needed
  BoardPosition,        // a board position word, taken literally
  BoardArea,            // a board position word, or "Random" followed by a count expression
  EnemyPosition,        // an enemy position word that needs no random columns
  ColumnEnemyPosition,  // any enemy position word, "RandomX" and "Random2X" included
  PlainNumber,          // a decimal number parsed directly, never a value name
  SwitchWord,           // "CurseBuff", "AddUp" or "EnemyHP"; it decides how the next part reads
  SwitchSetting,        // read as the switch word says
  Threshold,            // a counter threshold: a whole number of at least 1
};

// A tag and the parts of its value; a tag with no parts ignores its value.
struct TagFormat {
  std::string_view tag;
  std::array<ValuePart, 3> parts{};
  std::size_t partCount = 0;
  constexpr std::span<const ValuePart> Parts() const { return {parts.data(), partCount}; }
};

template <class... P>
constexpr TagFormat Tag(std::string_view tag, P... parts) {
  return {tag, {parts...}, sizeof...(parts)};
}

namespace formats {
using enum ValuePart;

// Conditions other than the counters.
inline constexpr std::array<TagFormat, 23> kConditions = {
    Tag("DeleteBallType", Expression),
    Tag("DeleteBallTypeElse", Expression),
    Tag("DeleteBallNumSame", Expression),
    Tag("DeleteBallNumUp", Expression),
    Tag("DeleteBallNumDown", Expression),
    Tag("ElementGetType", Expression),
    Tag("ElementGetNumUp", Expression, Expression),
    Tag("ElementGetNumDown", Expression, Expression),
    Tag("ElementGetNumSame", Expression, Expression),
    Tag("ElementGetNumNeed", Expression, Expression),
    Tag("ElementBallNumInAreaUp", Expression, Expression),
    Tag("ElementBallNumInAreaDown", Expression, Expression),
    Tag("ElementBallNumInAreaSame", Expression, Expression),
    Tag("ValueUp", Expression, Expression),
    Tag("ValueDown", Expression, Expression),
    Tag("ValueSame", Expression, Expression),
    Tag("BulletType", Expression),
    Tag("AttackType", Expression),
    Tag("IsSpecialBulletCreate"),
    Tag("EnemyPosition", EnemyPosition),
    Tag("Random", Expression),
    Tag("RandomFormValue", Expression),
    Tag("OnlyOne"),
};

}  // namespace formats

using formats::kConditions;

// What event moves a counter on, and by how much.
enum class CounterEvent {
  ClearOfType,         // a clear of balls of `element`: by the number of balls
  ClearOfTypeOnce,     // a clear of balls of `element`: by 1
  SingleBallClear,     // a clear of one ball (of `element`, or of any type when it is -1): by 1
  ElementLost,         // element `element` was lost: by the amount lost
  BulletOfElement,     // the event's bullet is of `element`: by 1
  SpecialBulletMade,   // a special bullet of `element` was just made: by 1
  Every,               // every time the stage fires: by 1
  EnemyAtPosition,     // the event's enemy stands at the enemy position word `position`: by 1
  PlayerHurt,          // by the damage about to hit the player
  PlayerHealed,        // by the health a heal actually gave
};

// A counter condition; its TriggerValue is the threshold.
struct CounterRule {
  std::string_view tag;
  CounterEvent event;
  int element = -1;
  std::string_view position{};
};

namespace counters {
using enum CounterEvent;
inline constexpr std::array<CounterRule, 32> kCounterRules = {{
    {"AddUp_DeleteElement0BallNum", ClearOfType, 0},
    {"AddUp_DeleteElement1BallNum", ClearOfType, 1},
    {"AddUp_DeleteElement2BallNum", ClearOfType, 2},
    {"AddUp_DeleteElement3BallNum", ClearOfType, 3},
    {"AddUp_DeleteElement3BallTime", ClearOfTypeOnce, 3},
    {"AddUp_DeleteOneElementBall", SingleBallClear, -1},
    {"AddUp_DeleteOneElementBall0", SingleBallClear, 0},
    {"AddUp_DeleteOneElementBall1", SingleBallClear, 1},
    {"AddUp_DeleteOneElementBall2", SingleBallClear, 2},
    {"AddUp_DeleteOneElementBall3", SingleBallClear, 3},
    {"AddUp_Element0GetNumDownNum", ElementLost, 0},
    {"AddUp_Element1GetNumDownNum", ElementLost, 1},
    {"AddUp_Element2GetNumDownNum", ElementLost, 2},
    {"AddUp_Element3GetNumDownNum", ElementLost, 3},
    {"AddUp_Element0BulletAttackEnemy", BulletOfElement, 0},
    {"AddUp_Element2BulletAttackEnemy", BulletOfElement, 2},
    {"AddUp_Element3BulletAttackEnemy", BulletOfElement, 3},
    {"AddUp_ElementBulletAttackEnemy", Every},
    {"AddUp_Element2BulletMiss", BulletOfElement, 2},
    {"AddUp_Element3BulletMiss", BulletOfElement, 3},
    {"AddUp_MissBulletNum", Every},
    {"AddUp_SpecialBullet2", SpecialBulletMade, 2},
    {"AddUp_SpecialBullet3", SpecialBulletMade, 3},
    {"AddUp_KillEnemyNum", Every},
    {"AddUp_KillEnemyNumA", Every},
    {"AddUp_KillBottomEnemyNum", EnemyAtPosition, -1, "Bottom"},
    {"AddUp_KillOutermostEnemyNum", EnemyAtPosition, -1, "Outermost"},
    {"AddUp_KillEnemyNumInside", EnemyAtPosition, -1, "Inside"},
    {"AddUp_HPDownNum", PlayerHurt},
    {"AddUp_HPDownNumA", PlayerHurt},
    {"AddUp_HPUpNum", PlayerHealed},
    {"AddUp_HPUpTimes", Every},
}};
}  // namespace counters

using counters::kCounterRules;

// The rule of a counter tag, or null when the tag is no counter.
constexpr const CounterRule* FindCounter(std::string_view tag) {
  for (const CounterRule& rule : kCounterRules)
    if (rule.tag == tag) return &rule;
  return nullptr;
}

// The skill a counter tag belongs to in the buff icons; kNoIconSkill marks a tag with no skill.
struct CounterIcon {
  std::string_view tag;
  std::string_view sid;
};

inline constexpr std::string_view kNoIconSkill = "xxxx";

// In icon order: index i is the picture i of the buff icons.
inline constexpr std::array<CounterIcon, 40> kCounterIcons = {{
    {"AddUp_DeleteElement0BallNum", "xxxx"},
    {"AddUp_DeleteElement1BallNum", "0035"},
    {"AddUp_DeleteElement2BallNum", "S043"},
    {"AddUp_DeleteElement3BallNum", "0070"},
    {"AddUp_SpecialBullet0", "xxxx"},
    {"AddUp_SpecialBullet1", "xxxx"},
    {"AddUp_SpecialBullet2", "0055"},
    {"AddUp_SpecialBullet3", "0072"},
    {"AddUp_Element0BulletMiss", "xxxx"},
    {"AddUp_Element1BulletMiss", "xxxx"},
    {"AddUp_Element2BulletMiss", "0054"},
    {"AddUp_Element3BulletMiss", "0110"},
    {"AddUp_Element0BulletAttackEnemy", "0095"},
    {"AddUp_Element1BulletAttackEnemy", "xxxx"},
    {"AddUp_Element2BulletAttackEnemy", "0141"},
    {"AddUp_Element3BulletAttackEnemy", "0069"},
    {"AddUp_HPUpNum", "0036"},
    {"AddUp_HPDownNum", "0015"},
    {"AddUp_KillOutermostEnemyNum", "0016"},
    {"AddUp_KillEnemyNum", "0105"},
    {"AddUp_MissBulletNum", "0089"},
    {"AddUp_DeleteOneElementBall", "0091"},
    {"AddUp_KillBottomEnemyNum", "0098"},
    {"AddUp_Element0GetNumDownNum", "0124"},
    {"AddUp_Element1GetNumDownNum", "0130"},
    {"AddUp_Element2GetNumDownNum", "0106"},
    {"AddUp_Element3GetNumDownNum", "0146"},
    {"AddUp_DeleteElement0BallTime", "xxxx"},
    {"AddUp_DeleteElement1BallTime", "xxxx"},
    {"AddUp_DeleteElement2BallTime", "xxxx"},
    {"AddUp_DeleteElement3BallTime", "0061"},
    {"AddUp_KillEnemyNumInside", "0116"},
    {"AddUp_HPDownNumA", "0117"},
    {"AddUp_DeleteOneElementBall0", "0120"},
    {"AddUp_DeleteOneElementBall1", "0131"},
    {"AddUp_DeleteOneElementBall2", "xxxx"},
    {"AddUp_DeleteOneElementBall3", "0145"},
    {"AddUp_KillEnemyNumA", "0125"},
    {"AddUp_HPUpTimes", "0126"},
    {"AddUp_ElementBulletAttackEnemy", "0157"},
}};

namespace formats {
using enum ValuePart;

inline constexpr std::array<TagFormat, 29> kResults = {
    Tag("AddDamage", Expression),
    Tag("ChangeHurtDamage", Expression),
    Tag("ChangeFinalDamage", Expression),
    Tag("CanNotBeHurt"),
    Tag("AddHP", Expression),
    Tag("AddMaxHP", Expression),
    Tag("SetMaxHP", Expression),
    Tag("AddStep", Expression),
    Tag("AddStepEnd", Expression),
    Tag("AddMaxStep", Expression),
    Tag("AddEXP", Expression),
    Tag("AddGold", Expression),
    Tag("AddElementGetNum", Expression, Expression),
    Tag("SetAllElementGetNum", PlainNumber),
    Tag("SetRandomMode", Expression),
    Tag("GameSwitchOn", SwitchWord, SwitchSetting),
    Tag("AllAddUpCleanUp"),
    Tag("ResetAllElementBall"),
    Tag("HurtThisEnemy", Expression),
    Tag("KillThisEnemy", Expression),
    Tag("HurtPositionEnemy", ColumnEnemyPosition, Expression),
    Tag("HurtRandomEnemy", EnemyPosition, Expression, Expression),
    Tag("KillPositionEnemy", EnemyPosition, Expression, Expression),
    Tag("CreateStone"),
    Tag("DeleteRandomBall", Expression, BoardPosition),
    Tag("DeleteBallWithPosition", Expression, BoardArea),
    Tag("PositionBallChangeTo", Expression, BoardPosition),
    Tag("RandomNumBallChangeTo", Expression, Expression),
    Tag("RandomNumNullBallChangeTo", Expression, Expression),
};

}  // namespace formats

using formats::kResults;

// Results that fire a trigger stage of their own inside the running trigger, with nothing in the game's state to
// stop them (a heal at full health still fires "HPUp"), so skills can fire each other for ever through them.
// A heal of a literal 0 or less and an element gain of a literal 0 or more fire nothing.
struct RetriggeringResult {
  std::string_view result;
  std::string_view stage;
};
inline constexpr std::array<RetriggeringResult, 3> kRetriggeringResults = {{
    {"AddHP", triggers::HPUp},
    {"AddStep", triggers::StepUp},
    {"AddElementGetNum", triggers::ElementDown},
}};

// Results that read AnimationName at their own position even when no animation plays.
inline constexpr std::array<std::string_view, 2> kResultsReadingAnimationName = {"HurtRandomEnemy",
                                                                                 "KillPositionEnemy"};

// First parts of a "GameSwitchOn" value. "CurseBuff" takes a curse-effect index (a value expression);
// "AddUp" and "EnemyHP" take a plain integer.
inline constexpr std::string_view kSwitchCurseBuff = "CurseBuff";
inline constexpr std::array<std::string_view, 3> kSwitchWords = {"CurseBuff", "AddUp", "EnemyHP"};
inline constexpr int kCurseEffectCount = static_cast<int>(curses::kCount);

inline constexpr std::array<std::string_view, 43> kValueNames = {
    "PlayerHP",
    "PlayerMaxHP",
    "PlayerMaxHP*0.05",
    "PlayerMaxHP*0.1",
    "PlayerMaxHP*0.3",
    "HP*0.05",
    "LoseHP*0.2",
    "PlayerStep",
    "PlayerStep+3",
    "PlayerStep*0.5",
    "PlayerMaxStep",
    "Gold",
    "GameLevel*1.5",
    "-AllElementGetNum3",
    "Element3GetNum*1/3",
    "MostElementGetNumType",
    "DeleteBallNum",
    "ThisElement",
    "EnemyDamage",
    "-MoreThan10Value",
    "HPUp",
    "OutHPUp",
    "-ThisDamage*0.2",
    "EnemyID",
    "ThisEnemyEXP",
    "EnemyNum",
    "SameXEnemyNum*3",
    "Element0BallNum",
    "Element1BallNum",
    "Element2BallNum",
    "Element3BallNum",
    "Element23BallNumSum*0.5",
    "NumMostElementBallNum",
    "NumMostElementBallType",
    "MostAllBallNumElseElement3",
    "NumLeastElementBallType",
    "NumLeastElementBallTypeElse4",
    "RandomElementType",
    "ElseElement0",
    "ElseElement1",
    "ElseElement2",
    "ElseElement3",
    "MostElementOwnedSkillType",
};

// Board position words of the board effects.
inline constexpr std::array<std::string_view, 17> kBoardPositions = {"All",
                                                                     "Random",
                                                                     "RandomX",
                                                                     "Outermost",
                                                                     "18X",
                                                                     "123678X",
                                                                     "AllElement1Ball",
                                                                     "AllElement3Ball",
                                                                     "OutsideElement1Ball",
                                                                     "OutsideElement3Ball",
                                                                     "MostAllBallNum",
                                                                     "MostAllBallNumElseElement0",
                                                                     "MostAllBallNumElseElement2",
                                                                     "LeastAllBallNum",
                                                                     "LeastAllBallNumElseElement0",
                                                                     "NoSameNear",
                                                                     "Near"};

// "DeleteBallWithPosition" reads any position containing this word as the word followed by a count.
inline constexpr std::string_view kRandomCountWord = "Random";

// Enemy position words.
inline constexpr std::array<std::string_view, 15> kEnemyPositions = {
    "All",   "Mid",  "Top",       "Bottom",     "Inside",     "Outside",     "Outermost",   "SameX",
    "SameY", "Near", "UpNextOne", "MaxHPEnemy", "MinHPEnemy", "NoNearEnemy", "NoNearEnemyX"};
// Enemy position words that need the random columns, which only "HurtPositionEnemy" draws.
inline constexpr std::array<std::string_view, 2> kColumnEnemyPositions = {"RandomX", "Random2X"};

inline constexpr std::array<std::string_view, 4> kAnimationPlacements = {"Bullet", "ThisEnemy", "OtherEnemy", "Player"};
inline constexpr std::string_view kOtherEnemyPlacement = "OtherEnemy";

inline constexpr std::string_view kSystemSkill = "Skill";
inline constexpr std::string_view kSystemBook = "Book";
inline constexpr std::string_view kSystemCurse = "Curse";
inline constexpr std::array<std::string_view, 3> kSystemTypes = {kSystemSkill, kSystemBook, kSystemCurse};

inline constexpr std::size_t kSkillTypeEntries = 4;
// SkillType[1] of a shop skill: shown as "[初阶]", "[中阶]", "[高阶]".
inline constexpr std::array<std::string_view, 3> kQualities = {"0", "1", "2"};
inline constexpr int kBookChapterCount = 5;  // SkillType[1] of a book skill: chapters 0..4
inline constexpr int kElementTypeCount = 5;  // SkillType[0] digits: 0..3 the elements, 4 no element
inline constexpr std::string_view kCurseElement = "10";
inline constexpr std::string_view kNoCurseEffect = "-1";
inline constexpr std::array<std::string_view, 3> kCategories = {"ATK", "ALT", "DEF"};
inline constexpr std::string_view kNoConditionTag = "Null";

// Skills the game names by identifier: the starting skill books and the debug window's test skills.
inline constexpr std::array<std::string_view, 3> kStartingBookSkills = {"S000", "S001", "S002"};
inline constexpr std::array<std::string_view, 2> kDebugSkills = {"0044", "0054"};

// Achievement stages, at which AchievementTrigger tests the records.
inline constexpr std::array<std::string_view, 8> kAchievementStages = {
    "LevelUp", "GetGold", "CleanBox", "GetSkill", "GetElementGetNum", "AddUpSkill", "UnlockBookSkill", "GameVictory"};

// How an achievement's TriggerValue reads.
enum class GoalForm {
  CompareGoal,      // "Up" or "Down", then a goal
  TypeCompareGoal,  // a type, then "Up" or "Down", then a goal
  Goal,             // a goal alone
  Type,             // a type alone
  BookPage,         // the SID of a book skill
};

inline constexpr std::array<std::string_view, 6> kSkillElementTypes = {"0", "1", "2", "3", "4", "All"};
inline constexpr std::array<std::string_view, 5> kElementStockTypes = {"0", "1", "2", "3", "One"};
inline constexpr std::array<std::string_view, 5> kBallTypes = {"0", "1", "2", "3", "4"};

struct AchievementTag {
  std::string_view tag;
  GoalForm form;
  std::span<const std::string_view> types{};
};

inline constexpr std::array<AchievementTag, 20> kAchievementTags = {{
    {"LevelNum", GoalForm::CompareGoal},
    {"UnlockBookSkillNum", GoalForm::CompareGoal},
    {"HPMin", GoalForm::CompareGoal},
    {"BookSkillNum", GoalForm::CompareGoal},
    {"GiveUpSkillNum", GoalForm::CompareGoal},
    {"AddUpSkillIconNum", GoalForm::CompareGoal},
    {"FinishCurseNum", GoalForm::CompareGoal},
    {"GoldNum", GoalForm::CompareGoal},
    {"HPNow", GoalForm::CompareGoal},
    {"KillEnemyNum", GoalForm::CompareGoal},
    {"KillBossRoundNum", GoalForm::CompareGoal},
    {"CleanUpBoxNum", GoalForm::CompareGoal},
    {"RefreshSkillNum", GoalForm::CompareGoal},
    {"UseSkillNum", GoalForm::CompareGoal},
    {"SkillTypeNum", GoalForm::TypeCompareGoal, kSkillElementTypes},
    {"ElementGetNum", GoalForm::TypeCompareGoal, kElementStockTypes},
    {"DeleteBall", GoalForm::TypeCompareGoal, kBallTypes},
    {"Difficulty", GoalForm::Goal},
    {"SkillTypeNumMax", GoalForm::Type, kBallTypes},
    {"BookSkillSet", GoalForm::BookPage},
}};

inline constexpr std::array<std::string_view, 2> kCompareWords = {"Up", "Down"};
// Goal words that stand for a number of the moment; any other goal is a decimal number.
inline constexpr std::array<std::string_view, 4> kGoalWords = {"MaxSkillNum", "MaxBookSkillNum", "MaxCurseNum",
                                                               "MaxHP"};
inline constexpr std::array<std::string_view, 2> kAchievementTypes = {"Achievement", "Challenge"};
inline constexpr std::string_view kRewardNone = "Null";
inline constexpr std::string_view kRewardGold = "Gold";
inline constexpr std::string_view kRewardBook = "Book";

template <class Range>
constexpr bool Contains(const Range& words, std::string_view word) {
  for (std::string_view w : words)
    if (w == word) return true;
  return false;
}

// The format of a condition or result tag, or null when the engine does not know it.
template <std::size_t N>
constexpr const TagFormat* FindTag(const std::array<TagFormat, N>& table, std::string_view tag) {
  for (const TagFormat& f : table)
    if (f.tag == tag) return &f;
  return nullptr;
}

// Optional sign, digits, optional "." and fraction, optional exponent; nothing before or after.
constexpr bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  const auto isDigit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  const auto digits = [&] {
    const std::size_t start = i;
    while (isDigit()) ++i;
    return i - start;
  };
  const auto sign = [&] {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  };
  sign();
  const std::size_t whole = digits();
  std::size_t fraction = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits();
  }
  if (whole + fraction == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    sign();
    if (digits() == 0) return false;
  }
  return i == text.size();
}

constexpr bool IsValueExpression(std::string_view text) { return IsDecimalNumber(text) || Contains(kValueNames, text); }

}  // namespace orb::vocab
