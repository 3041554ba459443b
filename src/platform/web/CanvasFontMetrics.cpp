#include "platform/web/CanvasFontMetrics.h"

#include <emscripten.h>

namespace orb {

namespace {

// Measures on a canvas of its own so the drawing context's state never matters; its font is set only when the
// size changes, since the browser parses the font text at every setting and a scene's labels measure glyph by glyph.
EM_JS(double, orb_text_advance, (int codepoint, int size), {
  if (!Module.orbMeasure) Module.orbMeasure = document.createElement("canvas").getContext("2d");
  const ctx = Module.orbMeasure;
  if (Module.orbMeasureSize !== size) {
    ctx.font = size + "px " + Module.orbFontStack;
    Module.orbMeasureSize = size;
  }
  return ctx.measureText(String.fromCodePoint(codepoint)).width;
});

// CanvasRenderer adds the same Module.orbAscent to reach the baseline, so layout and drawing
// agree.
EM_JS(double, orb_text_ascent, (int size), { return Module.orbAscent(size); });

constexpr float kLineSpacing = 1.3f;

}  // namespace

float CanvasFontMetrics::Advance(char32_t codepoint, int pixelSize) {
  const auto key = std::make_pair(codepoint, pixelSize);
  const auto found = advances_.find(key);
  // Widths stay for the object's life, so Module.orbFontStack must be set before the first
  // measurement.
  if (found != advances_.end()) return found->second;
  const float advance = static_cast<float>(orb_text_advance(static_cast<int>(codepoint), pixelSize));
  advances_.emplace(key, advance);
  return advance;
}

// A 20 pixel font gets 26 pixel lines.
float CanvasFontMetrics::LineHeight(int pixelSize) { return kLineSpacing * static_cast<float>(pixelSize); }

float CanvasFontMetrics::Ascent(int pixelSize) { return static_cast<float>(orb_text_ascent(pixelSize)); }

}  // namespace orb
