// Tests of rich-text tag parsing and the line breaker.
#include "platform/RichText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/Backend.h"
#include "platform/Text.h"

namespace orb {
namespace {

// A font where CJK characters are square, ASCII is half as wide, and lines are 1.3 sizes tall.
class FakeMetrics : public FontMetrics {
 public:
  // Full-width punctuation and curly quotes lie above 0x80 too, so they are as wide as a CJK
  // character.
  float Advance(char32_t codepoint, int pixelSize) override {
    return codepoint < 0x80 ? static_cast<float>(pixelSize) * 0.5f : static_cast<float>(pixelSize);
  }
  float LineHeight(int pixelSize) override { return static_cast<float>(pixelSize) * 1.3f; }
  float Ascent(int pixelSize) override { return static_cast<float>(pixelSize); }
};

std::string HexOf(Color c) {
  // Rounds to the nearest byte, because a channel stored as v/255 may come back slightly below v
  // and truncation would then print one less.
  const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// "text #RRGGBBAA size=N", with "↵" as the text of a line break; style parts only when set.
std::string Describe(const TextSpan& span) {
  std::string out = span.lineBreak ? "↵" : EncodeUtf8(span.text);
  if (span.hasColor) out += " " + HexOf(span.color);
  // A size of 0 means that no size tag applies to the span.
  if (span.size != 0) out += fmt::format(" size={}", span.size);
  return out;
}

std::vector<std::string> DescribeAll(const std::vector<TextSpan>& spans) {
  std::vector<std::string> out;
  for (const TextSpan& span : spans) out.push_back(Describe(span));
  return out;
}

struct ParseCase {
  const char* name;
  std::string input;
  std::vector<std::string> spans;
};

TEST(RichTextParse, SpansForEachInput) {
  // A tag that cannot be read stays in the text as written, together with its closer. A closer
  // ends the innermost open tag of its own kind, even across another tag: in
  // "<size=20><color=#FF0000>甲</size>乙</color>" the size ends after 甲 while the colour runs on
  // over 乙. A line break, whether a real line feed or a backslash and n, is a span of its own.
  // Neighbouring text of equal style becomes one span, so an empty tag pair leaves no trace.
  const std::vector<ParseCase> cases = {
      {"empty", "", {}},
      {"plain", "火球术", {"火球术"}},
      {"colour then plain", "<color=#DE5C00>[高阶]</color>火球术", {"[高阶] #DE5C00FF", "火球术"}},
      {"colour with alpha", "<color=#84000480>无法刷新</color>", {"无法刷新 #84000480"}},
      {"size with real line feed", "获得<size=20>（每回合）</size>5点金币\n下一行",
       {"获得", "（每回合） size=20", "5点金币", "↵", "下一行"}},
      {"backslash-n as the tables write it", "一\\n二", {"一", "↵", "二"}},
      {"backslash without n stays", "a\\b\\", {"a\\b\\"}},
      {"break keeps the open style", "<color=#FF0000>上\n下</color>", {"上 #FF0000FF", "↵ #FF0000FF", "下 #FF0000FF"}},
      {"nesting",
       "<color=#FF0000>红<size=20>大<color=#00FF00>绿</color>大</size>红</color>",
       {"红 #FF0000FF", "大 #FF0000FF size=20", "绿 #00FF00FF size=20", "大 #FF0000FF size=20", "红 #FF0000FF"}},
      {"closer ends innermost of its kind", "<size=20><color=#FF0000>甲</size>乙</color>", {"甲 #FF0000FF size=20", "乙 #FF0000FF"}},
      {"unclosed tag runs to the end", "<size=30>大字", {"大字 size=30"}},
      {"unknown tag is text", "<b>粗</b>", {"<b>粗</b>"}},
      {"named colour is text", "<color=red>红</color>", {"<color=red>红</color>"}},
      {"short hex is text", "<color=#FFF>白", {"<color=#FFF>白"}},
      {"non-numeric size is text", "<size=abc>字</size>", {"<size=abc>字</size>"}},
      {"zero size is text", "<size=0>字", {"<size=0>字"}},
      {"stray closers are text", "字</size></color>", {"字</size></color>"}},
      {"unclosed angle at the end", "金币<", {"金币<"}},
      {"tag cut off at the end", "金币<color=#FF0000", {"金币<color=#FF0000"}},
      {"second angle starts the real tag", "<<color=#FF0000>红", {"<", "红 #FF0000FF"}},
      {"empty tag pair leaves one span", "一<color=#FF0000></color>二", {"一二"}},
      {"same style across tags merges", "<color=#FF0000>一</color><color=#FF0000>二</color>", {"一二 #FF0000FF"}},
  };
  for (const ParseCase& c : cases) {
    // The whole list is compared, so a stray empty span or an unmerged neighbour fails the case.
    EXPECT_EQ(DescribeAll(ParseRichText(c.input)), c.spans) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------------------------

class RichTextLayoutTest : public ::testing::Test {
 protected:
  RichTextLayoutTest() { style.size = 10; }

  // Sets only the width and alignment, so a test may change other parts of the style, such as line
  // spacing, beforehand. A maxWidth of 0 turns wrapping off.
  TextLayout Layout(const std::string& text, float maxWidth, TextAlign align = TextAlign::Left) {
    style.maxWidth = maxWidth;
    style.align = align;
    return LayoutRichText(ParseRichText(text), style, metrics);
  }
  // Joins the runs of each line whatever their style, so spaces dropped at a break are missing
  // from the result.
  std::vector<std::string> Lines(const std::string& text, float maxWidth) {
    std::vector<std::string> out;
    for (const TextLine& line : Layout(text, maxWidth).lines) {
      std::string joined;
      for (const GlyphRun& run : line.runs) joined += run.utf8;
      out.push_back(joined);
    }
    return out;
  }

  FakeMetrics metrics;
  TextStyle style;
};

struct BreakCase {
  const char* name;
  std::string input;
  float maxWidth;
  std::vector<std::string> lines;
};

// Closing punctuation may not start a line. In "一二三，四" at width 30 the first three characters fill
// the line, so 三 moves down with the comma, giving 一二 and 三，四. An opening bracket may not end a
// line and moves down in the same way. A run of digits stays whole: 获得 takes 20 and 12345 another
// 25, which is over 40, so the number starts the next line, where 点 brings it to 35 and 金 no
// longer fits.
TEST_F(RichTextLayoutTest, BreaksLines) {
  // At size 10 a CJK character is 10 wide and an ASCII one 5.
  const std::vector<BreakCase> cases = {
      {"chinese wraps anywhere", "一二三四五六七", 30, {"一二三", "四五六", "七"}},
      {"exact fit stays on one line", "一二三", 30, {"一二三"}},
      {"no width means no wrapping", "一二三四五六七", 0, {"一二三四五六七"}},
      {"explicit breaks with no width", "一\n二\\n三", 0, {"一", "二", "三"}},
      {"closing comma carries its character down", "一二三，四", 30, {"一二", "三，四"}},
      {"closing quote and full stop together", "一二三。」四", 40, {"一二", "三。」四"}},
      {"ascii closing punctuation", "一二三!四", 30, {"一二", "三!四"}},
      {"opening bracket moves down", "一二（三）", 30, {"一二", "（三）"}},
      {"opening quote moves down", "甲乙“丙”", 30, {"甲乙", "“丙”"}},
      {"closing punctuation hangs when nothing can move", "一，二", 10, {"一，", "二"}},
      {"latin words stay whole", "hello world foo", 60, {"hello world", "foo"}},
      {"several spaces at a break are dropped", "ab   cd", 15, {"ab", "cd"}},
      {"word longer than the line breaks between letters", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
      {"long word after chinese starts its own line", "中abcdefgh", 20, {"中", "abcd", "efgh"}},
      {"digits and chinese break between them", "获得12345点金币", 40, {"获得", "12345点", "金币"}},
      {"number keeps its percent sign", "暴击50％", 30, {"暴击", "50％"}},
  };
  for (const BreakCase& c : cases) {
    EXPECT_EQ(Lines(c.input, c.maxWidth), c.lines) << c.name;
  }
}

TEST_F(RichTextLayoutTest, HangingPunctuationOverflowsTheWidth) {
  const TextLayout layout = Layout("一，二", 10);
  ASSERT_EQ(layout.lines.size(), 2u);
  // The comma stays because 一 is alone on its line and cannot move down. The line reports its real
  // width, 20, although the limit is 10.
  EXPECT_FLOAT_EQ(layout.lines[0].width, 20);
}

TEST_F(RichTextLayoutTest, DroppedSpaceIsNotMeasured) {
  const TextLayout layout = Layout("hello world", 40);
  ASSERT_EQ(layout.lines.size(), 2u);
  // The five letters take 25. The space at the break would make it 30, and it must not push the
  // next line to the right either.
  EXPECT_FLOAT_EQ(layout.lines[0].width, 25);
  EXPECT_FLOAT_EQ(layout.lines[1].runs[0].x, 0);
}

TEST_F(RichTextLayoutTest, AlignsRunsInsideTheWidth) {
  struct AlignCase {
    TextAlign align;
    float maxWidth;
    float shortLineX;
  };
  // "一二三四五" breaks into a full line of 40 and "五" of 10.
  for (const AlignCase& c : {AlignCase{TextAlign::Left, 40, 0}, AlignCase{TextAlign::Center, 40, 15},
                             AlignCase{TextAlign::Right, 40, 30}, AlignCase{TextAlign::Center, 60, 5}}) {
    const TextLayout layout = Layout("一二三四五", c.maxWidth, c.align);
    ASSERT_GE(layout.lines.size(), 1u);
    // The offset is the free width, halved for centring: (40 - 10) / 2 is 15, and aligned right it
    // is 30. At 60 all five characters fit on one line of 50, so the last line is also the first
    // and starts at (60 - 50) / 2, which is 5.
    EXPECT_FLOAT_EQ(layout.lines.back().runs[0].x, c.shortLineX) << static_cast<int>(c.align) << " " << c.maxWidth;
  }
}

TEST_F(RichTextLayoutTest, WithoutWidthAlignsToTheWidestLine) {
  const TextLayout layout = Layout("一二三四\n五", 0, TextAlign::Center);
  ASSERT_EQ(layout.lines.size(), 2u);
  // With no limit to align to, the widest line, 40, stands in for the width: the short line starts
  // at (40 - 10) / 2, which is 15.
  EXPECT_FLOAT_EQ(layout.width, 40);
  EXPECT_FLOAT_EQ(layout.lines[0].runs[0].x, 0);
  EXPECT_FLOAT_EQ(layout.lines[1].runs[0].x, 15);
}

TEST_F(RichTextLayoutTest, RunsSplitOnStyleAndCarryTheirX) {
  const TextLayout layout = Layout("<color=#FF0000>一二</color>三<size=20>四</size>", 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  const std::vector<GlyphRun>& runs = layout.lines[0].runs;
  // Characters of equal style share a run, so six glyph positions are not expected, just three
  // runs. Text without a colour tag takes the colour of the base style. Each x is the sum of the
  // widths before it: 20 after two characters, 30 after the third, and the last one is 20 wide,
  // which makes 50.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].utf8, "一二");
  EXPECT_EQ(runs[0].color, Color::Hex("#FF0000"));
  EXPECT_EQ(runs[1].utf8, "三");
  EXPECT_EQ(runs[1].color, style.color);
  EXPECT_FLOAT_EQ(runs[1].x, 20);
  EXPECT_EQ(runs[2].size, 20);
  EXPECT_FLOAT_EQ(runs[2].x, 30);
  EXPECT_FLOAT_EQ(layout.lines[0].width, 50);
}

TEST_F(RichTextLayoutTest, LineHeightFollowsTheLargestSize) {
  style.lineSpacing = 1.5f;
  const TextLayout layout = Layout("一<size=20>二</size>三\n四", 0);
  ASSERT_EQ(layout.lines.size(), 2u);
  // The largest size on a line sets its height, here 20 * 1.3 * 1.5, which is 39. Line spacing
  // stretches the height and with it the start of the next line, but not the ascent, which stays
  // 20.
  EXPECT_FLOAT_EQ(layout.lines[0].height, 20 * 1.3f * 1.5f);
  EXPECT_FLOAT_EQ(layout.lines[0].ascent, 20);
  EXPECT_FLOAT_EQ(layout.lines[1].y, 20 * 1.3f * 1.5f);
  EXPECT_FLOAT_EQ(layout.lines[1].height, 10 * 1.3f * 1.5f);
  EXPECT_FLOAT_EQ(layout.height, 30 * 1.3f * 1.5f);
}

TEST_F(RichTextLayoutTest, WrappedLinesOfALargerSizeUseTheirOwnWidth) {
  // At size 20 only two characters fit in 40.
  const TextLayout layout = Layout("<size=20>一二三</size>", 40);
  // Widths are measured at the size of the tag, not at the base size of 10, at which all three
  // characters would fit.
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[0].width, 40);
  EXPECT_FLOAT_EQ(layout.lines[1].y, 26);
}

TEST_F(RichTextLayoutTest, EmptyAndTrailingBreaks) {
  // An empty text has no lines at all, whereas a break at the end of a text opens one more line
  // with no runs.
  const TextLayout empty = Layout("", 100);
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_FLOAT_EQ(empty.height, 0);

  const TextLayout trailing = Layout("<size=20>一\n</size>", 100);
  ASSERT_EQ(trailing.lines.size(), 2u);
  EXPECT_TRUE(trailing.lines[1].runs.empty());
  EXPECT_FLOAT_EQ(trailing.lines[1].y, 26);
  // A line without text takes its height from the base size, 10 * 1.3, even though the break
  // before it stood inside the size tag. The total is 26 + 13.
  EXPECT_FLOAT_EQ(trailing.lines[1].height, 13);
  EXPECT_FLOAT_EQ(trailing.height, 39);

  const TextLayout blank = Layout("上\n\n下", 100);
  ASSERT_EQ(blank.lines.size(), 3u);
  EXPECT_TRUE(blank.lines[1].runs.empty());
  // The blank line still takes up its 13, so the third line starts at 26.
  EXPECT_FLOAT_EQ(blank.lines[2].y, 26);
}

// Glyphs are drawn at whole pixel sizes: on a half-size screen a 31-pixel text is drawn at 16 pixels, so each
// character is wider than half its design width. A coloured run after Chinese characters must start where the
// drawn characters before it end, or it is drawn over the last of them.
TEST_F(RichTextLayoutTest, ARunStartsWhereTheDrawnRunBeforeItEnds) {
  const char* texts[] = {"伤害<color=#DE5C00>+3</color>。", "各获得<color=#DE5C00>5</color>点",
                         "消除4个<color=#DE5C00>水</color>回复<size=40>1</size>点"};
  for (const float scale : {1.0f, 0.5f, 0.37f, 1.3f, 2.0f / 3.0f})
    for (const int size : {31, 30, 25})
      for (const char* text : texts) {
        SCOPED_TRACE(fmt::format("{} at size {} and scale {}", text, size, scale));
        style.size = size;
        style.pixelScale = scale;
        const TextLayout layout = Layout(text, 0);
        ASSERT_EQ(layout.lines.size(), 1u);
        float drawnEnd = 0;  // where the renderer's pen stands after the runs so far, in screen pixels
        for (const GlyphRun& run : layout.lines[0].runs) {
          EXPECT_NEAR(run.x * scale, drawnEnd, 0.01f) << run.utf8;
          for (const char32_t c : DecodeUtf8(run.utf8)) drawnEnd += metrics.Advance(c, PixelSize(run.size, scale));
        }
      }
}

// A size smaller than the minimum is raised to it; larger sizes and the text's own size stay.
TEST_F(RichTextLayoutTest, NoRunIsSmallerThanTheMinimumSize) {
  style.size = 20;
  style.minimumSize = 24;
  const TextLayout layout = Layout("小<size=12>更小</size><size=30>大</size>", 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  std::vector<int> sizes;
  for (const GlyphRun& run : layout.lines[0].runs) sizes.push_back(run.size);
  EXPECT_EQ(sizes, (std::vector<int>{24, 30}));
  EXPECT_FLOAT_EQ(layout.width, 24 * 3 + 30);
  EXPECT_FLOAT_EQ(layout.lines[0].height, 30 * 1.3f);
}

}  // namespace
}  // namespace orb
