// The autoplay bot: plays whole runs headless with a simple policy and reports each run on one line.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace orb {

class Engine;

struct AutoplayOptions {
  int runs = 1;
  uint64_t seed = 1;
  int chaos = 0;
  bool tutorialDone = true;
  float stallSeconds = 300;  // game seconds without a stage change that count as a stall
};

struct AutoplayRun {
  uint64_t seed = 0;
  std::string result;  // "victory", "defeat" or "stalled"
  std::string stage;
  int level = 0;
  int kills = 0;
  int playerRounds = 0;
  long long frames = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;
  float gold = 0;
  std::string skills;  // the run's owned skills at its end, joined by ","; "-" for none
};

class Autoplay {
 public:
  Autoplay(Engine& engine, AutoplayOptions options) : engine_(engine), options_(options) {}
  // Plays every run and prints a line for each; returns 1 when a run stalled (its last dump follows its line).
  int PlayAll(std::ostream& out);
  AutoplayRun PlayOne(uint64_t seed);

 private:
  bool ClearLargestGroup();
  Engine& engine_;
  AutoplayOptions options_;
};

}  // namespace orb
