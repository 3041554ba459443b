// The journal of the run in progress: what it grew from and every input with the frame it reached the game, kept as
// a script that plays the run again and checks that it ends as it did (docs/saves.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace orb {

class Store;

class RunJournal {
 public:
  // A journal longer than this is not kept: it is dropped whole, never cut short.
  static constexpr std::size_t kMaxBytes = 64 * 1024;

  // How a finished run ended: what its replay must end with too.
  struct Result {
    bool victory = false;
    int level = 0;
    int kills = 0;
    long long gold = 0;
  };

  // A fresh run's set-up in `frame`: the journal starts over with what the run begins from: the profile (a JSON
  // object of its keys), the record as the process carries it into the run (PlayerDataJson: the shop's last offers,
  // the notices still to show, the skill engine's last values), the seed and the chaos level.
  struct Start {
    std::string profileJson;
    std::string recordJson;
    uint64_t seed = 0;
    int chaos = 0;
  };
  void Begin(uint64_t frame, const Start& start);

  // A run resumed in `frame` from a save whose journal was `saved`: it goes on from the moment of that save, which
  // a replay reaches and then resumes from as a new process would.
  void Resume(uint64_t frame, const std::string& saved);
  // An input reaches the game in `frame`; pointer moves count only while pressed (a drag), since hovering does
  // nothing in the game.
  void Record(const InputEvent& event, uint64_t frame);
  // The script up to `frame`, that frame played (what a run save keeps); "" while no run is journalled.
  std::string ScriptUpTo(uint64_t frame) const;
  // The whole replay of the run that ended in `frame`; "" when none is kept (no run journalled, or one that grew
  // past kMaxBytes). The journal stops.
  std::string Finish(uint64_t frame, const Result& result);
  bool IsRecording() const { return recording_; }
  bool Overflowed() const { return overflowed_; }
  // The result line a replay ends with, and its reading (false for a line that is not one).
  static std::string CheckLine(const Result& result);
  static bool ParseCheck(const std::string& arguments, Result& result);
  // The profile a run begins with, as the replay's first line keeps it: a JSON object of the profile's keys (the run
  // log left out: it changes nothing in a run).
  static std::string ProfileJson(const Store& store);
  // Puts such a profile into the store; why it cannot be one ("" when it can), the store then unchanged.
  static std::string LoadProfile(const std::string& json, Store& store);

 private:
  void Append(const std::string& text);
  std::string FramesUpTo(uint64_t frame) const;

  std::string script_;
  uint64_t startFrame_ = 0;
  uint64_t framesWritten_ = 0;
  bool recording_ = false;
  bool overflowed_ = false;
  bool pressed_ = false;
};

}  // namespace orb
