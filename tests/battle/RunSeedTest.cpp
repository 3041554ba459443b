// A run's seed decides what the player cannot change: every level's waves, the first board and the shop's first
// offers are the same for one seed however the run is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/GameControl.h"
#include "board/ElementBall.h"
#include "content/Content.h"
#include "progress/SkillShopWindow.h"
#include "state/PlayerData.h"
#include "state/RunStart.h"
#include "data/StageNames.h"
#include "support/BoardSettled.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

constexpr int kLastLevel = 10;

// What a seed should fix, as one play of the run saw it.
struct SeededFacts {
  std::vector<int> firstBoard;
  std::vector<std::string> firstOffers;
  std::vector<std::string> waves;  // those of levels 1 to 10
};

// A way of playing: which group of the settled board to clear (cells in the order to try) and which offer to buy.
struct Policy {
  bool fromTheBottom = false;
  bool lastOffer = false;
};

std::vector<int> BoardTypes(TestEngine& t) {
  std::vector<int> types(40, -1);
  for (SceneObject* o : t.world().FindAllWithTag("Ball")) types[o->Get<ElementBall>()->GetBallIndex()] = o->Get<ElementBall>()->GetBallType();
  return types;
}

void ClearAGroup(TestEngine& t, const Policy& policy) {
  const std::vector<int> type = BoardTypes(t);
  for (int i = 0; i < 40; ++i) {
    const int cell = policy.fromTheBottom ? 39 - i : i;
    const bool right = cell % 8 != 7 && type[cell] == type[cell + 1];
    const bool down = cell + 8 < 40 && type[cell] == type[cell + 8];
    if (!right && !down) continue;
    for (int tap = 0; tap < 2; ++tap) {
      t.Tap({120.0f + static_cast<float>(cell % 8) * 120, 980.0f + static_cast<float>(cell / 8) * 120});
      t.Frames(1);
    }
    return;
  }
}

void Answer(SkillShopWindow& shop, const Policy& policy, SeededFacts& facts) {
  const std::vector<std::string>& offers = PlayerData.SkillShopItem;
  if (facts.firstOffers.empty()) facts.firstOffers = offers;
  std::vector<int> real;
  for (int i = 0; i < static_cast<int>(offers.size()); ++i)
    if (offers[static_cast<std::size_t>(i)] != "NoSkill") real.push_back(i);
  if (real.empty()) shop.SkipGetSkill();
  else shop.BuySkill(policy.lastOffer ? real.back() : real.front());
}

// Plays a run of this seed at this chaos level to the end of level 10, the player's health kept full so that a
// poor policy lives as long as a good one.
SeededFacts Play(uint64_t seed, int chaos, const Policy& policy) {
  TestEngine t;
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  PlayerData.System_IsFirstHowToPlayOpen = false;
  PlayerData.System_MaxDifficulty = 15;
  RegisterContent(t.engine);
  RunStart::Queue({seed, chaos});
  t.engine.LoadSceneNow("GameScene");
  t.Frames(1);
  SeededFacts facts;
  GameControl& gc = *t.world().Find("GameControl")->Get<GameControl>();
  for (int frame = 0; frame < 60 * 60 * 40 && PlayerData.Game_Level <= kLastLevel; ++frame) {
    PlayerData.Player_HP = PlayerData.Player_MaxHP;
    if (facts.firstBoard.empty() && Settled(t)) facts.firstBoard = BoardTypes(t);
    if (SkillShopWindow* shop = SkillShopWindow::Find(t.world()); shop && shop->IsOpen()) Answer(*shop, policy, facts);
    if (PlayerData.System_Stage == stages::Game_PlayerRound1 && !PlayerData.System_IsWindowOpen && Settled(t) &&
        PlayerData.Player_Step > 0)
      ClearAGroup(t, policy);
    t.Frames(1);
  }
  EXPECT_GT(PlayerData.Game_Level, kLastLevel) << "the run did not get past level 10";
  for (const std::string& wave : gc.Field().DrawnWaves())
    if (std::stoi(wave.substr(0, wave.find(':'))) <= kLastLevel) facts.waves.push_back(wave);
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  return facts;
}

TEST(RunSeedTest, OneSeedGivesTheSameWavesFirstBoardAndOffersWhateverThePlayerDoes) {
  for (const int chaos : {0, 7}) {
    const SeededFacts one = Play(20270104, chaos, {});
    const SeededFacts other = Play(20270104, chaos, {.fromTheBottom = true, .lastOffer = true});
    ASSERT_FALSE(one.waves.empty());
    // The last level goes on drawing waves while enemies are left, as many as the play leaves there; every wave
    // before those is the same.
    const std::size_t shorter = std::min(one.waves.size(), other.waves.size());
    EXPECT_TRUE(std::equal(one.waves.begin(), one.waves.begin() + static_cast<long>(shorter), other.waves.begin()))
        << "chaos " << chaos;
    for (std::size_t i = shorter; i < std::max(one.waves.size(), other.waves.size()); ++i)
      EXPECT_EQ(std::stoi((one.waves.size() > shorter ? one.waves : other.waves)[i]), kLastLevel);
    EXPECT_EQ(std::stoi(one.waves.back()), kLastLevel);
    EXPECT_EQ(one.firstBoard, other.firstBoard) << "chaos " << chaos;
    EXPECT_EQ(one.firstOffers, other.firstOffers) << "chaos " << chaos;
    const SeededFacts another = Play(20270105, chaos, {});
    EXPECT_NE(another.firstBoard, one.firstBoard);
    // Chaos 0 sends bats alone, so its waves are the same for every seed.
    if (chaos > 0) {
      EXPECT_NE(another.waves, one.waves);
    }
  }
}

}  // namespace
}  // namespace orb::test
