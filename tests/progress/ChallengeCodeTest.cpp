// Challenge codes: every field comes back, every mistyped character is caught, and a code the game cannot play is
// refused with its reason. The codes here are packed by the rule docs/challenge-codes.md gives, not by the game.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuildInfo.h"

#include "data/JsonData.h"
#include "platform/AssetReader.h"
#include "progress/ChallengeCode.h"

namespace orb::test {
namespace {

constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The documented packing: seed in the low 24 bits, then chaos (5 bits), curse (5 bits) and a page per chapter (4
// bits each); stirred by two rounds of a multiplication modulo 2^54 and a fold of the bits 28 up; eleven base-31
// digits, most significant first, and a check digit that makes the sum of digit × position (1 to 12) 19 modulo 31.
std::string Packed(uint64_t seed, uint64_t chaos, uint64_t curse, std::array<uint64_t, 5> pages) {
  constexpr uint64_t kMask = (uint64_t{1} << 54) - 1;
  uint64_t value = seed | chaos << 24 | curse << 29;
  for (int i = 0; i < 5; ++i) value |= pages[i] << (34 + 4 * i);
  if (value <= kMask)
    for (uint64_t factor : {0x2545F4914F6CDD1DULL & kMask, 0x350BD8A7ULL}) {
      value = value * factor & kMask;
      value ^= value >> 28;
    }
  std::string code(11, ' ');
  for (int i = 10; i >= 0; --i, value /= 31) code[i] = kAlphabet[value % 31];
  uint64_t sum = 0;
  for (int i = 0; i < 11; ++i) sum += (i + 1) * kAlphabet.find(code[i]);
  for (std::size_t check = 0; check < 31; ++check)
    if ((sum + 12 * check) % 31 == 19) return code + kAlphabet[check];
  return "";
}

// The codes name the shipped table's pages and curses.
class ChallengeCodeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { JsonData::Load(AssetReader(build::kAssetDir)); }
};

std::string Problem(const std::string& code) { return ChallengeCode::Decode(code).problem; }

ChallengeRun MakeRun(uint64_t seed, int chaos, std::string curse, std::array<std::string, 5> pages) {
  return {.seed = seed, .chaos = chaos, .curse = std::move(curse), .pages = std::move(pages)};
}

const std::vector<ChallengeRun>& Runs() {
  static const std::vector<ChallengeRun> runs = {
      MakeRun(0, 0, "", {"S000", "Null", "Null", "Null", "Null"}),
      MakeRun(ChallengeCode::kSeedCount - 1, 14, "", {"S005", "S015", "S025", "S034", "S043"}),
      MakeRun(123456, 7, "", {"Null", "S006", "Null", "S026", "Null"}),
      MakeRun(9876543, 15, "C001", {"S000", "S007", "S017", "S027", "S036"}),
      MakeRun(42, 15, "C016", {"Null", "Null", "Null", "Null", "S035"}),
  };
  return runs;
}

TEST_F(ChallengeCodeTest, EveryFieldComesBackAsItWent) {
  for (const ChallengeRun& run : Runs()) {
    const std::string code = ChallengeCode::Encode(run);
    ASSERT_EQ(code.size(), 12u) << run.seed;
    EXPECT_EQ(code.find_first_not_of(kAlphabet), std::string::npos) << code;
    const ChallengeCodeReading read = ChallengeCode::Decode(code);
    ASSERT_TRUE(read.run) << code << " " << read.problem;
    EXPECT_EQ(*read.run, run) << code;
  }
}

TEST_F(ChallengeCodeTest, ACodeIsReadAsAPlayerTypesIt) {
  const std::string code = ChallengeCode::Encode(Runs()[3]);
  std::string lower;
  for (char c : code) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // Full-width "Ａ" and "２" are what a phone's Chinese keyboard types.
  std::string wide;
  for (char c : code) wide += c >= 'A' ? std::string("\xEF\xBC") + static_cast<char>(c - 'A' + 0xA1) :
                                         std::string("\xEF\xBC") + static_cast<char>(c - '0' + 0x90);
  for (const std::string& typed : {ChallengeCode::Grouped(code), " " + lower + " ", wide}) {
    const ChallengeCodeReading read = ChallengeCode::Decode(typed);
    ASSERT_TRUE(read.run) << typed << " " << read.problem;
    EXPECT_EQ(*read.run, Runs()[3]);
  }
  EXPECT_EQ(ChallengeCode::Grouped(code).size(), 14u);
}

TEST_F(ChallengeCodeTest, EverySingleMistypedCharacterIsCaught) {
  for (const ChallengeRun& run : Runs()) {
    const std::string code = ChallengeCode::Encode(run);
    for (std::size_t at = 0; at < code.size(); ++at)
      for (char other : kAlphabet) {
        if (other == code[at]) continue;
        std::string typo = code;
        typo[at] = other;
        EXPECT_EQ(Problem(typo), "挑战码有字符抄错了，请逐个核对。") << typo;
      }
    for (std::size_t at = 0; at + 1 < code.size(); ++at) {
      if (code[at] == code[at + 1]) continue;
      std::string swapped = code;
      std::swap(swapped[at], swapped[at + 1]);
      EXPECT_FALSE(ChallengeCode::Decode(swapped).run) << swapped;
    }
  }
}

TEST_F(ChallengeCodeTest, ACodeTheGameCannotPlayIsRefusedWithItsReason) {
  const std::array<uint64_t, 5> starting = {1, 0, 0, 0, 0};
  ASSERT_TRUE(ChallengeCode::Decode(Packed(5, 3, 0, starting)).run) << "the packing above is the game's";
  const struct {
    std::string code;
    std::string problem;
  } cases[] = {
      {"", "请输入挑战码。"},
      {"ABCD-EFGH", "挑战码应有12个字符，这里有8个。"},
      {Packed(5, 3, 0, starting) + "2", "挑战码应有12个字符，这里有13个。"},
      {"ABCD0EFGHJKM", "挑战码里没有“0”：挑战码不用数字0、1和字母I、L、O，请再核对一遍。"},
      {"ABCDoEFGHJKM", "挑战码里没有“O”：挑战码不用数字0、1和字母I、L、O，请再核对一遍。"},
      {"ABCD中EFGHJK", "挑战码里不能有“中”：挑战码只由数字和英文字母组成。"},
      {Packed(5, 16, 0, starting), "挑战码的混沌等级是16，最高只有15。"},
      {Packed(5, 31, 0, starting), "挑战码的混沌等级是31，最高只有15。"},
      {Packed(5, 14, 3, starting), "挑战码在混沌14带了诅咒，只有混沌15才有诅咒。"},
      {Packed(5, 15, 0, starting), "混沌15的挑战码必须带有诅咒。"},
      {Packed(5, 15, 17, starting), "挑战码中的诅咒在本游戏中不存在。"},
      {Packed(5, 2, 0, {7, 0, 0, 0, 0}), "挑战码中【序章】的书页在本游戏中不存在。"},
      {Packed(5, 2, 0, {1, 0, 0, 0, 10}), "挑战码中【终章】的书页在本游戏中不存在。"},
      {Packed(0, 0, 0, {0, 0, 0, 0, 16}), "这不是本游戏的挑战码。"},
  };
  for (const auto& c : cases) EXPECT_EQ(Problem(c.code), c.problem) << c.code;
}

TEST_F(ChallengeCodeTest, ARunNoCodeCanCarryHasNone) {
  const std::array<std::string, 5> pages = {"S000", "Null", "Null", "Null", "Null"};
  for (const ChallengeRun& run : {MakeRun(ChallengeCode::kSeedCount, 0, "", pages), MakeRun(1, 16, "", pages),
                                  MakeRun(1, 3, "C001", pages), MakeRun(1, 15, "", pages), MakeRun(1, 0, "", {"S006"})})
    EXPECT_EQ(ChallengeCode::Encode(run), "") << run.seed << " " << run.chaos;
}

}  // namespace
}  // namespace orb::test
