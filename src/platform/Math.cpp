#include "platform/Math.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orb {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::TryParseHex(std::string_view text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  uint8_t bytes[4] = {0, 0, 0, 255};
  // Each step reads two digits after the '#': "#FF8000" gives 255, 128, 0 at i = 0, 2, 4, and
  // alpha keeps its preset 255. `out` is written only once every digit has passed.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = HexDigit(text[i + 1]);
    const int lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

Color Color::Hex(std::string_view text) {
  Color c;
  if (!TryParseHex(text, c)) throw std::invalid_argument("not a colour: " + std::string(text));
  return c;
}

Color Color::Bytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Rect Rect::Intersect(const Rect& o) const {
  const float left = std::max(x, o.x), top = std::max(y, o.y);
  const float right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
  // Rectangles that don't meet give a width or height of 0, never a negative one.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Rect Rect::Cover(const Rect& o) const {
  if (!(w > 0 && h > 0)) return o;
  if (!(o.w > 0 && o.h > 0)) return *this;
  const float left = std::min(x, o.x), top = std::min(y, o.y);
  return {left, top, std::max(x + w, o.x + o.w) - left, std::max(y + h, o.y + o.h) - top};
}

}  // namespace orb
