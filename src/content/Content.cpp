#include "content/Content.h"

#include "battle/Autoplay.h"

#include <algorithm>
#include <iostream>

#include "content/FrontScreens.h"
#include "content/UiKit.h"
#include "data/JsonData.h"
#include "platform/Engine.h"
#include "platform/NumberParse.h"
#include "platform/UiSystem.h"
#include "progress/RecordRules.h"
#include "screens/SettingWindow.h"
#include "state/PlayerData.h"
#include "state/ProfileTransfer.h"
#include "state/RunStream.h"
#include "battle/RunReplay.h"
#include "platform/WholeFile.h"
#include "progress/RunHistoryWindow.h"
#include "state/ReplayStore.h"

namespace orb {

namespace {

const char* kFirstScene = "TitleScene";
constexpr int kMaxAutoplayRuns = 100000;
constexpr int kMaxAutoplaySeed = 2000000000;
constexpr int kMaxAutoplayExplore = 100;

// The record keeps the profile and the saved run in the engine's store.
void AttachStateServices(Engine& engine) {
  engine.SetRandomStreamCount(kRunStreamCount);
  PlayerData.AttachServices(
      {&engine.GetStore(), &engine.GetClock(), &engine.RandomStreams(), &engine.GetTime(), IsEnemyTemplate});
  engine.SetInputObserver([](const InputEvent& event, uint64_t frame) { PlayerData.Journal().Record(event, frame); });
}

// Options that set up the profile as the title screen or a finished tutorial would. The stored profile is read
// first, so that a session started straight in the battle never saves defaults over it.
std::string Configure(Engine& engine, const std::map<std::string, std::string>& options, std::string& firstScene) {
  const Vec2 screen = engine.ScreenSize();
  PlayerData.InitialiseForProcess(screen.x, screen.y, Engine::VersionText());
  AttachStateServices(engine);
  PlayerData.LoadDataOnce();
  ApplyAnimationSpeed(engine);
  SettingWindow::developerTools = options.count("--dev") > 0;
  if (const auto scene = options.find("--scene"); scene != options.end()) {
    if (scene->second != "GameScene" && scene->second != "TitleScene")
      return "未知场景: " + scene->second + "（可用: TitleScene、GameScene）";
    firstScene = scene->second;
  }
  if (const auto chaos = options.find("--chaos"); chaos != options.end()) {
    int level = 0;
    if (!ParseInt(chaos->second, 0, PlayerData.System_FinalDifficulty, level))
      return "混沌等级应为 0 到 " + std::to_string(PlayerData.System_FinalDifficulty) + " 的整数: " + chaos->second;
    PlayerData.System_Difficulty = level;
    PlayerData.System_MaxDifficulty = std::max(PlayerData.System_MaxDifficulty, level);
    PlayerData.SetChaosInfText();
  }
  if (const auto runs = options.find("--runs"); runs != options.end()) {
    int count = 0;
    if (!options.count("--autoplay")) return "--runs 只能与 --autoplay 一起使用";
    if (!ParseInt(runs->second, 1, kMaxAutoplayRuns, count))
      return "--runs 应为 1 到 " + std::to_string(kMaxAutoplayRuns) + " 的整数: " + runs->second;
  }
  if (const auto explore = options.find("--explore"); explore != options.end()) {
    int every = 0;
    if (!options.count("--autoplay")) return "--explore 只能与 --autoplay 一起使用";
    if (!ParseInt(explore->second, 0, kMaxAutoplayExplore, every))
      return "--explore 应为 0 到 " + std::to_string(kMaxAutoplayExplore) + " 的整数: " + explore->second;
  }
  if (const auto tutorial = options.find("--tutorial"); tutorial != options.end()) {
    if (tutorial->second != "done" && tutorial->second != "pending")
      return "--tutorial 只能是 done 或 pending: " + tutorial->second;
    PlayerData.System_IsFirstHowToPlayOpen = tutorial->second == "pending";
  }
  return "";
}

}  // namespace

std::optional<int> AutoplaySession(Engine& engine, const std::map<std::string, std::string>& options) {
  if (!options.count("--autoplay")) return std::nullopt;
  AutoplayOptions autoplay;
  // Configure has checked the count; run i plays seed + i - 1, which must stay an int.
  if (const auto runs = options.find("--runs"); runs != options.end())
    ParseInt(runs->second, 1, kMaxAutoplayRuns, autoplay.runs);
  int seed = 1;
  if (const auto given = options.find("--seed"); given != options.end() &&
                                                 !ParseInt(given->second, 0, kMaxAutoplaySeed, seed)) {
    std::cerr << "自动对局的随机种子 --seed 应为 0 到 " << kMaxAutoplaySeed << " 的整数: " << given->second << "\n";
    return 2;
  }
  autoplay.seed = static_cast<uint64_t>(seed);
  // Configure has checked the explore count.
  if (const auto explore = options.find("--explore"); explore != options.end())
    ParseInt(explore->second, 0, kMaxAutoplayExplore, autoplay.explore);
  autoplay.chaos = PlayerData.System_Difficulty;
  if (const auto tutorial = options.find("--tutorial"); tutorial != options.end())
    autoplay.tutorialDone = tutorial->second == "done";
  return Autoplay(engine, autoplay).PlayAll(std::cout);
}

// --export-profile FILE and --import-profile FILE: the player's profile to and from one JSON file.
std::optional<int> ProfileSession(Engine& engine, const std::map<std::string, std::string>& options) {
  const auto exportTo = options.find("--export-profile");
  const auto importFrom = options.find("--import-profile");
  if (exportTo == options.end() && importFrom == options.end()) return std::nullopt;
  if (exportTo != options.end() && importFrom != options.end()) {
    std::cerr << "--export-profile 与 --import-profile 不能同时使用\n";
    return 2;
  }
  if (exportTo != options.end()) {
    if (const StoreNotice notice = engine.GetStore().Notice(); notice.kind == StoreNotice::Kind::kUnopenable) {
      std::cerr << "导出失败: 存档 " << notice.path << " 无法读取（" << notice.reason << "），未导出任何内容\n";
      return 1;
    }
    const std::string error = ProfileTransfer::ExportFile(exportTo->second, engine.GetStore(), Engine::VersionText());
    if (!error.empty()) {
      std::cerr << "导出失败: " << error << "\n";
      return 1;
    }
    std::cout << "存档已导出到 " << exportTo->second << "\n";
    return 0;
  }
  const std::string error = ProfileTransfer::ImportFile(importFrom->second, engine.GetStore());
  if (!error.empty()) {
    std::cerr << "导入失败，原存档未改变: " << error << "\n";
    return 1;
  }
  std::cout << "存档已从 " << importFrom->second << " 导入\n";
  return 0;
}

// --export-replay N FILE: the N-th run of the history (1 the newest) as a replay file, to play with --replay.
std::optional<int> ReplayExportSession(Engine& engine, const std::map<std::string, std::string>& options) {
  const auto option = options.find("--export-replay");
  if (option == options.end()) return std::nullopt;
  const std::size_t cut = option->second.find('\n');
  const std::string path = cut == std::string::npos ? std::string() : option->second.substr(cut + 1);
  const std::vector<RunRecord> records = RunHistoryWindow::Records();
  int n = 0;
  if (!ParseInt(option->second.substr(0, cut), 1, static_cast<int>(ReplayStore::kKept), n)) {
    std::cerr << "--export-replay 的局号应为 1 到 " << ReplayStore::kKept << " 的整数（1 为最近的一局）\n";
    return 2;
  }
  if (static_cast<std::size_t>(n) > records.size()) {
    std::cerr << "战绩中只有 " << records.size() << " 局，没有第 " << n << " 局\n";
    return 1;
  }
  const std::optional<std::string> replay = ReplayStore::Find(engine.GetStore(), records[static_cast<std::size_t>(n - 1)].entry);
  if (!replay) {
    std::cerr << "第 " << n << " 局没有保存回放（保存回放之前的版本记录的对局，或回放过长）\n";
    return 1;
  }
  if (const std::string error = WriteWholeFile(path, *replay); !error.empty()) {
    std::cerr << "导出回放失败: " << error << "\n";
    return 1;
  }
  std::cout << "第 " << n << " 局的回放已导出到 " << path << "，用 --replay " << path << " 播放\n";
  return 0;
}

std::optional<int> GameSession(Engine& engine, const std::map<std::string, std::string>& options) {
  if (std::optional<int> code = ProfileSession(engine, options)) return code;
  if (std::optional<int> code = ReplayExportSession(engine, options)) return code;
  return AutoplaySession(engine, options);
}

Game GameDescription() {
  Game game;
  game.title = "元素球阵";
  game.icon = "app_icon";
  game.firstScene = kFirstScene;
  game.registerContent = RegisterContent;
  game.options = {{"--scene", "NAME", "从某个场景开始（TitleScene：标题，默认；GameScene：直接进入战斗）"},
                  {"--chaos", "D", "混沌等级 D（0 到 15），并解锁到该等级"},
                  {"--tutorial", "done|pending", "新手教学已完成或尚未完成"},
                  {"--autoplay", "", "无窗口自动对局，每局输出一行结果（自动对局默认教学已完成）"},
                  {"--runs", "N", "自动对局的局数，默认 1；第 i 局的随机种子为 --seed 加 i−1"},
                  {"--explore", "N", "自动对局每第 N 次购买在商店的首轮选项中随机挑选（用于测量每个技能），默认 0：从不"},
                  {"--export-profile", "FILE", "把存档（含未完成的对局）导出为一个 JSON 文件"},
                  {"--import-profile", "FILE", "检查并导入 JSON 存档文件，替换现有存档"},
                  {"--export-replay", "N FILE", "把战绩中第 N 局（1 为最近的一局）的回放导出为文件，用 --replay FILE 播放", 2},
                  {"--dev", "", "在设置窗口中显示测试与调试窗口（开发用）"}};
  game.keys = {{"Esc", "", "关闭最上层的窗口；战斗中没有窗口时打开设置"}};
  game.configure = Configure;
  game.headlessSession = GameSession;
  game.headlessOptions = {"--autoplay", "--export-profile", "--import-profile", "--export-replay"};
  game.profileOptions = {"--export-profile", "--import-profile", "--export-replay"};
  game.replayCommands = RunReplay::CommandNames();
  return game;
}

void RegisterContent(Engine& engine) {
  RecordRules::Install();
  JsonData::Load(engine.Assets());
  engine.Ui().SetMinimumTextSize(ui::kSmallestText);
  AttachStateServices(engine);
  RegisterMetaTemplates(engine);
  RegisterGameScene(engine);
  RegisterTitleScene(engine);
  RegisterGameDump(engine);
  RegisterGameScriptCommands(engine);
}

}  // namespace orb
