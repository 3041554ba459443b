#include "platform/headless/ScriptRunner.h"

#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/NumberParse.h"
#include "platform/headless/ScriptedScreen.h"

namespace orb {

namespace {

// Shared by frames and seconds; at 60 steps a second it is about 19 days of game time.
constexpr int64_t kMaxFrames = 100'000'000;
constexpr int kMaxWheelNotches = 100;  // far more than one turn of any wheel between two frames

// The words after the command, for commands whose arguments are words.
std::vector<std::string> Words(std::istringstream& in) {
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool ReadPoint(const std::vector<std::string>& words, Vec2& point) {
  double x = 0, y = 0;
  if (words.size() != 2 || !ParseDecimal(words[0], x) || !ParseDecimal(words[1], y)) return false;
  // Up to a million, neighbouring floats are at most 1/16 apart, so the narrowing below costs
  // little. On failure point is left untouched.
  if (std::fabs(x) > 1e6 || std::fabs(y) > 1e6) return false;
  point = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

std::string RestOfLine(std::istringstream& in) {
  std::string rest;
  // Drops the spaces before the argument but keeps those inside it, so a file name may contain
  // spaces. Nothing after the command gives an empty string.
  std::getline(in >> std::ws, rest);
  return rest;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, ScriptedScreen& screen, float frameStep, std::ostream& out,
                           std::ostream& err)
    : engine_(engine), screen_(screen), frameStep_(frameStep), out_(out), err_(err) {}

int ScriptRunner::Run(std::istream& script) {
  int refused = 0;
  int lineNumber = 0;
  std::string line;
  // Both quit conditions are tested before getline, so no further line is consumed after a quit. A
  // refused line is counted and the script goes on.
  while (!quit_ && !engine_.QuitRequested() && std::getline(script, line)) {
    // Blank and comment lines are numbered too, so reported numbers match the script as an editor
    // shows it.
    if (!Execute(line, ++lineNumber)) ++refused;
  }
  return refused;
}

void ScriptRunner::Frames(long long count) {
  if (driver_) {
    // The driver receives the whole count and steps the engine itself; the loop below, with its
    // early stop on a quit request, is bypassed.
    driver_(count);
    return;
  }
  for (long long i = 0; i < count && !engine_.QuitRequested(); ++i) engine_.Simulate(frameStep_);
}

bool ScriptRunner::Shot(const std::string& path) {
  Renderer& renderer = screen_.ShotRenderer();
  engine_.Render(renderer);
  return renderer.SaveScreenshot(path);
}

std::set<std::string> ScriptRunner::RecordedSessionCommands() {
  return {"seed", "screen", "frames", "seconds", "tap", "press", "move", "release", "wheel", "key", "text", "focus",
          "dump", "quit"};
}

bool ScriptRunner::Execute(const std::string& line, int lineNumber) {
  std::istringstream in(line);
  std::string command;
  if (!(in >> command) || command[0] == '#') return true;
  auto refuse = [&](const std::string& why) {
    err_ << "script line " << lineNumber << ": " << why << ": " << line << "\n";
    return false;
  };
  if (allowed_ && !allowed_->count(command)) return refuse("not a command this script may give");
  // Commands whose arguments are words take exactly the words they need; "frames 1e3" or "tap 1 2 3" is refused.
  const bool wordCommand = command != "text" && command != "shot" && !engine_.FindScriptCommand(command);
  const std::vector<std::string> words = wordCommand ? Words(in) : std::vector<std::string>{};
  auto press = [&](InputEvent::Kind kind) {
    Vec2 p;
    if (!ReadPoint(words, p)) return refuse("expected X Y");
    engine_.QueueEvent({kind, p, {}});
    return true;
  };
  if (command == "seed") {
    uint64_t seed = 0;
    if (words.size() != 1 || !ParseUnsigned(words[0], seed)) return refuse("expected a seed of 0 to 18446744073709551615");
    engine_.SeedRandom(seed);
  } else if (command == "frames") {
    int64_t n = 0;
    if (words.size() != 1 || !ParseInteger(words[0], 0, kMaxFrames, n))
      return refuse("expected a frame count of 0 to " + std::to_string(kMaxFrames));
    Frames(n);
  } else if (command == "seconds") {
    double s = 0;
    if (words.size() != 1 || !ParseDecimal(words[0], s) || s < 0 || s / frameStep_ > static_cast<double>(kMaxFrames))
      return refuse("expected a number of seconds");
    Frames(std::llround(s / frameStep_));
  } else if (command == "tap") {
    Vec2 p;
    if (!ReadPoint(words, p)) return refuse("expected X Y");
    engine_.QueueEvent({InputEvent::Kind::Press, p, {}});
    engine_.QueueEvent({InputEvent::Kind::Release, p, {}});
  } else if (command == "press") {
    return press(InputEvent::Kind::Press);
  } else if (command == "move") {
    return press(InputEvent::Kind::Move);
  } else if (command == "release") {
    return press(InputEvent::Kind::Release);
  } else if (command == "wheel") {
    Vec2 p;
    double notches = 0;
    if (words.size() != 3 || !ReadPoint({words[0], words[1]}, p) || !ParseDecimal(words[2], notches) ||
        std::fabs(notches) > kMaxWheelNotches)
      return refuse("expected X Y and a number of notches of -" + std::to_string(kMaxWheelNotches) + " to " +
                    std::to_string(kMaxWheelNotches));
    InputEvent event{InputEvent::Kind::Wheel, p, {}};
    event.wheel = static_cast<float>(notches);
    engine_.QueueEvent(event);
  } else if (command == "key") {
    if (words.size() != 1 || !Input::IsKeyName(words[0]))
      return refuse("expected one key name (escape, return, backspace, space, tab, delete, arrows, home, end, "
                    "f1 to f12, a letter or a digit)");
    engine_.QueueEvent({InputEvent::Kind::Key, {}, words[0]});
  } else if (command == "focus") {
    if (words.size() != 1 || (words[0] != "off" && words[0] != "on")) return refuse("expected focus off or focus on");
    engine_.QueueEvent({words[0] == "off" ? InputEvent::Kind::FocusLost : InputEvent::Kind::FocusGained, {}, {}});
  } else if (command == "text") {
    engine_.QueueEvent({InputEvent::Kind::Text, {}, RestOfLine(in)});
  } else if (command == "screen") {
    int64_t w = 0, h = 0;
    if (words.size() != 2 || !ParseInteger(words[0], 16, 8192, w) || !ParseInteger(words[1], 16, 8192, h))
      return refuse("expected a screen size of 16 to 8192 pixels each way");
    screen_.SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
  } else if (!words.empty() && (command == "dump" || command == "quit")) {
    return refuse(command + " takes nothing after it");
  } else if (command == "dump") {
    out_ << engine_.Dump() << "\n";
    out_.flush();
  } else if (command == "shot") {
    const std::string path = RestOfLine(in);
    if (path.empty()) return refuse("expected a file name");
    if (!Shot(path)) return refuse("could not write the screenshot");
  } else if (command == "quit") {
    quit_ = true;
  } else if (const Engine::ScriptCommand* game = engine_.FindScriptCommand(command)) {
    const std::string why = (*game)(RestOfLine(in));
    if (!why.empty()) return refuse(why);
  } else {
    return refuse("unknown command");
  }
  return true;
}

}  // namespace orb
