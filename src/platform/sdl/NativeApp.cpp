#include "platform/App.h"

#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <new>
#include <set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/AssetLocation.h"
#include "platform/CommandLine.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/FrameStats.h"
#include "platform/Log.h"
#include "platform/SessionRecorder.h"
#include "platform/Store.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/ScriptedScreen.h"
#include "platform/sdl/FreedMemoryReturner.h"
#include "platform/sdl/NativeFaces.h"

namespace orb {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kScreenshotWarmUpSeconds = 1.0f;
// Far beyond a recorded session of hours; a replay file is read from wherever the player found it.
constexpr std::uintmax_t kMostReplayBytes = 64ull * 1024 * 1024;

std::string AssetDir() {
  static const std::string dir = FindAssetDir();
  return dir;
}

// Headless sessions keep nothing unless told where: a profile on disk would make them depend on the machine. The
// game's profile options (export, import) are about that profile, so they open it.
std::unique_ptr<Store> OpenStore(const CommandLine& cl, const Game& game) {
  // A replay plays on a profile of its own: it must never change the player's.
  bool keepsProfile = !cl.headless && cl.replay.empty();
  for (const std::string& option : game.profileOptions) keepsProfile = keepsProfile || cl.gameOptions.count(option);
  return OpenSessionStore(cl.store, keepsProfile);
}

// Why a file the session is to read cannot be: missing, a folder or another kind of file, or closed to us.
std::string UnreadableReason(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return "文件不存在";
  if (!std::filesystem::is_regular_file(status)) return "不是普通文件";
  if (access(path.c_str(), R_OK) != 0) return std::strerror(errno);
  return "";
}

// Why a file the session is to write cannot be: its folder is missing or closed to us, or the name is taken by
// something other than a regular file we may write.
std::string UnwritableReason(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) return "已存在且不是普通文件";
    return access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
  }
  const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
  if (!fs::is_directory(folder, error)) return "所在的文件夹不存在";
  return access(folder.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
}

// The files the options name, looked at before anything starts, so a session never runs to its end to find that
// what it was to read or write cannot be. "" when all can.
std::string FileProblems(const CommandLine& cl) {
  if (!cl.script.empty() && cl.script != "-")
    if (const std::string why = UnreadableReason(cl.script); !why.empty()) return "无法读取脚本文件 " + cl.script + "：" + why;
  if (!cl.replay.empty()) {
    if (const std::string why = UnreadableReason(cl.replay); !why.empty()) return "无法读取脚本文件 " + cl.replay + "：" + why;
    std::error_code error;
    if (std::filesystem::file_size(cl.replay, error) > kMostReplayBytes)
      return "回放文件 " + cl.replay + " 超过 " + std::to_string(kMostReplayBytes / (1024 * 1024)) + " MB，不是本游戏的回放";
  }
  const std::pair<const std::string*, const char*> written[] = {
      {&cl.screenshot, "截图"}, {&cl.record, "录像"}, {&cl.frameStats, "帧统计"}};
  for (const auto& [path, what] : written) {
    if (path->empty()) continue;
    if (const std::string why = UnwritableReason(*path); !why.empty())
      return std::string("无法写入") + what + "文件 " + *path + "：" + why;
  }
  return "";
}

// What a replayed file may give: a recorded session's commands and the game's replay commands.
std::set<std::string> ReplayCommands(const Game& game) {
  std::set<std::string> allowed = ScriptRunner::RecordedSessionCommands();
  allowed.insert(game.replayCommands.begin(), game.replayCommands.end());
  return allowed;
}

int RunHeadless(const CommandLine& cl, const Game& game) {
  const std::unique_ptr<HeadlessBackend> face =
      MakeHeadlessFace({game.title, cl.screen.value_or(Vec2{1080, 1920}), AssetDir() + "/sprites"});
  HeadlessBackend& backend = *face;
  std::unique_ptr<Store> store = OpenStore(cl, game);
  if (const StoreNotice notice = store->Notice(); notice.kind == StoreNotice::Kind::kHeldElsewhere) {
    std::cerr << "存档 " << notice.path << " 正由另一个正在运行的游戏使用，本次未作任何改动；"
                 "请先关闭那个游戏，或用 --store 指定另一个存档\n";
    return 2;
  }
  Engine engine(backend, std::move(store), std::make_unique<FixedClock>(kScriptedSessionEpoch),
                {AssetDir(), cl.seed.value_or(1)});
  if (!StartGame(engine, game, cl.gameOptions)) return 2;
  if (game.headlessSession) {
    // The session sees the seed of the command line among the game's options.
    std::map<std::string, std::string> options = cl.gameOptions;
    options["--seed"] = std::to_string(cl.seed.value_or(1));
    if (const std::optional<int> code = game.headlessSession(engine, options)) return *code;
  }
  ScriptRunner runner(engine, backend, cl.frameStep, std::cout, std::cerr);
  int refused = 0;
  if (!cl.replay.empty()) {
    std::ifstream file(cl.replay);
    if (!file) {
      std::cerr << "无法打开回放文件: " << cl.replay << "\n";
      return 2;
    }
    runner.AllowOnly(ReplayCommands(game));
    refused = runner.Run(file);
  } else if (cl.script == "-") {
    refused = runner.Run(std::cin);
  } else if (!cl.script.empty()) {
    std::ifstream file(cl.script);
    std::error_code error;
    if (!file || std::filesystem::is_directory(cl.script, error)) {
      std::cerr << "无法打开脚本文件: " << cl.script << "\n";
      return 2;
    }
    refused = runner.Run(file);
    if (file.bad()) {
      std::cerr << "脚本文件读取失败: " << cl.script << "\n";
      return 2;
    }
  } else if (!cl.screenshot.empty()) {
    runner.Execute("seconds " + std::to_string(kScreenshotWarmUpSeconds), 0);
  }
  if (!cl.screenshot.empty() && !runner.Execute("shot " + cl.screenshot, 0)) return 1;
  return refused > 0 ? 1 : 0;
}

// A replayed script keeps the size the window opened with; its screenshots are of the window's own drawing.
class WindowScreen : public ScriptedScreen {
 public:
  explicit WindowScreen(Backend& backend) : backend_(backend) {}
  void SetScreenSize(Vec2 size) override {
    if (!(size == backend_.ScreenSize())) Log::Warning("重放的脚本按另一种屏幕尺寸录制，点击位置可能不准");
  }
  Renderer& ShotRenderer() override { return *backend_.FrameRenderer(); }

 private:
  Backend& backend_;
};

// Plays a script in the window in real time: each of its frames is one step of the window's loop. Returns the
// exit code: 1 when a line was refused or the file cannot be read.
int ReplayInWindow(const std::string& path, Engine& engine, Backend& backend, const std::set<std::string>& allowed,
                   const std::function<void()>& pass) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "无法打开脚本文件: " << path << "\n";
    return 1;
  }
  WindowScreen screen(backend);
  ScriptRunner runner(engine, screen, FrameLoop::kStep, std::cout, std::cerr);
  runner.AllowOnly(allowed);
  runner.DriveFramesWith([&](long long frames) {
    const uint64_t until = engine.GetTime().frame + static_cast<uint64_t>(frames);
    while (engine.GetTime().frame < until && !engine.QuitRequested()) pass();
  });
  return runner.Run(file) > 0 ? 1 : 0;
}

// The window's threads (the renderer's, the sound's) would each get a malloc arena of its own, and big blocks freed
// after the start (sound synthesis, rasters) would stay in the heap: both only add to the resident set.
void KeepFreedMemoryReturnable() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

int RunWindow(const CommandLine& cl, const Game& game, SteadyClock::time_point started) {
  KeepFreedMemoryReturnable();
  const std::string sprites = AssetDir() + "/sprites";
  std::unique_ptr<Backend> backend = MakeWindowFace({game.title, cl.screen.value_or(Vec2{540, 960}), sprites},
                                                    game.icon.empty() ? "" : sprites + "/" + game.icon + ".svg");
  const uint64_t seed =
      cl.seed.value_or(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  EngineOptions options{AssetDir(), seed, cl.seed.has_value(), true};
  options.soundsAfterFirstFrame = true;
  Engine engine(*backend, OpenStore(cl, game), MakeSystemClock(), options);
  if (!StartGame(engine, game, cl.gameOptions)) return 2;
  std::unique_ptr<SessionRecorder> recorder;
  if (!cl.record.empty()) {
    recorder = std::make_unique<SessionRecorder>(cl.record, seed, backend->ScreenSize());
    if (!recorder->IsOpen()) Log::Error("无法写入录像文件: " + cl.record);
  }
  FrameLoop loop(engine, *backend, recorder.get());
  FrameStats stats;
  if (!cl.frameStats.empty()) loop.MeasureInto(&stats);
  const auto secondsNow = [] { return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count(); };
  // The first frame counts once it is on screen with the scene built and drawn.
  while (!engine.QuitRequested() && !loop.Presented()) loop.Step(secondsNow());
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started).count();
  Log::Info("first frame presented after " + std::to_string(ms) + " ms");
  // Probing the sound system and synthesising the clips would only have delayed that frame.
  engine.StartSounds();
  FreedMemoryReturner freed;
  const auto pass = [&] {
    loop.Step(secondsNow());
    freed.AfterPass(secondsNow());
  };
  int status = 0;
  if (!cl.replay.empty()) {
    loop.SleepAtRest(false);
    status = ReplayInWindow(cl.replay, engine, *backend, ReplayCommands(game), pass);
  } else {
    while (!engine.QuitRequested()) pass();
  }
  if (!cl.frameStats.empty() && !stats.Write(cl.frameStats)) Log::Error("无法写入帧统计文件: " + cl.frameStats);
  if (recorder) recorder->Finish(engine.GetTime().frame);
  engine.GetStore().Flush();
  return status;
}

}  // namespace

int RunApp(int argc, char** argv, const Game& game) {
  const auto started = SteadyClock::now();
  // Past a file-size limit (ulimit -f) a write should fail and the failed save be reported, not end the game
  // without a word.
  signal(SIGXFSZ, SIG_IGN);
  std::string error;
  std::optional<CommandLine> cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error, game.options);
  if (!cl) {
    std::cerr << error << "\n" << UsageText(game.options);
    return 2;
  }
  if (cl->help) {
    std::cout << game.title << " " << Engine::VersionText() << "\n" << HelpText(game.options, game.keys);
    return 0;
  }
  for (const std::string& option : game.headlessOptions)
    if (cl->gameOptions.count(option)) cl->headless = true;
  if (cl->version) {
    std::cout << Engine::VersionText() << "\n";
    return 0;
  }
  if (const std::string problem = FileProblems(*cl); !problem.empty()) {
    std::cerr << problem << "\n";
    return 2;
  }
  try {
    return cl->headless ? RunHeadless(*cl, game) : RunWindow(*cl, game, started);
  } catch (const StoreRefused& e) {
    std::cerr << "存档文件不是本游戏的存档，未作任何改动，请换一个文件名: " << e.what() << "\n";
    return 2;
  } catch (const ConfigError& e) {
    std::cerr << "游戏数据有误，无法启动: " << e.what() << "\n";
    return 3;
  } catch (const std::bad_alloc&) {
    std::cerr << "内存不足，无法启动\n";
    return 3;
  } catch (const std::exception& e) {
    std::cerr << "无法启动: " << e.what() << "\n";
    return 3;
  }
}

}  // namespace orb
