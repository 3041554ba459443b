// Skill effects on the board: position words, ball counts, type changes and balls marked for clearing.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "skills/SkillEngine.h"
#include "board/Board.h"
#include "board/ElementBall.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "skills/BallCounts.h"
#include "skills/ValuePair.h"
#include "state/PlayerData.h"
#include "data/BattleGrid.h"
#include "state/RunStream.h"

namespace orb {

namespace {

bool Listed(const std::vector<ObjectRef>& list, const ObjectRef& ref) {
  return std::find(list.begin(), list.end(), ref) != list.end();
}

// Drops entries chosen uniformly at random until at most `keep` remain.
template <class T>
void TrimAtRandom(std::vector<T>& list, int keep, Random& random) {
  while (static_cast<int>(list.size()) > std::max(keep, 0))
    list.erase(list.begin() + random.Range(0, static_cast<int>(list.size())));
}

// What a board position word may read of one ball: its cell and type, the effect's random column and counted
// element, and the board.
struct BallAt {
  const ElementBall& ball;
  int index;
  int column;
  int type;
  int RX;
  int elementTypeResult;
  const Board& board;
};

bool NoSameTypeNeighbour(const BallAt& b) {
  const std::vector<int> near = SkillEngine::GetNearIndex(b.index);
  for (const ElementBall* other : b.board.BoardBalls())
    if (other != &b.ball && other->GetBallType() == b.type &&
        std::find(near.begin(), near.end(), other->GetBallIndex()) != near.end())
      return false;
  return true;
}

bool NextToTheTappedBall(const BallAt& b) {
  SceneObject* first = PlayerData.SkillTrigger_TheFirstBall.Get();
  const ElementBall* tapped = first ? first->Get<ElementBall>() : nullptr;
  if (!tapped || tapped == &b.ball) return false;
  const std::vector<int> near = SkillEngine::GetNearIndex(tapped->GetBallIndex());
  return std::find(near.begin(), near.end(), b.index) != near.end();
}

bool OfTheCountedElement(const BallAt& b) { return b.type == b.elementTypeResult; }
bool OnAnEdgeColumn(const BallAt& b) { return BattleGrid::OnEdgeColumn(b.index); }

struct BoardPositionRule {
  std::string_view name;
  bool (*holds)(const BallAt&);
};

// The board position words, each with the test of one ball; a word not listed matches no ball.
constexpr std::array<BoardPositionRule, 17> kBoardPositionRules = {{
    {"All", [](const BallAt&) { return true; }},
    {"Random", [](const BallAt&) { return true; }},
    {"RandomX", [](const BallAt& b) { return b.column == b.RX; }},
    {"Outermost", OnAnEdgeColumn},
    {"18X", OnAnEdgeColumn},
    {"123678X", [](const BallAt& b) { return b.column <= 2 || b.column >= 5; }},
    {"AllElement1Ball", [](const BallAt& b) { return b.type == 1; }},
    {"AllElement3Ball", [](const BallAt& b) { return b.type == 3; }},
    {"OutsideElement1Ball", [](const BallAt& b) { return b.type == 1 && BattleGrid::OnOuterRing(b.index); }},
    {"OutsideElement3Ball", [](const BallAt& b) { return b.type == 3 && BattleGrid::OnOuterRing(b.index); }},
    {"MostAllBallNum", OfTheCountedElement},
    {"MostAllBallNumElseElement0", OfTheCountedElement},
    {"MostAllBallNumElseElement2", OfTheCountedElement},
    {"LeastAllBallNum", OfTheCountedElement},
    {"LeastAllBallNumElseElement0", OfTheCountedElement},
    {"NoSameNear", NoSameTypeNeighbour},
    {"Near", NextToTheTappedBall},
}};

// The position words that choose an element by the board's counts: the most (or least, of those present) common
// among these types, ties broken at random.
struct BallCountRule {
  std::string_view name;
  bool most;
  std::vector<int> types;
};

const std::array<BallCountRule, 5>& BallCountRules() {
  static const std::array<BallCountRule, 5> rules = {{
      {"MostAllBallNum", true, {0, 1, 2, 3, 4}},
      {"MostAllBallNumElseElement0", true, {1, 2, 3, 4}},
      {"MostAllBallNumElseElement2", true, {0, 1, 3, 4}},
      {"LeastAllBallNum", false, {0, 1, 2, 3, 4}},
      {"LeastAllBallNumElseElement0", false, {1, 2, 3, 4}},
  }};
  return rules;
}

template <class Rules>
std::vector<std::string_view> NamesOf(const Rules& rules) {
  std::vector<std::string_view> names;
  for (const auto& rule : rules) names.push_back(rule.name);
  return names;
}

}  // namespace

std::vector<std::string_view> SkillEngine::BoardPositionList() { return NamesOf(kBoardPositionRules); }

std::vector<std::string_view> SkillEngine::BallCountPositionList() { return NamesOf(BallCountRules()); }

bool SkillEngine::ElementBallPosition(const ElementBall& theBall, const std::string& position, int RX,
                                      int elementTypeResult) {
  const auto rule = std::find_if(kBoardPositionRules.begin(), kBoardPositionRules.end(),
                                 [&](const BoardPositionRule& r) { return r.name == position; });
  if (rule == kBoardPositionRules.end()) return false;
  const int index = theBall.GetBallIndex();
  return rule->holds({theBall, index, BattleGrid::Column(index), theBall.GetBallType(), RX, elementTypeResult, board_});
}

int SkillEngine::GetBallNumResult(const std::string& positionTag) {
  const auto& rules = BallCountRules();
  const auto rule =
      std::find_if(rules.begin(), rules.end(), [&](const BallCountRule& r) { return r.name == positionTag; });
  if (rule == rules.end()) return -1;
  const std::array<int, 5> count = ballcount::BallCounts(GetWorld());
  Random& random = RunRandom(GetEngine(), RunStream::Skills);
  return rule->most ? ballcount::MostOf(rule->types, count, random)
                    : ballcount::LeastNonZeroOf(rule->types, count, random);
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
  TrimAtRandom(chosen, ballNum, RunRandom(GetEngine(), RunStream::Skills));
  return chosen;
}

void SkillEngine::RandomNumBallChangeTo(int num, int type, bool isNullBall) {
  for (ElementBall* ball : ChooseOtherTypeBall(num, type, isNullBall)) ball->SetBallType(type);
  if (!PlayerData.SkillTrigger_IsDeletingBall) board_.ResetBallHighLight();
}

void SkillEngine::PositionBallChangeTo(const std::string& tag) {
  const auto [typePart, position] = SplitPair(tag);
  const int type = TruncatedInt(SkillValue(typePart));
  const int RX = RunRandom(GetEngine(), RunStream::Skills).Range(0, BattleGrid::kColumns);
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
  const int RX = RunRandom(GetEngine(), RunStream::Skills).Range(0, BattleGrid::kColumns);
  const int elementTypeResult = GetBallNumResult(position);
  std::vector<ElementBall*> collected;
  for (ElementBall* ball : board_.BoardBalls())
    if (!board_.IsSelected(*ball) && ElementBallPosition(*ball, position, RX, elementTypeResult)) collected.push_back(ball);
  TrimAtRandom(collected, TruncatedInt(n), RunRandom(GetEngine(), RunStream::Skills));
  DeleteFinalBall(collected);
}

void SkillEngine::DeleteBallWithPosition(const std::string& tag) {
  const auto [typePart, positionPart] = SplitPair(tag);
  const int type = TruncatedInt(SkillValue(typePart));
  std::string position = positionPart;
  const int RX = RunRandom(GetEngine(), RunStream::Skills).Range(0, BattleGrid::kColumns);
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
  if (position == "Random") TrimAtRandom(collected, keep, RunRandom(GetEngine(), RunStream::Skills));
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
