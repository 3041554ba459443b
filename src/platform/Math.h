// Small value types of the engine: 2D/3D vectors, colours and rectangles.
#pragma once

#include <cstdint>
#include <string_view>

namespace orb {

// Equality is exact float comparison with no tolerance, so values reached by different arithmetic
// may compare unequal.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr bool operator==(const Vec3&) const = default;
};

// Channels are floats where 1 is full, and the default is opaque white, which leaves another
// colour unchanged when multiplied with it.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Multiplies alpha as well, so two half-transparent colours give an alpha of 0.25.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // "#RRGGBB" or "#RRGGBBAA"; false when the text is not of that form.
  static bool TryParseHex(std::string_view text, Color& out);
  // Throws std::invalid_argument where TryParseHex would return false.
  static Color Hex(std::string_view text);
  static Color Bytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr bool operator==(const Rect&) const = default;
  Rect Intersect(const Rect& o) const;
  // The smallest box holding both; a box with no area counts as none.
  Rect Cover(const Rect& o) const;
};

}  // namespace orb
