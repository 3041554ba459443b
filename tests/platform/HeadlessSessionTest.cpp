// The program's headless face as a player of scripts sees it: determinism, refused lines, replays, options.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/CommandLine.h"
#include "platform/SessionRecorder.h"
#include "support/GameProcess.h"

namespace orb::test {
namespace {

// Waits out the opening banners, selects the group of the top-left ball and clears it.
const char* kClearScript =
    "seed 7\n"
    "seconds 4.5\n"
    "dump\n"
    "tap 120 980\n"
    "frames 1\n"
    "tap 120 980\n"
    "seconds 1\n"
    "dump\n";

// A folder of this test process's own, so that two test runs at once do not share files.
std::filesystem::path OwnTempFolder(const std::string& name) {
  // Only makes the path; each caller creates the folder itself before writing there.
  return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

TEST(HeadlessSessionTest, SameSeedAndScriptGiveTheSameOutputByteForByte) {
  const Result first = RunGame("--seed 3 --scene GameScene --tutorial done", kClearScript);
  const Result second = RunGame("--seed 3 --scene GameScene --tutorial done", kClearScript);
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(first.out, second.out);
  const std::vector<nlohmann::json> dumps = Dumps(first.out);
  // One for each `dump` line of the script: the first before the clear, the second after it.
  ASSERT_EQ(dumps.size(), 2u);
  for (const char* key : {"frame", "time", "timeScale", "scene", "tags", "stage", "playerData", "balls", "windows"})
    EXPECT_TRUE(dumps[0].contains(key)) << key;
  EXPECT_EQ(dumps[0]["scene"], "GameScene");
  EXPECT_EQ(dumps[0]["stage"], "Game_PlayerRound1");
  EXPECT_EQ(dumps[0]["windows"], nlohmann::json::array());
  // The script's own seed line wins over --seed; without it the command line's seed decides.
  const std::string unseeded = std::string(kClearScript).substr(std::string("seed 7\n").size());
  // Compared inside EXPECT_TRUE, so a failure does not print two whole outputs.
  EXPECT_TRUE(RunGame("--seed 4 --scene GameScene --tutorial done", unseeded).out != RunGame("--seed 5 --scene GameScene --tutorial done", unseeded).out);
}

TEST(HeadlessSessionTest, TappingAGroupTwiceClearsItForOneStepAndRefillsTheBoard) {
  const std::vector<nlohmann::json> dumps = Dumps(RunGame("--seed 11 --scene GameScene --tutorial done", kClearScript).out);
  ASSERT_EQ(dumps.size(), 2u);
  const nlohmann::json& before = dumps[0];
  const nlohmann::json& after = dumps[1];
  // The first tap only selects and the second clears, so the two taps together cost a single step.
  EXPECT_EQ(after["playerData"]["Player_Step"].get<int>(), before["playerData"]["Player_Step"].get<int>() - 1);
  ASSERT_EQ(after["balls"].size(), 40u);
  // Each index must equal its place in the list, so the refilled board has neither gaps nor
  // duplicates.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(after["balls"][i]["ballIndex"], i);
  float gained = 0;
  // Summed over all elements, so the check does not depend on which of them the cleared group
  // feeds.
  for (const auto& e : after["playerData"]["Player_Element"]) gained += e.get<float>();
  EXPECT_GE(gained, 1);
  // Counts tagged objects, apart from the board's own list: a cleared ball left behind in the
  // scene would raise it above 40.
  EXPECT_EQ(after["tags"]["Ball"], 40);
}

// The battle's chaos window shows what --chaos chose, as it would after choosing on the title screen.
TEST(HeadlessSessionTest, AChaosLevelFromTheCommandLineIsDescribedInTheBattle) {
  const std::vector<nlohmann::json> dumps = Dumps(RunGame("--scene GameScene --chaos 3 --tutorial done", "seconds 1\ndump\n").out);
  ASSERT_EQ(dumps.size(), 1u);
  const std::string text = dumps[0]["playerData"]["Game_DifficultyInf"].get<std::string>();
  // Level 3 must list the first level's entry as well as its own, so the description builds up
  // over the levels.
  EXPECT_NE(text.find("【混沌1】"), std::string::npos) << text;
  EXPECT_NE(text.find("【混沌3】"), std::string::npos) << text;
}

TEST(HeadlessSessionTest, BadLinesAreRefusedAndTheRestStillRuns) {
  const Result r = RunGame("", "frames -3\nbogus\ntap 1\nframes 2\nscreen 1 1\ndump\n");
  EXPECT_EQ(r.status, 1);
  // The refused `frames -3` adds nothing, so the dump's frame number comes from `frames 2`, which
  // runs although the lines before it failed.
  EXPECT_NE(r.out.find("\"frame\":2"), std::string::npos);
}

// Every number is checked for range and trailing text; a refused line names its line and fails the session.
TEST(HeadlessSessionTest, ScriptNumbersAndWordsAreCheckedStrictly) {
  for (const char* bad : {"frames 1e3", "seconds 0x10", "seconds inf", "tap 1 2 3", "tap 1e9 2", "dump extra",
                          "seed -1", "seed 18446744073709551616", "key bogus", "key", "screen 100 100x",
                          "frames 99999999999999", "quit now", "wheel 1 2", "wheel 1 2 101", "wheel 1 2 nan", "give",
                          "give 0014 0015"}) {
    SCOPED_TRACE(bad);
    const Result r = RunGame("", std::string("frames 1\n") + bad + "\n", true);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("script line 2: "), std::string::npos) << r.out;
  }
  const Result good = RunGame("", "frames 2\nseconds 0.5\nseconds 1e-1\nkey escape\nkey f11\nkey a\ntap 10.5 10\n"
                                  "seed 18446744073709551615\nscreen 540 960\nwheel 270 480 -1.5\ndump\nquit\n", true);
  EXPECT_EQ(good.status, 0) << good.out;
}

TEST(HeadlessSessionTest, BadOptionsStopTheGameWithStatusTwo) {
  const std::filesystem::path dir = OwnTempFolder("orbsiege-options-test");
  std::filesystem::create_directories(dir / "a-folder");
  const std::filesystem::path notes = dir / "notes.txt";
  std::ofstream(notes) << "my own notes\n";
  for (const std::string& args : std::vector<std::string>{"--seed 18446744073709551616", "--seed -1", "--chaos 99999999999", "--chaos 3x",
                                 "--autoplay --runs 99999999999", "--step 0x1", "--screen 100x100x",
                                 "--store " + notes.string(), "--store ''", "--script ''", "--screenshot ''",
                                 "--replay ''", "--replay " + (dir / "a-folder").string(), "--runs 0", "--runs 3",
                                 "--autoplay --seed 3000000000", "--record " + (dir / "missing" / "r.txt").string(),
                                 "--frame-stats " + (dir / "a-folder").string(), "--export-profile ''",
                                 "--explore 5", "--autoplay --explore 101", "--autoplay --explore -1"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(RunGame(args, "quit\n").status, 2);
  }
  std::ifstream in(notes);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "my own notes\n") << "the player's file is left as it was";
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().string().find("notes.txt.corrupt"), std::string::npos);
  const std::string command = std::string(ORBSIEGE_BINARY) + " --script " + (dir / "a-folder").string() + " 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
}

TEST(HeadlessSessionTest, ARecordedSessionReplaysAsAScript) {
  const std::filesystem::path file = OwnTempFolder("orbsiege-session-test") / "recorded.txt";
  std::filesystem::create_directories(file.parent_path());
  {
    // The inner block ends the recorder's life before the file is read back.
    SessionRecorder recorder(file.string(), 9, {540, 960});
    // An event of step 31 is written after 30 frames, so that it acts in the 31st. The next, at
    // 33, follows 2 frames later, and those sharing step 33 have no `frames` line between them.
    // Finish(90) adds the remaining 58, as 30 + 2 + 58 = 90.
    recorder.Record({InputEvent::Kind::Press, {165, 512}, {}}, 31);
    recorder.Record({InputEvent::Kind::Release, {165, 512}, {}}, 33);
    recorder.Record({InputEvent::Kind::Key, {}, "escape"}, 33);
    InputEvent wheel{InputEvent::Kind::Wheel, {300, 400}, {}};
    wheel.wheel = -2.5f;
    recorder.Record(wheel, 33);
    recorder.Finish(90);
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "# recorded session\nseed 9\nscreen 540 960\nframes 30\npress 165 512\nframes 2\nrelease 165 512\n"
            "key escape\nwheel 300 400 -2.5\nframes 58\nquit\n");
  // The text just checked is played as it stands; status 0 shows that the script reader accepts
  // every kind of line the recorder wrote here.
  const Result replay = RunGame("", text.str());
  EXPECT_EQ(replay.status, 0);
}

TEST(HeadlessSessionTest, AGivenSkillActsOnTheNextClear) {
  // 0014 adds 2 to every bullet of a clear while at least six enemies stand: the sixteen opening bats do.
  const std::string script = "seconds 4.5\ngive 0014\ntap 120 980\nframes 1\ntap 120 980\nframes 1\ndump\n";
  // The skill is given before the first tap, so it is already owned when the second tap clears,
  // and the dump comes one frame after that.
  const Result r = RunGame("--seed 11 --scene GameScene --tutorial done", script);
  ASSERT_EQ(r.status, 0);
  const std::vector<nlohmann::json> dumps = Dumps(r.out);
  ASSERT_EQ(dumps.size(), 1u);
  const auto& pd = dumps[0]["playerData"];
  EXPECT_NE(std::find(pd["OwnedSkillID"].begin(), pd["OwnedSkillID"].end(), "0014"), pd["OwnedSkillID"].end());
  EXPECT_GE(pd["SkillResult_FinalAddDamage"].get<int>(), 2);
  // An unknown skill is treated like any other bad script line and fails the session.
  EXPECT_EQ(RunGame("", "give NOPE\n").status, 1);
}

TEST(CommandLineTest, OptionsParseOrExplainWhatIsWrong) {
  std::string error;
  auto cl = ParseCommandLine({"--seed", "42", "--screen", "720x1280", "--screenshot", "a.png", "--store", ":memory:"},
                             error);
  ASSERT_TRUE(cl);
  EXPECT_EQ(cl->seed, 42u);
  EXPECT_EQ(cl->screen, (Vec2{720, 1280}));
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->store, ":memory:");
  // In order: a value out of range, a missing value, a wrong separator, a screen too small, a step
  // of zero and an unknown option.
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"--seed", "-1"}, {"--seed"}, {"--screen", "720*1280"}, {"--screen", "10x10"}, {"--step", "0"}, {"--frobnicate"}}) {
    // Emptied each round, so a message left by the case before cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(ParseCommandLine(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace orb::test

namespace orb::test {
namespace {

// The window benchmark's replay: a script's frames are the window loop's own steps, in real time.
TEST(WindowReplayTest, AScriptPlaysInTheWindowAndItsFramesAreMeasured) {
  const std::filesystem::path dir = OwnTempFolder("orbsiege-window-replay-test");
  std::filesystem::create_directories(dir);
  const std::filesystem::path script = dir / "replay.txt", stats = dir / "stats.json";
  std::ofstream(script) << "seed 7\nframes 20\ntap 120 980\nframes 10\ndump\nquit\n";
  // Standard error is dropped and standard output is read through the pipe, so `out` holds just
  // the dump; any other text around it would make the parse fail.
  const std::string command = std::string(ORBSIEGE_BINARY) + " --store :memory: --screen 270x480 --replay " +
                              script.string() + " --frame-stats " + stats.string() + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  // pclose waits for the game to end, so the statistics file read below is complete. The pipe is
  // read to its end first, since a full pipe would block the game.
  EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0);
  const nlohmann::json dump = nlohmann::json::parse(out);
  EXPECT_GE(dump["frame"].get<int>(), 31) << "one step before the first frame shown, then the script's thirty";
  std::ifstream statsFile(stats);
  const nlohmann::json summary = nlohmann::json::parse(statsFile);
  // The script's 20 and 10 frames make thirty steps; real time may add more, so this is a lower
  // bound.
  EXPECT_GE(summary["steps"].get<int>(), 30);
  // One is enough, as the number of frames shown depends on what changes and on how fast the
  // machine runs.
  EXPECT_GE(summary["shown"].get<int>(), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace orb::test
