#pragma once
// Points, rectangles and 2D affine transforms in logical pixels (x right, y down).
#include <cmath>

namespace vorlanes {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Rect2 {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr Rect2() = default;
  constexpr Rect2(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
  constexpr Rect2(Vec2 pos, Vec2 size) : x(pos.x), y(pos.y), w(size.x), h(size.y) {}
  constexpr Vec2 pos() const { return {x, y}; }
  constexpr Vec2 size() const { return {w, h}; }
  constexpr Vec2 end() const { return {x + w, y + h}; }
  // Left and top edges inside, right and bottom edges outside.
  constexpr bool has_point(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
  }
  constexpr bool operator==(const Rect2&) const = default;
};

// Maps (x, y) to (a·x + c·y + e, b·x + d·y + f): (a, b) is the x axis, (c, d) the y axis,
// (e, f) the origin.
struct Transform2D {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Transform2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Transform2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Transform2D rotation(float angle) {
    float cs = std::cos(angle), sn = std::sin(angle);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Scale, then rotate, then move to `pos`.
  static Transform2D make(Vec2 pos, float angle = 0, Vec2 scale = {1, 1}) {
    float cs = std::cos(angle), sn = std::sin(angle);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
  }
  // Rotation by `angle` about the point `p`.
  static Transform2D rotation_about(Vec2 p, float angle) {
    return translation(p) * rotation(angle) * translation(-p);
  }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Vec2 apply_basis(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // This after `o`: (this * o).apply(p) == this->apply(o.apply(p)).
  Transform2D operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
  }
  float determinant() const { return a * d - b * c; }
  // The identity when the transform cannot be inverted.
  Transform2D inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Transform2D r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.e = -(r.a * e + r.c * f);
    r.f = -(r.b * e + r.d * f);
    return r;
  }
  // Rotated or skewed: an axis has a cross part larger than 0.001.
  bool is_rotated() const { return std::fabs(b) > 0.001f || std::fabs(c) > 0.001f; }
  bool operator==(const Transform2D&) const = default;
};

}  // namespace vorlanes
