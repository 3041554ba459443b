// The crash test of the saves: plays seeded autoplay in the real game, kills it with SIGKILL at a random moment,
// starts it again and checks what the store holds.
//
//   killtest --game build/orbsiege --trials 1000 [--seed 1] [--dir DIR] [--runs 1] [--chaos 0]
//
// DIR must be new or empty: the trials fill it and it is left for a developer to look at.
//
// Each trial knows every state the store may be in: the same seeded session run in this process on a store that
// records a snapshot at every flush. After the kill the store must open, hold a profile, and equal one of those
// states (the last completed save or the one being written; anything else is a mix). A saved run must then resume
// exactly: the restarted game, entering the saved round, writes back the very save it read.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildInfo.h"
#include "content/Content.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/NumberParse.h"
#include "platform/Store.h"
#include "platform/sdl/NativeFaces.h"

namespace fs = std::filesystem;

namespace {

using StoreState = std::map<std::string, orb::StoreValue>;

// A store in memory that remembers what it held after every flush: the states a file could be left in.
class RecordingStore final : public orb::Store {
 public:
  explicit RecordingStore(const StoreState& start) {
    Load(values_, start);
    states.push_back(start);
  }
  bool Has(const std::string& key) const override { return values_.Has(key); }
  int GetInt(const std::string& key, int fallback) const override { return values_.GetInt(key, fallback); }
  float GetFloat(const std::string& key, float fallback) const override { return values_.GetFloat(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return values_.GetString(key, fallback);
  }
  void SetInt(const std::string& key, int value) override { values_.SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { values_.SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override { values_.SetString(key, value); }
  void DeleteKey(const std::string& key) override { values_.DeleteKey(key); }
  void DeleteAll() override { values_.DeleteAll(); }
  StoreState Snapshot() const override { return values_.Snapshot(); }
  // Every flush, an unchanged one too: a resumed run's first save must be the one it was resumed from.
  bool Flush() override {
    states.push_back(values_.Snapshot());
    return true;
  }

  static void Load(orb::Store& store, const StoreState& values) {
    for (const auto& [key, value] : values) {
      if (const int* n = std::get_if<int>(&value)) store.SetInt(key, *n);
      if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
      if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    }
  }

  std::vector<StoreState> states;

 private:
  orb::MemoryStore values_;
};

struct Options {
  std::string game;
  int trials = 20;
  int seed = 1;
  int runs = 1;
  int chaos = 0;
  std::string dir;
};

std::vector<std::string> AutoplayArgs(const Options& o, int seed) {
  return {"--autoplay", "--runs", std::to_string(o.runs), "--seed", std::to_string(seed), "--chaos",
          std::to_string(o.chaos)};
}

// A session of the game in this process on a recording store that starts as `start`: the autoplay session for
// these arguments, or (resume) the battle started on the saved run and played for eight game seconds untouched.
// Every state the store was flushed in, and how long it took.
std::vector<StoreState> RecordSession(const Options& o, int seed, const StoreState& start, bool resume,
                                      double& wallSeconds) {
  const auto started = std::chrono::steady_clock::now();
  const orb::Game game = orb::GameDescription();
  const std::string assets = std::getenv("ORBSIEGE_ASSETS") ? std::getenv("ORBSIEGE_ASSETS") : orb::build::kAssetDir;
  auto face = orb::MakeHeadlessFace({game.title, {1080, 1920}, assets + "/sprites"});
  auto store = std::make_unique<RecordingStore>(start);
  RecordingStore& recorded = *store;
  std::vector<StoreState> states;
  {
    orb::Engine engine(*face, std::move(store), std::make_unique<orb::FixedClock>(orb::kScriptedSessionEpoch),
                       {assets, static_cast<uint64_t>(seed)});
    std::map<std::string, std::string> options = {{"--chaos", std::to_string(o.chaos)}};
    if (resume) {
      options["--scene"] = "GameScene";
    } else {
      options["--autoplay"] = "1";
      options["--runs"] = std::to_string(o.runs);
    }
    if (!orb::StartGame(engine, game, options)) std::exit(2);
    if (resume) {
      for (int frame = 0; frame < 8 * 60; ++frame) engine.Simulate(1.0f / 60.0f);
    } else {
      options["--seed"] = std::to_string(seed);
      std::ostringstream quiet;
      std::streambuf* out = std::cout.rdbuf(quiet.rdbuf());
      game.headlessSession(engine, options);
      std::cout.rdbuf(out);
    }
    states = recorded.states;
  }
  wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return states;
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Opens the file as the game does; nothing when it could not be read and was moved aside.
std::optional<StoreState> ReadStore(const fs::path& db) {
  const StoreState values = orb::OpenSqliteStore(db.string())->Snapshot();
  for (const auto& entry : fs::directory_iterator(db.parent_path()))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return std::nullopt;
  return values;
}

std::string Text(const StoreState& s, const char* key) {
  const auto it = s.find(key);
  return it != s.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second) : "";
}

// The game started again on the store resumes the saved run and, entering its round, writes the save again: its
// first save must be the very one it read, for the round to go on where the player stood. On a failure the store
// is kept beside it, for a developer to replay.
bool ResumesExactly(const Options& o, const fs::path& db, const StoreState& saved, int trial) {
  double wall = 0;
  const std::vector<StoreState> states = RecordSession(o, 1, saved, true, wall);
  const fs::path kept = db.parent_path() / ("resume-failure-" + std::to_string(trial) + ".db");
  if (states.size() < 2) {
    fs::copy_file(db, kept, fs::copy_options::overwrite_existing);
    std::cerr << "trial " << trial << ": the resumed run saved nothing (the store: " << kept.string() << ")\n";
    return false;
  }
  for (const char* key : {"GameSaveAllData", "GameSaveAddUpData", "GameSaveRandomState", "GameSaveEnemyState",
                          "GameSaveRoundState"}) {
    if (Text(states[1], key) != Text(saved, key)) {
      fs::copy_file(db, kept, fs::copy_options::overwrite_existing);
      std::cerr << "trial " << trial << ": \"" << key << "\" was\n  " << Text(saved, key) << "\nand became\n  "
                << Text(states[1], key) << "\n(the store before the restart: " << kept.string() << ")\n";
      return false;
    }
  }
  return true;
}

// A save made within a player round, not at its start.
bool SavedWithinRound(const StoreState& s) {
  const std::string round = Text(s, "GameSaveRoundState");
  return !round.empty() && !round.starts_with("-1@");
}

int IntValue(const StoreState& s, const char* key) {
  const auto it = s.find(key);
  return it != s.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : 0;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    bool ok = true;
    if (name == "--game") o.game = value;
    else if (name == "--trials") ok = orb::ParseInt(value, 1, 1000000, o.trials);
    else if (name == "--seed") ok = orb::ParseInt(value, 0, 19000, o.seed);
    else if (name == "--runs") ok = orb::ParseInt(value, 1, 1000, o.runs);
    else if (name == "--chaos") ok = orb::ParseInt(value, 0, 15, o.chaos);
    else if (name == "--dir") o.dir = value;
    else ok = false;
    if (!ok) return false;
  }
  return !o.game.empty();
}

// The folder the trials play in: the one given, which must be new or empty, for it is filled and left for a
// developer to look at; else a fresh one of the test's own, removed at the end. Empty when it cannot be had.
std::string TrialFolder(const Options& o) {
  std::error_code error;
  if (o.dir.empty()) {
    std::string pattern = (fs::temp_directory_path() / "orbsiege-killtest-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "";
  }
  if (fs::exists(fs::symlink_status(o.dir, error))) {
    if (!fs::is_directory(fs::symlink_status(o.dir, error)) || !fs::is_empty(o.dir, error) || error) {
      std::cerr << "killtest: " << o.dir << " is not an empty folder; give a new or an empty one\n";
      return "";
    }
    return o.dir;
  }
  if (!fs::create_directories(o.dir, error)) {
    std::cerr << "killtest: cannot create " << o.dir << ": " << error.message() << "\n";
    return "";
  }
  return o.dir;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (argc % 2 == 0 || !ParseOptions(argc, argv, o)) {
    std::cerr << "usage: killtest --game PATH [--trials 1..1000000] [--seed 0..19000] [--runs 1..1000] [--chaos 0..15]"
                 " [--dir NEW-OR-EMPTY-DIR]\n";
    return 2;
  }
  orb::Log::SetEchoLevel(orb::Log::Level::Error);
  const std::string folder = TrialFolder(o);
  if (folder.empty()) return 2;
  const fs::path dir = folder;
  const fs::path db = dir / "profile.db";
  // A played profile to start from.
  if (Wait(Spawn(o.game, {"--autoplay", "--runs", "2", "--seed", "100000", "--store", db.string()})) != 0) {
    std::cerr << "the game did not play: " << o.game << "\n";
    return 2;
  }
  std::mt19937 pick(static_cast<unsigned>(o.seed));
  int losses = 0, mixes = 0, savedRuns = 0, withinRound = 0, resumed = 0, unresumable = 0, midway = 0;
  for (int trial = 0; trial < o.trials; ++trial) {
    if (trial > 0 && trial % 100 == 0) std::cerr << trial << " trials, " << losses + mixes + unresumable << " faults\n";
    const std::optional<StoreState> start = ReadStore(db);
    if (!start) {
      std::cerr << "trial " << trial << ": the store no longer opens\n";
      return 1;
    }
    const int seed = o.seed * 100000 + trial;
    double wall = 0;
    const std::vector<StoreState> states = RecordSession(o, seed, *start, false, wall);
    std::vector<std::string> args = AutoplayArgs(o, seed);
    args.insert(args.end(), {"--store", db.string()});
    const pid_t pid = Spawn(o.game, args);
    // Anywhere from the start-up to a little past the reference's end; the game is killed mid-save often enough
    // because it saves at every player round.
    std::uniform_real_distribution<double> at(0, wall * 1.3 + 0.05);
    std::this_thread::sleep_for(std::chrono::duration<double>(at(pick)));
    kill(pid, SIGKILL);
    Wait(pid);
    const std::optional<StoreState> after = ReadStore(db);
    if (!after || !after->contains("HaveData")) {
      ++losses;
      std::cerr << "trial " << trial << ": profile lost\n";
      if (!after) return 1;
      continue;
    }
    std::size_t index = states.size();
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i] == *after) index = i;
    if (index == states.size()) {
      ++mixes;
      std::cerr << "trial " << trial << ": the store holds none of the " << states.size() << " states of the session\n";
      continue;
    }
    if (index > 0 && index + 1 < states.size()) ++midway;
    if (IntValue(*after, "HaveGameSaveData") == 1) {
      ++savedRuns;
      if (SavedWithinRound(*after)) ++withinRound;
      if (ResumesExactly(o, db, *after, trial)) {
        ++resumed;
      } else {
        ++unresumable;
        std::cerr << "trial " << trial << ": the saved run did not resume exactly\n";
      }
    }
  }
  std::cout << "trials " << o.trials << " losses " << losses << " mixes " << mixes << " killed-mid-session " << midway
            << " saved-runs " << savedRuns << " saved-within-a-round " << withinRound << " resumed-exactly " << resumed << " not-resumed " << unresumable << "\n";
  if (o.dir.empty()) fs::remove_all(dir);
  return losses + mixes + unresumable == 0 ? 0 : 1;
}
