// Counting the board's balls by type, and picking the most or least common type with random tie-breaks.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "board/ElementBall.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace orb::ballcount {

inline std::array<int, 5> BallCounts(World& world) {
  std::array<int, 5> count{};
  for (SceneObject* o : world.FindAllWithTag("Ball")) {
    const int type = o->Get<ElementBall>()->GetBallType();
    if (type >= 0 && type < 5) ++count[type];
  }
  return count;
}

// A type among `types` whose count is the target, chosen uniformly when several tie.
inline int PickTied(const std::vector<int>& types, const std::array<int, 5>& count, int target, Random& random) {
  std::vector<int> tied;
  for (int t : types)
    if (count[t] == target) tied.push_back(t);
  if (tied.empty()) return 0;
  return tied[random.Range(0, static_cast<int>(tied.size()))];
}

inline int MostOf(const std::vector<int>& types, const std::array<int, 5>& count, Random& random) {
  int most = 0;
  for (int t : types) most = std::max(most, count[t]);
  return PickTied(types, count, most, random);
}

// Types without balls never count as least.
inline int LeastNonZeroOf(const std::vector<int>& types, const std::array<int, 5>& count, Random& random) {
  int least = 0;
  for (int t : types)
    if (count[t] > 0 && (least == 0 || count[t] < least)) least = count[t];
  return PickTied(types, count, least, random);
}

}  // namespace orb::ballcount
