// med/core/image_functions.h: fitting, alpha limits and the timeline colour of
// pictures, and the HSV conversions behind that colour.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "med_export.h"

namespace med {

/// The colour the timeline gives a picture without pixels (the skin's first
/// colour).
inline constexpr unsigned char kNeutralItemGrey = 38;

/// Scales `image` in place to fit `wanted` with its aspect kept (sides
/// rounded); a wanted side of 0 or less, or an empty image, leaves it as it
/// is. Returns the image.
MED_EXPORT wxImage& rescaleKeepAspect(wxImage& image, const wxSize& wanted);
/// The same with the high-quality filter.
MED_EXPORT wxImage& rescaleKeepAspectHigh(wxImage& image, const wxSize& wanted);

/// A copy whose alpha is nowhere above `highestAlpha`; an image without alpha
/// gets an opaque one first.
MED_EXPORT wxImage limitImageAlpha(const wxImage& image, unsigned char highestAlpha);

/// The mean colour made more vivid (saturation + 0.4, value + 0.1, both at
/// most 1); an empty image gives the neutral grey.
MED_EXPORT wxColour computeVividAverageColour(const wxImage& image);

/// The plain mean of every pixel's channels, opaque; black for an empty
/// image. Any thread.
MED_EXPORT wxColour averageColour(const wxImage& image);

/// Components 0 to 255 to hue, saturation and value 0 to 1. Always true.
MED_EXPORT bool rgbToHsv(unsigned char red, unsigned char green, unsigned char blue, double& hue,
                         double& saturation, double& value);
/// Hue, saturation and value 0 to 1 to components (truncated). Always true.
MED_EXPORT bool hsvToRgb(double hue, double saturation, double value, unsigned char& red,
                         unsigned char& green, unsigned char& blue);

}  // namespace med
