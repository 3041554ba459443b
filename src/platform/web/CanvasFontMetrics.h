// Text metrics measured by the browser's canvas in the page's Chinese font stack, cached per glyph and size.
#pragma once

#include <map>
#include <utility>

#include "platform/Backend.h"

namespace orb {

class CanvasFontMetrics : public FontMetrics {
 public:
  float Advance(char32_t codepoint, int pixelSize) override;
  float LineHeight(int pixelSize) override;
  float Ascent(int pixelSize) override;

 private:
  std::map<std::pair<char32_t, int>, float> advances_;
};

}  // namespace orb
