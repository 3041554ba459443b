#include "battle/Autoplay.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ostream>
#include <vector>

#include "battle/GameControl.h"
#include "board/ElementBall.h"
#include "combat/Enemy.h"
#include "data/BattleGrid.h"
#include "data/JsonData.h"
#include "kit/ConfirmationWindow.h"
#include "progress/SkillShopWindow.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/UiSystem.h"
#include "platform/World.h"
#include "screens/FirstPlayTeach.h"
#include "state/PlayerData.h"
#include "state/RunStart.h"
#include "data/StageNames.h"
#include "state/StoredText.h"

namespace orb {

namespace {

constexpr float kStep = 1.0f / 60;
constexpr float kEmptyColumnWorth = 0.25f;
constexpr float kLowEnemyWorth = 0.25f;     // per row an enemy stands lower
constexpr float kNoElementWorth = 0.1f;
// No-element balls fire nothing, but once they hold a fifth of the board they crowd out the element groups; then
// clearing them is worth about what a fresh ball in their cell would bring, less what its health cost weighs.
constexpr int kBlockingNoElementBalls = BattleGrid::kCells / 5;
constexpr float kBlockingNoElementWorth = 1.0f;
constexpr float kAffordableCostShare = 0.25f;  // of the player's health, for one no-element clear
constexpr float kHealthPointWorth = 0.5f;      // what a point of health lost to such a clear weighs against bullets
constexpr float kSpecialBulletWorth = 6;

// The groups of the board by cell, as the player sees them: orthogonal neighbours of one type.
std::vector<std::vector<int>> Groups(const std::vector<ElementBall*>& byCell) {
  std::vector<std::vector<int>> groups;
  std::vector<bool> seen(BattleGrid::kCells, false);
  for (int start = 0; start < BattleGrid::kCells; ++start) {
    if (seen[start] || !byCell[start]) continue;
    std::vector<int> group{start};
    seen[start] = true;
    for (size_t i = 0; i < group.size(); ++i) {
      const int c = group[i];
      for (int n : BattleGrid::Neighbours(c)) {
        if (seen[n] || !byCell[n]) continue;
        if (byCell[n]->GetBallType() != byCell[c]->GetBallType()) continue;
        seen[n] = true;
        group.push_back(n);
      }
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

// How much a bullet fired up a column is worth: it hits the lowest target there, and the lower an enemy stands the
// sooner it attacks; a column with nothing in it wastes the bullet.
std::array<float, BattleGrid::kColumns> ColumnWorth(World& world) {
  std::array<float, BattleGrid::kColumns> worth{};
  worth.fill(kEmptyColumnWorth);
  for (const char* tag : {"Enemy", "TreasureBox"})
    for (SceneObject* o : world.FindAllWithTag(tag)) {
      const Enemy* enemy = o->Get<Enemy>();
      const std::vector<std::string> cells = enemy ? SplitStored(enemy->enemyIndex, ',') : std::vector<std::string>{};
      for (const std::string& text : cells) {
        int cell = 0;
        if (!ParseStoredInt(text, cell) || !BattleGrid::IsCell(cell)) continue;
        const float w = 1 + static_cast<float>(BattleGrid::Row(cell)) * kLowEnemyWorth;
        const auto column = static_cast<size_t>(BattleGrid::Column(cell));
        worth[column] = std::max(worth[column], w);
      }
      if (!enemy) worth.fill(std::max(worth[0], 1.0f));  // a treasure box row takes every column's bullets
    }
  return worth;
}

// What clearing this no-element group costs in health (from chaos 12 up, Game_IsDebuff2On).
float NoElementClearCost(size_t groupSize) {
  if (!PlayerData.Game_IsDebuff2On) return 0;
  return PlayerData.Game_CurseBuff[curses::kNoElementChainHurts] ? static_cast<float>(groupSize)
                                                                 : static_cast<float>(PlayerData.Game_Debuff2Value);
}

bool NoElementBallsBlock(const std::vector<ElementBall*>& byCell) {
  return std::count_if(byCell.begin(), byCell.end(), [](const ElementBall* b) { return b && b->GetBallType() == 4; }) >=
         kBlockingNoElementBalls;
}

float NoElementGroupWorth(size_t groupSize, bool blocking) {
  const float cost = NoElementClearCost(groupSize);
  const float size = static_cast<float>(groupSize);
  if (!blocking || cost >= PlayerData.Player_HP * kAffordableCostShare) return kNoElementWorth * size;
  return kBlockingNoElementWorth * size - kHealthPointWorth * cost;
}

// A group's worth: each element ball's bullet by its column, a whole column of one type as a special bullet.
float GroupWorth(const std::vector<int>& group, const std::vector<ElementBall*>& byCell,
                 const std::array<float, BattleGrid::kColumns>& worth, bool noElementBlocks) {
  if (byCell[group[0]]->GetBallType() == 4) return NoElementGroupWorth(group.size(), noElementBlocks);
  std::array<int, BattleGrid::kColumns> perColumn{};
  float total = 0;
  for (int c : group) {
    ++perColumn[static_cast<size_t>(BattleGrid::Column(c))];
    total += worth[static_cast<size_t>(BattleGrid::Column(c))];
  }
  for (int column = 0; column < BattleGrid::kColumns; ++column)
    if (perColumn[static_cast<size_t>(column)] == 5) total += kSpecialBulletWorth * worth[static_cast<size_t>(column)];
  return total;
}

constexpr int kRedrawsPerChoice = 2;

std::string SkillList(const std::vector<std::string>& skills) { return skills.empty() ? "-" : JoinStored(skills, ","); }
constexpr float kFittingShare = 0.25f;

// A missing entry yields an empty string; it is static so that the returned reference stays valid.
const std::string& TypeEntry(const SkillDataContent& skill, size_t i) {
  static const std::string none;
  return i < skill.SkillType.size() ? skill.SkillType[i] : none;
}

// The share of the run's collected element points that an offer's elements stand for; no element fits any run.
float ElementFit(const SkillDataContent& skill) {
  const auto& collected = PlayerData.GameAddUp_ElementGetNum;
  float total = 0;
  for (int n : collected) total += static_cast<float>(n);
  float share = 0;
  // Each digit names an element. With 30, 10, 0 and 0 points collected, "0" gives 0.75 and "01"
  // gives 1; before any points are collected each element counts 0.25. A '4' settles it at 1.
  for (char c : TypeEntry(skill, 0)) {
    if (c == '4') return 1;
    if (c >= '0' && c <= '3') share += total > 0 ? static_cast<float>(collected[c - '0']) / total : 0.25f;
  }
  return std::min(share, 1.0f);
}

// Which of the offers an exploring purchase takes: drawn from the run's seed and the purchase's number alone, so the
// game's own random streams play out as in any other run with the same answers.
size_t ExplorePick(uint64_t seed, size_t purchase, size_t offers) {
  uint64_t z = seed * 0x9E3779B97F4A7C15ull + purchase + 1;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<size_t>((z ^ (z >> 31)) % offers);
}

float OfferScore(const SkillDataContent& skill) {
  const std::string& quality = TypeEntry(skill, 1);
  // Anything but a single digit from 0 to 2 counts as quality 0. Quality "1", a fit of 0.5 and an
  // attack skill score 1 + 1 + 1 = 3.
  const float q = quality.size() == 1 && quality[0] >= '0' && quality[0] <= '2' ? static_cast<float>(quality[0] - '0') : 0;
  const float attack = TypeEntry(skill, 2).find("ATK") != std::string::npos ? 1.0f : 0.0f;
  return q + 2 * ElementFit(skill) + attack;
}

}  // namespace

bool Autoplay::ChooseInShop(AutoplayRun& run) {
  SkillShopWindow* shop = SkillShopWindow::Find(engine_.GetWorld());
  if (!shop || !shop->IsOpen()) {
    redrawsThisChoice_ = 0;
    return false;
  }
  std::vector<int> offers;
  for (int i = 0; i < 3 && i < static_cast<int>(PlayerData.SkillShopItem.size()); ++i)
    if (JsonData::HasSkill(PlayerData.SkillShopItem[static_cast<size_t>(i)])) offers.push_back(i);
  const bool explores = options_.explore > 0 && (run.bought.size() + 1) % static_cast<size_t>(options_.explore) == 0;
  int best = -1;
  bool fits = false;
  if (explores && !offers.empty()) {
    // An exploring purchase takes the first draw's offer blindly, so skills the scoring never prefers are measured.
    best = offers[ExplorePick(run.seed, run.bought.size(), offers.size())];
    fits = true;
  }
  float bestScore = 0;
  for (int i : explores ? std::vector<int>{} : offers) {
    const SkillDataContent& skill = JsonData::GetSkillData(PlayerData.SkillShopItem[static_cast<size_t>(i)]);
    const float score = OfferScore(skill);
    if (best < 0 || score > bestScore) {
      best = i;
      bestScore = score;
      fits = ElementFit(skill) >= kFittingShare;
    }
  }
  const bool canRedraw = !PlayerData.Game_CurseBuff[curses::kNoShopRedraw] && redrawsThisChoice_ < kRedrawsPerChoice &&
                         (PlayerData.Player_FreeRefreshSkillNum > 0 || PlayerData.Player_Gold > shop->RefreshGoldNeed());
  // Every answer is a tap on the window's own button, as a player gives it, so that a journal of the run replays it.
  const SceneObject& window = shop->Owner();
  if (best >= 0 && (fits || !canRedraw)) {
    const std::string sid = PlayerData.SkillShopItem[static_cast<size_t>(best)];
    const std::size_t owned = PlayerData.OwnedSkillID.size();
    TapNamed(window, {"Card" + std::to_string(best), "BuyButton"});
    if (PlayerData.OwnedSkillID.size() > owned) run.bought.push_back(sid);
    redrawsThisChoice_ = 0;
  } else if (canRedraw) {
    ++redrawsThisChoice_;
    TapNamed(window, {"RefreshButton"});
  } else if (TapNamed(window, {"SkipButton"})) {
    if (ConfirmationWindow* sure = ConfirmationWindow::Find(engine_.GetWorld())) TapNamed(sure->Owner(), {"YesButton"});
  }
  return true;
}

namespace {

// The first object of this name below root, depth first; null when there is none.
const SceneObject* FindBelow(const SceneObject& root, const std::string& name) {
  for (const SceneObject* child : root.Children()) {
    if (child->Name() == name) return child;
    if (const SceneObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

bool Autoplay::TapNamed(const SceneObject& root, const std::vector<std::string>& path) {
  const SceneObject* target = &root;
  for (const std::string& name : path)
    if (target) target = FindBelow(*target, name);
  if (!target || !target->ActiveInHierarchy()) return false;
  const Rect box = engine_.Ui().ScreenRect(*target);
  const Vec2 at{box.x + box.w / 2, box.y + box.h / 2};
  engine_.QueueEvent({InputEvent::Kind::Press, at, {}});
  engine_.QueueEvent({InputEvent::Kind::Release, at, {}});
  engine_.Simulate(kStep);
  return true;
}

bool Autoplay::ClearBestGroup() {
  World& world = engine_.GetWorld();
  std::vector<ElementBall*> byCell(BattleGrid::kCells, nullptr);
  for (SceneObject* o : world.FindAllWithTag("Ball")) {
    auto* ball = o->Get<ElementBall>();
    if (ball->GetIsMoving()) return false;
    byCell[ball->GetBallIndex()] = ball;
  }
  const std::array<float, BattleGrid::kColumns> worth = ColumnWorth(world);
  const bool noElementBlocks = NoElementBallsBlock(byCell);
  std::vector<int> group;
  float best = -1;
  for (const std::vector<int>& g : Groups(byCell))
    if (const float w = GroupWorth(g, byCell, worth, noElementBlocks); w > best) {
      best = w;
      group = g;
    }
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

bool Autoplay::ChooseCurse() {
  const SceneObject* canvas = engine_.GetWorld().Find("CurseCanvas");
  const SceneObject* window = canvas ? canvas->FindChild("CurseWindow") : nullptr;
  if (!window || !window->ActiveSelf()) return false;
  // The policy takes the first offer, with a tap on its card as a player would.
  const SceneObject* card = window->FindChild("Panel")->FindChild("Frame")->FindChild("CurseCard0");
  const Rect box = engine_.Ui().ScreenRect(*card);
  const Vec2 at{box.x + box.w / 2, box.y + box.h / 2};
  engine_.QueueEvent({InputEvent::Kind::Press, at, {}});
  engine_.QueueEvent({InputEvent::Kind::Release, at, {}});
  // Runs the frame that handles the tap, so PlayOne continues without a step of its own.
  engine_.Simulate(kStep);
  return true;
}

AutoplayRun Autoplay::PlayOne(uint64_t seed) {
  const auto started = std::chrono::steady_clock::now();
  AutoplayRun run;
  run.seed = seed;
  RunStart::Queue({seed, options_.chaos});
  PlayerData.System_MaxDifficulty = std::max(PlayerData.System_MaxDifficulty, options_.chaos);
  PlayerData.System_IsFirstHowToPlayOpen = !options_.tutorialDone;
  PlayerData.GameSave_HaveGameSaveData = 0;
  engine_.LoadSceneNow("GameScene");
  engine_.Simulate(kStep);  // the scene's set-up runs in its first frame
  std::string lastStage;
  double stageSince = 0;
  int curseTaps = 0;
  constexpr int kMostCurseTaps = 60;
  const double startTime = engine_.GetTime().time;
  const uint64_t startFrame = engine_.GetTime().frame;
  while (true) {
    const std::string& stage = PlayerData.System_Stage;
    // Unscaled: a window that keeps the game paused for ever is a stall too.
    const double now = engine_.GetTime().unscaledTime;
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
    // The tutorial's reading stops wait for their button; the bot reads fast.
    if (FirstPlayTeach* teach = FirstPlayTeach::Find(engine_.GetWorld()); teach && teach->WaitsForNextStep())
      teach->NextStep();
    if (ChooseInShop(run)) {
      engine_.Simulate(kStep);
      continue;
    }
    const bool canTap = stage == stages::Game_PlayerRound1 && PlayerData.Player_Step > 0 && !PlayerData.System_IsWindowOpen &&
                        !PlayerData.System_IsInfWindowOpen && engine_.GetWorld().CountWithTag("Ball") == BattleGrid::kCells &&
                        engine_.GetWorld().CountWithTag("EnemyAttack") == 0;
    // Game time stands still while the choice is open, so its taps are counted instead.
    if (ChooseCurse()) {
      if (++curseTaps > kMostCurseTaps) {
        run.result = "stalled";
        break;
      }
      continue;
    }
    if (!(canTap && ClearBestGroup())) engine_.Simulate(kStep);
  }
  run.stage = PlayerData.System_Stage;
  run.level = PlayerData.Game_Level;
  run.kills = PlayerData.Game_KillEnemyNum;
  run.frames = static_cast<long long>(engine_.GetTime().frame - startFrame);
  run.gameSeconds = engine_.GetTime().time - startTime;
  run.gold = PlayerData.Player_Gold;
  run.skills = SkillList(PlayerData.OwnedSkillID);
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return run;
}

int Autoplay::PlayAll(std::ostream& out) {
  int status = 0;
  for (int i = 0; i < options_.runs; ++i) {
    // Seed 7 with three runs plays 7, 8 and 9, so one run can be repeated alone from its printed
    // seed.
    const AutoplayRun run = PlayOne(options_.seed + static_cast<uint64_t>(i));
    // Game seconds per wall second: 600 played in 2 gives 300. A zero wall time gives 0 instead of
    // a division by zero.
    const double speed = run.wallSeconds > 0 ? run.gameSeconds / run.wallSeconds : 0;
    out << "run " << i + 1 << " seed " << run.seed << " chaos " << options_.chaos << " result " << run.result
        << " stage " << run.stage << " level " << run.level << " kills " << run.kills << " rounds " << run.playerRounds
        << " gold " << run.gold << " bought " << SkillList(run.bought) << " frames " << run.frames << " game " << static_cast<long long>(run.gameSeconds)
        << "s wall " << static_cast<long long>(run.wallSeconds * 1000) << "ms speed " << static_cast<long long>(speed)
        << "x skills " << run.skills << "\n";
    // The dump is written before the next run replaces the scene. The batch goes on, and the
    // status stays 1.
    if (run.result == "stalled") {
      out << engine_.Dump() << "\n";
      status = 1;
    }
    // Flushed after each run, so finished results are out before a long next one.
    out.flush();
  }
  return status;
}

}  // namespace orb
