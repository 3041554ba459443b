// The autoplay bot: plays whole runs headless with a simple policy and reports each run on one line.
//
// Board: in every player round it clears the group worth most: each element ball counts by its column (1 where an
// enemy or a treasure box stands, a quarter more for each row lower the lowest enemy there stands, a quarter in an
// empty column), a whole column of one type adds six times its column's worth (a special bullet), and no-element
// balls count a tenth each; once they hold a fifth of the board they block it, and then count a point each, less
// half a point per point of health the clear costs, while that cost stays under a quarter of the player's health.
// Shop, whenever it is open: every offer gets a score, its quality (0, 1 or 2) plus its fit, the share of the
// element points collected in the run that its elements stand for (0 to 1, doubled), plus 1 for an attack skill.
// It buys the best offer when that offer fits (an element it collects a quarter of its points in, or a
// no-element skill) or when no redraw is left to try; otherwise it redraws, free or for gold, at most twice per
// choice and only while the gold stays above the price. It never skips while an offer exists; three empty slots
// are skipped. With an explore count N, every N-th purchase instead takes one of the first draw's offers at random.
// At chaos 15 it takes the first curse offered.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace orb {

class Engine;
class SceneObject;

struct AutoplayOptions {
  int runs = 1;
  uint64_t seed = 1;
  int chaos = 0;
  bool tutorialDone = true;
  int explore = 0;  // every explore-th purchase takes an offer drawn uniformly, to measure every skill; 0: never
  float stallSeconds = 300;  // seconds of play (paused ones too) without a stage change that count as a stall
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
  std::vector<std::string> bought;  // skills bought in the shop, in order
};

class Autoplay {
 public:
  Autoplay(Engine& engine, AutoplayOptions options) : engine_(engine), options_(options) {}
  // Plays every run and prints a line for each; returns 1 when a run stalled (its last dump follows its line).
  int PlayAll(std::ostream& out);
  AutoplayRun PlayOne(uint64_t seed);

 private:
  bool ClearBestGroup();
  // One decision in the open shop; false when the shop is not open.
  bool ChooseInShop(AutoplayRun& run);
  // Answers the curse choice of a run at the highest chaos level; false when it is not open.
  bool ChooseCurse();
  // A tap on the middle of the object found by following the names down from root (each the first of its name at
  // any depth below the one before); false when it is missing or hidden.
  bool TapNamed(const SceneObject& root, const std::vector<std::string>& path);
  Engine& engine_;
  AutoplayOptions options_;
  int redrawsThisChoice_ = 0;
};

}  // namespace orb
