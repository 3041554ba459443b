// Decimal text of floats: the same text as the standard library's shortest form, and its reader's rules.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/DecimalText.h"

namespace orb {
namespace {

std::string StandardShortest(float value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The floats the two writers are held to: of every size and both signs, spread over the whole bit range; every
// power of two and its neighbours, where the gap below a float is half the gap above and the shortest digits are
// hardest to find; whole numbers past 2^24, written exactly in fixed form; tenths, hundredths and thousandths as the
// game's tables write them; and the values the game prints most.
std::vector<float> FloatTable() {
  std::vector<float> table;
  const auto fromBits = [](uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  };
  for (uint32_t bits = 0; bits < 0x7F800000u; bits += 0x00004F1Bu) table.push_back(fromBits(bits));
  for (uint32_t exponent = 0; exponent < 255; ++exponent)
    for (uint32_t mantissa : {0u, 1u, 2u, 0x7FFFFFu, 0x7FFFFEu}) table.push_back(fromBits(exponent << 23 | mantissa));
  for (float whole = 16777216.0f; whole < 4.3e9f; whole *= 1.37f)
    for (float near = whole, k = 0; k < 4; ++k, near = std::nextafter(near, INFINITY)) table.push_back(near);
  for (int n = 0; n <= 20000; ++n)
    for (float scale : {10.0f, 100.0f, 1000.0f}) table.push_back(static_cast<float>(n) / scale);
  for (float value : {0.1f, 0.5f, 1.0f, 1.5f, 2.25f, 100.0f, 1234.5f, 0.001f, 1e10f, 1e-7f, 16777216.0f, 3.4e38f,
                      53296128.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 0.0f})
    table.push_back(value);
  const size_t positives = table.size();
  for (size_t i = 0; i < positives; ++i) table.push_back(-table[i]);
  return table;
}

// The C library's search for the fewest digits must give the standard writer's text exactly: the browser writes
// with it, and dumps and saves have to read alike on every face.
TEST(DecimalText, ShortestMatchesTheStandardFormAcrossTheFloats) {
  for (float value : FloatTable()) {
    const std::string standard = StandardShortest(value);
    ASSERT_EQ(decimal::ShortestFromPrintf(value), standard) << std::hexfloat << value;
    ASSERT_EQ(decimal::Shortest(value), standard) << std::hexfloat << value;
  }
}

TEST(DecimalText, ReadsWhatTheStandardReaderReads) {
  struct Case { const char* text; size_t used; double value; };
  const Case cases[] = {{"12.5", 4, 12.5},     {"-3", 2, -3},   {".5x", 2, 0.5},  {"1e3", 3, 1000},
                        {"2E-2z", 4, 0.02},    {"7e", 1, 7},    {"5.", 2, 5},     {"1e+", 1, 1},
                        {"0.1", 3, 0.1},       {"inf", 3, INFINITY}};
  for (const Case& c : cases) {
    double value = -1;
    const char* end = decimal::Parse(c.text, c.text + std::strlen(c.text), value);
    ASSERT_NE(end, nullptr) << c.text;
    EXPECT_EQ(static_cast<size_t>(end - c.text), c.used) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  for (const char* bad : {"", "+1", " 1", ".", "-", "e5", "1e999"}) {
    double value = -1;
    EXPECT_EQ(decimal::Parse(bad, bad + std::strlen(bad), value), nullptr) << bad;
    EXPECT_EQ(value, -1) << bad;
  }
  float f = 0;
  const char* text = "0.1";
  ASSERT_NE(decimal::Parse(text, text + 3, f), nullptr);
  EXPECT_EQ(f, 0.1f);  // read straight to float, not through a double
}

}  // namespace
}  // namespace orb
