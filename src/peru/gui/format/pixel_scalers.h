// peru/gui/format/pixel_scalers.h: nearest-neighbour and bilinear scaling of
// 32-bit pixels from one bitmap rectangle into another.
#pragma once

#include <cstdint>

#include "peru_gui_format_export.h"

namespace peru::gui {

/// Scales the whole source (`sourceWidth` x `sourceHeight` pixels of 4 bytes,
/// rows `sourceRowStep` bytes apart from `source`, row 0 first) into the
/// rectangle of `width` x `height` pixels at column `firstColumn`, row
/// `firstRow` of the destination, whose rows lie `destRowStep` bytes apart
/// from `dest` (negative: upwards, for bottom-up bitmaps written top-down).
/// The steps put the first and last destination pixels of each axis on the
/// first and last source pixels. Positions are kept in 64 bits, so any size
/// that fits the memory works. The four bytes of a pixel are treated alike,
/// so any byte order passes through. Answers `firstColumn + width`.
PERU_GUI_FORMAT_EXPORT int32_t scaleNearest(const uint8_t* source, int32_t sourceWidth,
                                            int32_t sourceHeight, int32_t sourceRowStep,
                                            uint8_t* dest, int32_t firstColumn, int32_t firstRow,
                                            int32_t width, int32_t height, int32_t destRowStep);

/// As `scaleNearest`, with each destination pixel mixed from the four source
/// pixels around its position with 7-bit weights per axis. Never reads
/// beyond the last pixel of a source row or beyond the last source row.
PERU_GUI_FORMAT_EXPORT void scaleBilinear(const uint8_t* source, int32_t sourceWidth,
                                          int32_t sourceHeight, int32_t sourceRowStep,
                                          uint8_t* dest, int32_t firstColumn, int32_t firstRow,
                                          int32_t width, int32_t height, int32_t destRowStep);

}  // namespace peru::gui
