#include "platform/Label.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/UiSystem.h"

namespace orb {

const TextLayout& Label::Layout(float boxWidth, float pixelScale) {
  const float width = wrap ? boxWidth : 0;
  const int minimum = std::max(GetEngine().Ui().MinimumTextSize(), smallestSize);
  if (text != laidText_ || size != laidSize_ || width != laidWidth_ || align != laidAlign_ ||
      lineSpacing != laidSpacing_ || pixelScale != laidScale_ || minimum != laidMinimum_ ||
      color.WithAlpha(1) != laidColor_) {
    TextStyle style;
    style.size = size;
    style.color = color.WithAlpha(1);
    style.maxWidth = width;
    style.align = align;
    style.lineSpacing = lineSpacing;
    style.pixelScale = pixelScale;
    style.minimumSize = minimum;
    layout_ = LayoutRichText(ParseRichText(text), style, GetEngine().Metrics());
    laidText_ = text;
    laidSize_ = size;
    laidWidth_ = width;
    laidAlign_ = align;
    laidSpacing_ = lineSpacing;
    laidScale_ = pixelScale;
    laidMinimum_ = minimum;
    laidColor_ = color.WithAlpha(1);
  }
  return layout_;
}

}  // namespace orb
