// The browser's program shell: the page's query chooses a played session or a scripted one, the animation frame
// drives the per-frame step, and the page hands in pointer events, resizes and script lines through the
// functions exported at the end.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/UiSystem.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebStore.h"

namespace orb {

namespace {

constexpr const char* kAssetRoot = "/assets";
constexpr const char* kStoreKey = "orbsiege.profile";
constexpr Vec2 kScriptScreen{1080, 1920};
constexpr int kMinScreen = 16, kMaxScreen = 8192;

// The page's query as a JSON object of text values; the canvas's device-pixel size.
EM_JS(char*, orb_page_query, (), {
  const out = {};
  new URLSearchParams(window.location.search).forEach(function(value, key) { out[key] = value; });
  const text = JSON.stringify(out);
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

EM_JS(int, orb_page_width, (), { return Module.orbDeviceSize()[0]; });
EM_JS(int, orb_page_height, (), { return Module.orbDeviceSize()[1]; });
EM_JS(void, orb_page_ready, (int scripted), { if (Module.orbReady) Module.orbReady(scripted !== 0); });
EM_JS(void, orb_page_failed, (const char* message), { if (Module.orbFailed) Module.orbFailed(UTF8ToString(message)); });

// Whether the page's drawing went stale without the game changing (a sprite finished decoding); clears it.
EM_JS(int, orb_page_take_stale, (), {
  const stale = Module.orbDirty ? 1 : 0;
  Module.orbDirty = false;
  return stale;
});

struct Session {
  Game game;
  AssetReader assets{kAssetRoot};
  std::unique_ptr<WebBackend> backend;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<FrameLoop> loop;
  std::unique_ptr<ScriptRunner> runner;
  std::ostringstream scriptOutput;
  std::string lastOutput;
  std::vector<double> frameMilliseconds;
  // The page's time hidden so far, left out of the loop's clock: a tab that comes back goes on where it stopped
  // instead of catching up on the steps it missed.
  double hiddenSeconds = 0;
  double hiddenSince = -1;
};

// The page's one session; it lives as long as the page.
Session* session = nullptr;

std::map<std::string, std::string> PageQuery() {
  char* text = orb_page_query();
  const nlohmann::json query = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  std::map<std::string, std::string> out;
  if (query.is_object())
    for (const auto& [key, value] : query.items())
      if (value.is_string()) out[key] = value.get<std::string>();
  return out;
}

float ClampScreen(double v) { return static_cast<float>(v < kMinScreen ? kMinScreen : v > kMaxScreen ? kMaxScreen : v); }

// "seed=N" and "screen=WxH"; a bad value is logged and the default kept.
uint64_t SeedFrom(const std::map<std::string, std::string>& query, uint64_t fallback) {
  const auto it = query.find("seed");
  if (it == query.end()) return fallback;
  uint64_t seed = 0;
  const auto [end, error] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), seed);
  if (error != std::errc() || end != it->second.data() + it->second.size()) {
    Log::Error("页面参数 seed 的值无效: " + it->second);
    return fallback;
  }
  return seed;
}

Vec2 ScreenFrom(const std::map<std::string, std::string>& query, Vec2 fallback) {
  const auto it = query.find("screen");
  if (it == query.end()) return fallback;
  int w = 0, h = 0;
  char x = 0;
  std::istringstream in(it->second);
  if (!(in >> w >> x >> h) || x != 'x' || w < kMinScreen || h < kMinScreen || w > kMaxScreen || h > kMaxScreen) {
    Log::Error("页面参数 screen 的值无效（应为 宽x高）: " + it->second);
    return fallback;
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

// The game's own options come from the query under their names without the dashes ("scene=GameScene").
std::map<std::string, std::string> GameOptionsFrom(const std::map<std::string, std::string>& query, const Game& game) {
  std::map<std::string, std::string> options;
  for (const GameOption& option : game.options) {
    const auto it = query.find(option.name.substr(2));
    if (it != query.end()) options[option.name] = it->second;
  }
  return options;
}

void AnimationFrame() {
  const double started = emscripten_get_now();
  if (orb_page_take_stale()) session->engine->RequestRedraw();
  session->loop->Step(started / 1000.0 - session->hiddenSeconds);
  session->frameMilliseconds.push_back(emscripten_get_now() - started);
}

}  // namespace

// The browser's entry: builds the session the page's query asks for and returns; frames come from the browser.
int RunApp(int, char**, const Game& game) {
  session = new Session;
  Session& s = *session;
  s.game = game;
  const std::map<std::string, std::string> query = PageQuery();
  const bool scripted = query.count("script") > 0;
  const Vec2 screen = scripted ? ScreenFrom(query, kScriptScreen)
                               : Vec2{ClampScreen(orb_page_width()), ClampScreen(orb_page_height())};
  s.backend = std::make_unique<WebBackend>(s.assets, screen);
  // A script's screenshots must not wait on the browser's decoding, so a scripted page decodes every sprite first;
  // a played page decodes each when it is first drawn, so its first frame waits only for what it shows.
  if (scripted) s.backend->Canvas().DefineSprites(s.assets.List("sprites", ".svg"));
  // A scripted page keeps its store in memory unless asked, as the native headless face does.
  const auto storeWanted = query.find("store");
  const bool browserStore = !scripted || (storeWanted != query.end() && storeWanted->second == "browser");
  std::unique_ptr<Store> store;
  if (browserStore) store = std::make_unique<WebStore>(kStoreKey);
  else store = MakeMemoryStore();
  std::unique_ptr<Clock> clock;
  if (scripted) clock = std::make_unique<FixedClock>(kScriptedSessionEpoch);
  else clock = MakeSystemClock();
  const uint64_t seed =
      SeedFrom(query, scripted ? 1 : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  try {
    EngineOptions options{kAssetRoot, seed, scripted || query.count("seed") > 0, !scripted};
    options.soundThreads = false;
    s.engine = std::make_unique<Engine>(*s.backend, std::move(store), std::move(clock), options);
    if (!StartGame(*s.engine, s.game, GameOptionsFrom(query, s.game))) {
      orb_page_failed("页面参数有误，游戏无法开始。");
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "无法启动: " << e.what() << "\n";
    orb_page_failed((std::string("游戏数据有误，无法启动：") + e.what()).c_str());
    return 3;
  }
  if (scripted) {
    // A session the game runs itself (whole runs played by the game's own policy), as on the command line.
    if (s.game.headlessSession) {
      std::map<std::string, std::string> options = GameOptionsFrom(query, s.game);
      options["--seed"] = std::to_string(seed);
      s.game.headlessSession(*s.engine, options);
      std::cout.flush();
    }
    s.runner = std::make_unique<ScriptRunner>(*s.engine, *s.backend, FrameLoop::kStep, s.scriptOutput, std::cerr);
  } else {
    s.loop = std::make_unique<FrameLoop>(*s.engine, *s.backend);
    emscripten_set_main_loop(AnimationFrame, 0, false);
  }
  orb_page_ready(scripted ? 1 : 0);
  return 0;
}

}  // namespace orb

using orb::InputEvent;
using orb::session;

extern "C" {

// kind: 0 press, 1 move, 2 release (x, y in canvas pixels), 3 resize (x, y = the new size).
EMSCRIPTEN_KEEPALIVE void orb_web_input(int kind, double x, double y) {
  if (!session || !session->backend) return;
  static constexpr InputEvent::Kind kKinds[] = {InputEvent::Kind::Press, InputEvent::Kind::Move,
                                                InputEvent::Kind::Release, InputEvent::Kind::Resize};
  if (kind < 0 || kind > 3) return;
  if (kind == 3) {
    session->backend->Push({InputEvent::Kind::Resize, {orb::ClampScreen(x), orb::ClampScreen(y)}, {}});
    return;
  }
  session->backend->Push({kKinds[kind], {static_cast<float>(x), static_cast<float>(y)}, {}});
}

// The mouse wheel turned over canvas pixel (x, y) by `notches` (positive away from the player); a bad or huge turn
// from the page is dropped or held to a hundred notches, as a script's wheel line is.
EMSCRIPTEN_KEEPALIVE void orb_web_wheel(double x, double y, double notches) {
  if (!session || !session->backend || !std::isfinite(notches) || notches == 0) return;
  InputEvent event{InputEvent::Kind::Wheel, {static_cast<float>(x), static_cast<float>(y)}, {}};
  event.wheel = static_cast<float>(std::clamp(notches, -100.0, 100.0));
  session->backend->Push(std::move(event));
}

EMSCRIPTEN_KEEPALIVE void orb_web_key(const char* name) {
  if (session && session->backend) session->backend->Push({InputEvent::Kind::Key, {}, name});
}

// Text typed into the page's text field (a phone's keyboard, a paste, the IME's composed characters): for the game's
// field that has the keyboard. Held to what a field could ever want, so a pasted book cannot flood the queue.
EMSCRIPTEN_KEEPALIVE void orb_web_text(const char* text) {
  constexpr std::size_t kMostBytes = 1024;
  if (!session || !session->backend || !text || !*text) return;
  std::string typed(text);
  if (typed.size() > kMostBytes) return;
  session->backend->Push({InputEvent::Kind::Text, {}, std::move(typed)});
}

// 1 when a tap at canvas pixel (x, y) lands on a text field: the page then focuses its own field within the tap,
// the only moment a phone lets it bring up the keyboard.
EMSCRIPTEN_KEEPALIVE int orb_web_field_at(double x, double y) {
  if (!session || !session->engine) return 0;
  return session->engine->Ui().FieldAt({static_cast<float>(x), static_cast<float>(y)}) ? 1 : 0;
}

// Runs one line of the headless protocol on a scripted page; events the page sent since the last line reach the
// engine first. Returns what the line printed (dump lines), or null when it was refused.
EMSCRIPTEN_KEEPALIVE const char* orb_web_script(const char* line) {
  if (!session || !session->runner) return nullptr;
  std::vector<InputEvent> events;
  session->backend->PollEvents(events);
  for (const InputEvent& e : events) session->engine->QueueEvent(e);
  const bool ran = session->runner->Execute(line, 0);
  session->lastOutput = session->scriptOutput.str();
  session->scriptOutput.str("");
  return ran ? session->lastOutput.c_str() : nullptr;
}

// The page is being hidden or left: keep everything now, the tab may never come back.
EMSCRIPTEN_KEEPALIVE void orb_web_hidden() {
  if (session && session->engine) session->engine->GetStore().Flush();
}

// The page was hidden (0) or shown again (1): the game pauses meanwhile, as a window without the focus does. A played
// page takes the pause in a step of its own at once: hidden, it gets no animation frame that would take it.
EMSCRIPTEN_KEEPALIVE void orb_web_visible(int visible) {
  if (!session || !session->backend) return;
  const InputEvent event{visible ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost, {}, {}};
  if (visible || !session->loop) {
    if (session->hiddenSince >= 0) session->hiddenSeconds += emscripten_get_now() / 1000.0 - session->hiddenSince;
    session->hiddenSince = -1;
    session->backend->Push(event);
    return;
  }
  if (session->hiddenSince < 0) session->hiddenSince = emscripten_get_now() / 1000.0;
  // What the page sent before (a show not yet taken among it) goes first, so the pause is the last word.
  std::vector<InputEvent> earlier;
  session->backend->PollEvents(earlier);
  for (const InputEvent& e : earlier) session->engine->QueueEvent(e);
  session->engine->QueueEvent(event);
  session->engine->Simulate(orb::FrameLoop::kStep);
}

// The real seconds the game has simulated since it started: they stand still while it is paused (or at rest).
EMSCRIPTEN_KEEPALIVE double orb_web_game_seconds() {
  return session && session->engine ? session->engine->GetTime().unscaledTime : 0;
}

// The wall-clock cost of the animation frames so far at this fraction of them (0.99: the p99), in ms.
EMSCRIPTEN_KEEPALIVE double orb_web_frame_percentile(double fraction) {
  if (!session || session->frameMilliseconds.empty()) return 0;
  std::vector<double> sorted = session->frameMilliseconds;
  std::sort(sorted.begin(), sorted.end());
  const double clamped = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
  return sorted[static_cast<size_t>(clamped * static_cast<double>(sorted.size() - 1))];
}

}  // extern "C"
