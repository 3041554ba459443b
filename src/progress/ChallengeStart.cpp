#include "progress/ChallengeStart.h"

#include <algorithm>

#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "progress/DailyRun.h"
#include "progress/RunHistoryWindow.h"
#include "progress/SkillBookWindow.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

constexpr int kCursedChaos = 15;

bool IsCurse(const std::string& sid) {
  return JsonData::HasSkill(sid) && JsonData::GetSkillData(sid).SystemType == vocab::kSystemCurse;
}

ChallengeRun CurrentRun(const PlayerDataRecord& pd, uint64_t seed) {
  ChallengeRun run;
  run.seed = seed;
  run.chaos = pd.System_Difficulty;
  if (run.chaos == kCursedChaos) run.curse = pd.Game_SelectCurseID;
  std::copy(pd.ThisGameEquipBookSkill.begin(), pd.ThisGameEquipBookSkill.end(), run.pages.begin());
  return run;
}

}  // namespace

RunStart ChallengeStart::FromCode(const ChallengeRun& run, RunOrigin::Kind kind) {
  RunStart start{.seed = run.seed, .chaos = run.chaos, .kind = kind, .curse = run.curse};
  start.pages.emplace();
  std::copy(run.pages.begin(), run.pages.end(), start.pages->begin());
  return start;
}

RunStart ChallengeStart::Today(PlayerDataRecord& pd, const CalendarDay& today) {
  RunStart start = FromCode(DailyRun::ForDay(today), RunOrigin::Kind::kDaily);
  start.practice = !DailyRun::Begin(pd, today);
  return start;
}

std::optional<RunStart> ChallengeStart::Again(const PlayerDataRecord& pd) {
  const RunOrigin& origin = pd.Origin();
  if (origin.kind == RunOrigin::Kind::kFresh || !pd.RunSeed()) return std::nullopt;
  RunStart start = FromCode(CurrentRun(pd, *pd.RunSeed()), origin.kind);
  start.practice = origin.kind == RunOrigin::Kind::kDaily;
  return start;
}

std::string ChallengeStart::CodeOfRun(const PlayerDataRecord& pd) {
  return pd.RunSeed() ? ChallengeCode::Encode(CurrentRun(pd, *pd.RunSeed())) : "";
}

std::string ChallengeStart::CodeOfRecord(const RunRecord& record) {
  if (!record.seed) return "";
  ChallengeRun run;
  run.seed = *record.seed;
  run.chaos = record.difficulty;
  // The log keeps the equipped pages without their empty slots: each page names its chapter.
  for (const std::string& page : record.books)
    if (const int chapter = SkillBookWindow::ChapterOf(page); chapter >= 0) run.pages[static_cast<std::size_t>(chapter)] = page;
  if (run.chaos == kCursedChaos) {
    const auto curse = std::find_if(record.skills.begin(), record.skills.end(), IsCurse);
    if (curse != record.skills.end()) run.curse = *curse;
  }
  return ChallengeCode::Encode(run);
}

std::vector<std::string> ChallengeStart::LentPages(const ChallengeRun& run, const PlayerDataRecord& pd) {
  std::vector<std::string> lent;
  const std::vector<std::string>& owned = pd.PlayerSystem_OwnedBookSkillID;
  for (const std::string& page : run.pages)
    if (page != "Null" && std::find(owned.begin(), owned.end(), page) == owned.end()) lent.push_back(page);
  return lent;
}

}  // namespace orb
