/*
 * Caches one rich-text layout per label and rebuilds it only when an input that affects it has
 * changed.
 */
#include "platform/Label.h"

#include "platform/Engine.h"

namespace orb {

const TextLayout& Label::Layout(float boxWidth) {
  // Without wrapping the width counts as 0, so resizing the box then causes no new layout.
  const float width = wrap ? boxWidth : 0;
  // Alpha is left out of the comparison, so fading a label keeps its layout.
  if (text != laidText_ || size != laidSize_ || width != laidWidth_ || align != laidAlign_ ||
      lineSpacing != laidSpacing_ || color.WithAlpha(1) != laidColor_) {
    TextStyle style;
    style.size = size;
    style.color = color.WithAlpha(1);
    style.maxWidth = width;
    style.align = align;
    style.lineSpacing = lineSpacing;
    layout_ = LayoutRichText(ParseRichText(text), style, GetEngine().Metrics());
    laidText_ = text;
    laidSize_ = size;
    laidWidth_ = width;
    laidAlign_ = align;
    laidSpacing_ = lineSpacing;
    laidColor_ = color.WithAlpha(1);
  }
  return layout_;
}

}  // namespace orb
