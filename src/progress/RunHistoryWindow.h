// The run history of the title screen ("战绩"): the last finished runs, newest first, with the player's totals.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "kit/GameWindow.h"
#include "state/RunStart.h"
#include "state/RunOrigin.h"

namespace orb {

// One finished run as the profile's run log keeps it.
struct RunRecord {
  std::string entry;  // the run-log entry it was read from, which its replay is kept beside
  std::string date;
  int difficulty = 0;
  int level = 0;
  bool victory = false;
  int kills = 0;
  std::vector<std::string> books;   // the equipped pages, "Null" slots left out
  std::vector<std::string> skills;  // every owned skill of the run
  std::optional<uint64_t> seed;     // none for a run logged before seeds were kept
  RunOrigin origin;                 // a fresh run for an entry of an older build
  int seconds = 0;                  // game time; 0 when the entry kept none
};

class RunHistoryWindow : public GameWindow {
 public:
  static constexpr const char* kName = "RunHistoryWindow";
  std::string_view WindowName() const override { return kName; }
  static constexpr const char* kRowTemplate = "RunHistoryRow";
  static constexpr const char* kRowTag = "RunHistoryRow";
  static constexpr float kRowStep = 278;

  ObjectRef totalsText;
  ObjectRef emptyText;
  ObjectRef ContentBox;
  ObjectRef scrollRect;
  // Starts a fresh run from a row's seed and chaos level (the title's start, with its question about a saved run).
  std::function<void(const RunStart&)> playSeed;

  // A run-log entry's fields; false for an entry that does not read as one (it is left out of the list).
  static bool ParseRecord(const std::string& entry, RunRecord& record);
  static std::vector<RunRecord> Records();
  // "共 N 局　胜利 N 局　最高胜利混沌 N" ("—" when nothing was won yet).
  static std::string TotalsText(const std::vector<RunRecord>& records);
  // The three lines of a row: date · chaos · result; level and kills; books and skills.
  static std::string HeadLine(const RunRecord& r);
  static std::string StatsLine(const RunRecord& r);
  static std::string SkillsLine(const RunRecord& r);
  // "种子 XXXX-XXXX", or a note that the run was logged before seeds were kept.
  static std::string SeedLine(const RunRecord& r);
  // The row's marks of a daily, a challenge or a practice run.
  static std::string OriginMarks(const RunOrigin& origin);
  // One line per chaos level that has records.
  static std::string RecordsText();

  ObjectRef recordsText;    // the records of each chaos level, shown instead of the runs
  ObjectRef recordsButton;  // switches between the two
  void SwitchRecords();

  void OpenWindow();
  void CloseWindow() override;
  void RefreshInf();

 private:
  void FillRow(SceneObject& row, const RunRecord& record);
  void ShowRecordsOrRuns();
  bool showingRecords_ = false;
};

}  // namespace orb
