// Rich text: reading colour and size tags into styled spans, and the line breaker that lays them out.
#include "platform/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/Backend.h"
#include "platform/Text.h"

namespace orb {

namespace {

// ---------------------------------------------------------------------------------------------------------------
// Parsing

struct SpanStyle {
  bool hasColor = false;
  Color color;
  int size = 0;
  bool operator==(const SpanStyle&) const = default;
};

class StyleStack {
 public:
  SpanStyle Current() const {
    SpanStyle style;
    if (!colors_.empty()) {
      style.hasColor = true;
      style.color = colors_.back();
    }
    if (!sizes_.empty()) style.size = sizes_.back();
    return style;
  }
  void PushColor(Color color) { colors_.push_back(color); }
  void PushSize(int size) { sizes_.push_back(size); }
  bool PopColor() { return Pop(colors_); }
  bool PopSize() { return Pop(sizes_); }

 private:
  template <typename T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }
  std::vector<Color> colors_;
  std::vector<int> sizes_;
};

enum class TagKind { OpenColor, CloseColor, OpenSize, CloseSize };

struct Tag {
  TagKind kind = TagKind::OpenColor;
  Color color;
  int size = 0;
  size_t length = 0;  // in code points, '<' and '>' included
};

// The longest well-formed tag is "<color=#RRGGBBAA>"; looking no further keeps a lone '<' in a long text cheap.
constexpr size_t kMaxTagLength = 24;
// Four digits are far beyond any size a screen shows, and cannot overflow.
constexpr size_t kMaxSizeDigits = 4;

std::optional<int> ParseTagSize(std::string_view digits) {
  if (digits.empty() || digits.size() > kMaxSizeDigits) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value <= 0) return std::nullopt;
  return value;
}

std::optional<Tag> ParseTagBody(std::string_view body) {
  constexpr std::string_view kColor = "color=";
  constexpr std::string_view kSize = "size=";
  Tag tag;
  if (body == "/color") {
    tag.kind = TagKind::CloseColor;
  } else if (body == "/size") {
    tag.kind = TagKind::CloseSize;
  } else if (body.starts_with(kColor)) {
    tag.kind = TagKind::OpenColor;
    if (!Color::TryParseHex(body.substr(kColor.size()), tag.color)) return std::nullopt;
  } else if (body.starts_with(kSize)) {
    tag.kind = TagKind::OpenSize;
    const std::optional<int> size = ParseTagSize(body.substr(kSize.size()));
    if (!size) return std::nullopt;
    tag.size = *size;
  } else {
    return std::nullopt;
  }
  return tag;
}

// Reads the tag that starts with the '<' at text[start]; nothing when it is not a well-formed known tag.
std::optional<Tag> ReadTag(std::u32string_view text, size_t start) {
  std::string body;
  for (size_t i = start + 1; i < text.size() && i - start < kMaxTagLength; ++i) {
    const char32_t c = text[i];
    if (c == U'>') {
      std::optional<Tag> tag = ParseTagBody(body);
      if (tag) tag->length = i - start + 1;
      return tag;
    }
    if (c == U'<' || c >= 0x80) return std::nullopt;
    body.push_back(static_cast<char>(c));
  }
  return std::nullopt;
}

// False for a closing tag with nothing of its kind open: the caller then keeps the tag as text.
bool ApplyTag(const Tag& tag, StyleStack& styles) {
  switch (tag.kind) {
    case TagKind::OpenColor:
      styles.PushColor(tag.color);
      return true;
    case TagKind::OpenSize:
      styles.PushSize(tag.size);
      return true;
    case TagKind::CloseColor:
      return styles.PopColor();
    case TagKind::CloseSize:
      return styles.PopSize();
  }
  return false;
}

// The data tables write a line break as the two characters backslash and n, so both forms count.
size_t LineBreakLength(std::u32string_view text, size_t i) {
  if (text[i] == U'\n') return 1;
  if (text[i] == U'\\' && i + 1 < text.size() && text[i + 1] == U'n') return 2;
  return 0;
}

TextSpan MakeSpan(const SpanStyle& style) {
  TextSpan span;
  span.hasColor = style.hasColor;
  span.color = style.color;
  span.size = style.size;
  return span;
}

bool HasStyle(const TextSpan& span, const SpanStyle& style) {
  return span.hasColor == style.hasColor && span.color == style.color && span.size == style.size;
}

void AppendChar(std::vector<TextSpan>& spans, const SpanStyle& style, char32_t c) {
  if (spans.empty() || spans.back().lineBreak || !HasStyle(spans.back(), style)) spans.push_back(MakeSpan(style));
  spans.back().text.push_back(c);
}

void AppendLineBreak(std::vector<TextSpan>& spans, const SpanStyle& style) {
  spans.push_back(MakeSpan(style));
  spans.back().lineBreak = true;
}

// ---------------------------------------------------------------------------------------------------------------
// Character classes for the line breaker

bool IsSpace(char32_t c) { return c == U' '; }

// Ideographs, kana, CJK and fullwidth punctuation: a line may break on either side of these.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not start a line.
bool IsClosingPunctuation(char32_t c) {
  constexpr std::u32string_view kClosing = U"，。、；：？！）」』》】〉…—~～％,.;:?!)]%”’";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Punctuation that must not end a line.
bool IsOpeningPunctuation(char32_t c) {
  constexpr std::u32string_view kOpening = U"（「『《【〈“‘([";
  return kOpening.find(c) != std::u32string_view::npos;
}

// ---------------------------------------------------------------------------------------------------------------
// Layout

struct ResolvedStyle {
  Color color;
  int size = 0;       // design pixels
  int drawnSize = 0;  // screen pixels
  float lineHeight = 0;
  float ascent = 0;
};

struct Glyph {
  char32_t codepoint = 0;
  std::uint32_t style = 0;
};

struct Paragraph {
  size_t begin = 0;
  size_t end = 0;
};

// Advances are float sums; this keeps a line that fits exactly from being pushed over by rounding.
constexpr float kFitSlack = 1e-3f;

class RichTextLayouter {
 public:
  RichTextLayouter(const TextStyle& style, FontMetrics& metrics) : style_(style), metrics_(metrics) {}

  TextLayout Layout(const std::vector<TextSpan>& spans) {
    CollectGlyphs(spans);
    for (const Paragraph& paragraph : paragraphs_) BreakParagraph(paragraph);
    AlignLines();
    return std::move(layout_);
  }

 private:
  int ShownSize(int size) const { return std::max(size, style_.minimumSize); }
  int DrawnSize(int size) const { return PixelSize(size, style_.pixelScale); }
  float Design(float pixels) const { return pixels / style_.pixelScale; }

  std::uint32_t StyleIndex(const TextSpan& span) {
    const Color color = span.hasColor ? span.color : style_.color;
    const int size = ShownSize(span.size > 0 ? span.size : style_.size);
    for (size_t i = 0; i < styles_.size(); ++i) {
      if (styles_[i].color == color && styles_[i].size == size) return static_cast<std::uint32_t>(i);
    }
    const int drawn = DrawnSize(size);
    styles_.push_back({color, size, drawn, Design(metrics_.LineHeight(drawn)) * style_.lineSpacing,
                       Design(metrics_.Ascent(drawn))});
    return static_cast<std::uint32_t>(styles_.size() - 1);
  }

  void CollectGlyphs(const std::vector<TextSpan>& spans) {
    size_t total = 0;
    for (const TextSpan& span : spans) total += span.text.size();
    glyphs_.reserve(total);
    penX_.reserve(total + 1);
    penX_.push_back(0);

    size_t paragraphBegin = 0;
    bool sawBreak = false;
    for (const TextSpan& span : spans) {
      if (span.lineBreak) {
        paragraphs_.push_back({paragraphBegin, glyphs_.size()});
        paragraphBegin = glyphs_.size();
        sawBreak = true;
        continue;
      }
      if (span.text.empty()) continue;
      const std::uint32_t style = StyleIndex(span);
      const int drawn = styles_[style].drawnSize;
      for (const char32_t c : span.text) {
        glyphs_.push_back({c, style});
        penX_.push_back(penX_.back() + Design(metrics_.Advance(c, drawn)));
      }
    }
    // An empty text has no lines at all, but a text ending in a break ends with an empty line.
    if (sawBreak || paragraphBegin < glyphs_.size()) paragraphs_.push_back({paragraphBegin, glyphs_.size()});
  }

  float Width(size_t begin, size_t end) const { return penX_[end] - penX_[begin]; }

  size_t TrimTrailingSpaces(size_t begin, size_t end) const {
    while (end > begin && IsSpace(glyphs_[end - 1].codepoint)) --end;
    return end;
  }

  void BreakParagraph(const Paragraph& paragraph) {
    if (paragraph.begin == paragraph.end) {
      AddEmptyLine();
      return;
    }
    size_t begin = paragraph.begin;
    while (begin < paragraph.end) {
      const size_t end = style_.maxWidth > 0 ? ChooseBreak(begin, paragraph.end) : paragraph.end;
      AddLine(begin, end);
      begin = end;
    }
  }

  // The greedy end of a line starting at begin: as many glyphs as fit, at least one, plus any spaces after them
  // (spaces at a break are dropped, so they never count against the width).
  size_t FitEnd(size_t begin, size_t paragraphEnd) const {
    const float limit = style_.maxWidth + kFitSlack;
    size_t end = begin + 1;
    while (end < paragraphEnd && Width(begin, end + 1) <= limit) ++end;
    while (end < paragraphEnd && IsSpace(glyphs_[end].codepoint)) ++end;
    return end;
  }

  // Closing punctuation may not start the next line, opening punctuation may not end this one, and no line starts
  // with the space that the break dropped.
  bool CanBreakBefore(size_t lineBegin, size_t at) const {
    const char32_t next = glyphs_[at].codepoint;
    if (IsSpace(next) || IsClosingPunctuation(next)) return false;
    const size_t visibleEnd = TrimTrailingSpaces(lineBegin, at);
    return visibleEnd == lineBegin || !IsOpeningPunctuation(glyphs_[visibleEnd - 1].codepoint);
  }

  // Between two Latin letters or digits a line only breaks after a space; next to a CJK character it may break.
  bool IsWordBoundary(size_t at) const {
    const char32_t previous = glyphs_[at - 1].codepoint;
    const char32_t next = glyphs_[at].codepoint;
    return IsSpace(previous) || IsCjk(previous) || IsCjk(next);
  }

  // Where the line starting at begin ends. Prefers the last word boundary that fits, which also carries a
  // character down with punctuation that may not start or end a line. A word longer than the line breaks between
  // characters. When no break fits at all, the punctuation hangs past the width.
  size_t ChooseBreak(size_t begin, size_t paragraphEnd) const {
    const size_t fitEnd = FitEnd(begin, paragraphEnd);
    if (fitEnd == paragraphEnd) return paragraphEnd;
    for (size_t at = fitEnd; at > begin; --at) {
      if (IsWordBoundary(at) && CanBreakBefore(begin, at)) return at;
    }
    for (size_t at = fitEnd; at > begin; --at) {
      if (CanBreakBefore(begin, at)) return at;
    }
    for (size_t at = fitEnd + 1; at < paragraphEnd; ++at) {
      if (CanBreakBefore(begin, at)) return at;
    }
    return paragraphEnd;
  }

  float NextLineTop() const {
    return layout_.lines.empty() ? 0.0f : layout_.lines.back().y + layout_.lines.back().height;
  }

  void AddEmptyLine() {
    TextLine line;
    line.y = NextLineTop();
    const int drawn = DrawnSize(ShownSize(style_.size));
    line.height = Design(metrics_.LineHeight(drawn)) * style_.lineSpacing;
    line.ascent = Design(metrics_.Ascent(drawn));
    layout_.lines.push_back(std::move(line));
  }

  void AddLine(size_t begin, size_t end) {
    end = TrimTrailingSpaces(begin, end);
    if (end == begin) {
      AddEmptyLine();
      return;
    }
    TextLine line;
    line.y = NextLineTop();
    line.width = Width(begin, end);
    std::uint32_t runStyle = glyphs_[begin].style;
    line.runs.push_back(MakeRun(runStyle, 0.0f));
    for (size_t i = begin; i < end; ++i) {
      const Glyph& glyph = glyphs_[i];
      if (glyph.style != runStyle) {
        runStyle = glyph.style;
        line.runs.push_back(MakeRun(runStyle, Width(begin, i)));
      }
      AppendUtf8(line.runs.back().utf8, glyph.codepoint);
      line.height = std::max(line.height, styles_[glyph.style].lineHeight);
      line.ascent = std::max(line.ascent, styles_[glyph.style].ascent);
    }
    layout_.lines.push_back(std::move(line));
  }

  GlyphRun MakeRun(std::uint32_t style, float x) const {
    GlyphRun run;
    run.x = x;
    run.color = styles_[style].color;
    run.size = styles_[style].size;
    run.ascent = styles_[style].ascent;
    return run;
  }

  float AlignFactor() const {
    switch (style_.align) {
      case TextAlign::Left:
        return 0.0f;
      case TextAlign::Center:
        return 0.5f;
      case TextAlign::Right:
        return 1.0f;
    }
    return 0.0f;
  }

  void AlignLines() {
    for (const TextLine& line : layout_.lines) layout_.width = std::max(layout_.width, line.width);
    layout_.height = NextLineTop();
    const float factor = AlignFactor();
    if (factor == 0.0f) return;
    const float box = style_.maxWidth > 0 ? style_.maxWidth : layout_.width;
    for (TextLine& line : layout_.lines) {
      const float shift = (box - line.width) * factor;
      for (GlyphRun& run : line.runs) run.x += shift;
    }
  }

  const TextStyle& style_;
  FontMetrics& metrics_;
  std::vector<ResolvedStyle> styles_;
  std::vector<Glyph> glyphs_;
  std::vector<float> penX_;  // penX_[i]: the pen position before glyph i, from the start of the text
  std::vector<Paragraph> paragraphs_;
  TextLayout layout_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
  const std::u32string chars = DecodeUtf8(text);
  StyleStack styles;
  std::vector<TextSpan> spans;
  size_t i = 0;
  while (i < chars.size()) {
    if (const size_t breakLength = LineBreakLength(chars, i)) {
      AppendLineBreak(spans, styles.Current());
      i += breakLength;
      continue;
    }
    if (chars[i] == U'<') {
      const std::optional<Tag> tag = ReadTag(chars, i);
      if (tag && ApplyTag(*tag, styles)) {
        i += tag->length;
        continue;
      }
    }
    AppendChar(spans, styles.Current(), chars[i]);
    ++i;
  }
  return spans;
}

int PixelSize(int designSize, float pixelScale) {
  constexpr float kLargest = 4096;  // far above any text on a screen; keeps the conversion in range
  const float pixels = std::round(static_cast<float>(designSize) * pixelScale);
  return pixels >= 1 ? static_cast<int>(std::min(pixels, kLargest)) : 1;
}

TextLayout LayoutRichText(const std::vector<TextSpan>& spans, const TextStyle& style, FontMetrics& metrics) {
  return RichTextLayouter(style, metrics).Layout(spans);
}

}  // namespace orb
