// The diagnostic log: lines to standard error, and the recent lines kept for tests to read.
#pragma once

#include <deque>
#include <string>

namespace orb {

class Log {
 public:
  enum class Level { Info, Warning, Error };
  static void Info(const std::string& line) { Write(Level::Info, line); }
  static void Warning(const std::string& line) { Write(Level::Warning, line); }
  static void Error(const std::string& line) { Write(Level::Error, line); }
  static void Write(Level level, const std::string& line);
  // Lines at or above this level go to standard error; all are kept in Recent().
  static void SetEchoLevel(Level level);
  static const std::deque<std::string>& Recent();
  static bool Contains(const std::string& fragment);
  static void ClearRecent();
};

}  // namespace orb
