// The local clock: the wall time as "yyyy/MM/dd HH:mm:ss". The headless face uses a fixed one for determinism.
#pragma once

#include <memory>
#include <string>

namespace orb {

class Clock {
 public:
  virtual ~Clock() = default;
  // Formats now with a pattern of yyyy, MM, dd, HH, mm, ss and literal characters.
  virtual std::string Format(const std::string& pattern) const = 0;
  std::string Now() const { return Format("yyyy/MM/dd HH:mm:ss"); }
};

// The machine's local time.
std::unique_ptr<Clock> MakeSystemClock();
// A scripted session's fixed clock starts at 2026/01/01 00:00:00, so its output never depends on the day.
inline constexpr long long kScriptedSessionEpoch = 1767225600;

// A clock that starts at the given seconds since the epoch (read as UTC) and moves only by Advance.
class FixedClock : public Clock {
 public:
  explicit FixedClock(long long epochSeconds) : seconds_(static_cast<double>(epochSeconds)) {}
  std::string Format(const std::string& pattern) const override;
  void Advance(double seconds) { seconds_ += seconds; }

 private:
  double seconds_;
};

// Formats a broken-down time by the pattern; shared by both clocks.
std::string FormatTime(const std::string& pattern, int year, int month, int day, int hour, int minute, int second);

}  // namespace orb
