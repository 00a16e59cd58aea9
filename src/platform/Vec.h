/*
 * Plain values whose operators return new values and leave their operands unchanged. Equality is
 * exact, so results that differ only by rounding are unequal.
 */
#pragma once
// Small value types of the scene: points, sizes and colours.
#include <cmath>

namespace ww {

struct Vec2 {
  float x = 0, y = 0;
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Multiplies axis by axis: {1, 2, 3} scaled by {2, 3, 4} gives {2, 6, 12}.
  constexpr Vec3 scaled(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr bool operator==(const Vec3&) const = default;
};

// Colour with channels 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  // Takes channels from 0 to 255 without clamping: 51 becomes 0.2, and 510 would become 2.
  static constexpr Color rgb(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
};

}  // namespace ww
