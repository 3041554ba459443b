/*
 * Prefixes each line with its level, echoes it to standard error when the level is high enough,
 * and keeps it in a bounded queue. Writers and searches share one state object and take its mutex.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace orb {

namespace {

constexpr size_t kRecentLines = 200;

struct LogState {
  std::mutex mutex;
  std::deque<std::string> recent;
  Log::Level echoLevel = Log::Level::Info;
};

// Built on first use so that logging from other static initialisers is safe.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Info: return "[info] ";
    case Log::Level::Warning: return "[warn] ";
    case Log::Level::Error: return "[error] ";
  }
  // Reached only by a value outside the enum; the line is then logged without a prefix.
  return "";
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
  LogState& state = State();
  std::string text = Prefix(level) + line;
  std::lock_guard lock(state.mutex);
  // Relies on the enum running from Info up to Error. Lines below the threshold are still stored.
  if (level >= state.echoLevel) std::fprintf(stderr, "%s\n", text.c_str());
  state.recent.push_back(std::move(text));
  // One line enters per call, so dropping one is enough: the 201st line pushes out the first.
  if (state.recent.size() > kRecentLines) state.recent.pop_front();
}

void Log::SetEchoLevel(Level level) {
  std::lock_guard lock(State().mutex);
  State().echoLevel = level;
}

// Unguarded: tests read it between steps, never while another thread logs.
const std::deque<std::string>& Log::Recent() { return State().recent; }

bool Log::Contains(const std::string& fragment) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  for (const std::string& line : state.recent) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::ClearRecent() {
  std::lock_guard lock(State().mutex);
  State().recent.clear();
}

}  // namespace orb
