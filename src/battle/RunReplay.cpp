#include "battle/RunReplay.h"

#include <sstream>

#include <fmt/format.h>

#include "kit/WindowRegistry.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "screens/ResultWindow.h"
#include "platform/NumberParse.h"
#include "state/PlayerData.h"
#include "state/PlayerDataJson.h"
#include "state/RunJournal.h"
#include "state/RunStart.h"

namespace orb {

namespace {

constexpr const char* kBattleScene = "GameScene";


// The record as a new process has it, with the store's profile read.
void StartProcessOver(Engine& engine) {
  const StateServices services = PlayerData.Services();
  const Vec2 screen = engine.ScreenSize();
  PlayerData.InitialiseForProcess(screen.x, screen.y, Engine::VersionText());
  PlayerData.AttachServices(services);
  PlayerData.LoadData();
}

// The battle scene now, its set-up run in one frame, as the title's fade would load it.
void EnterBattle(Engine& engine) {
  WindowRegistry::ResumeForSceneChange(engine);
  engine.LoadSceneNow(kBattleScene);
  engine.Simulate(FrameLoop::kStep);
}

std::string ResultText(const RunJournal::Result& r) {
  return fmt::format("{}，等级 {}，击杀 {}，金币 {}", r.victory ? "胜利" : "失败", r.level, r.kills, r.gold);
}

}  // namespace

std::vector<std::string> RunReplay::CommandNames() {
  return {"replay-profile", "replay-record", "replay-start", "replay-resume", "replay-check"};
}

void RunReplay::Register(Engine& engine) {
  engine.AddScriptCommand("replay-profile", [&engine](const std::string& json) { return LoadProfile(engine, json); });
  engine.AddScriptCommand("replay-record", [](const std::string& json) { return LoadRecord(json); });
  engine.AddScriptCommand("replay-start", [&engine](const std::string& arguments) { return Start(engine, arguments); });
  engine.AddScriptCommand("replay-resume", [&engine](const std::string&) { return Resume(engine); });
  engine.AddScriptCommand("replay-check", [&engine](const std::string& arguments) { return Check(engine, arguments); });
}

std::string RunReplay::LoadProfile(Engine& engine, const std::string& json) {
  if (const std::string problem = RunJournal::LoadProfile(json, engine.GetStore()); !problem.empty())
    return "回放文件有误：" + problem;
  StartProcessOver(engine);
  return "";
}

std::string RunReplay::LoadRecord(const std::string& json) {
  if (json.size() > RunJournal::kMaxBytes) return "回放文件有误：开局时的状态过长";
  if (const std::string problem = RestorePlayerDataJson(PlayerData, json); !problem.empty())
    return "回放文件有误：开局时的状态" + problem;
  return "";
}

std::string RunReplay::Start(Engine& engine, const std::string& arguments) {
  std::istringstream in(arguments);
  std::string seedText, chaosText, extra;
  uint64_t seed = 0;
  int64_t chaos = 0;
  if (!(in >> seedText >> chaosText) || (in >> extra) || !ParseUnsigned(seedText, seed) ||
      !ParseInteger(chaosText, 0, PlayerData.System_FinalDifficulty, chaos))
    return "回放文件有误：开局应为 种子 混沌等级（0 到 " + std::to_string(PlayerData.System_FinalDifficulty) + "）";
  PlayerData.ForgetLastFinishedRun();
  PlayerData.GameSave_HaveGameSaveData = 0;
  RunStart::Queue({seed, static_cast<int>(chaos)});
  EnterBattle(engine);
  return "";
}

std::string RunReplay::Resume(Engine& engine) {
  engine.GetStore().Flush();
  StartProcessOver(engine);
  if (PlayerData.GameSave_HaveGameSaveData != 1) return "回放文件有误：这里要继续的对局没有存档";
  EnterBattle(engine);
  return "";
}

namespace {

// The verdict beside the seed on the result window, where the replayed run ended.
void ShowVerdict(Engine& engine, const std::string& verdict) {
  for (SceneObject* o : engine.GetWorld().Objects())
    if (const ResultWindow* window = o->Get<ResultWindow>(); window && o->ActiveInHierarchy())
      if (SceneObject* label = window->seedText.Get())
        label->Get<Label>()->text += std::string("　<color=") + (verdict == RunReplay::kSame ? "#9fe0b0>" : "#f07a6a>") +
                                     verdict + "</color>";
}

}  // namespace

std::string RunReplay::Check(Engine& engine, const std::string& arguments) {
  RunJournal::Result recorded;
  if (!RunJournal::ParseCheck(arguments, recorded))
    return "回放文件有误：结果应为 victory|defeat 等级 击杀 金币";
  const std::optional<RunJournal::Result>& replayed = PlayerData.LastFinishedRun();
  const bool same = replayed && replayed->victory == recorded.victory && replayed->level == recorded.level &&
                    replayed->kills == recorded.kills && replayed->gold == recorded.gold;
  const std::string verdict = same ? kSame : kDifferent;
  ShowVerdict(engine, verdict);
  if (same) {
    Log::Info(verdict + "（" + ResultText(recorded) + "）");
    return "";
  }
  return verdict + "：记录为" + ResultText(recorded) + "，回放" +
         (replayed ? "为" + ResultText(*replayed) : std::string("时对局没有结束"));
}

}  // namespace orb
