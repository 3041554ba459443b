#include "platform/App.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "BuildInfo.h"
#include "platform/CommandLine.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SessionRecorder.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/SdlFactory.h"

namespace orb {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMaxCatchUpFrames = 5;
constexpr float kScreenshotWarmUpSeconds = 1.0f;

std::string AssetDir() {
  const char* env = std::getenv("ORBSIEGE_ASSETS");
  return env && *env ? env : build::kAssetDir;
}

// Headless sessions keep nothing unless told where: a profile on disk would make them depend on the machine.
std::unique_ptr<Store> OpenStore(const CommandLine& cl) {
  std::string path = cl.store;
  if (path.empty()) {
    const char* env = std::getenv("ORBSIEGE_STORE");
    if (env && *env) path = env;
  }
  if (path.empty() && !cl.headless) path = DefaultStorePath();
  if (path.empty() || path == ":memory:") return MakeMemoryStore();
  return OpenSqliteStore(path);
}

// The fixed clock starts at 2026/01/01 00:00:00 so that headless output never depends on the day.
constexpr long long kHeadlessEpoch = 1767225600;

// Content, the game's options, then the first scene.
bool StartGame(Engine& engine, const Game& game, const CommandLine& cl) {
  game.registerContent(engine);
  std::string firstScene = game.firstScene;
  if (game.configure) {
    const std::string error = game.configure(engine, cl.gameOptions, firstScene);
    if (!error.empty()) {
      std::cerr << error << "\n" << UsageText(game.options);
      return false;
    }
  }
  engine.LoadSceneNow(firstScene);
  return true;
}

int RunHeadless(const CommandLine& cl, const Game& game) {
  HeadlessBackend backend(cl.screen.value_or(Vec2{1080, 1920}), AssetDir() + "/sprites");
  Engine engine(backend, OpenStore(cl), std::make_unique<FixedClock>(kHeadlessEpoch),
                {AssetDir(), cl.seed.value_or(1)});
  if (!StartGame(engine, game, cl)) return 2;
  if (game.headlessSession) {
    // The session sees the seed of the command line among the game's options.
    std::map<std::string, std::string> options = cl.gameOptions;
    options["--seed"] = std::to_string(cl.seed.value_or(1));
    if (const std::optional<int> code = game.headlessSession(engine, options)) return *code;
  }
  ScriptRunner runner(engine, backend, cl.frameStep, std::cout, std::cerr);
  int refused = 0;
  if (cl.script == "-") {
    refused = runner.Run(std::cin);
  } else if (!cl.script.empty()) {
    std::ifstream file(cl.script);
    if (!file) {
      std::cerr << "无法打开脚本文件: " << cl.script << "\n";
      return 2;
    }
    refused = runner.Run(file);
  } else if (!cl.screenshot.empty()) {
    runner.Execute("seconds " + std::to_string(kScreenshotWarmUpSeconds), 0);
  }
  if (!cl.screenshot.empty() && !runner.Execute("shot " + cl.screenshot, 0)) return 1;
  return refused > 0 ? 1 : 0;
}

int RunWindow(const CommandLine& cl, const Game& game, SteadyClock::time_point started) {
  WindowOptions options;
  options.title = game.title;
  if (cl.screen) {
    options.width = static_cast<int>(cl.screen->x);
    options.height = static_cast<int>(cl.screen->y);
  }
  options.spriteDir = AssetDir() + "/sprites";
  std::unique_ptr<Backend> backend = MakeWindowBackend(options);
  const uint64_t seed =
      cl.seed.value_or(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  Engine engine(*backend, OpenStore(cl), MakeSystemClock(), {AssetDir(), seed, true});
  if (!StartGame(engine, game, cl)) return 2;
  std::unique_ptr<SessionRecorder> recorder;
  if (!cl.record.empty()) {
    recorder = std::make_unique<SessionRecorder>(cl.record, seed, backend->ScreenSize());
    if (!recorder->IsOpen()) Log::Error("无法写入录像文件: " + cl.record);
  }
  const float step = 1.0f / 60.0f;
  float pending = 0;
  auto last = SteadyClock::now();
  bool firstFrame = true;
  std::vector<InputEvent> events;
  while (!engine.QuitRequested()) {
    events.clear();
    backend->PollEvents(events);
    for (const InputEvent& e : events) {
      if (recorder) recorder->Record(e, engine.GetTime().frame + 1);
      engine.QueueEvent(e);
    }
    const auto now = SteadyClock::now();
    pending += std::chrono::duration<float>(now - last).count();
    last = now;
    // Fixed steps keep the window and a replay in step; a long stall drops time instead of racing to catch up.
    int steps = 0;
    while (pending >= step && steps < kMaxCatchUpFrames && !engine.QuitRequested()) {
      engine.Simulate(step);
      pending -= step;
      ++steps;
    }
    if (steps == kMaxCatchUpFrames) pending = 0;
    engine.Render();
    backend->Present();
    if (firstFrame) {
      firstFrame = false;
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started).count();
      Log::Info("first frame presented after " + std::to_string(ms) + " ms");
    }
  }
  if (recorder) recorder->Finish(engine.GetTime().frame);
  engine.GetStore().Flush();
  return 0;
}

}  // namespace

int RunApp(int argc, char** argv, const Game& game) {
  const auto started = SteadyClock::now();
  std::string error;
  std::optional<CommandLine> cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error, game.options);
  if (!cl) {
    std::cerr << error << "\n" << UsageText(game.options);
    return 2;
  }
  if (cl->help) {
    std::cout << game.title << " " << Engine::VersionText() << "\n" << UsageText(game.options);
    return 0;
  }
  for (const std::string& option : game.headlessOptions)
    if (cl->gameOptions.count(option)) cl->headless = true;
  if (cl->version) {
    std::cout << Engine::VersionText() << "\n";
    return 0;
  }
  try {
    return cl->headless ? RunHeadless(*cl, game) : RunWindow(*cl, game, started);
  } catch (const ConfigError& e) {
    std::cerr << "游戏数据有误，无法启动: " << e.what() << "\n";
    return 3;
  } catch (const std::exception& e) {
    std::cerr << "无法启动: " << e.what() << "\n";
    return 3;
  }
}

}  // namespace orb
