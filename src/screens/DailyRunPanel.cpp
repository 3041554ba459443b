#include "screens/DailyRunPanel.h"

#include "data/JsonData.h"
#include "kit/LabelText.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "progress/ChallengeStart.h"
#include "progress/DailyRun.h"
#include "state/PlayerData.h"

namespace orb {

std::string DailyRunPanel::HeadLine(const CalendarDay& day, const ChallengeRun& run) {
  std::string line = "每日挑战　" + std::to_string(day.Month()) + "月" + std::to_string(day.Day()) + "日　混沌 " +
                     std::to_string(run.chaos);
  if (JsonData::HasSkill(run.curse)) line += "　【" + JsonData::GetSkillData(run.curse).Name + "】";
  return line;
}

std::string DailyRunPanel::StateLine(const PlayerDataRecord& pd, const CalendarDay& day) {
  const int streak = DailyRun::Streak(pd, day);
  const std::string row = streak > 0 ? "　连续 " + std::to_string(streak) + " 天" : "";
  if (DailyRun::PlayedOn(pd, day)) return "<color=#9fe0b0>今日已挑战</color>　再次挑战为练习" + row;
  return "<color=#ffd45a>今日未挑战</color>" + row;
}

std::optional<CalendarDay> DailyRunPanel::Today() { return DailyRun::Today(GetEngine().GetClock()); }

void DailyRunPanel::RefreshInf() {
  const std::optional<CalendarDay> today = Today();
  // A clock that writes no date has no day's run to offer.
  Owner().SetActive(today.has_value());
  if (!today) return;
  SetLabelText(headText, HeadLine(*today, DailyRun::ForDay(*today)));
  SetLabelText(stateText, StateLine(PlayerData, *today));
}

void DailyRunPanel::StartToday() {
  const std::optional<CalendarDay> today = Today();
  if (!today || !startRun) return;
  startRun([day = *today] { return ChallengeStart::Today(PlayerData, day); });
}

}  // namespace orb
