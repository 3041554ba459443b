#include "state/RunOrigin.h"

namespace orb {

std::string RunOrigin::Mark() const {
  const std::string kindMark = kind == Kind::kChallenge ? "C" : kind == Kind::kDaily ? "D" : "";
  return kindMark + (practice ? "P" : "");
}

std::optional<RunOrigin> RunOrigin::FromMark(std::string_view mark) {
  RunOrigin origin;
  if (!mark.empty() && (mark.front() == 'C' || mark.front() == 'D')) {
    origin.kind = mark.front() == 'C' ? Kind::kChallenge : Kind::kDaily;
    mark.remove_prefix(1);
  }
  if (mark == "P") {
    origin.practice = true;
    mark.remove_prefix(1);
  }
  return mark.empty() ? std::optional<RunOrigin>(origin) : std::nullopt;
}

}  // namespace orb
