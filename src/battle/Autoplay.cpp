#include "battle/Autoplay.h"

#include <chrono>
#include <ostream>
#include <vector>

#include "battle/GameControl.h"
#include "board/ElementBall.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "state/PlayerData.h"
#include "state/StageNames.h"

namespace orb {

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kColumns = 8;
constexpr int kCells = 40;

// The groups of the board by cell, as the player sees them: orthogonal neighbours of one type.
std::vector<int> LargestGroup(const std::vector<ElementBall*>& byCell) {
  std::vector<int> best;
  std::vector<bool> seen(kCells, false);
  for (int start = 0; start < kCells; ++start) {
    if (seen[start] || !byCell[start]) continue;
    std::vector<int> group{start};
    seen[start] = true;
    for (size_t i = 0; i < group.size(); ++i) {
      const int c = group[i];
      const int neighbours[] = {c - kColumns, c % kColumns ? c - 1 : -1, c % kColumns != 7 ? c + 1 : -1, c + kColumns};
      for (int n : neighbours) {
        if (n < 0 || n >= kCells || seen[n] || !byCell[n]) continue;
        if (byCell[n]->GetBallType() != byCell[c]->GetBallType()) continue;
        seen[n] = true;
        group.push_back(n);
      }
    }
    // Element groups before no-element ones of the same size: they fire bullets.
    const bool better = group.size() > best.size() ||
                        (group.size() == best.size() && !best.empty() && byCell[best[0]]->GetBallType() == 4);
    if (better) best = group;
  }
  return best;
}

}  // namespace

bool Autoplay::ClearLargestGroup() {
  World& world = engine_.GetWorld();
  std::vector<ElementBall*> byCell(kCells, nullptr);
  for (SceneObject* o : world.FindAllWithTag("Ball")) {
    auto* ball = o->Get<ElementBall>();
    if (ball->GetIsMoving()) return false;
    byCell[ball->GetBallIndex()] = ball;
  }
  const std::vector<int> group = LargestGroup(byCell);
  if (group.empty()) return false;
  // Two taps on the group's first ball, a frame apart, as a player would tap.
  const Vec2 at = engine_.GetCamera().WorldToScreen(byCell[group[0]]->Owner().Position().xy(), engine_.ScreenSize());
  for (int tap = 0; tap < 2; ++tap) {
    engine_.QueueEvent({InputEvent::Kind::Press, at, {}});
    engine_.QueueEvent({InputEvent::Kind::Release, at, {}});
    engine_.Simulate(kStep);
  }
  return true;
}

AutoplayRun Autoplay::PlayOne(uint64_t seed) {
  const auto started = std::chrono::steady_clock::now();
  AutoplayRun run;
  run.seed = seed;
  engine_.GetRandom().Seed(seed);
  PlayerData.System_Difficulty = options_.chaos;
  PlayerData.System_MaxDifficulty = std::max(PlayerData.System_MaxDifficulty, options_.chaos);
  PlayerData.System_IsFirstHowToPlayOpen = !options_.tutorialDone;
  PlayerData.GameSave_HaveGameSaveData = 0;
  engine_.LoadSceneNow("GameScene");
  engine_.Simulate(kStep);  // the scene's set-up runs in its first frame
  std::string lastStage;
  double stageSince = 0;
  const double startTime = engine_.GetTime().time;
  const uint64_t startFrame = engine_.GetTime().frame;
  while (true) {
    const std::string& stage = PlayerData.System_Stage;
    const double now = engine_.GetTime().time;
    if (stage != lastStage) {
      if (stage == stages::Game_PlayerRound0) ++run.playerRounds;
      lastStage = stage;
      stageSince = now;
    }
    // A run is over once its result window is open: its gold is paid by then.
    if (stage == stages::GameOver && PlayerData.System_IsWindowOpen) {
      run.result = PlayerData.Player_HP <= 0 ? "defeat" : "victory";
      break;
    }
    if (now - stageSince > options_.stallSeconds) {
      run.result = "stalled";
      break;
    }
    const bool canTap = stage == stages::Game_PlayerRound1 && PlayerData.Player_Step > 0 && !PlayerData.System_IsWindowOpen &&
                        !PlayerData.System_IsInfWindowOpen && engine_.GetWorld().FindAllWithTag("Ball").size() == 40 &&
                        engine_.GetWorld().FindAllWithTag("EnemyAttack").empty();
    if (!(canTap && ClearLargestGroup())) engine_.Simulate(kStep);
  }
  run.stage = PlayerData.System_Stage;
  run.level = PlayerData.Game_Level;
  run.kills = PlayerData.Game_KillEnemyNum;
  run.frames = static_cast<long long>(engine_.GetTime().frame - startFrame);
  run.gameSeconds = engine_.GetTime().time - startTime;
  run.gold = PlayerData.Player_Gold;
  for (const std::string& sid : PlayerData.OwnedSkillID) run.skills += (run.skills.empty() ? "" : ",") + sid;
  if (run.skills.empty()) run.skills = "-";
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return run;
}

int Autoplay::PlayAll(std::ostream& out) {
  int status = 0;
  for (int i = 0; i < options_.runs; ++i) {
    const AutoplayRun run = PlayOne(options_.seed + static_cast<uint64_t>(i));
    const double speed = run.wallSeconds > 0 ? run.gameSeconds / run.wallSeconds : 0;
    out << "run " << i + 1 << " seed " << run.seed << " chaos " << options_.chaos << " result " << run.result
        << " stage " << run.stage << " level " << run.level << " kills " << run.kills << " rounds " << run.playerRounds
        << " gold " << run.gold << " frames " << run.frames << " game " << static_cast<long long>(run.gameSeconds)
        << "s wall " << static_cast<long long>(run.wallSeconds * 1000) << "ms speed " << static_cast<long long>(speed)
        << "x skills " << run.skills << "\n";
    if (run.result == "stalled") {
      out << engine_.Dump() << "\n";
      status = 1;
    }
    out.flush();
  }
  return status;
}

}  // namespace orb
