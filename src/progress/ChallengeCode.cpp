#include "progress/ChallengeCode.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "platform/Text.h"
#include "progress/SkillBookWindow.h"
#include "state/RunStart.h"

namespace orb {

namespace {

constexpr uint64_t kBase = ChallengeCode::kAlphabet.size();
constexpr int kDataDigits = ChallengeCode::kLength - 1;
// The field widths of the packed number, lowest first after the seed.
constexpr int kChaosBits = 5;
constexpr int kCurseBits = 5;
constexpr int kPageBits = 4;
constexpr int kChapters = vocab::kBookChapterCount;
static_assert(std::tuple_size_v<decltype(ChallengeRun::pages)> == kChapters);
constexpr int kPackedBits = ChallengeCode::kSeedBits + kChaosBits + kCurseBits + kChapters * kPageBits;
constexpr int kHighestChaos = 15;
// The check digit makes the digits' weighted sum (weights 1 to 12, left to right) this value modulo 31. A weight
// never a multiple of 31 catches every changed character; neighbouring weights differ by one, so swapping two
// neighbours is caught too. 13 is 12's inverse modulo 31.
constexpr uint64_t kCheckTarget = 19;
constexpr uint64_t kInverseOfLastWeight = 13;

static_assert(kPackedBits == 54, "the fields fill 54 bits");
static_assert(RunStart::kFreshSeedBits <= ChallengeCode::kSeedBits, "every new run's seed fits its code");
static_assert((12 * kInverseOfLastWeight) % kBase == 1);

// 31^11 bounds what eleven digits hold; the packed number must stay below it.
constexpr uint64_t DataCapacity() {
  uint64_t capacity = 1;
  for (int i = 0; i < kDataDigits; ++i) capacity *= kBase;
  return capacity;
}
static_assert((uint64_t{1} << kPackedBits) <= DataCapacity());

std::vector<std::string> PagesOf(int chapter) {
  std::vector<std::string> pages;
  for (const SkillDataContent& s : JsonData::SkillData.Item)
    if (s.SystemType == vocab::kSystemBook && SkillBookWindow::ChapterOf(s.SID) == chapter) pages.push_back(s.SID);
  return pages;
}

// 0 for none ("" or "Null"), k for the k-th entry of the list, -1 for a name the list lacks.
int PlaceIn(const std::vector<std::string>& list, const std::string& name) {
  if (name.empty() || name == "Null") return 0;
  const auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin()) + 1;
}

int DigitOf(char c) {
  const std::size_t at = ChallengeCode::kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

uint64_t CheckDigit(const std::string& data) {
  uint64_t sum = 0;
  for (int i = 0; i < kDataDigits; ++i) sum += static_cast<uint64_t>(i + 1) * static_cast<uint64_t>(DigitOf(data[i]));
  return (kCheckTarget + kBase * kBase - sum % kBase) % kBase * kInverseOfLastWeight % kBase;
}

// Full-width forms (a phone's Chinese keyboard types them) as their plain characters, letters in upper case.
char32_t Plain(char32_t c) {
  if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
  if (c == 0x3000) c = ' ';
  if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  return c;
}

bool IsSeparator(char32_t c) { return c == ' ' || c == '-' || c == '\t'; }

std::string CharacterProblem(char32_t c) {
  const std::string shown = c < 0x20 || c == 0x7F ? std::string("?") : EncodeUtf8(std::u32string(1, c));
  if (std::u32string_view(U"01ILO").find(c) != std::u32string_view::npos)
    return "挑战码里没有“" + shown + "”：挑战码不用数字0、1和字母I、L、O，请再核对一遍。";
  return "挑战码里不能有“" + shown + "”：挑战码只由数字和英文字母组成。";
}

// The packed number is stirred before it is written, so codes of runs alike (the day's runs, seeds one apart) look
// nothing alike and no digit stands for one field: a bijection of [0, 2^54) of two rounds, each a multiplication
// by an odd number modulo 2^54 and a shift by 28 bits folded in (its own inverse, as 2 × 28 > 54).
constexpr uint64_t kPackedMask = (uint64_t{1} << kPackedBits) - 1;
constexpr uint64_t kStir[2] = {0x2545F4914F6CDD1DULL & kPackedMask, 0x1A85EC53ULL * 2 + 1};
constexpr int kFold = 28;

// The inverse of an odd number modulo 2^64, by Newton's iteration (each step doubles the bits that are right).
constexpr uint64_t InverseOf(uint64_t odd) {
  uint64_t inverse = odd;
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse;
}
static_assert((kStir[0] * InverseOf(kStir[0]) & kPackedMask) == 1 && (kStir[1] * InverseOf(kStir[1]) & kPackedMask) == 1);

uint64_t Stirred(uint64_t packed) {
  for (uint64_t factor : kStir) {
    packed = packed * factor & kPackedMask;
    packed ^= packed >> kFold;
  }
  return packed;
}

uint64_t Unstirred(uint64_t stirred) {
  for (int round = 1; round >= 0; --round) {
    stirred ^= stirred >> kFold;
    stirred = stirred * InverseOf(kStir[round]) & kPackedMask;
  }
  return stirred;
}

uint64_t Field(uint64_t packed, int low, int bits) { return (packed >> low) & ((uint64_t{1} << bits) - 1); }

constexpr int kChaosAt = ChallengeCode::kSeedBits;
constexpr int kCurseAt = kChaosAt + kChaosBits;
constexpr int kPagesAt = kCurseAt + kCurseBits;

ChallengeCodeReading Refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

// The fields of a packed number that passed its check, each held to what the game knows.
ChallengeCodeReading Unpack(uint64_t packed) {
  if (packed >> kPackedBits) return Refused("这不是本游戏的挑战码。");
  packed = Unstirred(packed);
  ChallengeRun run;
  run.seed = Field(packed, 0, ChallengeCode::kSeedBits);
  run.chaos = static_cast<int32_t>(Field(packed, kChaosAt, kChaosBits));
  if (run.chaos > kHighestChaos)
    return Refused("挑战码的混沌等级是" + std::to_string(run.chaos) + "，最高只有" + std::to_string(kHighestChaos) + "。");
  const std::vector<std::string> curses = ChallengeCode::Curses();
  const auto curse = static_cast<std::size_t>(Field(packed, kCurseAt, kCurseBits));
  if (curse > curses.size()) return Refused("挑战码中的诅咒在本游戏中不存在。");
  if (curse > 0 && run.chaos < kHighestChaos)
    return Refused("挑战码在混沌" + std::to_string(run.chaos) + "带了诅咒，只有混沌15才有诅咒。");
  if (curse == 0 && run.chaos == kHighestChaos) return Refused("混沌15的挑战码必须带有诅咒。");
  if (curse > 0) run.curse = curses[curse - 1];
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    const std::vector<std::string> pages = PagesOf(chapter);
    const auto page = static_cast<std::size_t>(Field(packed, kPagesAt + chapter * kPageBits, kPageBits));
    if (page > pages.size())
      return Refused("挑战码中【" + SkillBookWindow::ChapterName(chapter) + "】的书页在本游戏中不存在。");
    if (page > 0) run.pages[chapter] = pages[page - 1];
  }
  return {run, ""};
}

}  // namespace

std::vector<std::string> ChallengeCode::Curses() {
  std::vector<std::string> curses;
  for (const SkillDataContent& s : JsonData::SkillData.Item)
    if (s.SystemType == vocab::kSystemCurse) curses.push_back(s.SID);
  return curses;
}

std::string ChallengeCode::Encode(const ChallengeRun& run) {
  if (!SeedFits(run.seed) || run.chaos < 0 || run.chaos > kHighestChaos) return "";
  const int curse = PlaceIn(ChallengeCode::Curses(), run.curse);
  if (curse < 0 || (curse > 0) != (run.chaos == kHighestChaos)) return "";
  uint64_t packed = run.seed | static_cast<uint64_t>(run.chaos) << kChaosAt | static_cast<uint64_t>(curse) << kCurseAt;
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    const int page = PlaceIn(PagesOf(chapter), run.pages[chapter]);
    if (page < 0 || page >= (1 << kPageBits)) return "";
    packed |= static_cast<uint64_t>(page) << (kPagesAt + chapter * kPageBits);
  }
  packed = Stirred(packed);
  std::string code(kDataDigits, ' ');
  for (int i = kDataDigits - 1; i >= 0; --i, packed /= kBase)
    code[static_cast<std::size_t>(i)] = kAlphabet[static_cast<std::size_t>(packed % kBase)];
  return code + kAlphabet[static_cast<std::size_t>(CheckDigit(code))];
}

ChallengeCodeReading ChallengeCode::Decode(std::string_view typed) {
  std::string code;
  for (char32_t c : DecodeUtf8(typed)) {
    c = Plain(c);
    if (IsSeparator(c)) continue;
    if (c > 0x7F || DigitOf(static_cast<char>(c)) < 0) return Refused(CharacterProblem(c));
    code += static_cast<char>(c);
  }
  if (code.empty()) return Refused("请输入挑战码。");
  if (code.size() != kLength)
    return Refused("挑战码应有" + std::to_string(kLength) + "个字符，这里有" + std::to_string(code.size()) + "个。");
  if (static_cast<uint64_t>(DigitOf(code.back())) != CheckDigit(code))
    return Refused("挑战码有字符抄错了，请逐个核对。");
  uint64_t packed = 0;
  for (int i = 0; i < kDataDigits; ++i) packed = packed * kBase + static_cast<uint64_t>(DigitOf(code[i]));
  return Unpack(packed);
}

std::string ChallengeCode::Grouped(const std::string& code) {
  std::string grouped;
  for (std::size_t i = 0; i < code.size(); ++i) grouped += (i > 0 && i % 4 == 0 ? "-" : "") + code.substr(i, 1);
  return grouped;
}

}  // namespace orb
