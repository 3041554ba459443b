// The saved run: written at the start of every player round, read and checked when a battle starts, and the one
// place that says whether the battle being set up continues it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/SavedEnemyState.h"
#include "data/BattleGrid.h"
#include "state/SavedRound.h"

namespace orb {

class PlayerDataRecord;
class Store;

// What the battle hands over when it saves: the board and the enemies as they stand.
struct SavedField {
  static constexpr int kNoBall = -1;
  // The ball type (0 to 4) of each board index; kNoBall where no ball stands at this moment.
  std::array<int, BattleGrid::kCells> ballTypes;
  // One entry per enemy, made by RunSave::EnemyEntry.
  std::vector<std::string> enemies;
  // What each of those enemies holds beyond its health, in the same order.
  std::vector<SavedEnemyState> enemyStates;
  // Within a player round: the steps left (SavedRound::kRoundStart at the round's start) and whether the skill
  // shop is open.
  int stepsLeft = SavedRound::kRoundStart;
  bool shopOpen = false;
};

class RunSave {
 public:
  // Beside the run's own keys: each random stream's state at the moment of saving, so that a resumed round draws
  // what the saved one would have drawn ("Name@w0@w1@w2@w3" per stream, joined by "#"; an older build kept the one
  // generator's four words).
  static constexpr const char* kRandomStateKey = "GameSaveRandomState";
  // What each skill has dealt or healed in the run ("SID#amount" joined by "@"), for the end-of-run summary; a save
  // without it (an older build) resumes with an empty tally.
  static constexpr const char* kSkillEffectKey = "GameSaveSkillEffect";
  // The enemies' ability flags and values, one entry per enemy entry of the run text
  // ("flags#special#boss#experience" joined by "@", the flags five 0/1 digits); a save without it resumes every
  // unit as freshly placed.
  static constexpr const char* kEnemyStateKey = "GameSaveEnemyState";
  // Where the player stood (SavedRound.h): "steps@levelUps@onShow@allowance@redrawRise@offer#offer#offer", steps
  // -1 at a round's start. A save without it (an older build) resumes at its round's start with a fresh shop.
  static constexpr const char* kRoundStateKey = "GameSaveRoundState";
  // The seed the run grew from, in decimal; a save without it (an older build) resumes a run whose seed is unknown.
  static constexpr const char* kRunSeedKey = "GameSaveRunSeed";
  // The run's journal up to the moment of saving (state/RunJournal.h), so that a resumed run's replay is whole; a
  // save without it (an older build, or a journal grown too long) resumes a run that keeps no replay.
  static constexpr const char* kJournalKey = "GameSaveJournal";

  // Where the run came from and its game time: "mark@seconds@gold" (state/RunOrigin.h), the gold a practice run
  // holds for itself while the store keeps the profile's, empty for any other run. A save without it (an older
  // build) resumes a fresh run timed from its resumption.
  static constexpr const char* kRunOriginKey = "GameSaveRunOrigin";

  // True while the battle being set up (or played) continues a saved run rather than a fresh one.
  static bool IsResuming();

  // "cells#template#health"; the template is the scene object's name without "(Clone)".
  static std::string EnemyEntry(const std::string& cells, const std::string& objectName, float health);

  // The saved state of the resumed run's enemy entry `entry`, or none when the save did not keep one.
  static const SavedEnemyState* ResumedEnemyState(const PlayerDataRecord& pd, std::size_t entry);

  // True when the resumed run's chaos description was saved as "0" (an older build) and must be rebuilt from the
  // saved difficulty by whoever resumes it.
  static bool ChaosTextWasLeftOut(const PlayerDataRecord& pd);

  // Fills the record's saved-run buffers and stores them, with the gold, in one flushed transaction.
  static void Write(PlayerDataRecord& pd, const SavedField& field);

  // Reads the stored run into the record. A run that cannot be read is discarded with one log line: the record
  // is left as it was, apart from the flag, which goes to 0 so that a fresh run starts. False then.
  static bool Read(PlayerDataRecord& pd);

  // Why the store's saved run cannot be read, for a profile file being checked before it is taken in; "" if it can.
  static std::string Problem(const Store& store);

 private:
  // Reads every saved-run key of the store into the record, or throws at the first value that cannot be read.
  static void Parse(PlayerDataRecord& staged, const Store& store);
};

}  // namespace orb
