#pragma once

// Plain value types shared by the platform interfaces and the runtime.
// Layout units throughout: the canvas is 640 units wide, y grows upwards,
// (0, 0) is the canvas's bottom-left corner.

namespace cutline {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

// An axis-aligned rectangle: x, y is the bottom-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  bool Overlaps(const Rect& o) const {
    return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
  }
  friend bool operator==(const Rect& a, const Rect& b) = default;
};

// Colour components 0-1, as the layouts and content write them.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(const Color& a, const Color& b) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size& a, const Size& b) = default;
};

}  // namespace cutline
