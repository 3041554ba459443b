// Every finished run keeps a replay: played again from its journal it ends as it did, a changed input is caught,
// and a run killed mid-round and resumed still replays to its result.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/Autoplay.h"
#include "battle/RunReplay.h"
#include "board/ElementBall.h"
#include "content/Content.h"
#include "data/StageNames.h"
#include "platform/SceneObject.h"
#include "platform/UiSystem.h"
#include "progress/SkillShopWindow.h"
#include "support/BattleScene.h"
#include "platform/headless/ScriptRunner.h"
#include "state/PlayerData.h"
#include "state/ReplayStore.h"
#include "support/BoardSettled.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

struct Replayed {
  int refused = 0;
  std::string errors;
};

// Plays a replay in a new process of its own, as `orbsiege --replay FILE` does, with only the commands a replay may
// give.
Replayed PlayReplay(const std::string& replay) {
  TestEngine t;
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  RegisterContent(t.engine);
  std::ostringstream out, err;
  ScriptRunner runner(t.engine, t.backend, 1.0f / 60, out, err);
  std::set<std::string> allowed = ScriptRunner::RecordedSessionCommands();
  for (const std::string& name : RunReplay::CommandNames()) allowed.insert(name);
  runner.AllowOnly(allowed);
  std::istringstream script(replay);
  const int refused = runner.Run(script);
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  return {refused, err.str()};
}

// The replays autoplay's runs left, with the recorded result line of each.
std::vector<std::string> AutoplayReplays(int chaos, int runs) {
  TestEngine t;
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  RegisterContent(t.engine);
  Autoplay bot(t.engine, {.runs = runs, .seed = 1, .chaos = chaos});
  std::vector<std::string> replays;
  for (int i = 0; i < runs; ++i) {
    bot.PlayOne(static_cast<uint64_t>(1 + i));
    const std::optional<std::string> replay =
        ReplayStore::Find(t.engine.GetStore(), PlayerData.PlayerSystem_FinishGameData.back());
    EXPECT_TRUE(replay) << "chaos " << chaos << " run " << i;
    if (replay) replays.push_back(*replay);
  }
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  return replays;
}

TEST(RunReplayTest, AutoplayRunsReplayFromTheirJournalsToTheirRecordedResults) {
  for (const int chaos : {0, 7, 15}) {
    const std::vector<std::string> replays = AutoplayReplays(chaos, 20);
    for (std::size_t i = 0; i < replays.size(); ++i) {
      const Replayed replayed = PlayReplay(replays[i]);
      EXPECT_EQ(replayed.refused, 0) << "chaos " << chaos << " run " << i + 1 << ": " << replayed.errors;
    }
  }
}

TEST(RunReplayTest, AJournalWithOneInputChangedIsReportedAsNotMatching) {
  const std::string replay = AutoplayReplays(0, 1).front();
  // The tenth tap (a press and its release) moves one row up: it lands elsewhere, and the run goes another way.
  std::size_t at = 0;
  for (int press = 0; press < 10; ++press) at = replay.find("\npress ", at + 1);
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = replay.find('\n', at + 1);
  std::istringstream words(replay.substr(at + 7, end - at - 7));
  int x = 0, y = 0;
  words >> x >> y;
  const std::string point = std::to_string(x) + " " + std::to_string(y);
  const std::string moved = std::to_string(x) + " " + std::to_string(y - 120);
  std::string changed = replay;
  changed.replace(at + 1, end - at - 1, "press " + moved);
  const std::size_t release = changed.find("\nrelease " + point + "\n", at);
  ASSERT_NE(release, std::string::npos);
  changed.replace(release + 1, 8 + point.size(), "release " + moved);
  const Replayed replayed = PlayReplay(changed);
  EXPECT_EQ(replayed.refused, 1);
  EXPECT_NE(replayed.errors.find(RunReplay::kDifferent), std::string::npos) << replayed.errors;
  EXPECT_EQ(PlayReplay(replay).refused, 0);
}

// One process of the game on the store it finds, straight into the battle (a saved run resumes).
std::unique_ptr<TestEngine> StartProcess(const std::map<std::string, StoreValue>& disk) {
  auto t = std::make_unique<TestEngine>();
  for (const auto& [key, value] : disk) {
    if (const int* n = std::get_if<int>(&value)) t->engine.GetStore().SetInt(key, *n);
    if (const float* f = std::get_if<float>(&value)) t->engine.GetStore().SetFloat(key, *f);
    if (const std::string* text = std::get_if<std::string>(&value)) t->engine.GetStore().SetString(key, *text);
  }
  PlayerData.InitialiseForProcess(1080, 1920, Engine::VersionText());
  RegisterContent(t->engine);
  PlayerData.LoadDataOnce();
  PlayerData.System_IsFirstHowToPlayOpen = false;
  t->engine.LoadSceneNow("GameScene");
  t->Frames(1);
  return t;
}

// A plain player, by taps only: the first group of two in cell order, the first offer of the shop.
void PlayAFrame(TestEngine& t) {
  if (SkillShopWindow* shop = SkillShopWindow::Find(t.world()); shop && shop->IsOpen()) {
    const SceneObject* card = shop->Owner().FindChild("Body");
    for (const char* name : {"Frame", "WindowBG", "Card0", "BuyButton"}) card = card ? card->FindChild(name) : nullptr;
    if (card) {
      const Rect box = t.engine.Ui().ScreenRect(*card);
      t.Tap({box.x + box.w / 2, box.y + box.h / 2});
    }
  } else if (PlayerData.System_Stage == stages::Game_PlayerRound1 && !PlayerData.System_IsWindowOpen && Settled(t) &&
             PlayerData.Player_Step > 0) {
    std::vector<int> type(40, -1);
    for (SceneObject* o : t.world().FindAllWithTag("Ball")) type[o->Get<ElementBall>()->GetBallIndex()] = o->Get<ElementBall>()->GetBallType();
    for (int cell = 0; cell < 40; ++cell) {
      if (!((cell % 8 != 7 && type[cell] == type[cell + 1]) || (cell + 8 < 40 && type[cell] == type[cell + 8]))) continue;
      for (int tap = 0; tap < 2; ++tap) {
        t.Tap(BattleScene::CellPoint(cell));
        t.Frames(1);
      }
      break;
    }
  }
  t.Frames(1);
}

TEST(RunReplayTest, ARunKilledMidRoundAndResumedStillReplaysToItsResult) {
  std::unique_ptr<TestEngine> first = StartProcess({});
  int rounds = 0;
  for (std::string last; rounds < 3 || PlayerData.Player_Step == PlayerData.Player_MaxStep || !Settled(*first);) {
    if (PlayerData.System_Stage != last && PlayerData.System_Stage == stages::Game_PlayerRound0) ++rounds;
    last = PlayerData.System_Stage;
    PlayAFrame(*first);
  }
  // Killed here: the next process finds what the store held.
  const std::map<std::string, StoreValue> disk = first->engine.GetStore().Snapshot();
  first.reset();
  std::unique_ptr<TestEngine> second = StartProcess(disk);
  for (int frame = 0; frame < 60 * 60 * 30 && !(PlayerData.System_Stage == stages::GameOver && PlayerData.System_IsWindowOpen); ++frame)
    PlayAFrame(*second);
  ASSERT_EQ(PlayerData.System_Stage, stages::GameOver);
  const std::optional<std::string> replay =
      ReplayStore::Find(second->engine.GetStore(), PlayerData.PlayerSystem_FinishGameData.back());
  second.reset();
  ASSERT_TRUE(replay);
  EXPECT_NE(replay->find("replay-resume"), std::string::npos);
  const Replayed replayed = PlayReplay(*replay);
  EXPECT_EQ(replayed.refused, 0) << replayed.errors;
}

}  // namespace
}  // namespace orb::test
