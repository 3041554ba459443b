/*
 * Tests the rules for the skill and achievement tables in two ways: by calling the checking
 * functions in this process, and by running the built command line tool, and in one test the game,
 * through a shell. In-process cases start from a small fixture without problems, change one thing
 * and expect exactly one message about it. Tool cases write JSON texts into a temporary folder and
 * look at exit code and output. JsonData::Load fills static tables that outlive a test, so a test
 * that loads other tables has to load the shipped ones again before it ends.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "BuildInfo.h"
#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "data/TableChecker.h"
#include "data/TableCoverage.h"
#include "platform/AssetReader.h"
#include "platform/Log.h"

namespace orb {
namespace {

namespace fs = std::filesystem;

// Ends every line with a newline, so an empty list gives "". Comparing the result with "" makes a
// failing test print all the problems instead of just their number.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

struct ToolRun {
  // Stays -1 when the pipe cannot be opened or the command is ended by a signal, so neither can
  // pass for one of the exit codes the tests expect.
  int exitCode = -1;
  std::string output;
};

// Runs the command in a shell and collects what it prints until it closes its output. The added
// redirect puts error output into the same pipe, so messages are found whichever stream they were
// written to.
ToolRun RunCommand(const std::string& command) {
  ToolRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  // A line longer than the buffer arrives in several pieces that are appended in order, so the
  // buffer size does not limit the length of a message.
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  // Waits for the command to end, and returns a wait status, not the exit code. It comes after the
  // reading loop because a command that still has output to write could otherwise be cut off.
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

// The arguments go to the shell unquoted and are split at spaces, so a folder path passed here
// must hold no spaces or shell characters. With no folder given the tool reads the shipped tables.
ToolRun RunTablecheck(const std::string& args) { return RunCommand(std::string(TABLECHECK_BINARY) + " " + args); }

// A throwaway tables folder holding the given texts.
class TablesFolder {
 public:
  // Must be constructed inside a running test, because current_test_info() is null outside one.
  // Seed and test name tell the folders of different tests apart, and the counter those made by
  // one test, such as one per case of a loop.
  TablesFolder(const std::string& skills, const std::string& achievements)
      : path_(fs::temp_directory_path() /
              ("tablecheck-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + std::to_string(counter_++))) {
    fs::create_directories(path_);
    // An empty skills text writes no file at all, which is how a case asks for a missing
    // skills.json. Each stream is a temporary that closes at the end of its statement, so the text
    // is on disk before the tool starts.
    if (!skills.empty()) std::ofstream(path_ / "skills.json") << skills;
    std::ofstream(path_ / "achievements.json") << achievements;
  }
  // remove_all deletes symbolic links without following them. Tests put links to the shipped
  // sprites and sounds, and one back to this folder, inside it; only the links go.
  ~TablesFolder() { fs::remove_all(path_); }
  std::string Path() const { return path_.string(); }

 private:
  // Shared by all folders of the process and never reset, so a number is not used twice in one
  // run.
  static inline int counter_ = 0;
  fs::path path_;
};

TEST(TableCheckerTest, ShippedTablesPass) {
  // Fills the static tables that both the direct check and the expected counts below are read
  // from.
  JsonData::Load(AssetReader(build::kAssetDir));
  EXPECT_EQ(Joined(CheckTables(JsonData::SkillData, JsonData::AchievementData)), "");

  // The tool loads the tables by itself; the counts in its closing line must equal those loaded
  // above, which shows that both read the same tables.
  const ToolRun run = RunTablecheck("");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("tables ok: " + std::to_string(JsonData::SkillData.Item.size()) + " skills, " +
                            std::to_string(JsonData::AchievementData.Item.size()) + " achievements"),
            std::string::npos)
      << run.output;
}

// The shipped tables are the designers' examples: every word of the engine appears in at least one record.
TEST(TableCheckerTest, ShippedTablesUseTheWholeVocabulary) {
  JsonData::Load(AssetReader(build::kAssetDir));
  EXPECT_EQ(Joined(UnusedVocabulary(JsonData::SkillData, JsonData::AchievementData)), "");
  // With nothing unused the coverage run prints nothing and exits 0; as soon as one word is unused
  // it exits 1, as the next test shows.
  const ToolRun run = RunTablecheck("--coverage");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
}

// A value can use several words at once. "-1_Random3" counts as the board position "Random"
// without its count, while "Random2X_EnemyNum" counts as the enemy position "Random2X" and the
// value name "EnemyNum".
TEST(TableCheckerTest, CoverageNamesEachUnusedWordOfItsKind) {
  // One skill using a few words, one achievement: the coverage lists the rest, each under its own kind.
  const TablesFolder folder(
      R"([{"SID": "0001", "SystemType": "Skill", "SkillType": ["2", "0", "ATK", "Null"], "TriggerStage": "DeleteBall",
          "TriggerTag": ["AddUp_KillEnemyNum", "EnemyPosition"], "TriggerValue": ["3", "Near"],
          "ResultTag": ["DeleteBallWithPosition", "HurtPositionEnemy"], "ResultValue": ["-1_Random3", "Random2X_EnemyNum"],
          "HaveAnimation": 1, "AnimationName": ["FireBall"], "AnimationObjectTag": ["Player"]}])",
      R"([{"AID": "A1", "TriggerStage": "LevelUp", "TriggerTag": "LevelNum", "TriggerValue": "Up_5"}])");
  const ToolRun run = RunTablecheck("--coverage " + folder.Path());
  EXPECT_EQ(run.exitCode, 1);
  // The newline makes the word the end of its output line, so a line that goes on after the word
  // does not count as a match.
  const auto listed = [&](const std::string& line) { return run.output.find(line + "\n") != std::string::npos; };
  // At least one word of each kind is looked for, so a kind dropped from the coverage report would
  // be noticed.
  for (const char* unused : {"trigger stage \"GameStart\"", "condition \"OnlyOne\"", "counter \"AddUp_HPUpTimes\"",
                             "value name \"PlayerHP\"", "result \"AddDamage\"", "board position \"All\"",
                             "enemy position \"RandomX\"", "animation placement \"Bullet\"", "switch \"AddUp\"",
                             "curse effect \"10\"", "achievement stage \"GetGold\"",
                             "achievement condition \"GoldNum\""})
    EXPECT_TRUE(listed(unused)) << unused << " missing from\n" << run.output;
  // The opposite direction: words taken from stages, tags, values and animation placements of the
  // two records must not be listed.
  for (const char* used : {"trigger stage \"DeleteBall\"", "counter \"AddUp_KillEnemyNum\"",
                           "condition \"EnemyPosition\"", "enemy position \"Near\"", "enemy position \"Random2X\"",
                           "board position \"Random\"", "value name \"EnemyNum\"", "animation placement \"Player\"",
                           "result \"HurtPositionEnemy\"", "achievement stage \"LevelUp\"",
                           "achievement condition \"LevelNum\""})
    EXPECT_FALSE(listed(used)) << used << " is used but listed";
}

// A small sound pair of tables: the named skills, each icon skill with its counter first, one achievement.
SkillDataContent Record(const std::string& sid) {
  SkillDataContent s;
  s.SID = sid;
  s.Name = "测试";
  // The first letter of the SID decides the kind, so it must not be empty: "S001" becomes a Book
  // with NeedUnlock 1, "0900" a Skill with NeedUnlock 0.
  const bool book = sid.front() == 'S';
  s.SystemType = book ? "Book" : "Skill";
  // Exactly four entries: element list, quality, category and required tag. For a Book the second
  // entry is the chapter, so "0" is valid for both kinds, and "Null" asks for no tag that another
  // record would have to provide.
  s.SkillType = {"1", "0", "ATK", "Null"};
  s.TriggerStage = "DeleteBall";
  // Results and values are read in pairs, so the two lists must have the same length. The
  // condition lists stay empty, which makes the record unconditional.
  s.ResultTag = {"AddDamage"};
  s.ResultValue = {"1"};
  s.NeedUnlock = book ? 1 : 0;  // the prologue's pages are not for sale
  return s;
}

// The order matters, because expected messages quote record numbers. The starting books take 0 to
// 2, "0044" is record 3 and the icon skills end at 33, so a record added by a test becomes 34. A
// new starting book or icon skill shifts those numbers.
SkillItem SoundSkills() {
  SkillItem table;
  for (std::string_view sid : vocab::kStartingBookSkills) table.Item.push_back(Record(std::string(sid)));
  table.Item.push_back(Record("0044"));
  for (const vocab::CounterIcon& icon : vocab::kCounterIcons) {
    // Such an icon shows no skill, so there is no SID to build a record from.
    if (icon.sid == vocab::kNoIconSkill) continue;
    // The reference is good only until the next record is added, since growing the vector can move
    // its elements; it is filled within this round of the loop.
    SkillDataContent& s = table.Item.emplace_back(Record(std::string(icon.sid)));
    s.TriggerTag = {std::string(icon.tag)};
    // A counter's threshold must be a whole number of at least 1.
    s.TriggerValue = {"5"};
  }
  return table;
}

AchievementItem SoundAchievements() {
  AchievementItem table;
  // The fields are filled by position, so reordering the members of the record type would silently
  // change this one. The reward names page S001, which SoundSkills provides as a Book; without
  // that page the fixture would have a problem of its own.
  table.Item.push_back({"A001", "测试", "", "LevelUp", "LevelNum", "Up_5", "Achievement", "0", "Book_S001"});
  return table;
}

// Adds a new record on every call, so a case calls it once and reaches the same record again
// through s.Item.back(). A second call would add a duplicate SID and with it a second problem.
SkillDataContent& Extra(SkillItem& s) { return s.Item.emplace_back(Record("0900")); }

// Gives access to a record the fixture already holds, for rules tied to a particular SID, such as
// those for starting books and icon skills.
SkillDataContent& Find(SkillItem& s, const std::string& sid) {
  for (SkillDataContent& r : s.Item)
    if (r.SID == sid) return r;
  // There is no record to return a reference to, so a mistyped SID in a case ends the test with
  // this text.
  throw std::logic_error("no " + sid + " in the fixture");
}

// The base of all the broken cases: they expect exactly one problem, which can only be put down to
// their own change if the untouched fixture has none.
TEST(TableCheckerTest, SoundFixtureHasNoProblems) {
  EXPECT_EQ(Joined(CheckTables(SoundSkills(), SoundAchievements())), "");
}

// Skills whose results fire each other's stage: a loop with no condition is a problem, a guarded one a warning.
TEST(TableCheckerTest, SkillsThatFireEachOtherForEverAreFound) {
  // One link of a chain: the stage the skill waits for and the result that may fire another stage.
  struct Skill {
    const char* sid;
    const char* stage;
    const char* condition;  // "" for none
    const char* result;
    const char* value;
  };
  struct Case {
    const char* name;
    std::vector<Skill> skills;
    // Counts loops, not skills: a loop through two skills is still one problem.
    size_t problems;
    // A loop in which at least one skill has a condition may stop by itself, so it is counted here
    // and not as a problem.
    size_t warnings;
  };
  // AddStep fires StepUp, AddHP fires HPUp, and AddElementGetNum fires ElementDown only when it
  // takes elements away. So "0_-1" can close a loop while "0_2" cannot, and an AddHP of "0" fires
  // nothing even at stage HPUp.
  const Case cases[] = {
      {"a step that fires itself", {{"0901", "StepUp", "", "AddStep", "1"}}, 1, 0},
      {"two skills through steps and health",
       {{"0901", "StepUp", "", "AddHP", "1"}, {"0902", "HPUp", "", "AddStep", "1"}}, 1, 0},
      {"health and elements", {{"0901", "HPUp", "", "AddElementGetNum", "0_-1"}, {"0902", "ElementDown", "", "AddHP", "1"}}, 1, 0},
      {"guarded by OnlyOne", {{"0901", "StepUp", "OnlyOne", "AddStep", "1"}}, 0, 1},
      {"one guard in the chain",
       {{"0901", "StepUp", "", "AddHP", "1"}, {"0902", "HPUp", "Random", "AddStep", "1"}}, 0, 1},
      {"a heal of nothing fires nothing", {{"0901", "HPUp", "", "AddHP", "0"}}, 0, 0},
      {"an element gain fires nothing", {{"0901", "ElementDown", "", "AddElementGetNum", "0_2"}}, 0, 0},
      {"a chain that ends", {{"0901", "PlayerRoundStart", "", "AddStep", "1"}, {"0902", "StepUp", "", "AddHP", "1"}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillItem skills = SoundSkills();
    for (const Skill& k : c.skills) {
      SkillDataContent& r = skills.Item.emplace_back(Record(k.sid));
      r.TriggerStage = k.stage;
      // Tests the first character, which is the terminating zero for "", so an unconditional skill
      // keeps both condition lists empty and equally long.
      if (*k.condition) r.TriggerTag = {k.condition};
      // "50" suits both conditions used here: Random reads it as a number and OnlyOne ignores its
      // value.
      if (*k.condition) r.TriggerValue = {"50"};
      r.ResultTag = {k.result};
      r.ResultValue = {k.value};
    }
    std::vector<std::string> warnings;
    // Warnings are handed out only through this third argument; the returned list holds problems
    // alone.
    const std::vector<std::string> problems = CheckTables(skills, SoundAchievements(), &warnings);
    EXPECT_EQ(problems.size(), c.problems) << Joined(problems);
    EXPECT_EQ(warnings.size(), c.warnings) << Joined(warnings);
    // Every looping case includes "0901", so the message has to name that member of the loop by
    // its quoted SID.
    for (const std::string& line : problems) EXPECT_NE(line.find("\"0901\""), std::string::npos) << line;
  }
}

struct BrokenCase {
  const char* name;
  // Changes fresh copies of the sound tables in place, so cases cannot affect each other. It
  // should break one rule only and keep paired lists equally long, unless the length is the fault
  // being tested.
  std::function<void(SkillItem&, AchievementItem&)> breakIt;
  // Part of the expected message, not all of it; cases include the record number or SID where
  // naming the right record is the point.
  const char* message;
};

// Asks for exactly one problem, so a checker that reports follow-on problems for a single fault
// fails here as well as one that misses the fault.
void ExpectOneProblem(const BrokenCase& c) {
  SkillItem skills = SoundSkills();
  AchievementItem achievements = SoundAchievements();
  c.breakIt(skills, achievements);
  const std::vector<std::string> problems = CheckTables(skills, achievements);
  // ASSERT leaves this function but not the calling loop, so problems[0] is never read from an
  // empty list and the remaining cases still run.
  ASSERT_EQ(problems.size(), 1u) << c.name << ":\n" << Joined(problems);
  EXPECT_NE(problems[0].find(c.message), std::string::npos) << c.name << ":\n" << problems[0];
}

// Faults that lie within one record. Most cases change an added record 0900; those for icon skills
// and book pages change one the fixture already holds.
TEST(TableCheckerTest, BrokenSkillRecordsNameTheirFault) {
  using S = SkillItem;
  using A = AchievementItem;
  const BrokenCase cases[] = {
      {"unknown stage", [](S& s, A&) { Extra(s).TriggerStage = "DeleteBalls"; },
       "(0900): TriggerStage \"DeleteBalls\" is not a stage the game fires"},
      {"unknown condition",
       [](S& s, A&) {
         // Tag and value are set together. The tag alone would also break the rule that both lists
         // have the same length and give a second problem.
         Extra(s).TriggerTag = {"AddUp_KillEnemy"};
         s.Item.back().TriggerValue = {"5"};
       },
       "skills.json: record 34 (0900): TriggerTag[0] \"AddUp_KillEnemy\" is not a condition the game knows"},
      {"icon tag that has no counter",
       [](S& s, A&) {
         Extra(s).TriggerTag = {"AddUp_SpecialBullet0"};
         s.Item.back().TriggerValue = {"5"};
       },
       "TriggerTag[0] \"AddUp_SpecialBullet0\" is not a condition the game knows"},
      {"number beyond the int range", [](S& s, A&) { Extra(s).ResultValue = {"1e30"}; },
       "ResultValue[0] \"1e30\" of \"AddDamage\": \"1e30\" is outside the numbers the game holds"},
      {"number beyond a double", [](S& s, A&) { Extra(s).ResultValue = {"-1e400"}; }, "\"-1e400\" is outside"},
      {"switch setting beyond the int range",
       [](S& s, A&) {
         Extra(s).ResultTag = {"GameSwitchOn"};
         s.Item.back().ResultValue = {"AddUp_99999999999"};
       },
       "\"99999999999\" is outside the numbers the game holds"},
      {"threshold beyond the int range",
       [](S& s, A&) {
         Extra(s).TriggerTag = {"AddUp_DeleteElement0BallNum"};
         s.Item.back().TriggerValue = {"3000000000"};
       },
       "\"3000000000\" is outside"},
      {"unknown result", [](S& s, A&) { Extra(s).ResultTag = {"AddDamages"}; },
       "ResultTag[0] \"AddDamages\" is not a result the game knows"},
      {"unknown value name", [](S& s, A&) { Extra(s).ResultValue = {"PlayerAttack"}; },
       "ResultValue[0] \"PlayerAttack\" of \"AddDamage\": \"PlayerAttack\" is neither a number nor a value name"},
      {"value name with a trailing space", [](S& s, A&) { Extra(s).ResultValue = {"PlayerHP "}; },
       "\"PlayerHP \" is neither a number nor a value name (it has a space around it)"},
      {"one part of a pair evaluated",
       [](S& s, A&) {
         // The value is split at the underscore and each part is checked by itself: "EnemyNum" is
         // a value name and passes, so only "six" is reported.
         Extra(s).TriggerTag = {"ValueUp"};
         s.Item.back().TriggerValue = {"EnemyNum_six"};
       },
       "TriggerValue[0] \"EnemyNum_six\" of \"ValueUp\": \"six\" is neither a number nor a value name"},
      {"pair with one part",
       [](S& s, A&) {
         Extra(s).TriggerTag = {"ElementGetNumUp"};
         s.Item.back().TriggerValue = {"3"};
       },
       "TriggerValue[0] \"3\" of \"ElementGetNumUp\" has 1 part, it takes value_value"},
      {"board position",
       [](S& s, A&) {
         Extra(s).ResultTag = {"DeleteRandomBall"};
         s.Item.back().ResultValue = {"3_Edge"};
       },
       "\"Edge\" is not a board position"},
      {"Random without a count",
       [](S& s, A&) {
         // "Random" is cut off and the rest is evaluated as the count, so "Random3" would pass
         // while "RandomX" leaves "X", which has no value.
         Extra(s).ResultTag = {"DeleteBallWithPosition"};
         s.Item.back().ResultValue = {"2_RandomX"};
       },
       "\"RandomX\" is read as \"Random\" and a count, and \"X\" is neither a number nor a value name"},
      {"random columns outside HurtPositionEnemy",
       [](S& s, A&) {
         // "RandomX" is an enemy position HurtPositionEnemy accepts, so the fault is the result it
         // is paired with. The animation lists get one entry each to stay equally long.
         SkillDataContent& r = Extra(s);
         r.ResultTag = {"HurtRandomEnemy"};
         r.ResultValue = {"RandomX_1_3"};
         r.AnimationName = {"FireBall"};
         r.AnimationObjectTag = {"OtherEnemy"};
       },
       "\"RandomX\" needs random columns, which only HurtPositionEnemy draws"},
      {"enemy position taken literally",
       [](S& s, A&) {
         // PlayerHP is a valid value name, but this condition takes its word literally and does
         // not evaluate it.
         Extra(s).TriggerTag = {"EnemyPosition"};
         s.Item.back().TriggerValue = {"PlayerHP"};
       },
       "\"PlayerHP\" is not an enemy position"},
      {"plain number that is a name",
       [](S& s, A&) {
         Extra(s).ResultTag = {"SetAllElementGetNum"};
         s.Item.back().ResultValue = {"PlayerHP"};
       },
       "\"PlayerHP\" is not a plain decimal number"},
      {"switch word",
       [](S& s, A&) {
         Extra(s).ResultTag = {"GameSwitchOn"};
         s.Item.back().ResultValue = {"Curse_1"};
       },
       "\"Curse\" is not one of \"CurseBuff\", \"AddUp\", \"EnemyHP\""},
      {"counter bonus that is not an integer",
       [](S& s, A&) {
         Extra(s).ResultTag = {"GameSwitchOn"};
         s.Item.back().ResultValue = {"AddUp_1.5"};
       },
       "\"1.5\" is not a plain integer"},
      {"curse effect out of range",
       [](S& s, A&) {
         Extra(s).ResultTag = {"GameSwitchOn"};
         s.Item.back().ResultValue = {"CurseBuff_11"};
       },
       "curse effect \"11\" is not one of 0..10"},
      {"ignored values are not read",
       [](S& s, A&) {
         // OnlyOne and IsSpecialBulletCreate do not read their values, so "anything" and "" pass.
         // Random does, and the index 2 in the message shows that the skipped entries still count.
         SkillDataContent& r = Extra(s);
         r.TriggerTag = {"OnlyOne", "IsSpecialBulletCreate", "Random"};
         r.TriggerValue = {"anything", "", "x"};
       },
       "TriggerValue[2] \"x\" of \"Random\""},
      {"conditions and values of unequal length", [](S& s, A&) { Extra(s).TriggerTag = {"OnlyOne"}; },
       "TriggerTag has 1 entries but TriggerValue has 0"},
      {"results and values of unequal length",
       [](S& s, A&) {
         Extra(s).ResultValue = {"1", "2"};
       },
       "ResultTag has 1 entries but ResultValue has 2"},
      {"animations of unequal length", [](S& s, A&) { Extra(s).AnimationName = {"FireBall"}; },
       "AnimationName has 1 entries but AnimationObjectTag has 0"},
      {"placement word",
       [](S& s, A&) {
         Extra(s).AnimationName = {"FireBall"};
         s.Item.back().AnimationObjectTag = {"Enemy"};
       },
       "AnimationObjectTag[0] \"Enemy\" is not one of \"Bullet\", \"ThisEnemy\", \"OtherEnemy\", \"Player\""},
      {"enemy result without its animation name",
       [](S& s, A&) {
         // Result 1 reads the animation at the same index. Both animation lists have one entry, so
         // their lengths agree and only the missing AnimationName[1] is reported.
         SkillDataContent& r = Extra(s);
         r.ResultTag = {"AddDamage", "KillPositionEnemy"};
         r.ResultValue = {"1", "All_1_5"};
         r.AnimationName = {"FireBall"};
         r.AnimationObjectTag = {"Player"};
       },
       "ResultTag[1] \"KillPositionEnemy\" reads AnimationName[1], but AnimationName has 1 entries"},
      {"threshold 0", [](S& s, A&) { Find(s, "0035").TriggerValue = {"0"}; },
       "(0035): TriggerValue[0] \"0\" of \"AddUp_DeleteElement1BallNum\": threshold \"0\" is not a whole number of "
       "at least 1"},
      {"threshold 2.5", [](S& s, A&) { Find(s, "0035").TriggerValue = {"2.5"}; },
       "threshold \"2.5\" is not a whole number of at least 1"},
      {"threshold that is a value name", [](S& s, A&) { Find(s, "0035").TriggerValue = {"PlayerHP"}; },
       "threshold \"PlayerHP\" is not a whole number of at least 1"},
      {"SkillType length",
       [](S& s, A&) {
         Extra(s).SkillType = {"1", "0", "ATK"};
       },
       "(0900): SkillType has 3 entries, it needs exactly 4"},
      {"quality", [](S& s, A&) { Extra(s).SkillType[1] = "3"; },
       "quality SkillType[1] \"3\" is not \"0\", \"1\" or \"2\""},
      {"element list", [](S& s, A&) { Extra(s).SkillType[0] = "1,5"; },
       "SkillType[0] \"1,5\" is not a list of element numbers 0..4"},
      {"category", [](S& s, A&) { Extra(s).SkillType[2] = "ATK,HEAL"; },
       "SkillType[2] \"ATK,HEAL\" is not one or two of"},
      {"condition tag nobody provides", [](S& s, A&) { Extra(s).SkillType[3] = "Fire"; },
       "SkillType[3] \"Fire\" is a tag no record's TagType provides"},
      {"shop SID", [](S& s, A&) { Extra(s).SID = "900"; }, "(900): a shop skill's SID is four digits"},
      {"book chapter", [](S& s, A&) { Find(s, "S001").SkillType[1] = "5"; },
       "(S001): chapter SkillType[1] \"5\" is not one of 0..4"},
      {"buyable prologue page", [](S& s, A&) { Find(s, "S001").NeedUnlock = 0; },
       "(S001): a page of chapter 0 cannot be bought"},
      {"system type", [](S& s, A&) { Extra(s).SystemType = "Spell"; },
       "SystemType \"Spell\" is not \"Skill\", \"Book\" or \"Curse\""},
      {"curse flag and result disagree",
       [](S& s, A&) {
         // Effect 7 is itself in the range 0..10, so the one fault is that SkillType[1] says 8
         // while the result switches on 7.
         SkillDataContent& r = Extra(s);
         r.SystemType = "Curse";
         r.SkillType = {"10", "8", "ALT", "Null"};
         r.TriggerStage = "GetSkill";
         r.ResultTag = {"GameSwitchOn"};
         r.ResultValue = {"CurseBuff_7"};
       },
       "SkillType[1] names curse effect 8, but the record has no GameSwitchOn \"CurseBuff_8\" at TriggerStage "
       "\"GetSkill\""},
  };
  for (const BrokenCase& c : cases) ExpectOneProblem(c);
}

// Faults that show only when records are compared with each other or with the SIDs and counters
// the game names.
TEST(TableCheckerTest, BrokenTablesNameTheRecordsInvolved) {
  using S = SkillItem;
  using A = AchievementItem;
  const BrokenCase cases[] = {
      {"duplicate SID", [](S& s, A&) { s.Item.push_back(Record("0044")); },
       "skills.json: record 34 (0044): SID \"0044\" is already used by record 3"},
      {"missing debug skill", [](S& s, A&) { std::erase_if(s.Item, [](auto& r) { return r.SID == "0044"; }); },
       "skills.json: no record has the SID \"0044\", which the game names as a debug skill"},
      {"starting book that is not a book",
       [](S& s, A&) {
         // With "-1" as its effect the curse needs no matching GameSwitchOn, so the record is
         // sound as a curse and wrong only as a starting book.
         SkillDataContent& r = Find(s, "S002");
         r.SystemType = "Curse";
         r.SkillType = {"10", "-1", "ALT", "Null"};
       },
       "\"S002\" is a starting skill book, but its SystemType is \"Curse\""},
      {"icon skill whose counter is not first",
       [](S& s, A&) {
         // Inserts at the front of both lists, which keeps them equally long and moves the counter
         // from index 0 to index 1.
         SkillDataContent& r = Find(s, "0035");
         r.TriggerTag.insert(r.TriggerTag.begin(), "Random");
         r.TriggerValue.insert(r.TriggerValue.begin(), "50");
       },
       "(0035): the buff icon of \"AddUp_DeleteElement1BallNum\" shows this skill, so that counter must be its first "
       "TriggerTag, not \"Random\""},
      {"counter that belongs to another skill",
       [](S& s, A&) {
         // The counter is known and its threshold valid; the fault is that skill 0105 owns it.
         Extra(s).TriggerTag = {"AddUp_KillEnemyNum"};
         s.Item.back().TriggerValue = {"3"};
       },
       "(0900): TriggerTag[0] \"AddUp_KillEnemyNum\" is the counter of skill \"0105\""},
  };
  for (const BrokenCase& c : cases) ExpectOneProblem(c);
}

// Each case changes the one achievement of the fixture. Its value must fit its tag, so a case that
// needs another form of value changes both.
TEST(TableCheckerTest, BrokenAchievementsNameTheirFault) {
  using S = SkillItem;
  using A = AchievementItem;
  const BrokenCase cases[] = {
      {"stage", [](S&, A& a) { a.Item[0].TriggerStage = "KillBoss"; },
       "achievements.json: record 0 (A001): TriggerStage \"KillBoss\" is not an achievement stage"},
      {"tag", [](S&, A& a) { a.Item[0].TriggerTag = "Level"; },
       "TriggerTag \"Level\" is not a condition the achievements know"},
      {"compare goal with one part", [](S&, A& a) { a.Item[0].TriggerValue = "Up5"; },
       "TriggerValue \"Up5\": has 1 part, \"LevelNum\" takes compare_goal"},
      {"compare word", [](S&, A& a) { a.Item[0].TriggerValue = "More_5"; }, "\"More\" is not \"Up\" or \"Down\""},
      {"goal", [](S&, A& a) { a.Item[0].TriggerValue = "Up_MaxLevel"; },
       "\"MaxLevel\" is neither a number nor a goal word"},
      {"type",
       [](S&, A& a) {
         // This tag takes three parts, type_compare_goal. "Up" and "50" are valid, which leaves
         // the type "4" as the only fault.
         a.Item[0].TriggerTag = "ElementGetNum";
         a.Item[0].TriggerValue = "4_Up_50";
       },
       "\"4\" is not one of \"0\", \"1\", \"2\", \"3\", \"One\""},
      {"page that is not a book",
       [](S&, A& a) {
         // Skill 0044 exists in the fixture but is not a Book, so this covers the wrong kind of
         // record, not a missing one.
         a.Item[0].TriggerTag = "BookSkillSet";
         a.Item[0].TriggerValue = "0044";
       },
       "\"0044\" is not the SID of a Book record"},
      {"kind", [](S&, A& a) { a.Item[0].Type = "Quest"; }, "Type \"Quest\" is not \"Achievement\" or \"Challenge\""},
      {"gold amount", [](S&, A& a) { a.Item[0].Reward = "Gold_many"; },
       "Reward \"Gold_many\": Gold amount \"many\" is not a positive number"},
      {"book reward of a missing page", [](S&, A& a) { a.Item[0].Reward = "Book_S999"; },
       "Reward \"Book_S999\": \"S999\" is not the SID of a Book record"},
      {"reward kind", [](S&, A& a) { a.Item[0].Reward = "Diamond_5"; },
       "Reward \"Diamond_5\": is not \"Null\", \"Gold_\" and an amount"},
      {"duplicate AID", [](S&, A& a) { a.Item.push_back(a.Item[0]); },
       "achievements.json: record 1 (A001): AID \"A001\" is already used by record 0"},
  };
  for (const BrokenCase& c : cases) ExpectOneProblem(c);
}

// A table that cannot be loaded ends the run with that one error, before the rules about its
// content are checked.
TEST(TableCheckerTest, ToolReportsTablesItCannotLoad) {
  struct Case {
    const char* name;
    const char* skills;  // empty: no file
    const char* fragment;
  };
  const Case cases[] = {
      {"not an array", R"({"SID": "S000"})", "skills.json: not a JSON array"},
      {"member of the wrong type", R"([{"SID": "S000", "NeedUnlock": "0"}])",
       "skills.json: record 0 (S000): member \"NeedUnlock\" is not an integer"},
      {"array member of the wrong type", R"([{"SID": "S000"}, {"SID": "0044", "TriggerTag": "OnlyOne"}])",
       "skills.json: record 1 (0044): member \"TriggerTag\" is not an array of strings"},
      {"missing file", "", "/skills.json: cannot be read"},
  };
  for (const Case& c : cases) {
    const TablesFolder folder(c.skills, "[]");
    const ToolRun run = RunTablecheck(folder.Path());
    EXPECT_EQ(run.exitCode, 1) << c.name << ":\n" << run.output;
    EXPECT_NE(run.output.find(c.fragment), std::string::npos) << c.name << ":\n" << run.output;
    // The exact count matters: S000 alone, without the other skills the game names, would bring
    // further problems if the content were checked too. One problem is also written in the
    // singular.
    EXPECT_NE(run.output.find("\n1 problem\n"), std::string::npos) << c.name << ":\n" << run.output;
  }
}

// Numbers beyond what a double or a 64-bit integer holds are table errors at their record and member: the checker
// exits 1 and the game 3, both with that message.
TEST(TableCheckerTest, NumbersTooLargeToReadAreTableErrors) {
  // Far more digits than a 64-bit integer can hold, while 1e400 in the other table is beyond the
  // range of a double.
  const std::string digits(100000, '9');
  const std::string tables[] = {R"([{"SID": "S000"}, {"SID": "0044", "NeedUnlock": 1e400}])",
                                R"([{"SID": "S000"}, {"SID": "0044", "NeedUnlock": )" + digits + "}]"};
  const std::string where = "skills.json: record 1 (0044): member \"NeedUnlock\"";
  for (const std::string& table : tables) {
    const TablesFolder folder(table, "[]");
    const ToolRun run = RunTablecheck(folder.Path());
    // Only the start of the output is shown on failure, since the number under test alone has
    // 100000 digits.
    EXPECT_EQ(run.exitCode, 1) << run.output.substr(0, 300);
    EXPECT_NE(run.output.find(where), std::string::npos) << run.output.substr(0, 300);

    // Builds an asset root the game can start from: shipped sprites and sounds, but the broken
    // tables. It lies inside the throwaway folder and is deleted with it.
    const fs::path root = fs::path(folder.Path()) / "assets";
    fs::create_directories(root);
    // The target should be an absolute path, because a relative one would be looked up from the
    // folder that holds the link.
    fs::create_symlink(fs::path(build::kAssetDir) / "sprites", root / "sprites");
    fs::create_symlink(fs::path(build::kAssetDir) / "sounds", root / "sounds");
    fs::create_directory_symlink(folder.Path(), root / "tables");
    // The variable is set for this one command only, and the empty standard input keeps the game
    // from waiting for the test's own input.
    const ToolRun game = RunCommand("ORBSIEGE_ASSETS=" + root.string() + " " + ORBSIEGE_BINARY + " --headless --script - < /dev/null");
    EXPECT_EQ(game.exitCode, 3) << game.output.substr(0, 300);
    EXPECT_NE(game.output.find(where), std::string::npos) << game.output.substr(0, 300);
  }
}

// A misspelt member turns a skill into a no-op: the checker names it, the game starts and logs it once.
TEST(TableCheckerTest, MembersTheGameDoesNotKnowAreNamed) {
  const TablesFolder folder(R"([{"SID": "S000", "ResultTags": ["AddGold"], "HaveAnimations": 1}])",
                            R"([{"AID": "A1", "Rewards": "Null"}])");
  const ToolRun run = RunTablecheck(folder.Path());
  EXPECT_EQ(run.exitCode, 1);
  for (const char* line : {"skills.json: record 0 (S000): member \"ResultTags\" is not a member the game knows "
                           "(did you mean \"ResultTag\"?)",
                           "skills.json: record 0 (S000): member \"HaveAnimations\" is not a member the game knows",
                           "achievements.json: record 0 (A1): member \"Rewards\" is not a member the game knows"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;

  // Only the tables are loaded here, not the whole game, so the root needs no sprites or sounds.
  const fs::path root = fs::path(folder.Path()) / "assets";
  fs::create_directories(root);
  fs::create_directory_symlink(folder.Path(), root / "tables");
  // Drops earlier messages so that the count below covers this load alone.
  Log::ClearRecent();
  ASSERT_NO_THROW(JsonData::Load(AssetReader(root.string())));
  // The misspelt member is not taken over under the right name: ResultTag stays empty and the
  // skill does nothing.
  EXPECT_EQ(JsonData::GetSkillData("S000").ResultTag, std::vector<std::string>{});
  int logged = 0;
  for (const std::string& line : Log::Recent()) logged += line.find("is not a member the game knows") != std::string::npos;
  // Two unknown members in the skill and one in the achievement, each logged once.
  EXPECT_EQ(logged, 3);
  // Puts the shipped tables back, because the static data would otherwise keep the test's records
  // for whatever runs next in this process.
  JsonData::Load(AssetReader(build::kAssetDir));
}

// Compares the whole output with the result of the same check made in this process, so a lost,
// added or reordered line fails.
TEST(TableCheckerTest, ToolPrintsEveryProblemAndTheirCount) {
  const TablesFolder folder("[]", "[]");
  const ToolRun run = RunTablecheck(folder.Path());
  const std::vector<std::string> problems = CheckTables({}, {});
  // More than one problem is needed for the plural in the last line and for the order to mean
  // anything.
  ASSERT_GT(problems.size(), 1u);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, Joined(problems) + std::to_string(problems.size()) + " problems\n");
}

}  // namespace
}  // namespace orb
