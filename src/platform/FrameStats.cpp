#include "platform/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace orb {

namespace {

// The value below which `share` of the samples fall (nearest rank); 0 for no samples.
double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // Ten samples and a share of 0.99 give ceil(9.9) = 10, the last sorted value; the clamp keeps a
  // share of 0 on the first.
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
  return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

double Largest(const std::vector<double>& samples) {
  return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

long PeakResidentKilobytes() {
  rusage usage{};
  return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

}  // namespace

void FrameStats::Presented(double seconds) {
  presents_.push_back(seconds);
  lastPresent_ = seconds;
}

void FrameStats::Pass(double workSeconds, Outcome outcome, double shownAt, int steps, int lateSteps) {
  pendingWork_ += workSeconds;
  steps_ += steps;
  lateSteps_ += lateSteps;
  if (steps > 0 || outcome == Outcome::Shown) workPerPass_.push_back(workSeconds);
  switch (outcome) {
    case Outcome::Held:
      ++heldPasses_;
      holding_ = true;
      return;
    case Outcome::Still:
      lastShownAt_ = -1;
      holding_ = false;
      return;
    case Outcome::NoStep:
      return;
    case Outcome::Shown:
      break;
  }
  if (holding_) ++heldFrames_;
  holding_ = false;
  workPerShown_.push_back(workSeconds);
  workAndPresent_.push_back(workSeconds + lastPresent_);
  lastPresent_ = 0;
  workWithStillPasses_.push_back(pendingWork_);
  pendingWork_ = 0;
  if (lastShownAt_ >= 0) intervals_.push_back(shownAt - lastShownAt_);
  lastShownAt_ = shownAt;
}

std::string FrameStats::Summary() const {
  const auto hitches = std::count_if(intervals_.begin(), intervals_.end(), [](double s) { return s > kHitchSeconds; });
  std::ostringstream out;
  out << "{\"shown\": " << workPerShown_.size() << ", \"steps\": " << steps_ << ", \"lateSteps\": " << lateSteps_
      << ", \"workP50Us\": " << Percentile(workPerShown_, 0.5) * 1e6
      << ", \"workP99Us\": " << Percentile(workPerShown_, 0.99) * 1e6 << ", \"workMaxUs\": " << Largest(workPerShown_) * 1e6
      << ", \"workPresentP50Us\": " << Percentile(workAndPresent_, 0.5) * 1e6
      << ", \"workPresentP99Us\": " << Percentile(workAndPresent_, 0.99) * 1e6
      << ", \"passWorkP99Us\": " << Percentile(workPerPass_, 0.99) * 1e6
      << ", \"workWithStillP99Us\": " << Percentile(workWithStillPasses_, 0.99) * 1e6
      << ", \"intervals\": " << intervals_.size() << ", \"intervalsOver33Ms\": " << hitches
      << ", \"intervalP50Ms\": " << Percentile(intervals_, 0.5) * 1e3
      << ", \"intervalP99Ms\": " << Percentile(intervals_, 0.99) * 1e3
      << ", \"intervalMaxMs\": " << Largest(intervals_) * 1e3
      << ", \"heldPasses\": " << heldPasses_ << ", \"heldFrames\": " << heldFrames_
      << ", \"presentP50Us\": " << Percentile(presents_, 0.5) * 1e6
      << ", \"presentP99Us\": " << Percentile(presents_, 0.99) * 1e6 << ", \"peakRssKb\": " << PeakResidentKilobytes() << "}";
  return out.str();
}

bool FrameStats::Write(const std::string& path) const {
  std::ofstream file(path);
  file << Summary() << "\n";
  return static_cast<bool>(file);
}

}  // namespace orb
