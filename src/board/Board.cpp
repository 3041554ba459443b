#include "board/Board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "board/ElementBall.h"
#include "kit/BattleLayout.h"
#include "kit/ObjectPool.h"
#include "platform/Component.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "state/RunSave.h"
#include "state/StoredText.h"
#include "data/StageNames.h"

namespace orb {

namespace {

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
  return TruncatedInt(std::round((ball.Position().x - BattleGrid::ColumnX(0)) / BattleGrid::kCellWorld));
}

}  // namespace

World& Board::GetWorld() const { return host_.GetWorld(); }

ObjectPool& Board::Pool() const { return ObjectPool::Find(GetWorld()); }

bool Board::IsBoardFull() const { return GetWorld().CountWithTag("Ball") == kBalls; }

std::vector<ElementBall*> Board::BoardBalls() const { return LiveBalls(GetWorld()); }

bool Board::IsSelected(const ElementBall& ball) const {
  return std::find(nowSelectedBalls.begin(), nowSelectedBalls.end(), ball.Owner().Ref()) != nowSelectedBalls.end();
}

std::vector<ObjectRef> Board::SelectAllAdjoinBall(ElementBall& firstBall) {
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
      if (squared < 1e-10f) continue;
      if (std::sqrt(squared) < s + 0.01f && g->GetBallType() == h->GetBallType() && !listed(group, g) &&
          !listed(queue, g))
        queue.push_back(g);
    }
    queue.pop_front();
  }
  std::vector<ObjectRef> refs;
  for (ElementBall* ball : group) {
    ball->SetHighLight(true, static_cast<int>(group.size()));
    refs.push_back(ball->Owner().Ref());
  }
  return refs;
}

void Board::DeleteAllSelectedBall(const std::vector<ObjectRef>& allBalls, const ShotTaker& takeShot) {
  std::vector<ElementBall*> list;
  for (const ObjectRef& ref : allBalls)
    if (ElementBall* ball = BallOf(ref)) list.push_back(ball);
  std::array<bool, BattleGrid::kColumns> special{};
  if (list.size() >= BattleGrid::kRows) {
    for (int c = 0; c < BattleGrid::kColumns; ++c) {
      int firstType = -1, count = 0;
      for (ElementBall* ball : list) {
        if (ColumnOf(ball->Owner()) != c) continue;
        if (firstType < 0) firstType = ball->GetBallType();
        if (ball->GetBallType() == firstType) ++count;
      }
      if (count >= BattleGrid::kRows) {
        special[c] = true;
        if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayMusic("SE_BulletS", 2, 1);
      }
    }
  }
  ObjectPool& pool = Pool();
  const float d = static_cast<float>(PlayerData.SkillResult_FinalAddDamage);
  std::array<bool, BattleGrid::kColumns> fired{};
  for (ElementBall* ball : list) {
    const int type = ball->GetBallType();
    if (type <= 3) {
      PlayerData.Player_Element[type] += 1;
      PlayerData.GameAddUp_ElementGetNum[type] += 1;
    }
    PlayerData.GameAddUp_DeleteBallNum[type] += 1;
    SceneObject& o = ball->Owner();
    const Vec3 at = o.Position();
    const int column = ColumnOf(o);
    if (column >= 0 && column < BattleGrid::kColumns && special[column]) {
      if (!fired[column]) takeShot({at, type, column, d});
      fired[column] = true;
    } else {
      takeShot({at, type, -1, d});
    }
    SceneObject& effect = pool.GetObject(deleteBallEffects, at);
    effect.SetLocalScale(o.LocalScale());
    PlayerData.Game_IsBallHere[ball->GetBallIndex()] = false;
    // A ball a skill marked earlier is gone now; its pooled object must not be cleared again once reused.
    skillSelectBalls.erase(std::remove(skillSelectBalls.begin(), skillSelectBalls.end(), o.Ref()), skillSelectBalls.end());
    pool.ReturnObject(o);
  }
  // A clear gains element points too, so element goals are met the moment the stock reaches them.
  PlayerData.AchievementTrigger("GetElementGetNum");
  const std::vector<ElementBall*> remaining = LiveBalls(GetWorld());
  if (remaining.empty()) {
    IsAllBallMoveOver();
    return;
  }
  for (ElementBall* ball : remaining) ball->CanMoveDown();
}

void Board::DeleteSkillSelectedBalls(const ShotTaker& takeShot) {
  if (skillSelectBalls.empty() || !IsBoardFull() || !nowSelectedBalls.empty()) return;
  const std::vector<bool>& here = PlayerData.Game_IsBallHere;
  if (std::find(here.begin(), here.end(), false) != here.end()) return;
  const std::vector<ObjectRef> marked = skillSelectBalls;
  skillSelectBalls.clear();
  DeleteAllSelectedBall(marked, takeShot);
}

void Board::IsAllBallMoveOver() {
  const std::vector<ElementBall*> balls = LiveBalls(GetWorld());
  if (!std::all_of(balls.begin(), balls.end(), [](ElementBall* b) { return b->GetIsMoveOver(); })) return;
  for (ElementBall* ball : balls) ball->ResetIsMoveOver();
  CreateAllBall();
  PlayerData.test = "isAllRight";
}

void Board::RefreshBallIcon() {
  for (ElementBall* ball : LiveBalls(GetWorld())) ball->ResetIcon();
}

void Board::ResetAllBalls() {
  for (SceneObject* ball : GetWorld().FindAllWithTag("Ball")) Pool().ReturnObject(*ball);
  std::fill(PlayerData.Game_IsBallHere.begin(), PlayerData.Game_IsBallHere.end(), false);
  CreateAllBall();
}

void Board::ResetBallHighLight() {
  for (ElementBall* ball : LiveBalls(GetWorld())) ball->SetHighLight(false, 0);
}

void Board::CheckRefill() {
  const std::vector<bool>& here = PlayerData.Game_IsBallHere;
  if (std::find(here.begin(), here.end(), false) == here.end()) return;
  PlayerData.test = "notAllBallTrue";
  if (PlayerData.System_Stage == stages::NoGaming || GetWorld().CountWithTag("Ball") > kBalls - 1) return;
  PlayerData.test = "isAllTrueButCanNotCreateBall";
  IsAllBallMoveOver();
}

void Board::CreateBallArea() {
  BattleLayout::SpriteCreate(Pool(), "WindowBall", 1020, 765, 30, BattleGrid::kBoardTopPixels - 70, true);
  if (RunSave::IsResuming())
    LoadAllBall();
  else
    CreateAllBall();
}

SceneObject& Board::SpawnBallAt(int index) {
  const Vec2 corner = BattleGrid::BoardCorner(index);
  SceneObject& ball = BattleLayout::SpriteCreate(Pool(), "ElementBall", BattleGrid::kCellPixels, BattleGrid::kCellPixels,
                                                 corner.x, corner.y, false);
  ball.Get<ElementBall>()->SetBallIndex(index);
  PlayerData.Game_IsBallHere[index] = true;
  return ball;
}

void Board::CreateAllBall() {
  for (int i = 0; i < kBalls; ++i)
    if (!PlayerData.Game_IsBallHere[i]) SpawnBallAt(i);
}

void Board::LoadAllBall() {
  for (int i = 0; i < kBalls; ++i)
    if (!PlayerData.Game_IsBallHere[i])
      SpawnBallAt(i).Get<ElementBall>()->SetBallType(StoredIntOr(PlayerData.GameSave_BallAreaType[i], 0));
}

}  // namespace orb
