// Decimal text of floats: the same text as the standard library's shortest form, and its reader's rules.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/DecimalText.h"

namespace orb {
namespace {

std::string StandardShortest(float value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Floats of every size and both signs, spread over the whole bit range, plus the values the game prints most.
TEST(DecimalText, ShortestMatchesTheStandardFormAcrossTheFloats) {
  for (uint32_t bits = 0; bits < 0xFF000000u; bits += 0x000F4243u) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(decimal::Shortest(value), StandardShortest(value)) << bits;
    ASSERT_EQ(decimal::Shortest(-value), StandardShortest(-value)) << bits;
  }
  for (float value : {0.1f, 0.5f, 1.0f, 1.5f, 2.25f, 100.0f, 1234.5f, 0.001f, 1e10f, 1e-7f, 16777216.0f, 3.4e38f,
                      std::numeric_limits<float>::denorm_min(), 0.0f, -0.0f})
    EXPECT_EQ(decimal::Shortest(value), StandardShortest(value)) << value;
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
