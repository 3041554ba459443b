#include "state/RunSave.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "data/BattleGrid.h"
#include "data/JsonData.h"
#include "platform/DecimalText.h"
#include "platform/Log.h"
#include "platform/Store.h"
#include "state/PlayerData.h"
#include "state/RunStream.h"
#include "data/StageNames.h"
#include "state/StoredText.h"

namespace orb {

namespace {

constexpr int kPlayerValues = 24;
constexpr int kRunSections = 8;
constexpr int kAddUpSections = 8;
constexpr int kBoardCells = BattleGrid::kCells;
// Balls are stored as their type number, so 0 to 4 are valid and 5 is refused.
constexpr int kBallTypes = 5;
// Wider than play ever reaches; a value beyond it was not written by the game.
constexpr int kMaxAmount = 10000000;

// A saved run that cannot be read, and why.
struct Damaged {
  std::string why;
};

// Both bounds are inclusive. The text in what names the value in the message that reaches the log
// or, on an import, the player.
int ReadInt(const std::string& text, int low, int high, const std::string& what) {
  int value = 0;
  if (!ParseStoredInt(text, value)) throw Damaged{fmt::format("{} \"{}\" 不是整数", what, text)};
  if (value < low || value > high) throw Damaged{fmt::format("{} {} 不在 {} 到 {} 之间", what, value, low, high)};
  return value;
}

float ReadAmount(const std::string& text, int low, const std::string& what) {
  return static_cast<float>(ReadInt(text, low, kMaxAmount, what));
}

// Stored lists: an empty section is an empty list, not one empty entry.
std::vector<std::string> Entries(const std::string& section) {
  return section.empty() ? std::vector<std::string>{} : SplitStored(section, '@');
}

// The exact count is what lets the callers index the sections without checking bounds again.
std::vector<std::string> Sections(const Store& store, const char* key, int expected) {
  if (!store.Has(key)) throw Damaged{fmt::format("缺少 \"{}\"", key)};
  std::vector<std::string> sections = SplitStored(store.GetString(key, ""), '$');
  if (static_cast<int>(sections.size()) != expected)
    throw Damaged{fmt::format("\"{}\" 有 {} 段，应为 {} 段", key, sections.size(), expected)};
  return sections;
}

// Returns its own argument so the check can sit inside an assignment or push_back; the reference
// lasts only as long as the string passed in.
const std::string& KnownSkill(const std::string& sid, const char* where) {
  if (!JsonData::HasSkill(sid)) throw Damaged{fmt::format("{}中有技能表里没有的技能 \"{}\"", where, sid)};
  return sid;
}

// The first sections: the 24 player values, in the order of the save's table.
void ReadPlayerValues(PlayerDataRecord& pd, TextArray<kPlayerValues>& values, const std::string& section) {
  std::vector<std::string> entries = SplitStored(section, '@');
  // The limit also guards the copy into the fixed array, which a longer list would overrun. A
  // shorter list is padded: with 22 entries, Player_ID (22) and System_GameMode (23) both read as
  // 0.
  if (entries.size() > kPlayerValues) throw Damaged{fmt::format("有 {} 个玩家数值，应不多于 24 个", entries.size())};
  // A save of an older version has fewer values; the missing ones read as "0".
  entries.resize(kPlayerValues, "0");
  std::copy(entries.begin(), entries.end(), values.begin());
  // The position in the message counts from 0, matching the index used here and in
  // GameSave_PlayerValue.
  const auto v = [&](int i, int low, int high) { return ReadInt(values[i], low, high, fmt::format("第 {} 个玩家数值", i)); };
  const auto amount = [&](int i, int low) { return ReadAmount(values[i], low, fmt::format("第 {} 个玩家数值", i)); };
  pd.Player_EXP = amount(0, 0);
  // The minimum of 1 means the "0" used as padding does not pass here, so a save too short to hold
  // this entry is refused.
  pd.Player_MaxEXP = amount(1, 1);
  pd.Player_HP = amount(2, -kMaxAmount);
  pd.Player_MaxHP = amount(3, -kMaxAmount);
  pd.Player_MaxStep = v(4, 0, kMaxAmount);
  for (int e = 0; e < 4; ++e) pd.Player_Element[e] = amount(5 + e, -kMaxAmount);
  // The upper limits for difficulty, level and player level come from the record itself, so it
  // must already hold the game's limits before parsing.
  pd.System_Difficulty = v(9, 0, pd.System_FinalDifficulty);
  pd.Game_Level = v(10, 0, pd.Game_MaxLevel + 2);
  // The final level counts its waves on below zero while enemies are left on the field.
  pd.Game_EnemyWave = v(11, -kMaxAmount, kMaxAmount);
  pd.Game_MaxEnemyWave = v(12, -1, kMaxAmount);
  pd.Player_SkillRandomMode = v(13, 0, kMaxAmount);
  pd.Player_RefreshSkillNum = v(14, 0, kMaxAmount);
  pd.Player_FreeRefreshSkillNum = v(15, 0, kMaxAmount);
  pd.Player_Level = v(16, 0, pd.Player_MaxLevel);
  pd.Game_KillEnemyNum = v(17, 0, kMaxAmount);
  pd.Game_CreateEnemyNum = v(18, 0, kBoardCells);
  // Copied as text without a check; RestoreCurseEffect later ignores an ID that the skill table
  // lacks.
  pd.Game_SelectCurseID = values[19];
  // "0" is what an older version wrote before the chaos text was saved. The text is built by the chaos rules,
  // above this layer: the battle that resumes the run rebuilds it (RunSave::ChaosTextWasLeftOut).
  if (values[20] != "0") pd.Game_DifficultyInf = values[20];
  pd.SkillResult_AddUpNum = v(21, -kMaxAmount, kMaxAmount);
  pd.Player_ID = v(22, 0, kMaxAmount);
  pd.System_GameMode = v(23, 0, kMaxAmount);
}

// The curse's one switched effect comes back from its record; its other effects work through OwnedSkillID.
void RestoreCurseEffect(PlayerDataRecord& pd) {
  // No curse, or one the table does not know, leaves the run without a switched effect rather than
  // refusing the save.
  if (pd.Game_SelectCurseID.empty() || !JsonData::HasSkill(pd.Game_SelectCurseID)) return;
  const SkillDataContent& curse = JsonData::GetSkillData(pd.Game_SelectCurseID);
  // The size is tested first because both entries are indexed. A SkillType of {"10", "3"} switches
  // on Game_CurseBuff[3], while {"10", "-1"} switches on nothing.
  if (curse.SkillType.size() < 2 || curse.SkillType[0] != "10" || curse.SkillType[1] == "-1") return;
  // The range check keeps the index inside Game_CurseBuff. A bad number in the skill table thus
  // makes the saved run count as damaged.
  pd.Game_CurseBuff[ReadInt(curse.SkillType[1], 0, static_cast<int>(curses::kCount) - 1, "诅咒效果")] = true;
}

void ReadSkills(PlayerDataRecord& pd, const std::vector<std::string>& sections) {
  // Split directly rather than through Entries, because the slots are fixed in number and an empty
  // one is written as "Null".
  const std::vector<std::string> books = SplitStored(sections[1], '@');
  if (books.size() != pd.ThisGameEquipBookSkill.size())
    throw Damaged{fmt::format("有 {} 个技能书栏位，应为 5 个", books.size())};
  for (std::size_t i = 0; i < books.size(); ++i)
    pd.ThisGameEquipBookSkill[i] = books[i] == "Null" ? books[i] : KnownSkill(books[i], "技能书栏位");
  // The staged record starts as a copy of the running one, so its lists are emptied before
  // appending; otherwise the current skills would be mixed with the saved ones.
  pd.OwnedSkillID.clear();
  for (const std::string& sid : Entries(sections[2])) pd.OwnedSkillID.push_back(KnownSkill(sid, "已有技能"));
  pd.SkillTrigger_AddUpTagName = Entries(sections[3]);
  pd.SkillTrigger_AddUpTagValue.clear();
  for (const std::string& value : Entries(sections[4]))
    pd.SkillTrigger_AddUpTagValue.push_back(ReadInt(value, -kMaxAmount, kMaxAmount, "计数值"));
  // Names and values are matched by position, so lists of different length would leave a counter
  // without a name or a value.
  if (pd.SkillTrigger_AddUpTagValue.size() != pd.SkillTrigger_AddUpTagName.size())
    throw Damaged{"计数的名称与数值数目不一致"};
  pd.SkillTrigger_OnlyOneSIDList = Entries(sections[5]);
}

void ReadBoard(PlayerDataRecord& pd, const std::string& section) {
  const std::vector<std::string> cells = SplitStored(section, '@');
  if (cells.size() != kBoardCells) throw Damaged{fmt::format("棋盘有 {} 格，应为 {} 格", cells.size(), kBoardCells)};
  for (int i = 0; i < kBoardCells; ++i) {
    ReadInt(cells[i], 0, kBallTypes - 1, fmt::format("第 {} 格的元素球", i));
    pd.GameSave_BallAreaType[i] = cells[i];
  }
}

// cells#template#health: the cells a grid index or several joined by ","; a boss stands at its own place.
void CheckEnemy(const PlayerDataRecord& pd, const std::string& entry) {
  // For example, "12#A#30" has an acceptable shape, "12,13#A#30" is refused because several cells
  // need a boss, and "40#A#30" is refused because the last cell is 39.
  const std::vector<std::string> fields = SplitStored(entry, '#');
  if (fields.size() != 3) throw Damaged{fmt::format("敌人 \"{}\" 有 {} 项，应为 3 项", entry, fields.size())};
  const std::vector<std::string> cells = SplitStored(fields[0], ',');
  for (const std::string& cell : cells) ReadInt(cell, 0, kBoardCells - 1, "敌人的格子");
  // A boss is recognised by "Boss" anywhere in the template name, so renaming a template can
  // change whether its saved entries may span several cells.
  const bool boss = fields[1].find("Boss") != std::string::npos;
  if (!boss && cells.size() != 1) throw Damaged{fmt::format("敌人 \"{}\" 占了多个格子", entry)};
  // The template lookup is an optional service; when none is set, the name is accepted as it
  // stands.
  const auto& isTemplate = pd.Services().isEnemyTemplate;
  if (isTemplate && !isTemplate(fields[1])) throw Damaged{fmt::format("没有敌人模板 \"{}\"", fields[1])};
  ReadInt(fields[2], 0, kMaxAmount, "敌人的生命");
}

void ReadEnemies(PlayerDataRecord& pd, const std::string& section) {
  // The entries stay as text and CheckEnemy only validates them. Their order matters, because
  // saved enemy states are matched to them by index.
  pd.GameSave_EnemyData = Entries(section);
  for (const std::string& entry : pd.GameSave_EnemyData) CheckEnemy(pd, entry);
}

template <std::size_t N>
void ReadCounts(std::array<int32_t, N>& counts, const std::string& section, const char* what) {
  const std::vector<std::string> entries = Entries(section);
  if (entries.size() > N) throw Damaged{fmt::format("{}有 {} 项，应不多于 {} 项", what, entries.size(), N)};
  // A shorter list sets only the first counters; the rest keep what the record already held.
  for (std::size_t k = 0; k < entries.size(); ++k) counts[k] = ReadInt(entries[k], 0, kMaxAmount, what);
}

void ReadStatistics(PlayerDataRecord& pd, const std::vector<std::string>& sections) {
  ReadCounts(pd.GameAddUp_DeleteBallTimes, sections[0], "各类消除次数");
  ReadCounts(pd.GameAddUp_DeleteBallNum, sections[1], "各类消除球数");
  ReadCounts(pd.GameAddUp_ElementGetNum, sections[2], "获得元素数");
  // From here each section is one bare number, so nothing is split.
  pd.GameAddUp_RefreshSkillNum = ReadInt(sections[3], 0, kMaxAmount, "刷新次数");
  pd.GameAddUp_GiveUpSkillNum = ReadInt(sections[4], 0, kMaxAmount, "放弃技能数");
  pd.GameAddUp_CleanUpBoxNum = ReadInt(sections[5], 0, kMaxAmount, "开启宝箱数");
  pd.GameAddUp_HPMin = ReadInt(sections[6], -kMaxAmount, kMaxAmount, "最低生命");
  pd.GameAddUp_KillBossRoundNum = ReadInt(sections[7], 0, kMaxAmount, "首领回合数");
}

// Four words of 16 hexadecimal digits, padded with zeros, so 1 is written as 0000000000000001.
// ReadRandomState parses them in base 16 without a prefix.
std::string RandomStateText(const Random::State& state) {
  return fmt::format("{:016x}@{:016x}@{:016x}@{:016x}", state[0], state[1], state[2], state[3]);
}

// One entry per stream, "Name@w0@w1@w2@w3", joined by "#".
std::string RandomStatesText(const std::vector<Random>& streams) {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < streams.size() && i < kRunStreamCount; ++i)
    entries.push_back(std::string(kRunStreamNames[i]) + "@" + RandomStateText(streams[i].GetState()));
  return JoinStored(entries, "#");
}

std::string SkillEffectText(const PlayerDataRecord& pd) {
  std::vector<std::string> entries;
  // The two lists run in parallel, and stopping at the shorter one keeps each ID paired with its
  // own number.
  for (std::size_t i = 0; i < pd.GameAddUp_SkillEffectSID.size() && i < pd.GameAddUp_SkillEffectNum.size(); ++i)
    entries.push_back(pd.GameAddUp_SkillEffectSID[i] + "#" + std::to_string(pd.GameAddUp_SkillEffectNum[i]));
  return JoinStored(entries, "@");
}

void ReadSkillEffects(PlayerDataRecord& staged, const Store& store) {
  // Cleared before the key is looked for, so a save without it resumes with empty lists and not
  // with those of the copied record.
  staged.GameAddUp_SkillEffectSID.clear();
  staged.GameAddUp_SkillEffectNum.clear();
  if (!store.Has(RunSave::kSkillEffectKey)) return;
  for (const std::string& entry : Entries(store.GetString(RunSave::kSkillEffectKey, ""))) {
    const std::vector<std::string> fields = SplitStored(entry, '#');
    if (fields.size() != 2) throw Damaged{fmt::format("技能效果 \"{}\" 应为 技能#数值", entry)};
    staged.GameAddUp_SkillEffectSID.push_back(KnownSkill(fields[0], "技能效果"));
    // The ceiling is a hundred times kMaxAmount, so a total above that constant still loads.
    staged.GameAddUp_SkillEffectNum.push_back(ReadInt(fields[1], 0, 1000000000, "技能效果"));
  }
}

// Each flag becomes one character, so the first field is as long as the armed list. ReadEnemyState
// requires that length, and a change in the number of flags makes it reject older states.
std::string EnemyStateText(const SavedEnemyState& state) {
  std::string flags;
  for (bool armed : state.armed) flags += armed ? '1' : '0';
  return flags + "#" + StoredFloatText(state.specialValue) + "#" + StoredFloatText(state.bossSpecialValue) + "#" +
         StoredFloatText(state.experience);
}

float ReadEnemyValue(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  // Parsing must end at the last character, so "12x" fails. The isfinite test is needed besides
  // the size limit because a NaN compares false with everything and would pass that limit.
  if (text.empty() || decimal::Parse(text.data(), end, value) != end || !std::isfinite(value) ||
      std::fabs(value) > static_cast<float>(kMaxAmount))
    throw Damaged{fmt::format("数值 \"{}\" 不是合理的数", text)};
  return value;
}

SavedEnemyState ReadEnemyState(const std::string& entry) {
  const std::vector<std::string> fields = SplitStored(entry, '#');
  SavedEnemyState state;
  // The length check comes before the loop, which indexes the flag text once for each element of
  // armed.
  if (fields.size() != 4 || fields[0].size() != state.armed.size())
    throw Damaged{fmt::format("\"{}\" 应为 标志#特殊值#首领值#经验", entry)};
  for (std::size_t i = 0; i < state.armed.size(); ++i) {
    if (fields[0][i] != '0' && fields[0][i] != '1') throw Damaged{fmt::format("标志 \"{}\" 只能由 0 和 1 组成", fields[0])};
    state.armed[i] = fields[0][i] == '1';
  }
  state.specialValue = ReadEnemyValue(fields[1]);
  state.bossSpecialValue = ReadEnemyValue(fields[2]);
  state.experience = ReadEnemyValue(fields[3]);
  // Only the experience must not be negative; the two special values may be.
  if (state.experience < 0) throw Damaged{fmt::format("经验 \"{}\" 不能为负", fields[3])};
  return state;
}

// Absent in a save of an older build, and set aside with one log line when it does not fit the enemy entries:
// the enemies then resume as freshly placed, as they always did before it was kept.
std::vector<SavedEnemyState> ReadEnemyStates(const Store& store, std::size_t enemyCount) {
  if (!store.Has(RunSave::kEnemyStateKey)) return {};
  const std::string text = store.GetString(RunSave::kEnemyStateKey, "");
  try {
    std::vector<SavedEnemyState> states;
    for (const std::string& entry : Entries(text)) states.push_back(ReadEnemyState(entry));
    // States carry no enemy name or cell, so position is the only link. With 3 states for 4
    // enemies it is unknown which is missing, and all are dropped rather than given to the wrong
    // enemy.
    if (states.size() != enemyCount)
      throw Damaged{fmt::format("有 {} 项，敌人却有 {} 个", states.size(), enemyCount)};
    return states;
  } catch (const Damaged& damaged) {
    Log::Warning(fmt::format("对局存档的敌人状态无法读取（{}），继续的对局中敌人按新放置的状态开始", damaged.why));
    return {};
  }
}

// Four hexadecimal words; none for anything else or the all-zero state, from which a generator draws only zeros.
std::optional<Random::State> ParseRandomState(const std::vector<std::string>& words) {
  Random::State state{};
  if (words.size() != state.size()) return std::nullopt;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char* end = words[i].data() + words[i].size();
    const auto [stop, error] = std::from_chars(words[i].data(), end, state[i], 16);
    if (words[i].empty() || error != std::errc() || stop != end) return std::nullopt;
  }
  return state == Random::State{} ? std::nullopt : std::optional(state);
}

// A save from before the streams kept the one generator the whole game drew from: each stream grows from it and its
// own number, so the resumed run goes on the same way every time it is resumed.
std::vector<Random::State> StatesFromOneGenerator(const Random::State& one) {
  std::vector<Random::State> states;
  for (std::size_t i = 0; i < kRunStreamCount; ++i) {
    Random stream;
    stream.Seed(one[0] ^ (one[1] << 1) ^ (one[2] << 2) ^ (one[3] << 3) ^ (i * 0x9E3779B97F4A7C15ull));
    states.push_back(stream.GetState());
  }
  return states;
}

// Every stream's state by its name, or from a save of an older build its one generator's; none (with a log line) for
// a text that reads as neither, and the resumed run then draws afresh. Absent in a save older still, which resumes
// with the streams as they stand.
std::vector<Random::State> ReadRandomStates(const Store& store) {
  if (!store.Has(RunSave::kRandomStateKey)) return {};
  const std::string text = store.GetString(RunSave::kRandomStateKey, "");
  if (const std::optional<Random::State> one = ParseRandomState(SplitStored(text, '@'))) return StatesFromOneGenerator(*one);
  std::vector<std::optional<Random::State>> byStream(kRunStreamCount);
  bool valid = true;
  for (const std::string& entry : SplitStored(text, '#')) {
    std::vector<std::string> words = SplitStored(entry, '@');
    const auto name = std::find(std::begin(kRunStreamNames), std::end(kRunStreamNames), words.front());
    const auto stream = static_cast<std::size_t>(name - std::begin(kRunStreamNames));
    words.erase(words.begin());
    const std::optional<Random::State> state = ParseRandomState(words);
    valid = valid && name != std::end(kRunStreamNames) && state && !byStream[stream];
    if (valid) byStream[stream] = state;
  }
  std::vector<Random::State> states;
  for (const std::optional<Random::State>& state : byStream) {
    valid = valid && state;
    if (valid) states.push_back(*state);
  }
  if (valid) return states;
  Log::Warning(fmt::format("对局存档的随机状态 \"{}\" 无法读取，继续的对局将重新随机", text));
  return {};
}

// Absent in a save of an older build; one that cannot be read is set aside with a log line, since the run itself
// resumes whole without it.
std::optional<uint64_t> ReadRunSeed(const Store& store) {
  if (!store.Has(RunSave::kRunSeedKey)) return std::nullopt;
  const std::string text = store.GetString(RunSave::kRunSeedKey, "");
  uint64_t seed = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (!text.empty() && error == std::errc() && stop == text.data() + text.size()) return seed;
  Log::Warning(fmt::format("对局存档的种子 \"{}\" 无法读取，继续的对局不再记得它的种子", text));
  return std::nullopt;
}

// Gold is a float that only ever holds whole amounts, and the store's bound.
constexpr double kMaxGold = 2147483520.0;
// A run's game time: far beyond any run (three years).
constexpr double kMaxRunSeconds = 100000000.0;

double ReadReal(const std::string& text, double high, const std::string& what) {
  double value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || decimal::Parse(text.data(), end, value) != end || !std::isfinite(value) || value < 0 ||
      value > high)
    throw Damaged{fmt::format("{} \"{}\" 不是 0 到 {} 之间的数", what, text, high)};
  return value;
}

std::string RunOriginText(const PlayerDataRecord& pd) {
  const RunOrigin& origin = pd.Origin();
  return fmt::format("{}@{}@{}", origin.Mark(), decimal::Shortest(static_cast<float>(pd.RunSeconds())),
                     origin.practice ? StoredFloatText(pd.Player_Gold) : std::string());
}

// A practice run's own gold comes back for the run; the store's gold, already read as the record's, is the
// profile's, which the run holds.
void ReadRunOrigin(PlayerDataRecord& staged, const Store& store) {
  staged.EndRunOrigin();
  if (!store.Has(RunSave::kRunOriginKey)) return;
  const std::string text = store.GetString(RunSave::kRunOriginKey, "");
  const std::vector<std::string> parts = SplitStored(text, '@');
  const std::optional<RunOrigin> origin = parts.size() == 3 ? RunOrigin::FromMark(parts[0]) : std::nullopt;
  if (!origin) throw Damaged{fmt::format("对局来历 \"{}\" 无法读取", text)};
  const double seconds = ReadReal(parts[1], kMaxRunSeconds, "对局时间");
  if (origin->practice != !parts[2].empty()) throw Damaged{fmt::format("对局来历 \"{}\" 无法读取", text)};
  staged.BeginRunOrigin(*origin);
  if (origin->practice) staged.Player_Gold = static_cast<float>(std::trunc(ReadReal(parts[2], kMaxGold, "练习局金币")));
  staged.AddRunTime(static_cast<float>(seconds));
}

// Absent in a save of an older build; one too long for a journal was written by no game and is set aside.
std::string ReadJournal(const Store& store) {
  std::string text = store.GetString(RunSave::kJournalKey, "");
  if (text.size() <= RunJournal::kMaxBytes) return text;
  Log::Warning("对局存档的回放记录过长，继续的对局不保存回放");
  return "";
}

std::string RoundStateText(const PlayerDataRecord& pd, const SavedField& field) {
  return fmt::format("{}@{}@{}@{}@{}@{}", field.stepsLeft, pd.Player_levelUpNum, field.shopOpen ? 1 : 0,
                     pd.Game_ShowConditionSkillNum, pd.Game_RefreshSkillNeedUp, JoinStored(pd.SkillShopItem, "#"));
}

// The round's state, or none for a save of an older build. A state that cannot be read damages the whole run: its
// board and its gold belong to a moment within a round that could not be given back.
std::optional<SavedRound> ReadRound(const Store& store) {
  if (!store.Has(RunSave::kRoundStateKey)) return std::nullopt;
  const std::vector<std::string> fields = SplitStored(store.GetString(RunSave::kRoundStateKey, ""), '@');
  if (fields.size() != 6) throw Damaged{fmt::format("回合状态有 {} 项，应为 6 项", fields.size())};
  SavedRound round;
  round.stepsLeft = ReadInt(fields[0], SavedRound::kRoundStart, kMaxAmount, "回合中剩余的步数");
  round.levelUps = ReadInt(fields[1], 0, kMaxAmount, "待选择的升级");
  round.offersOnShow = ReadInt(fields[2], 0, 1, "技能商店是否打开") == 1;
  round.allowance = ReadInt(fields[3], -kMaxAmount, kMaxAmount, "条件未满足的技能名额");
  round.redrawRise = ReadInt(fields[4], 0, kMaxAmount, "刷新加价");
  if (!fields[5].empty()) round.offers = SplitStored(fields[5], '#');
  for (const std::string& sid : round.offers)
    if (sid != "NoSkill") KnownSkill(sid, "技能商店");
  return round;
}

}  // namespace

// Looks at the global record rather than one passed in. Write sets the flag to 1, and a failed
// Read sets it to 0 in the record it was given.
bool RunSave::IsResuming() { return PlayerData.GameSave_HaveGameSaveData == 1; }

std::string RunSave::EnemyEntry(const std::string& cells, const std::string& objectName, float health) {
  std::string name = objectName;
  // 7 is the length of "(Clone)", the suffix Unity gives to instantiated objects. The name is
  // stored without it because CheckEnemy later looks it up as a template name.
  if (const std::size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
  return cells + "#" + name + "#" + StoredFloatText(health);
}

const SavedEnemyState* RunSave::ResumedEnemyState(const PlayerDataRecord& pd, std::size_t entry) {
  // The index is that of the enemy in GameSave_EnemyData. The result is null when no states were
  // kept or the index is past their end, and otherwise points into the record, so it must not
  // outlive a change to that list.
  return entry < pd.resumeEnemyStates_.size() ? &pd.resumeEnemyStates_[entry] : nullptr;
}

// True for a stored "0" and for an entry padded in from a short save alike. It looks at the raw
// text, because Game_DifficultyInf is left alone in that case.
bool RunSave::ChaosTextWasLeftOut(const PlayerDataRecord& pd) { return pd.GameSave_PlayerValue[20] == "0"; }

void RunSave::Write(PlayerDataRecord& pd, const SavedField& field) {
  pd.GameSave_HaveGameSaveData = 1;
  for (int i = 0; i < kBoardCells; ++i)
    if (field.ballTypes[i] != SavedField::kNoBall) pd.GameSave_BallAreaType[i] = std::to_string(field.ballTypes[i]);
  const auto f = [](float value) { return StoredFloatText(value); };
  const auto n = [](int32_t value) { return std::to_string(value); };
  pd.GameSave_PlayerValue = {f(pd.Player_EXP),          f(pd.Player_MaxEXP),          f(pd.Player_HP),
                             f(pd.Player_MaxHP),        n(pd.Player_MaxStep),         f(pd.Player_Element[0]),
                             f(pd.Player_Element[1]),   f(pd.Player_Element[2]),      f(pd.Player_Element[3]),
                             n(pd.System_Difficulty),   n(pd.Game_Level),             n(pd.Game_EnemyWave),
                             n(pd.Game_MaxEnemyWave),   n(pd.Player_SkillRandomMode), n(pd.Player_RefreshSkillNum),
                             n(pd.Player_FreeRefreshSkillNum), n(pd.Player_Level),    n(pd.Game_KillEnemyNum),
                             n(pd.Game_CreateEnemyNum), pd.Game_SelectCurseID,        pd.Game_DifficultyInf,
                             n(pd.SkillResult_AddUpNum), n(pd.Player_ID),             n(pd.System_GameMode)};
  pd.GameSave_EnemyData = field.enemies;
  pd.GameSave_AllData = {JoinStored(pd.GameSave_PlayerValue, "@"),    JoinStored(pd.ThisGameEquipBookSkill, "@"),
                         JoinStored(pd.OwnedSkillID, "@"),            JoinStored(pd.SkillTrigger_AddUpTagName, "@"),
                         JoinStored(pd.SkillTrigger_AddUpTagValue, "@", n),              JoinStored(pd.SkillTrigger_OnlyOneSIDList, "@"),
                         JoinStored(pd.GameSave_BallAreaType, "@"),   JoinStored(pd.GameSave_EnemyData, "@")};
  pd.GameSave_AddUpData = {JoinStored(pd.GameAddUp_DeleteBallTimes, "@", n), JoinStored(pd.GameAddUp_DeleteBallNum, "@", n),
                           JoinStored(pd.GameAddUp_ElementGetNum, "@", n),   n(pd.GameAddUp_RefreshSkillNum),
                           n(pd.GameAddUp_GiveUpSkillNum),                   n(pd.GameAddUp_CleanUpBoxNum),
                           n(pd.GameAddUp_HPMin),                            n(pd.GameAddUp_KillBossRoundNum)};
  Store* store = pd.Services().store;
  if (!store) return;
  // A new player's first round comes before any profile save; without the profile's keys beside it the saved run
  // would never be read back.
  if (!store->Has("HaveData")) pd.WriteProfileKeys(*store);
  store->SetInt("HaveGameSaveData", 1);
  store->SetString("GameSaveAllData", JoinStored(pd.GameSave_AllData, "$"));
  store->SetFloat("Gold", pd.ProfileGold());
  store->SetString(kRunOriginKey, RunOriginText(pd));
  store->SetString("GameSaveAddUpData", JoinStored(pd.GameSave_AddUpData, "$"));
  store->SetString(kSkillEffectKey, SkillEffectText(pd));
  store->SetString(kEnemyStateKey, JoinStored(field.enemyStates, "@", EnemyStateText));
  store->SetString(kRoundStateKey, RoundStateText(pd, field));
  if (pd.RunSeed()) store->SetString(kRunSeedKey, std::to_string(*pd.RunSeed()));
  else store->DeleteKey(kRunSeedKey);
  if (const std::string journal = pd.journal_.ScriptUpTo(pd.CurrentFrame()); !journal.empty())
    store->SetString(kJournalKey, journal);
  else
    store->DeleteKey(kJournalKey);
  if (const std::vector<Random>* streams = pd.Services().random) store->SetString(kRandomStateKey, RandomStatesText(*streams));
  store->Flush();
  pd.StoreSize();
}

void RunSave::Parse(PlayerDataRecord& staged, const Store& store) {
  const std::vector<std::string> sections = Sections(store, "GameSaveAllData", kRunSections);
  std::copy(sections.begin(), sections.end(), staged.GameSave_AllData.begin());
  ReadPlayerValues(staged, staged.GameSave_PlayerValue, sections[0]);
  RestoreCurseEffect(staged);
  ReadSkills(staged, sections);
  ReadBoard(staged, sections[6]);
  ReadEnemies(staged, sections[7]);
  const std::vector<std::string> statistics = Sections(store, "GameSaveAddUpData", kAddUpSections);
  std::copy(statistics.begin(), statistics.end(), staged.GameSave_AddUpData.begin());
  ReadStatistics(staged, statistics);
  ReadSkillEffects(staged, store);
  staged.resumeRandomStates_ = ReadRandomStates(store);
  ReadRunOrigin(staged, store);
  staged.resumeEnemyStates_ = ReadEnemyStates(store, staged.GameSave_EnemyData.size());
  staged.resumeRound_ = ReadRound(store);
  staged.runSeed_ = ReadRunSeed(store);
  staged.journal_.Resume(staged.CurrentFrame(), ReadJournal(store));
}

bool RunSave::Read(PlayerDataRecord& pd) {
  // The copy supplies the limits used while parsing and the fields the save does not hold, and it
  // is simply discarded if parsing throws.
  PlayerDataRecord staged = pd;
  try {
    if (!pd.Services().store) throw Damaged{"没有存储"};
    Parse(staged, *pd.Services().store);
  } catch (const Damaged& damaged) {
    Log::Warning("未完成的对局存档无法读取（" + damaged.why + "），开始新的一局");
    // Only the record's flag is cleared; the stored text and its flag are left as they are.
    pd.GameSave_HaveGameSaveData = 0;
    return false;
  }
  pd = std::move(staged);
  return true;
}

// Read into a copy, so that nothing of the running game changes.
std::string RunSave::Problem(const Store& store) {
  // The limits on level and difficulty and the template lookup come from the global record.
  // Unreadable enemy or random state is only logged by Parse, so it is not reported as a problem
  // here.
  PlayerDataRecord staged = PlayerData;
  try {
    Parse(staged, store);
  } catch (const Damaged& damaged) {
    return damaged.why;
  }
  return "";
}

}  // namespace orb
