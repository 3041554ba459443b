// Rich text: parsing <color=#RRGGBB> and <size=N> tags into styled spans, and breaking them into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace orb {

class FontMetrics;

// A run of text with one style. A span with hasColor false takes the label's own colour; size 0 means the
// label's own size. A "\n" in the text (the real line-feed character, or the two characters backslash and n as the
// tables write it) becomes a span with lineBreak set.
struct TextSpan {
  std::u32string text;
  Color color;
  bool hasColor = false;
  int size = 0;
  bool lineBreak = false;
};

// Tags nest; a closing tag ends the innermost open tag of its kind. Anything that is not a well-formed known tag
// (an unknown tag, a bad colour, a stray closing tag) is kept as literal text.
std::vector<TextSpan> ParseRichText(std::string_view text);

// A laid-out piece of one line, ready to draw: UTF-8 text, its left edge, its style.
struct GlyphRun {
  std::string utf8;
  float x = 0;
  Color color;
  int size = 0;
  float ascent = 0;  // of this run's size, in the layout's units
};

struct TextLine {
  std::vector<GlyphRun> runs;
  float y = 0;        // top of the line
  float width = 0;
  float height = 0;   // line height of the largest size on the line
  float ascent = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  int size = 40;
  Color color;
  float maxWidth = 0;  // 0: no wrapping
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1.0f;  // multiplies the line height
  // Screen pixels per design pixel where the text is drawn. Glyphs are drawn at whole pixel sizes, so the text is
  // measured at the pixel size it is drawn at (and given back in design pixels): a run then starts where the run
  // before it really ends, instead of where an unrounded size would have ended it.
  float pixelScale = 1.0f;
  // No run is laid out, and so drawn, smaller than this, whatever its <size> asks.
  int minimumSize = 0;
};

// The whole pixel size a design size is drawn at, at least 1.
int PixelSize(int designSize, float pixelScale);

// Breaks the spans into lines no wider than style.maxWidth. Latin words are kept whole where they fit (broken at
// spaces); CJK text may break between any two characters, except that closing punctuation (，。、；：？！」』）》】…
// and their ASCII forms) never starts a line and opening punctuation (「『（《【“‘) never ends one. A word longer
// than a line is broken between characters. Runs are aligned inside maxWidth (or the widest line when 0).
TextLayout LayoutRichText(const std::vector<TextSpan>& spans, const TextStyle& style, FontMetrics& metrics);

}  // namespace orb
