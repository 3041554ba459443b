// Leaving a battle and starting the game again: the run continues at the start of the round it was saved in.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/ElementBall.h"
#include "combat/Enemy.h"
#include "content/Content.h"
#include "platform/SceneObject.h"
#include "platform/Store.h"
#include "progress/SkillShopWindow.h"
#include "screens/FirstPlayTeach.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"
#include "support/BattleScene.h"
#include "support/BoardSettled.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

using Json = nlohmann::json;

// One process of the game: its own engine and seed, the store it finds on disk, straight into the battle.
std::unique_ptr<TestEngine> StartProcess(const std::map<std::string, StoreValue>& disk, uint64_t seed,
                                         bool tutorialDone, int chaos = -1) {
  auto t = std::make_unique<TestEngine>();
  Store& store = t->engine.GetStore();
  for (const auto& [key, value] : disk) {
    if (const int* n = std::get_if<int>(&value)) store.SetInt(key, *n);
    if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
  }
  t->engine.SeedRandom(seed);
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  RegisterContent(t->engine);
  PlayerData.LoadDataOnce();
  if (tutorialDone) PlayerData.System_IsFirstHowToPlayOpen = false;
  // The difficulty the title shows, with its description, as the title leaves them when the battle starts.
  if (chaos >= 0) {
    PlayerData.System_Difficulty = chaos;
    PlayerData.SetChaosInfText();
  }
  t->engine.LoadSceneNow("GameScene");
  t->Frames(1);
  return t;
}

// Clears the first group of two or more, reading the board in cell order, as a player taps it twice.
void ClearFirstGroup(TestEngine& t) {
  std::vector<int> type(40, -1);
  for (SceneObject* o : t.world().FindAllWithTag("Ball")) {
    const ElementBall* ball = o->Get<ElementBall>();
    type[ball->GetBallIndex()] = ball->GetBallType();
  }
  for (int cell = 0; cell < 40; ++cell) {
    const bool right = cell % 8 != 7 && type[cell] == type[cell + 1];
    const bool down = cell + 8 < 40 && type[cell] == type[cell + 8];
    if (!right && !down) continue;
    for (int tap = 0; tap < 2; ++tap) {
      t.Tap(BattleScene::CellPoint(cell));
      t.Frames(1);
    }
    return;
  }
}

// Plays until a player's round has begun, the board has settled and `reached(rounds begun)` holds, clearing groups
// on the way.
bool PlayUntil(TestEngine& t, const std::function<bool(int)>& reached) {
  int rounds = 0;
  std::string last;
  for (int frame = 0; frame < 60 * 600; ++frame) {
    const std::string stage = PlayerData.System_Stage;
    if (stage != last && stage == stages::Game_PlayerRound0) ++rounds;
    last = stage;
    if (FirstPlayTeach* teach = FirstPlayTeach::Find(t.world()); teach && teach->WaitsForNextStep()) teach->NextStep();
    // A level-up's shop takes the first offer, as a player in a hurry would.
    if (SkillShopWindow* shop = SkillShopWindow::Find(t.world()); shop && shop->IsOpen()) {
      const auto& offers = PlayerData.SkillShopItem;
      const auto offer = std::find_if(offers.begin(), offers.end(), [](const std::string& id) { return id != "NoSkill"; });
      if (offer == offers.end()) shop->SkipGetSkill();
      else shop->BuySkill(static_cast<int>(offer - offers.begin()));
    }
    const bool playing = stage == stages::Game_PlayerRound1 && !PlayerData.System_IsWindowOpen && Settled(t);
    if (playing && reached(rounds)) return true;
    if (playing && PlayerData.Player_Step > 0) ClearFirstGroup(t);
    t.Frames(1);
  }
  return false;
}

bool PlayUntilRound(TestEngine& t, int round) {
  return PlayUntil(t, [round](int rounds) { return rounds == round; });
}

// What the player sees and what the run's rules count, at one moment.
Json RunState(TestEngine& t) {
  const Json all = Json::parse(t.engine.Dump());
  Json enemies = Json::array();
  for (const Json& e : all["enemies"])
    enemies.push_back({e["enemyIndex"], e["template"], e["enemyHP"], e["enemySpecialValue"]});
  Json state = {{"balls", Json::array()}, {"enemies", enemies}};
  for (const Json& b : all["balls"]) state["balls"].push_back(b["type"]);
  for (const char* field : {"Player_HP", "Player_MaxHP", "Player_EXP", "Player_Level", "Player_Step", "Player_Element",
                            "Game_Level", "Game_EnemyWave", "Game_KillEnemyNum", "OwnedSkillID",
                            "SkillTrigger_AddUpTagName", "SkillTrigger_AddUpTagValue", "GameAddUp_DeleteBallNum"})
    state[field] = all["playerData"][field];
  return state;
}

TEST(ResumeTest, AResumedRunContinuesAtTheStartOfItsRoundAndDrawsTheSame) {
  std::unique_ptr<TestEngine> first = StartProcess({}, 11, true);
  ASSERT_TRUE(PlayUntilRound(*first, 4));
  const Json atRoundStart = RunState(*first);
  const std::map<std::string, StoreValue> disk = first->engine.GetStore().Snapshot();
  // The player clears once more and then closes the game in the middle of the round.
  ClearFirstGroup(*first);
  first->Frames(240);
  const Json afterClear = RunState(*first);
  first.reset();

  std::unique_ptr<TestEngine> second = StartProcess(disk, 12345, false);
  ASSERT_TRUE(PlayUntilRound(*second, 1));
  EXPECT_EQ(RunState(*second), atRoundStart);
  ClearFirstGroup(*second);
  second->Frames(240);
  EXPECT_EQ(RunState(*second), afterClear);
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
}

// The player quits at a settled moment within a round, after a clear and two purchases of the round: the resumed
// run stands exactly there, the steps left, the skills bought and the board included.
TEST(ResumeTest, AQuitWithinARoundKeepsTheRoundAndItsPurchases) {
  std::unique_ptr<TestEngine> first = StartProcess({}, 12, true);
  ASSERT_TRUE(PlayUntilRound(*first, 3));
  const std::size_t owned = PlayerData.OwnedSkillID.size();
  ASSERT_TRUE(PlayUntil(*first, [&](int) { return PlayerData.OwnedSkillID.size() >= owned + 2; }));
  ClearFirstGroup(*first);
  ASSERT_TRUE(PlayUntil(*first, [](int) { return true; }));
  first->Frames(1);  // the window's close comes with a frame at the earliest
  const Json atQuit = RunState(*first);
  ASSERT_LT(atQuit["Player_Step"].get<int>(), PlayerData.Player_MaxStep) << "the quit is within a round";
  const std::map<std::string, StoreValue> disk = first->engine.GetStore().Snapshot();
  first.reset();

  std::unique_ptr<TestEngine> second = StartProcess(disk, 999, false);
  ASSERT_TRUE(PlayUntilRound(*second, 1));
  EXPECT_EQ(RunState(*second), atQuit);
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
}

// The offers of the next level-up, from one saved run: resumed in three sessions (each with a seed of its own) and
// once after thirty seconds of waiting before the first clear, the shop offers the same.
TEST(ResumeTest, ResumingOrWaitingNeverChangesWhatTheShopOffers) {
  std::unique_ptr<TestEngine> first = StartProcess({}, 5, true);
  ASSERT_TRUE(PlayUntilRound(*first, 2));
  const std::map<std::string, StoreValue> disk = first->engine.GetStore().Snapshot();
  first.reset();
  const auto nextOffers = [&](uint64_t seed, int waitFrames) {
    std::unique_ptr<TestEngine> t = StartProcess(disk, seed, false);
    EXPECT_TRUE(PlayUntilRound(*t, 1));
    t->Frames(waitFrames);
    for (int frame = 0; frame < 60 * 600; ++frame) {
      if (SkillShopWindow* shop = SkillShopWindow::Find(t->world()); shop && shop->IsOpen()) break;
      if (PlayerData.System_Stage == stages::Game_PlayerRound1 && !PlayerData.System_IsWindowOpen && Settled(*t) &&
          PlayerData.Player_Step > 0)
        ClearFirstGroup(*t);
      if (PlayerData.Player_levelUpNum > 0 && Settled(*t))
        if (SkillShopWindow* shop = SkillShopWindow::Find(t->world()); shop && !shop->IsOpen()) shop->OpenWindow();
      t->Frames(1);
    }
    return PlayerData.SkillShopItem;
  };
  const std::vector<std::string> offers = nextOffers(12, 0);
  EXPECT_EQ(nextOffers(77, 0), offers);
  EXPECT_EQ(nextOffers(4242, 0), offers);
  EXPECT_EQ(nextOffers(12, 30 * 60), offers);
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
}

// Each enemy's ability flags and values, and the icon that shows them.
Json Abilities(TestEngine& t) {
  Json out = Json::array();
  for (SceneObject* o : t.world().FindAllWithTag("Enemy")) {
    const Enemy* e = o->Get<Enemy>();
    const SavedEnemyState s = e->SavedState();
    const SceneObject* icon = e->SpecialActionIcon.Get();
    out.push_back({e->enemyIndex, s.armed, s.specialValue, s.bossSpecialValue, s.experience,
                   icon && icon->ActiveSelf()});
  }
  return out;
}

// The state and abilities with the enemies in cell order: which pooled objects a round's new units reuse decides
// their place in the scene's list, and no save holds the pool.
Json InCellOrder(Json stateAndAbilities) {
  const auto byCell = [](const Json& a, const Json& b) { return a[0] < b[0]; };
  Json& enemies = stateAndAbilities[0]["enemies"];
  std::sort(enemies.begin(), enemies.end(), byCell);
  std::sort(stateAndAbilities[1].begin(), stateAndAbilities[1].end(), byCell);
  return stateAndAbilities;
}

// A witch or slime that has used its ability and not been armed again, as one in the bottom row.
bool ASpentWitchOrSlimeStands(TestEngine& t) {
  for (SceneObject* o : t.world().FindAllWithTag("Enemy")) {
    const Enemy* e = o->Get<Enemy>();
    if ((e->EnemyID == 2 && !e->IsEnemy2SpecialActionOn) || (e->EnemyID == 5 && !e->IsEnemy5SpecialActionOn))
      return true;
  }
  return false;
}

TEST(ResumeTest, ResumedEnemiesKeepTheirAbilitiesSpentOrArmed) {
  std::unique_ptr<TestEngine> first = StartProcess({}, 4, true, 5);
  ASSERT_TRUE(PlayUntil(*first, [&](int) { return ASpentWitchOrSlimeStands(*first); }));
  const Json atRoundStart = {RunState(*first), Abilities(*first)};
  const std::map<std::string, StoreValue> disk = first->engine.GetStore().Snapshot();
  // Through the enemies' round, where a spent witch heals no one and a spent slime does not split. The player
  // passes the round, so that the enemies' round starts from the same field in both processes.
  PlayerData.Player_Step = 0;
  ASSERT_TRUE(PlayUntilRound(*first, 1));
  const Json nextRound = {RunState(*first), Abilities(*first)};
  first.reset();

  std::unique_ptr<TestEngine> second = StartProcess(disk, 777, false);
  ASSERT_TRUE(PlayUntilRound(*second, 1));
  EXPECT_EQ((Json{RunState(*second), Abilities(*second)}), atRoundStart);
  PlayerData.Player_Step = 0;
  ASSERT_TRUE(PlayUntilRound(*second, 1));
  EXPECT_EQ(InCellOrder({RunState(*second), Abilities(*second)}), InCellOrder(nextRound));
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
}

TEST(ResumeTest, AnOlderSaveWithoutTheChaosDescriptionShowsTheSavedDifficultys) {
  std::unique_ptr<TestEngine> first = StartProcess({}, 11, true, 3);
  ASSERT_TRUE(PlayUntilRound(*first, 1));
  const std::string saved = PlayerData.Game_DifficultyInf;
  std::map<std::string, StoreValue> disk = first->engine.GetStore().Snapshot();
  first.reset();
  // Value 20 of the run's first section, as a build from before the description was saved wrote it.
  std::string& run = std::get<std::string>(disk.at("GameSaveAllData"));
  std::size_t at = 0;
  for (int i = 0; i < 20; ++i) at = run.find('@', at) + 1;
  run.replace(at, run.find('@', at) - at, "0");

  std::unique_ptr<TestEngine> second = StartProcess(disk, 12, false, 0);
  ASSERT_TRUE(PlayUntilRound(*second, 1));
  EXPECT_EQ(PlayerData.System_Difficulty, 3);
  EXPECT_EQ(PlayerData.Game_DifficultyInf, saved);
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
}

// The tutorial's run is never saved, so nothing paid in it may be stored either: a redraw's gold comes back when
// the run is left.
TEST(ResumeTest, ARedrawPaidInTheTutorialRunCostsNothingWhenTheRunIsLeft) {
  std::unique_ptr<TestEngine> first = StartProcess({}, 11, false);
  ASSERT_TRUE(PlayerData.System_IsFirstHowToPlayOpen);
  ASSERT_TRUE(PlayUntilRound(*first, 1));
  const float storedGold = first->engine.GetStore().GetFloat("Gold", PlayerData.Player_Gold);
  SkillShopWindow* shop = SkillShopWindow::Find(first->world());
  ASSERT_NE(shop, nullptr);
  PlayerData.Player_levelUpNum = 1;
  PlayerData.Player_FreeRefreshSkillNum = 0;
  shop->OpenWindow();
  const float before = PlayerData.Player_Gold;
  shop->RefreshAllSkill();
  ASSERT_LT(PlayerData.Player_Gold, before) << "the redraw was paid";
  PlayerData.SaveData();  // as a step of the tutorial saves the profile
  ASSERT_TRUE(PlayerData.System_IsFirstHowToPlayOpen);
  EXPECT_EQ(first->engine.GetStore().GetFloat("Gold", PlayerData.Player_Gold + 1), storedGold);
  EXPECT_FALSE(first->engine.GetStore().Has("GameSaveAllData"));
  // Left unfinished, the next run gets the gold back.
  PlayerData.ResetPlayerData();
  EXPECT_EQ(PlayerData.Player_Gold, before);
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
}

TEST(ResumeTest, TheFirstPlayTutorialRunIsNeverSaved) {
  std::unique_ptr<TestEngine> first = StartProcess({}, 11, false);
  ASSERT_TRUE(PlayerData.System_IsFirstHowToPlayOpen);
  ASSERT_TRUE(PlayUntilRound(*first, 2));
  EXPECT_FALSE(first->engine.GetStore().Has("GameSaveAllData"));
  EXPECT_EQ(first->engine.GetStore().GetInt("HaveGameSaveData"), 0);
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
}

}  // namespace
}  // namespace orb::test
