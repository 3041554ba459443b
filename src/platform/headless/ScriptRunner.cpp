#include "platform/headless/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/headless/ScriptedScreen.h"

namespace orb {

namespace {

constexpr long long kMaxFrames = 100'000'000;

bool ReadPoint(std::istringstream& in, Vec2& point) {
  float x = 0, y = 0;
  if (!(in >> x >> y) || !std::isfinite(x) || !std::isfinite(y)) return false;
  point = {x, y};
  return true;
}

std::string RestOfLine(std::istringstream& in) {
  std::string rest;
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
  while (!quit_ && !engine_.QuitRequested() && std::getline(script, line)) {
    if (!Execute(line, ++lineNumber)) ++refused;
  }
  return refused;
}

void ScriptRunner::Frames(long long count) {
  if (driver_) {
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

bool ScriptRunner::Execute(const std::string& line, int lineNumber) {
  std::istringstream in(line);
  std::string command;
  if (!(in >> command) || command[0] == '#') return true;
  auto refuse = [&](const std::string& why) {
    err_ << "script line " << lineNumber << ": " << why << ": " << line << "\n";
    return false;
  };
  auto press = [&](InputEvent::Kind kind) {
    Vec2 p;
    if (!ReadPoint(in, p)) return refuse("expected X Y");
    engine_.QueueEvent({kind, p, {}});
    return true;
  };
  if (command == "seed") {
    unsigned long long seed = 0;
    if (!(in >> seed)) return refuse("expected a seed");
    engine_.GetRandom().Seed(seed);
  } else if (command == "frames") {
    long long n = 0;
    if (!(in >> n) || n < 0 || n > kMaxFrames) return refuse("expected a frame count");
    Frames(n);
  } else if (command == "seconds") {
    double s = 0;
    if (!(in >> s) || !std::isfinite(s) || s < 0 || s / frameStep_ > kMaxFrames) return refuse("expected seconds");
    Frames(std::llround(s / frameStep_));
  } else if (command == "tap") {
    Vec2 p;
    if (!ReadPoint(in, p)) return refuse("expected X Y");
    engine_.QueueEvent({InputEvent::Kind::Press, p, {}});
    engine_.QueueEvent({InputEvent::Kind::Release, p, {}});
  } else if (command == "press") {
    return press(InputEvent::Kind::Press);
  } else if (command == "move") {
    return press(InputEvent::Kind::Move);
  } else if (command == "release") {
    return press(InputEvent::Kind::Release);
  } else if (command == "key") {
    std::string name;
    if (!(in >> name)) return refuse("expected a key name");
    engine_.QueueEvent({InputEvent::Kind::Key, {}, name});
  } else if (command == "focus") {
    std::string state;
    if (!(in >> state) || (state != "off" && state != "on")) return refuse("expected focus off or focus on");
    engine_.QueueEvent({state == "off" ? InputEvent::Kind::FocusLost : InputEvent::Kind::FocusGained, {}, {}});
  } else if (command == "text") {
    engine_.QueueEvent({InputEvent::Kind::Text, {}, RestOfLine(in)});
  } else if (command == "screen") {
    int w = 0, h = 0;
    if (!(in >> w >> h) || w < 16 || h < 16 || w > 8192 || h > 8192) return refuse("expected a screen size");
    screen_.SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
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
