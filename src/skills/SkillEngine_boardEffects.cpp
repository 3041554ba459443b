// Skill effects on the board: position words, ball counts, type changes and balls marked for clearing.
#include <algorithm>
#include <string>
#include <vector>

#include "skills/SkillEngine.h"
#include "board/Board.h"
#include "board/ElementBall.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "skills/BallCounts.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 5;

std::pair<std::string, std::string> SplitPair(const std::string& value) {
  const auto cut = value.find('_');
  if (cut == std::string::npos) return {value, ""};
  return {value.substr(0, cut), value.substr(cut + 1)};
}

bool OnOuterRing(int index) {
  const int column = index % kColumns, row = index / kColumns;
  return column == 0 || column == kColumns - 1 || row == 0 || row == kRows - 1;
}

bool Listed(const std::vector<ObjectRef>& list, const ObjectRef& ref) {
  return std::find(list.begin(), list.end(), ref) != list.end();
}

// Drops entries chosen uniformly at random until at most `keep` remain.
template <class T>
void TrimAtRandom(std::vector<T>& list, int keep, Random& random) {
  while (static_cast<int>(list.size()) > std::max(keep, 0))
    list.erase(list.begin() + random.Range(0, static_cast<int>(list.size())));
}

}  // namespace

bool SkillEngine::ElementBallPosition(const ElementBall& theBall, const std::string& position, int RX,
                                      int elementTypeResult) {
  const int index = theBall.GetBallIndex();
  const int column = index % kColumns;
  const int type = theBall.GetBallType();
  const std::string& p = position;
  if (p == "All" || p == "Random") return true;
  if (p == "RandomX") return column == RX;
  if (p == "Outermost" || p == "18X") return column == 0 || column == kColumns - 1;
  if (p == "123678X") return column <= 2 || column >= 5;
  if (p == "AllElement1Ball") return type == 1;
  if (p == "AllElement3Ball") return type == 3;
  if (p == "OutsideElement1Ball") return type == 1 && OnOuterRing(index);
  if (p == "OutsideElement3Ball") return type == 3 && OnOuterRing(index);
  if (p == "MostAllBallNum" || p == "MostAllBallNumElseElement0" || p == "MostAllBallNumElseElement2" ||
      p == "LeastAllBallNum" || p == "LeastAllBallNumElseElement0")
    return type == elementTypeResult;
  if (p == "NoSameNear") {
    const std::vector<int> near = GetNearIndex(index);
    for (const ElementBall* other : board_.BoardBalls())
      if (other != &theBall && other->GetBallType() == type &&
          std::find(near.begin(), near.end(), other->GetBallIndex()) != near.end())
        return false;
    return true;
  }
  if (p == "Near") {
    SceneObject* first = PlayerData.SkillTrigger_TheFirstBall.Get();
    const ElementBall* tapped = first ? first->Get<ElementBall>() : nullptr;
    if (!tapped || tapped == &theBall) return false;
    const std::vector<int> near = GetNearIndex(tapped->GetBallIndex());
    return std::find(near.begin(), near.end(), index) != near.end();
  }
  return false;
}

int SkillEngine::GetBallNumResult(const std::string& positionTag) {
  if (positionTag.find("AllBallNum") == std::string::npos) return -1;
  const std::array<int, 5> count = ballcount::BallCounts(GetWorld());
  Random& random = GetEngine().GetRandom();
  const std::string& p = positionTag;
  if (p == "MostAllBallNum") return ballcount::MostOf({0, 1, 2, 3, 4}, count, random);
  if (p == "MostAllBallNumElseElement0") return ballcount::MostOf({1, 2, 3, 4}, count, random);
  if (p == "MostAllBallNumElseElement2") return ballcount::MostOf({0, 1, 3, 4}, count, random);
  if (p == "MostAllBallNumElseElement3") return ballcount::MostOf({0, 1, 2, 4}, count, random);
  if (p == "LeastAllBallNum") return ballcount::LeastNonZeroOf({0, 1, 2, 3, 4}, count, random);
  if (p == "LeastAllBallNumElseElement0") return ballcount::LeastNonZeroOf({1, 2, 3, 4}, count, random);
  return -1;
}

bool SkillEngine::ElementBallNumInArea(int ballType, const std::string& comparison, int num) {
  int c = 0;
  for (const ElementBall* ball : board_.BoardBalls()) c += ball->GetBallType() == ballType ? 1 : 0;
  if (comparison == "Up") return c >= num;
  if (comparison == "Down") return c <= num;
  if (comparison == "Same") return c == num;
  return false;
}

std::vector<ElementBall*> SkillEngine::ChooseOtherTypeBall(int ballNum, int ballType, bool isNullBall) {
  std::vector<ElementBall*> chosen;
  for (ElementBall* ball : board_.BoardBalls()) {
    const bool candidate = isNullBall ? ball->GetBallType() == 4 : ball->GetBallType() != ballType && !board_.IsSelected(*ball);
    if (candidate) chosen.push_back(ball);
  }
  TrimAtRandom(chosen, ballNum, GetEngine().GetRandom());
  return chosen;
}

void SkillEngine::RandomNumBallChangeTo(int num, int type, bool isNullBall) {
  for (ElementBall* ball : ChooseOtherTypeBall(num, type, isNullBall)) ball->SetBallType(type);
  if (!PlayerData.SkillTrigger_IsDeletingBall) board_.ResetBallHighLight();
}

void SkillEngine::PositionBallChangeTo(const std::string& tag) {
  const auto [typePart, position] = SplitPair(tag);
  const int type = TruncatedInt(SkillValue(typePart));
  const int RX = GetEngine().GetRandom().Range(0, kColumns);
  const int elementTypeResult = GetBallNumResult(position);
  // Positions are judged on the board as it was: a ball changed first must not change how its neighbours read.
  std::vector<ElementBall*> matching;
  for (ElementBall* ball : board_.BoardBalls())
    if (!board_.IsSelected(*ball) && ElementBallPosition(*ball, position, RX, elementTypeResult)) matching.push_back(ball);
  for (ElementBall* ball : matching) ball->SetBallType(type);
  if (!PlayerData.SkillTrigger_IsDeletingBall) board_.ResetBallHighLight();
}

void SkillEngine::DeleteRandomBall(const std::string& tag) {
  const auto [countPart, position] = SplitPair(tag);
  const float n = SkillValue(countPart);
  const int RX = GetEngine().GetRandom().Range(0, kColumns);
  const int elementTypeResult = GetBallNumResult(position);
  std::vector<ElementBall*> collected;
  for (ElementBall* ball : board_.BoardBalls())
    if (!board_.IsSelected(*ball) && ElementBallPosition(*ball, position, RX, elementTypeResult)) collected.push_back(ball);
  TrimAtRandom(collected, TruncatedInt(n), GetEngine().GetRandom());
  DeleteFinalBall(collected);
}

void SkillEngine::DeleteBallWithPosition(const std::string& tag) {
  const auto [typePart, positionPart] = SplitPair(tag);
  const int type = TruncatedInt(SkillValue(typePart));
  std::string position = positionPart;
  const int RX = GetEngine().GetRandom().Range(0, kColumns);
  int keep = 0;
  const auto random = position.find("Random");
  if (random != std::string::npos) {
    keep = TruncatedInt(SkillValue(position.substr(random + 6)));
    position = "Random";
  }
  const int elementTypeResult = GetBallNumResult(position);
  std::vector<ElementBall*> collected;
  for (ElementBall* ball : board_.BoardBalls()) {
    if ((type != -1 && ball->GetBallType() != type) || board_.IsSelected(*ball)) continue;
    if (ElementBallPosition(*ball, position, RX, elementTypeResult)) collected.push_back(ball);
  }
  if (position == "Random") TrimAtRandom(collected, keep, GetEngine().GetRandom());
  DeleteFinalBall(collected);
}

void SkillEngine::DeleteFinalBall(const std::vector<ElementBall*>& finalBalls) {
  if (finalBalls.empty()) return;
  if (PlayerData.SkillTrigger_IsDeletingBall) {
    for (ElementBall* ball : finalBalls)
      if (!board_.IsSelected(*ball)) board_.nowSelectedBalls.push_back(ball->Owner().Ref());
    return;
  }
  for (ElementBall* ball : finalBalls) {
    if (!Listed(board_.skillSelectBalls, ball->Owner().Ref())) board_.skillSelectBalls.push_back(ball->Owner().Ref());
    board_.ResetBallHighLight();
  }
}

}  // namespace orb
