// The title's card of the day's run: its date, chaos level and curse, whether it was played today, and the streak.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/CalendarDay.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "progress/ChallengeCode.h"
#include "state/RunStart.h"

namespace orb {

class PlayerDataRecord;

class DailyRunPanel : public Component {
 public:
  ObjectRef headText;
  ObjectRef stateText;
  // Starts a run made at the moment it starts (after the question about a saved run): the day's first attempt is
  // counted only when it really begins.
  std::function<void(std::function<RunStart()>)> startRun;

  // "每日挑战　1月4日　混沌 12" with the curse at chaos 15.
  static std::string HeadLine(const CalendarDay& day, const ChallengeRun& run);
  // "今日未挑战　连续 3 天", or that today's attempt was made and another is practice.
  static std::string StateLine(const PlayerDataRecord& pd, const CalendarDay& day);

  void OnStart() override { RefreshInf(); }
  void OnEnable() override { RefreshInf(); }
  void RefreshInf();
  // The card's button: the day's run, begun now.
  void StartToday();

 private:
  std::optional<CalendarDay> Today();
};

}  // namespace orb
