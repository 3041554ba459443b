// An interface text in rich text, laid out in its box with Chinese line breaking.
#pragma once

#include <optional>
#include <string>

#include "platform/Graphic.h"
#include "platform/RichText.h"

namespace orb {

class Label : public Graphic {
 public:
  enum class VerticalAlign { Top, Middle, Bottom };
  Label() = default;
  Label(std::string content, int fontSize, Color textColor = {}, TextAlign alignment = TextAlign::Left)
      : text(std::move(content)), size(fontSize), align(alignment) {
    color = textColor;
  }
  std::string text;
  int size = 40;  // design pixels
  TextAlign align = TextAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool wrap = true;
  float lineSpacing = 1.0f;
  // The panel the label stands on: every colour of the text, its own and its colour tags', is drawn as
  // ReadableOn(colour, panel), so a dark colour meant for a light page still reads on a dark panel.
  std::optional<Color> readableOn;
  // A smallest size of this label's own, above the interface's, for small print on a panel that has the room
  // (design pixels; 0: the interface's alone).
  int smallestSize = 0;

  // The layout for a box this wide, drawn at pixelScale screen pixels per design pixel (design pixels throughout),
  // recomputed only when the text, its style or the scale changed. No run is smaller than the interface's minimum
  // text size.
  const TextLayout& Layout(float boxWidth, float pixelScale);

 private:
  TextLayout layout_;
  std::string laidText_;
  int laidSize_ = -1;
  float laidWidth_ = -1;
  TextAlign laidAlign_ = TextAlign::Left;
  float laidSpacing_ = 0;
  float laidScale_ = 0;
  int laidMinimum_ = -1;
  Color laidColor_;
};

}  // namespace orb
