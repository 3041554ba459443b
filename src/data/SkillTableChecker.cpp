#include "data/SkillTableChecker.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "data/RecordReport.h"
#include "data/SkillVocabulary.h"
#include "data/TableCheckText.h"
#include "platform/NumberParse.h"
#include "platform/TextSplit.h"

namespace orb {

namespace {

using tablecheck::DecimalValue;
using tablecheck::JoinedWords;
using tablecheck::kSkillTable;
using tablecheck::PartCount;
using tablecheck::Quoted;
using vocab::Contains;
using vocab::TagFormat;
using vocab::ValuePart;

// Every number of a skill ends up in a 32-bit int or float of the game; beyond the int range it would saturate.
constexpr double kLargestNumber = 2147483647;

std::optional<std::string> RangeProblem(std::string_view part) {
  const std::optional<double> value = DecimalValue(part);
  if (!value || std::fabs(*value) <= kLargestNumber) return std::nullopt;
  return Quoted(part) + " is outside the numbers the game holds (-2147483647 to 2147483647)";
}

bool IsWholeNumberFrom(std::string_view text, double least) {
  const std::optional<double> value = DecimalValue(text);
  return value && *value >= least && *value == std::floor(*value);
}

bool IsIntegerIn(std::string_view text, int first, int last) {
  int64_t value = 0;
  return ParseInteger(text, first, last, value);
}

// The engine reads these with a plain integer parser: an optional minus sign and digits.
bool IsPlainInteger(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string NotAnExpression(std::string_view part) {
  std::string problem = Quoted(part) + " is neither a number nor a value name";
  // A stray space is the most common way a good name goes bad, and it is invisible in most editors.
  if (Trimmed(part) != part && vocab::IsValueExpression(Trimmed(part))) problem += " (it has a space around it)";
  return problem;
}

std::optional<std::string> BoardAreaProblem(std::string_view part) {
  const size_t random = part.find(vocab::kRandomCountWord);
  if (random == std::string_view::npos) {
    if (Contains(vocab::kBoardPositions, part)) return std::nullopt;
    return Quoted(part) + " is not a board position";
  }
  // Any word holding "Random" is read as "Random" and the count that follows it.
  const std::string_view count = part.substr(random + vocab::kRandomCountWord.size());
  if (!vocab::IsValueExpression(count))
    return Quoted(part) + " is read as \"Random\" and a count, and " + Quoted(count) +
           " is neither a number nor a value name";
  if (random != 0) return Quoted(part) + " is read as " + Quoted(part.substr(random)) + "; write that instead";
  return std::nullopt;
}

std::optional<std::string> SwitchSettingProblem(std::string_view word, std::string_view setting) {
  if (word == vocab::kSwitchCurseBuff) {
    if (!vocab::IsValueExpression(setting)) return NotAnExpression(setting);
    if (auto problem = RangeProblem(setting)) return problem;
    if (vocab::IsDecimalNumber(setting) && !IsIntegerIn(setting, 0, vocab::kCurseEffectCount - 1))
      return fmt::format("curse effect {} is not one of 0..{}", Quoted(setting), vocab::kCurseEffectCount - 1);
    return std::nullopt;
  }
  if (Contains(vocab::kSwitchWords, word) && !IsPlainInteger(setting))
    return Quoted(setting) + " is not a plain integer";
  return RangeProblem(setting);
}

// What is wrong with one part of a value, or nothing; the switch setting depends on the part before it.
std::optional<std::string> PartProblem(ValuePart kind, std::string_view part, std::string_view before) {
  switch (kind) {
    case ValuePart::Expression:
      if (vocab::IsValueExpression(part)) return RangeProblem(part);
      return NotAnExpression(part);
    case ValuePart::BoardPosition:
      if (Contains(vocab::kBoardPositions, part)) return std::nullopt;
      return Quoted(part) + " is not a board position";
    case ValuePart::BoardArea:
      return BoardAreaProblem(part);
    case ValuePart::EnemyPosition:
      if (Contains(vocab::kEnemyPositions, part)) return std::nullopt;
      if (Contains(vocab::kColumnEnemyPositions, part))
        return Quoted(part) + " needs random columns, which only HurtPositionEnemy draws";
      return Quoted(part) + " is not an enemy position";
    case ValuePart::ColumnEnemyPosition:
      if (Contains(vocab::kEnemyPositions, part) || Contains(vocab::kColumnEnemyPositions, part)) return std::nullopt;
      return Quoted(part) + " is not an enemy position";
    case ValuePart::PlainNumber:
      if (vocab::IsDecimalNumber(part)) return RangeProblem(part);
      return Quoted(part) + " is not a plain decimal number (value names are not read here)";
    case ValuePart::SwitchWord:
      if (Contains(vocab::kSwitchWords, part)) return std::nullopt;
      return Quoted(part) + " is not one of " + JoinedWords(vocab::kSwitchWords);
    case ValuePart::SwitchSetting:
      return SwitchSettingProblem(before, part);
    case ValuePart::Threshold:
      if (IsWholeNumberFrom(part, 1)) return RangeProblem(part);
      return "threshold " + Quoted(part) + " is not a whole number of at least 1";
  }
  return std::nullopt;
}

const char* PartName(ValuePart kind) {
  switch (kind) {
    case ValuePart::Expression:
      return "value";
    case ValuePart::BoardPosition:
    case ValuePart::BoardArea:
      return "board position";
    case ValuePart::EnemyPosition:
    case ValuePart::ColumnEnemyPosition:
      return "enemy position";
    case ValuePart::PlainNumber:
      return "number";
    case ValuePart::SwitchWord:
      return "switch";
    case ValuePart::SwitchSetting:
      return "setting";
    case ValuePart::Threshold:
      return "threshold";
  }
  return "";
}

std::string FormatText(const TagFormat& format) {
  std::string out;
  for (ValuePart kind : format.Parts()) out += (out.empty() ? "" : "_") + std::string(PartName(kind));
  return out;
}

void CheckValue(const char* member, size_t i, const TagFormat& format, std::string_view value, RecordReport& report) {
  if (format.partCount == 0) return;  // the engine ignores the value
  const std::string where = fmt::format("{}[{}] {} of \"{}\"", member, i, Quoted(value), format.tag);
  const std::vector<std::string_view> parts = SplitViews(value, '_');
  if (parts.size() != format.partCount) {
    report(fmt::format("{} has {}, it takes {}", where, PartCount(parts.size()), FormatText(format)));
    return;
  }
  for (size_t j = 0; j < parts.size(); ++j)
    if (const auto problem = PartProblem(format.parts[j], parts[j], parts[0])) report(where + ": " + *problem);
}

std::optional<TagFormat> ConditionFormat(std::string_view tag) {
  if (const TagFormat* condition = vocab::FindTag(vocab::kConditions, tag)) return *condition;
  if (vocab::FindCounter(tag)) return vocab::Tag(tag, ValuePart::Threshold);
  return std::nullopt;
}

void CheckConditions(const SkillDataContent& s, RecordReport& report) {
  if (!Contains(vocab::kTriggerStages, s.TriggerStage))
    report("TriggerStage " + Quoted(s.TriggerStage) + " is not a stage the game fires");
  if (s.TriggerTag.size() != s.TriggerValue.size())
    report(
        fmt::format("TriggerTag has {} entries but TriggerValue has {}", s.TriggerTag.size(), s.TriggerValue.size()));
  for (size_t i = 0; i < s.TriggerTag.size(); ++i) {
    const std::optional<TagFormat> format = ConditionFormat(s.TriggerTag[i]);
    if (!format)
      report(fmt::format("TriggerTag[{}] {} is not a condition the game knows", i, Quoted(s.TriggerTag[i])));
    else if (i < s.TriggerValue.size())
      CheckValue("TriggerValue", i, *format, s.TriggerValue[i], report);
  }
}

bool PlaysOnOtherEnemies(const SkillDataContent& s) {
  return s.HaveAnimation == 1 && Contains(s.AnimationObjectTag, vocab::kOtherEnemyPlacement);
}

bool ReadsAnimationName(const SkillDataContent& s, const std::string& result) {
  return Contains(vocab::kResultsReadingAnimationName, result) ||
         (result == "HurtPositionEnemy" && PlaysOnOtherEnemies(s));
}

void CheckResults(const SkillDataContent& s, RecordReport& report) {
  if (s.ResultTag.size() != s.ResultValue.size())
    report(fmt::format("ResultTag has {} entries but ResultValue has {}", s.ResultTag.size(), s.ResultValue.size()));
  for (size_t k = 0; k < s.ResultTag.size(); ++k) {
    const std::string& tag = s.ResultTag[k];
    const TagFormat* format = vocab::FindTag(vocab::kResults, tag);
    if (!format) {
      report(fmt::format("ResultTag[{}] {} is not a result the game knows", k, Quoted(tag)));
      continue;
    }
    if (k < s.ResultValue.size()) CheckValue("ResultValue", k, *format, s.ResultValue[k], report);
    if (ReadsAnimationName(s, tag) && s.AnimationName.size() <= k)
      report(fmt::format("ResultTag[{}] {} reads AnimationName[{}], but AnimationName has {} entries", k, Quoted(tag),
                         k, s.AnimationName.size()));
  }
}

void CheckAnimations(const SkillDataContent& s, RecordReport& report) {
  if (s.AnimationName.size() != s.AnimationObjectTag.size())
    report(fmt::format("AnimationName has {} entries but AnimationObjectTag has {}", s.AnimationName.size(),
                       s.AnimationObjectTag.size()));
  for (size_t j = 0; j < s.AnimationObjectTag.size(); ++j)
    if (!Contains(vocab::kAnimationPlacements, s.AnimationObjectTag[j]))
      report(fmt::format("AnimationObjectTag[{}] {} is not one of {}", j, Quoted(s.AnimationObjectTag[j]),
                         JoinedWords(vocab::kAnimationPlacements)));
}

void CheckElementList(const std::string& entry, RecordReport& report) {
  for (std::string_view element : SplitViews(entry, ','))
    if (!IsIntegerIn(element, 0, vocab::kElementTypeCount - 1)) {
      report("SkillType[0] " + Quoted(entry) + " is not a list of element numbers 0..4 joined by \",\"");
      return;
    }
}

void CheckCategories(const std::string& entry, RecordReport& report) {
  const std::vector<std::string_view> words = SplitViews(entry, ',');
  bool known = words.size() <= 2;
  for (std::string_view w : words) known = known && Contains(vocab::kCategories, w);
  if (!known)
    report("SkillType[2] " + Quoted(entry) + " is not one or two of \"ATK\", \"ALT\", \"DEF\" joined by \",\"");
}

bool HasDigitsOnly(std::string_view text, size_t count) {
  return text.size() == count && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckShopSkill(const SkillDataContent& s, const SkillIndex& index, RecordReport& report) {
  if (!HasDigitsOnly(s.SID, 4)) report("a shop skill's SID is four digits");
  CheckElementList(s.SkillType[0], report);
  if (!Contains(vocab::kQualities, s.SkillType[1]))
    report("quality SkillType[1] " + Quoted(s.SkillType[1]) + " is not \"0\", \"1\" or \"2\"");
  CheckCategories(s.SkillType[2], report);
  const std::string& condition = s.SkillType[3];
  if (condition != vocab::kNoConditionTag && !index.Provides(condition))
    report("SkillType[3] " + Quoted(condition) +
           " is a tag no record's TagType provides, so the shop would not offer it");
}

void CheckBook(const SkillDataContent& s, RecordReport& report) {
  if (s.SID.size() != 4 || s.SID.front() != 'S' || !HasDigitsOnly(std::string_view(s.SID).substr(1), 3))
    report("a skill book's SID is \"S\" and three digits");
  CheckElementList(s.SkillType[0], report);
  if (!IsIntegerIn(s.SkillType[1], 0, vocab::kBookChapterCount - 1))
    report("chapter SkillType[1] " + Quoted(s.SkillType[1]) + " is not one of 0..4");
  // The prologue sells nothing (its price would be negative): its pages come with the profile or from achievements.
  if (s.SkillType[1] == "0" && s.NeedUnlock == 0)
    report("a page of chapter 0 cannot be bought: NeedUnlock must not be 0");
}

bool SwitchesCurseOn(const SkillDataContent& s, const std::string& effect) {
  if (s.TriggerStage != triggers::GetSkill) return false;
  const std::string wanted = std::string(vocab::kSwitchCurseBuff) + "_" + effect;
  for (size_t k = 0; k < s.ResultTag.size() && k < s.ResultValue.size(); ++k)
    if (s.ResultTag[k] == "GameSwitchOn" && s.ResultValue[k] == wanted) return true;
  return false;
}

// A resumed run restores the curse effect from SkillType alone, so it must agree with the results.
void CheckCurse(const SkillDataContent& s, RecordReport& report) {
  const std::string& effect = s.SkillType[1];
  if (effect == vocab::kNoCurseEffect) return;
  if (!IsIntegerIn(effect, 0, vocab::kCurseEffectCount - 1)) {
    report("curse effect SkillType[1] " + Quoted(effect) + " is neither \"-1\" nor one of 0..10");
    return;
  }
  if (s.SkillType[0] != vocab::kCurseElement)
    report("a curse that switches an effect on has SkillType[0] \"10\", not " + Quoted(s.SkillType[0]));
  if (!SwitchesCurseOn(s, effect))
    report("SkillType[1] names curse effect " + effect + ", but the record has no GameSwitchOn \"CurseBuff_" + effect +
           "\" at TriggerStage \"GetSkill\"");
}

void CheckKind(const SkillDataContent& s, const SkillIndex& index, RecordReport& report) {
  if (!Contains(vocab::kSystemTypes, s.SystemType)) {
    report("SystemType " + Quoted(s.SystemType) + " is not \"Skill\", \"Book\" or \"Curse\"");
    return;
  }
  if (s.SkillType.size() != vocab::kSkillTypeEntries) {
    report(fmt::format("SkillType has {} entries, it needs exactly 4", s.SkillType.size()));
    return;
  }
  if (s.SystemType == vocab::kSystemSkill) CheckShopSkill(s, index, report);
  if (s.SystemType == vocab::kSystemBook) CheckBook(s, report);
  if (s.SystemType == vocab::kSystemCurse) CheckCurse(s, report);
}

const vocab::CounterIcon* IconShowing(std::string_view sid) {
  for (const vocab::CounterIcon& icon : vocab::kCounterIcons)
    if (icon.sid == sid) return &icon;
  return nullptr;
}

std::string_view IconSkillOf(std::string_view counter) {
  for (const vocab::CounterIcon& icon : vocab::kCounterIcons)
    if (icon.tag == counter) return icon.sid;
  return vocab::kNoIconSkill;
}

// The buff icon of a counter names one skill, and its window shows that skill's first TriggerValue as the threshold.
void CheckCounterIcons(const SkillDataContent& s, RecordReport& report) {
  if (const vocab::CounterIcon* icon = IconShowing(s.SID);
      icon && (s.TriggerTag.empty() || s.TriggerTag[0] != icon->tag))
    report(fmt::format("the buff icon of {} shows this skill, so that counter must be its first TriggerTag, not {}",
                       Quoted(icon->tag), s.TriggerTag.empty() ? "none" : Quoted(s.TriggerTag[0])));
  for (size_t i = 0; i < s.TriggerTag.size(); ++i) {
    const std::string_view owner = IconSkillOf(s.TriggerTag[i]);
    if (owner != vocab::kNoIconSkill && owner != s.SID)
      report(fmt::format("TriggerTag[{}] {} is the counter of skill {}, whose buff icon it is", i,
                         Quoted(s.TriggerTag[i]), Quoted(owner)));
  }
}

void CheckSkillRecords(const SkillItem& skills, const SkillIndex& index, std::vector<std::string>& out) {
  std::map<std::string, size_t> firstAt;
  for (size_t i = 0; i < skills.Item.size(); ++i) {
    const SkillDataContent& s = skills.Item[i];
    RecordReport report(out, kSkillTable, i, s.SID);
    if (s.SID.empty()) report("SID is empty");
    if (const auto [at, fresh] = firstAt.emplace(s.SID, i); !fresh)
      report(fmt::format("SID {} is already used by record {}", Quoted(s.SID), at->second));
    CheckKind(s, index, report);
    CheckConditions(s, report);
    CheckResults(s, report);
    CheckAnimations(s, report);
    CheckCounterIcons(s, report);
  }
}

void RequireSkill(const SkillIndex& index, std::string_view sid, const std::string& role,
                  std::vector<std::string>& out) {
  if (!index.Find(sid))
    out.push_back(
        fmt::format("{}: no record has the SID {}, which the game names as {}", kSkillTable, Quoted(sid), role));
}

void CheckNamedSkills(const SkillIndex& index, std::vector<std::string>& out) {
  for (std::string_view sid : vocab::kStartingBookSkills) {
    RequireSkill(index, sid, "a starting skill book", out);
    if (index.Find(sid) && !index.IsBook(sid))
      out.push_back(fmt::format("{}: {} is a starting skill book, but its SystemType is {}", kSkillTable, Quoted(sid),
                                Quoted(index.Find(sid)->SystemType)));
  }
  for (std::string_view sid : vocab::kDebugSkills) RequireSkill(index, sid, "a debug skill", out);
  for (const vocab::CounterIcon& icon : vocab::kCounterIcons)
    if (icon.sid != vocab::kNoIconSkill)
      RequireSkill(index, icon.sid, "the skill of the buff icon " + Quoted(icon.tag), out);
}

}  // namespace

void CheckSkillTable(const SkillItem& skills, const SkillIndex& index, std::vector<std::string>& out) {
  CheckSkillRecords(skills, index, out);
  CheckNamedSkills(index, out);
}

}  // namespace orb
