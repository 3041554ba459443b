// Benchmark: parsing and laying out a skill-description paragraph of about 300 Chinese characters.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/RichText.h"
#include "platform/Text.h"

namespace {

// Table-like metrics so the benchmark times the breaker, not a font: CJK square, ASCII half width.
class FixedMetrics : public orb::FontMetrics {
 public:
  // At size 32 a Chinese character takes 32 and an ASCII letter 16, so a 900-wide line holds 28
  // Chinese characters (896) and a 29th would pass the limit.
  float Advance(char32_t codepoint, int pixelSize) override {
    return codepoint < 0x80 ? static_cast<float>(pixelSize) * 0.5f : static_cast<float>(pixelSize);
  }
  float LineHeight(int pixelSize) override { return static_cast<float>(pixelSize) * 1.3f; }
  float Ascent(int pixelSize) override { return static_cast<float>(pixelSize); }
};

// The static is built on the first call and later calls return the same string, so repeated calls
// in a timed loop do not rebuild it. The text holds both a backslash followed by n, as two
// characters, and a real newline.
const std::string& Paragraph() {
  static const std::string text =
      "<color=#DE5C00>[高阶]</color>火球术：向目标发射一枚炽热的火球，造成<size=48>120</size>点火焰伤害，"
      "并使其陷入「灼烧」状态，持续3回合（每回合损失5%生命）。若目标已处于灼烧状态，则改为引爆，"
      "对周围2格内的所有敌人造成<color=#E04040>双倍</color>伤害。\\n"
      "每消除一组红色元素球，本技能冷却时间减少1回合；连续消除4组以上时，额外获得<size=20>（每回合）</size>"
      "5点金币与1层护盾。<color=#840004>注意：首领单位免疫击退效果，且无法被刷新。</color>\n"
      "在竞技场模式中，本技能的基础伤害降低20%，但暴击率提高15%，暴击伤害为普通伤害的1.5倍。"
      "升级后，火球的飞行速度加快，并在命中时留下一片持续2回合的火焰地带，踏入其中的敌人每回合受到30点伤害。"
      "该效果可与“燃烧之心”天赋叠加，最多叠加3层……";
  return text;
}

orb::TextStyle ParagraphStyle() {
  orb::TextStyle style;
  style.size = 32;
  style.maxWidth = 900;
  style.align = orb::TextAlign::Center;
  style.lineSpacing = 1.2f;
  return style;
}

void BM_LayoutParagraph(benchmark::State& state) {
  FixedMetrics metrics;
  const orb::TextStyle style = ParagraphStyle();
  // Parsed once outside the loop, so the timing covers layout alone.
  const std::vector<orb::TextSpan> spans = orb::ParseRichText(Paragraph());
  // DoNotOptimize keeps the unused result from being optimised away along with the work.
  for (auto _ : state) benchmark::DoNotOptimize(orb::LayoutRichText(spans, style, metrics));
  // Sums the text lengths of the parsed spans, so the tags do not count.
  size_t glyphs = 0;
  for (const orb::TextSpan& span : spans) glyphs += span.text.size();
  state.counters["glyphs"] = static_cast<double>(glyphs);
}
BENCHMARK(BM_LayoutParagraph);

void BM_ParseAndLayoutParagraph(benchmark::State& state) {
  FixedMetrics metrics;
  const orb::TextStyle style = ParagraphStyle();
  // Parsing is repeated in each pass here; the extra time over BM_LayoutParagraph is roughly the
  // cost of parsing.
  for (auto _ : state) {
    benchmark::DoNotOptimize(orb::LayoutRichText(orb::ParseRichText(Paragraph()), style, metrics));
  }
}
BENCHMARK(BM_ParseAndLayoutParagraph);

}  // namespace
