// Plays a finished run's replay (state/RunJournal.h) as script commands: the profile and seed it began with, the
// resumption of a killed run, and the check that it ends as it did.
#pragma once

#include <string>
#include <vector>

namespace orb {

class Engine;

class RunReplay {
 public:
  static constexpr const char* kSame = "回放与记录一致";
  static constexpr const char* kDifferent = "回放与记录不符";

  // The commands, by name; each returns "" when it ran, else why not.
  static std::vector<std::string> CommandNames();
  static void Register(Engine& engine);

  // replay-profile JSON: the profile the run began with, in place of the store's, read as a new process reads it.
  static std::string LoadProfile(Engine& engine, const std::string& json);
  // replay-record JSON: the record as the process carried it into the run (state/PlayerDataJson.h).
  static std::string LoadRecord(const std::string& json);
  // replay-start SEED CHAOS: the run begins, its battle set up in one frame.
  static std::string Start(Engine& engine, const std::string& arguments);
  // replay-resume: the game starts over as a new process and resumes the saved run, as a killed run was resumed.
  static std::string Resume(Engine& engine);
  // replay-check victory|defeat LEVEL KILLS GOLD: the replayed run has ended as recorded. Says which on the log
  // and on screen; a run that ended otherwise, or not at all, is refused with what differs.
  static std::string Check(Engine& engine, const std::string& arguments);
};

}  // namespace orb
