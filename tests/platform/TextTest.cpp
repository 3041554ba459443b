/*
 * Checks the conversion between UTF-8 bytes and UTF-32 code points in both directions. Well-formed
 * text must survive the round trip, while malformed input must come out as U+FFFD instead of
 * failing: one mark per offending byte when decoding, one per unencodable code point when
 * encoding.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(TextTest, ChineseTextRoundTrips) {
  const std::string text = "元素球阵「火球」。🔥 ok";
  const std::u32string decoded = DecodeUtf8(text);
  EXPECT_EQ(decoded, U"元素球阵「火球」。🔥 ok");
  EXPECT_EQ(EncodeUtf8(decoded), text);
}

TEST(TextTest, EncodesEachLengthAtItsBoundaries) {
  const std::u32string codepoints = {0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
  const std::string encoded = EncodeUtf8(codepoints);
  // The explicit length keeps the leading NUL from ending the literal: two code points at each
  // encoded length give 2 + 4 + 6 + 8 = 20 bytes.
  EXPECT_EQ(encoded, std::string("\x00\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", 20));
  EXPECT_EQ(DecodeUtf8(encoded), codepoints);
}

TEST(TextTest, InvalidBytesDecodeToOneReplacementEach) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  };
  // A broken sequence must not swallow what follows it: E7 81 gives two marks, and decoding
  // resumes at the z.
  const Case cases[] = {
      {"lone continuation", "a\x80z", U"a\uFFFDz"},
      {"invalid lead bytes", "\xFE\xFF\xC0\xC1", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"overlong two bytes", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong four bytes", "\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"truncated at end", "\xE7\x81", U"\uFFFD\uFFFD"},
      {"truncated before ascii", "\xE7\x81z火", U"\uFFFD\uFFFDz火"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

TEST(TextTest, UnencodableCodePointsBecomeReplacement) {
  std::string out;
  AppendUtf8(out, 0xD800);
  AppendUtf8(out, 0x110000);
  EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace orb
