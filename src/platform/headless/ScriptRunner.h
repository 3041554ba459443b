// The scripted headless session: one command a line drives the engine frame by frame (see docs/headless.md).
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>

namespace orb {

class Engine;
class ScriptedScreen;

class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, ScriptedScreen& screen, float frameStep, std::ostream& out, std::ostream& err);
  // Runs every command until the end of the input or "quit"; returns the number of lines that were refused.
  int Run(std::istream& script);
  // Runs one command line; false for a refused line (reported on err with its line number).
  bool Execute(const std::string& line, int lineNumber);
  bool Quit() const { return quit_; }
  // Who moves time on for "frames" and "seconds": by default the runner simulates them itself; a window replay
  // hands them to its real-time loop.
  using FrameDriver = std::function<void(long long frames)>;
  void DriveFramesWith(FrameDriver driver) { driver_ = std::move(driver); }
  // Refuses every command but these (a script from elsewhere, which must not write files or change the profile).
  void AllowOnly(std::set<std::string> commands) { allowed_ = std::move(commands); }
  // The commands a script from elsewhere may give: a recorded session's (SessionRecorder: inputs, frames, its seed
  // and screen, quit) and the other inputs, time and the dump. None writes a file or changes the game but by play.
  static std::set<std::string> RecordedSessionCommands();

 private:
  void Frames(long long count);
  bool Shot(const std::string& path);

  Engine& engine_;
  ScriptedScreen& screen_;
  float frameStep_;
  std::ostream& out_;
  std::ostream& err_;
  bool quit_ = false;
  FrameDriver driver_;
  std::optional<std::set<std::string>> allowed_;
};

}  // namespace orb
