/*
 * Computes 2D geometry and colours by value: operators return new objects, and only += and -=
 * change their operand. A Vector2 converts silently to a Vector3 with z = 0. Coordinates flow
 * through Matrix2D: TRS builds one from position, angle and scale, the product chains them,
 * MultiplyPoint and MultiplyVector carry coordinates through, and Inverse gives the way back. The
 * == operators compare floats exactly, so computed floats are better compared with
 * math::Approximately.
 */
#pragma once
// Small value types of the 2D world: vectors, colours, rectangles and the 2D affine matrix.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t is not clamped: 0 gives a, 1 gives b, and values outside run on along the line, so from x
    // = 0 to x = 10 a t of 1.5 gives 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue (turns, wrapped into 0..1), saturation and value in 0..1 to an opaque colour.
    static Color FromHsv(float h, float s, float v) {
        // Subtracting the floor wraps a hue of either sign: h = -0.25 becomes 0.75, times 6 is
        // 4.5, so sector 4 with f = 0.5. With s = 1 and v = 1, t is 0.5 and p is 0, giving (0.5,
        // 0, 1).
        const float scaled = (h - std::floor(h)) * 6.0f;
        // The remainder matters for a tiny negative hue: the wrapped value can round up to exactly
        // 1, which makes scaled 6, and that must fold back to sector 0 instead of falling into the
        // default case.
        const int sector = static_cast<int>(std::floor(scaled)) % 6;
        const float f = scaled - std::floor(scaled);
        const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
        }
    }
    static constexpr Color FromRgba32(uint32_t rgba) {
        return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                (rgba & 0xFF) / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool Contains(Vector2 p) const {
        // All four edges count as inside, so a point on the border of two touching rectangles is
        // in both. With a negative width or height nothing is inside.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

// A 2D affine transform with a separate depth: (x, y) are rotated, scaled and moved; z adds.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1; // column vectors (a, b) and (c, d)
    float tx = 0, ty = 0, tz = 0;
    float sz = 1;

    // Scales first, then rotates, then moves. 90 degrees with scale (2, 1) gives, but for
    // rounding, a = 0, b = 2, c = -1, d = 0, so the point (1, 0) lands at (0, 2) plus t.
    static Matrix2D TRS(Vector3 t, float degrees, Vector3 s) {
        float r = degrees * Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        Matrix2D m;
        m.a = cs * s.x;
        m.b = sn * s.x;
        m.c = -sn * s.y;
        m.d = cs * s.y;
        m.tx = t.x;
        m.ty = t.y;
        m.tz = t.z;
        m.sz = s.z;
        return m;
    }
    // The right-hand matrix acts first: (A * B) applied to a point equals A applied to the result
    // of B. A parent's matrix therefore goes on the left of its child's.
    Matrix2D operator*(const Matrix2D& o) const {
        Matrix2D m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.tz = tz + o.tz * sz;
        m.sz = sz * o.sz;
        return m;
    }
    Vector3 MultiplyPoint(Vector3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, tz + p.z * sz};
    }
    // Leaves the translation out, because a direction has no position; scale still changes its
    // length.
    Vector3 MultiplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z * sz}; }
    float Determinant() const { return a * d - b * c; }
    Matrix2D Inverse() const {
        Matrix2D m;
        float det = Determinant();
        // A matrix with an axis scaled to 0 has no inverse. The tiny divisor avoids dividing by
        // zero, so entries that are 0 stay 0 instead of turning into NaN, while the others become
        // huge.
        if (det == 0)
            det = 1e-12f;
        m.a = d / det;
        m.b = -b / det;
        m.c = -c / det;
        m.d = a / det;
        // The old translation has to go through the already inverted a to d, so these two lines
        // must come after them.
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        m.sz = sz == 0 ? 1e12f : 1.0f / sz;
        m.tz = -tz * m.sz;
        return m;
    }
};

namespace math {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline bool Approximately(float a, float b) {
    // The tolerance is absolute up to magnitude 1 and relative above it: 1000 and 1000.005 match,
    // as 0.005 is below 0.01, while 1 and 1.005 do not. NaN matches nothing.
    return std::fabs(a - b) < 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
} // namespace math

} // namespace engine
