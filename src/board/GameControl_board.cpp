// Board input of the battle controller: taps, group search, clears, the refill check and the balls' looks.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "kit/ObjectPool.h"
#include "board/ElementBall.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/Physics.h"
#include "screens/FirstPlayTeach.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

namespace {

constexpr int kBoardBalls = 40;
constexpr int kColumns = 8;
constexpr int kRows = 5;

ElementBall* BallOf(const ObjectRef& ref) {
  SceneObject* o = ref.Get();
  return o ? o->Get<ElementBall>() : nullptr;
}

std::vector<ElementBall*> LiveBalls(World& world) {
  std::vector<ElementBall*> balls;
  for (SceneObject* o : world.FindAllWithTag("Ball"))
    if (auto* ball = o->Get<ElementBall>()) balls.push_back(ball);
  return balls;
}

int ColumnOf(const SceneObject& ball) {
  const float cell = 120 / BattleLayout::basePoint;
  return TruncatedInt(std::round((ball.Position().x - BattleLayout::leftBallX) / cell));
}

}  // namespace

bool GameControl::IsBoardFull() const { return CountTag("Ball") == kBoardBalls; }

// A tap counts only with a full board, a step left to spend, no window open and no enemy shot in
// flight. The first ball under the point takes it; other colliders there are passed over.
void GameControl::HandleBoardTap() {
  Engine& engine = GetEngine();
  const Input& input = engine.GetInput();
  if (!input.TouchBegan() || !IsBoardFull() || PlayerData.Player_Step <= 0) return;
  if (PlayerData.System_IsWindowOpen || PlayerData.System_IsInfWindowOpen || CountTag("EnemyAttack") > 0) return;
  const Vec2 point = engine.GetCamera().ScreenToWorld(input.TouchPosition(), engine.ScreenSize());
  for (Collider* c : engine.GetPhysics().CollidersAt(point)) {
    if (c->Owner().Tag() != "Ball") continue;
    BallControl(*c->Owner().Get<ElementBall>());
    return;
  }
  // The tutorial's step 1 explains the highlighted group: a stray tap must not take it away.
  if (!FirstPlayTeach::IsAtStep(GetWorld(), 1)) ResetBallHighLight();
}

// Clearing takes two taps. A tap on a ball without highlight selects its group, replacing an
// earlier selection, and a tap on a highlighted ball clears the selected group and costs one step.
void GameControl::BallControl(ElementBall& firstBall) {
  FirstPlayTeach* teach = PlayerData.System_IsFirstHowToPlayOpen ? FirstPlayTeach::Find(GetWorld()) : nullptr;
  if (!firstBall.GetHighLight()) {
    nowSelectedBalls = SelectAllAdjoinBall(firstBall);
    // After the selection: the step's hand points at the group just highlighted.
    if (teach && FirstPlayTeach::IsAtStep(GetWorld(), 0)) teach->OpenWindow(1);
    return;
  }
  MC().PlayMusic("SE_Button", 1, 1);
  if (teach && FirstPlayTeach::IsAtStep(GetWorld(), 1)) teach->CloseWindow();
  if (PlayerData.Game_IsDebuff2On && firstBall.GetBallType() == 4) {
    MC().PlayMusic("SE_PlayerHurt", 1, 1);
    Setup().CreatePlayerHurtEffect();
    OtherPlayerEffect("HPDown");
    // With the curse the loss is the group's size, so 7 balls cost 7; otherwise it is
    // Game_Debuff2Value whatever the size.
    const float loss = PlayerData.Game_CurseBuff[curses::kNoElementChainHurts] ? static_cast<float>(nowSelectedBalls.size())
                                                    : static_cast<float>(PlayerData.Game_Debuff2Value);
    PlayerData.Player_HP -= loss;
    if (PlayerData.Player_HP < static_cast<float>(PlayerData.GameAddUp_HPMin))
      PlayerData.GameAddUp_HPMin = TruncatedInt(PlayerData.Player_HP);
    // A deadly loss returns before the clear: no step is spent, no ball is removed and no
    // DeleteBall skill runs.
    if (PlayerData.Player_HP <= 0 && PlayerData.System_Stage != stages::GameOver) {
      PlayerData.Player_HP = 0;
      WaitToDo(1, routines::GameOver);
      return;
    }
  }
  // The clear is recorded with the type of the group's first ball; the tapped ball stands in when
  // the selection is empty or that object is gone.
  const ElementBall* first = nowSelectedBalls.empty() ? &firstBall : BallOf(nowSelectedBalls.front());
  PlayerData.ST_DeleteBall(static_cast<int>(nowSelectedBalls.size()), (first ? first : &firstBall)->GetBallType(),
                           firstBall.Owner().Ref());
  SkillTrigger(triggers::DeleteBall, true);
  PlayerData.SkillTrigger_IsDeletingBall = false;
  // Copied after the DeleteBall skills have run, so a bonus they add to SkillResult_AddDamage
  // reaches the bullets of this same clear.
  PlayerData.SkillResult_FinalAddDamage = PlayerData.SkillResult_AddDamage;
  PlayerData.Player_Step -= 1;
  // The selection is emptied before the balls go back to the pool, so it does not keep references
  // to objects that may be reused elsewhere on the board.
  const std::vector<ObjectRef> selected = nowSelectedBalls;
  nowSelectedBalls.clear();
  DeleteAllSelectedBall(selected);
}

// Finds the group by a breadth-first search over neighbours of the same type, highlights it and
// returns its references. Old highlights are cleared first, so only the new group is lit
// afterwards.
std::vector<ObjectRef> GameControl::SelectAllAdjoinBall(ElementBall& firstBall) {
  ResetBallHighLight();
  const std::vector<ElementBall*> balls = LiveBalls(GetWorld());
  const float s = firstBall.Owner().LocalScale().x;
  std::deque<ElementBall*> queue{&firstBall};
  std::vector<ElementBall*> group;
  const auto listed = [](const auto& list, ElementBall* b) { return std::find(list.begin(), list.end(), b) != list.end(); };
  while (!queue.empty()) {
    ElementBall* h = queue.front();
    group.push_back(h);
    const Vec2 hp = h->Owner().Position().xy();
    for (ElementBall* g : balls) {
      const Vec2 d = g->Owner().Position().xy() - hp;
      const float squared = d.x * d.x + d.y * d.y;
      // Skips the ball itself, whose distance is zero.
      if (squared < 1e-10f) continue;
      // The reach is one ball width plus a small tolerance, so where balls sit one width apart a
      // side neighbour counts and a diagonal one, about 1.41 widths away, does not. Checking both
      // the group and the queue keeps a ball from being entered twice.
      if (std::sqrt(squared) < s + 0.01f && g->GetBallType() == h->GetBallType() && !listed(group, g) &&
          !listed(queue, g))
        queue.push_back(g);
    }
    queue.pop_front();
  }
  std::vector<ObjectRef> refs;
  // The digits show the group's size, which is known only once the search has finished, hence a
  // second pass.
  for (ElementBall* ball : group) {
    ball->SetHighLight(true, static_cast<int>(group.size()));
    refs.push_back(ball->Owner().Ref());
  }
  return refs;
}

void GameControl::DeleteAllSelectedBall(const std::vector<ObjectRef>& allBalls) {
  std::vector<ElementBall*> list;
  for (const ObjectRef& ref : allBalls)
    if (ElementBall* ball = BallOf(ref)) list.push_back(ball);
  std::array<bool, kColumns> special{};
  // A full column needs five balls, so smaller clears skip the search. A column is special only if
  // five of its balls share the type of the first one found: types 2, 2, 2, 2, 1 count 4 and fire
  // normal bullets.
  if (list.size() > 4) {
    for (int c = 0; c < kColumns; ++c) {
      int firstType = -1, count = 0;
      for (ElementBall* ball : list) {
        if (ColumnOf(ball->Owner()) != c) continue;
        if (firstType < 0) firstType = ball->GetBallType();
        if (ball->GetBallType() == firstType) ++count;
      }
      if (count >= kRows) {
        special[c] = true;
        MC().PlayMusic("SE_BulletS", 2, 1);
      }
    }
  }
  ObjectPool& pool = Setup().Pool();
  const float d = static_cast<float>(PlayerData.SkillResult_FinalAddDamage);
  std::array<bool, kColumns> fired{};
  for (ElementBall* ball : list) {
    const int type = ball->GetBallType();
    // Only types 0 to 3 yield element points; type 4 still counts as deleted and still fires.
    if (type <= 3) {
      PlayerData.Player_Element[type] += 1;
      PlayerData.GameAddUp_ElementGetNum[type] += 1;
    }
    PlayerData.GameAddUp_DeleteBallNum[type] += 1;
    SceneObject& o = ball->Owner();
    // Position and column are read before ReturnObject moves the ball off the screen.
    const Vec3 at = o.Position();
    const int column = ColumnOf(o);
    if (column >= 0 && column < kColumns && special[column]) {
      // A special column fires once for all its balls: a clear of one full column and two balls
      // beside it gives one special and two normal bullets.
      if (!fired[column]) CreateSpecialBullet(elementBulletS, at, type, column, d);
      fired[column] = true;
    } else {
      CreateNormalBullet(elementBullet, at, type, d);
    }
    SceneObject& effect = pool.GetObject(deleteBallEffects, at);
    effect.SetLocalScale(o.LocalScale());
    // Frees the cell for CanMoveDown, which the remaining balls run below once all cleared cells
    // are marked empty.
    PlayerData.Game_IsBallHere[ball->GetBallIndex()] = false;
    // A ball a skill marked earlier is gone now; its pooled object must not be cleared again once reused.
    skillSelectBalls.erase(std::remove(skillSelectBalls.begin(), skillSelectBalls.end(), o.Ref()), skillSelectBalls.end());
    pool.ReturnObject(o);
  }
  // A clear gains element points too, so element goals are met the moment the stock reaches them.
  PlayerData.AchievementTrigger("GetElementGetNum");
  const std::vector<ElementBall*> remaining = LiveBalls(GetWorld());
  // With no ball left none can land, so the refill check is called directly; its test for settled
  // balls holds for an empty list.
  if (remaining.empty()) {
    IsAllBallMoveOver();
    return;
  }
  for (ElementBall* ball : remaining) ball->CanMoveDown();
}

// Clears the balls marked by skills once the board is at rest: full, with no group selected and no
// gap in the grid. It bypasses BallControl, so it costs no step and runs no DeleteBall skill.
void GameControl::DeleteSkillSelectedBalls() {
  if (skillSelectBalls.empty() || !IsBoardFull() || !nowSelectedBalls.empty()) return;
  const std::vector<bool>& here = PlayerData.Game_IsBallHere;
  if (std::find(here.begin(), here.end(), false) != here.end()) return;
  // DeleteAllSelectedBall erases from skillSelectBalls as it goes, so it is given a copy.
  const std::vector<ObjectRef> marked = skillSelectBalls;
  skillSelectBalls.clear();
  DeleteAllSelectedBall(marked);
}

// Refills the board once every ball has settled. The flags are reset before new balls are made, so
// the same landing cannot trigger a second refill, and CreateAllBall fills only cells marked
// empty.
void GameControl::IsAllBallMoveOver() {
  const std::vector<ElementBall*> balls = LiveBalls(GetWorld());
  if (!std::all_of(balls.begin(), balls.end(), [](ElementBall* b) { return b->GetIsMoveOver(); })) return;
  for (ElementBall* ball : balls) ball->ResetIsMoveOver();
  Setup().CreateAllBall();
  PlayerData.test = "isAllRight";
}

void GameControl::RefreshBallIcon() {
  for (ElementBall* ball : LiveBalls(GetWorld())) ball->ResetIcon();
}

void GameControl::RefillBoardAnew() {
  if (IsBoardFull()) return;
  for (SceneObject* ball : GetWorld().FindAllWithTag("Ball")) Setup().Pool().ReturnObject(*ball);
  PlayerData.Game_IsBallHere.assign(kBoardBalls, false);
  Setup().CreateAllBall();
}

// Changes only the balls' own flags, digits and pictures; nowSelectedBalls keeps its content.
void GameControl::ResetBallHighLight() {
  for (ElementBall* ball : LiveBalls(GetWorld())) ball->SetHighLight(false, 0);
}

}  // namespace orb
