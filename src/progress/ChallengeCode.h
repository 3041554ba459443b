// Challenge codes: a run's seed, chaos level, curse and book pages as twelve characters to type and share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// What a code carries: enough to start the same run on any machine.
struct ChallengeRun {
  uint64_t seed = 0;
  int32_t chaos = 0;
  // The curse's identifier at chaos 15; "" below it.
  std::string curse;
  // One slot per chapter of the grimoire, "Null" for none.
  std::array<std::string, 5> pages{"Null", "Null", "Null", "Null", "Null"};
  bool operator==(const ChallengeRun&) const = default;
};

// A typed code read back: the run, or why there is none (a sentence for the player).
struct ChallengeCodeReading {
  std::optional<ChallengeRun> run;
  std::string problem;
};

// The code is eleven base-31 digits and one check digit over a 54-bit number packed from the fields, lowest
// first: the seed (24 bits), the chaos level (0-31, of which 0-15 are played), the curse (0 none, k the k-th curse
// of the skill table), and for each chapter 0-4 the page (0 none, k the k-th page of that chapter in table order,
// up to 15), stirred by a bijection before it is written. docs/challenge-codes.md gives the whole rule; codes stay
// valid while the table only gains records at the end of a chapter's pages or of the curses.
class ChallengeCode {
 public:
  static constexpr int kLength = 12;
  static constexpr int kSeedBits = 24;
  static constexpr uint64_t kSeedCount = uint64_t{1} << kSeedBits;
  // No 0, 1, I, L or O: nothing a player could read as another character.
  static constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

  // Whether a run's seed fits a code; the game draws every seed so that it does.
  static bool SeedFits(uint64_t seed) { return seed < kSeedCount; }
  // The twelve characters, or "" for a run no code can carry (a seed beyond 24 bits, a chaos level outside 0-15, a
  // curse below chaos 15, a record the tables lack): such runs are never started, so they show no code.
  static std::string Encode(const ChallengeRun& run);
  // Reads a code as a player types it: lower case, spaces, dashes and full-width characters are taken.
  static ChallengeCodeReading Decode(std::string_view typed);
  // The curses of the skill table in its order: a code's curse field counts in it.
  static std::vector<std::string> Curses();
  // "ABCD-EFGH-JKMN": how a code is shown.
  static std::string Grouped(const std::string& code);
};

}  // namespace orb
