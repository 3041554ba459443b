// Running the game program headless on a script, as a player of scripts would, and reading its dumps back.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace orb::test {

struct Result {
  int status;
  std::string out;
};

// The program with these arguments; its standard output (and standard error, withErrors) and exit status.
inline Result RunProgram(const std::string& args, bool withErrors = false) {
  FILE* pipe = popen((std::string(ORBSIEGE_BINARY) + " " + args + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), out};
}

// The program running this script headless, with these further arguments.
inline Result RunGame(const std::string& args, const std::string& script, bool withErrors = false) {
  // Per process: other checkouts may run the same tests at the same time.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("orbsiege-session-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // One file per test and call: ctest runs the cases of this file in parallel processes.
  static int calls = 0;
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::filesystem::path scriptFile = dir / (test + "-" + std::to_string(++calls) + ".txt");
  std::ofstream(scriptFile) << script;
  return RunProgram(args + " --script " + scriptFile.string(), withErrors);
}

inline std::vector<nlohmann::json> Dumps(const std::string& out) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) dumps.push_back(nlohmann::json::parse(line));
  return dumps;
}

}  // namespace orb::test
