// Readable geometry values and colours in failure messages.
#pragma once

#include <ostream>

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "graphics/point.h"
#include "graphics/rect.h"

namespace graphics {

// Lets GoogleTest print and compare geometry values; it finds PrintTo through the argument's
// namespace, so the overloads for wx types stand outside graphics.
inline void PrintTo(const SPoint& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(const SRect& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

// Compares exactly, without tolerance: a NaN coordinate never matches, and -0.0 equals 0.0.
inline bool operator==(const SPoint& a, const SPoint& b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const SRect& a, const SRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace graphics

// The channels are bytes and would print as characters without the casts to int.
inline void PrintTo(const wxColour& colour, std::ostream* out) {
    *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue())
         << ", " << int(colour.Alpha()) << ")";
}

inline void PrintTo(const wxRect& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
