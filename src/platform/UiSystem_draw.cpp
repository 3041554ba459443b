// Drawing of the interface layer: images, labels and input fields in tree order, clipped by scroll views.
#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/TextContrast.h"
#include "platform/UiSystem.h"

namespace orb {

namespace {

// Being disabled outranks being pressed. The tints multiply the image's own colour, and an image
// left without a sprite is drawn as a plain filled box.
void DrawImage(Renderer& renderer, const Rect& box, const Image& image, const Button* button, float alpha) {
  Color tint = image.color;
  tint.a *= alpha;
  std::string sprite = image.sprite;
  if (button && !button->interactable) {
    if (!button->disabledSprite.empty()) sprite = button->disabledSprite;
    tint = tint * button->disabledTint;
  } else if (button && button->Pressed()) {
    tint = tint * Color{0.85f, 0.85f, 0.85f, 1};
  }
  if (tint.a <= 0) return;
  if (sprite.empty())
    renderer.FillRect(box, tint);
  else
    renderer.DrawSprite(sprite, box, 0, tint);
}

}  // namespace

void UiSystem::Draw(Renderer& renderer) {
  const Vec2 screen = engine_.ScreenSize();
  const Rect full{0, 0, screen.x, screen.y};
  for (const Placed& p : PlaceAll()) {
    const bool clipped = !(p.clip == full);
    if (clipped) {
      // Nothing of the element can show. Skipping before PushClip keeps each push paired with its
      // pop.
      if (p.clip.w <= 0 || p.clip.h <= 0) continue;
      renderer.PushClip(p.clip);
    }
    DrawPlaced(renderer, p);
    if (clipped) renderer.PopClip();
  }
}

void UiSystem::DrawPlaced(Renderer& renderer, const Placed& p) {
  SceneObject& o = *p.object;
  const Button* button = o.Get<Button>();
  // Components draw in list order, so a label listed after an image on the same object lies over
  // it.
  for (const auto& c : o.Components()) {
    if (auto* image = dynamic_cast<Image*>(c.get()); image && image->visible) DrawImage(renderer, p.screen, *image, button, p.alpha);
    if (auto* label = dynamic_cast<Label*>(c.get()); label && label->visible) DrawLabel(renderer, p, *label);
    if (auto* field = dynamic_cast<InputField*>(c.get())) DrawField(renderer, p, *field);
  }
}

void UiSystem::DrawLabel(Renderer& renderer, const Placed& p, Label& label) {
  const float alpha = label.color.a * p.alpha;
  if (alpha <= 0 || label.text.empty()) return;
  const float s = p.pixelScale;
  const TextLayout& layout = label.Layout(p.designWidth, s);
  const float boxHeight = p.screen.h / s;
  float top = 0;
  if (label.verticalAlign == Label::VerticalAlign::Middle) top = (boxHeight - layout.height) / 2;
  if (label.verticalAlign == Label::VerticalAlign::Bottom) top = boxHeight - layout.height;
  for (const TextLine& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      const float baselineShift = line.ascent - run.ascent;
      const Vec2 at{p.screen.x + run.x * s, p.screen.y + (top + line.y + baselineShift) * s};
      const Color colour = label.readableOn ? ReadableOn(run.color, *label.readableOn) : run.color;
      renderer.DrawText(run.utf8, at, PixelSize(run.size, s), colour.WithAlpha(colour.a * alpha));
    }
  }
}

void UiSystem::DrawField(Renderer& renderer, const Placed& p, const InputField& field) {
  const float s = p.pixelScale;
  const bool empty = field.text.empty();
  const std::string& shown = empty ? field.placeholder : field.text;
  const Color color = empty ? field.placeholderColor : field.textColor;
  FontMetrics& metrics = engine_.Metrics();
  // Typed text is held to the same smallest size as every label.
  const int size = std::max(field.fontSize, minimumTextSize_);
  const float lineHeight = metrics.LineHeight(size);
  const Vec2 at{p.screen.x + field.padding * s, p.screen.y + (p.screen.h / s - lineHeight) / 2 * s};
  if (!shown.empty()) renderer.DrawText(shown, at, PixelSize(size, s), color.WithAlpha(color.a * p.alpha));
  const bool caretOn = std::fmod(engine_.GetTime().unscaledTime, 1.0) < 0.5;
  if (!field.Focused() || !caretOn) return;
  float width = 0;
  if (!empty)
    for (char32_t c : DecodeUtf8(field.text)) width += metrics.Advance(c, size);
  renderer.FillRect({at.x + width * s + 2 * s, at.y, 3 * s, lineHeight * s}, field.textColor);
}

}  // namespace orb
