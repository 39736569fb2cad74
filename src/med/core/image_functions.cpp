// med/core/image_functions.cpp: picture fitting, alpha limit, vivid average colour
// and the HSV conversions.
#include "med/core/image_functions.h"

#include <algorithm>
#include <cstdint>

namespace med {

// Fits pictures into a box, limits their alpha and derives a vivid colour from their pixels. The
// two public fitting functions differ only in the filter they pass to this helper, which changes
// the caller's image in place. The vivid colour takes the mean of the pixels to HSV, raises
// saturation and value there, and converts back to RGB.
static wxImage& rescaleImageToFit(wxImage& image, const wxSize& wanted, wxImageResizeQuality quality) {
    if (!image.IsOk() || wanted.x <= 0 || wanted.y <= 0 || image.GetHeight() <= 0)
        return image;
    double aspect = static_cast<double>(image.GetWidth()) / image.GetHeight();
    double width, height;
    // Decides which side limits the size. A 400 x 200 picture (aspect 2) in a 100 x 30 box has 30
    // < 50, so the height rules and gives 60 x 30; in a 100 x 100 box the width rules and gives
    // 100 x 50.
    if (wanted.y < wanted.x / aspect) {
        width = aspect * wanted.y;
        height = wanted.y;
    } else {
        width = wanted.x;
        height = wanted.x / aspect;
    }
    // Very flat or narrow pictures could round to a side of 0, which Rescale doesn't accept: 1000
    // x 10 fitted into 20 x 20 gives a height of 0.2, raised to 1.
    int newWidth = std::max(1, static_cast<int>(width + 0.5));
    int newHeight = std::max(1, static_cast<int>(height + 0.5));
    image.Rescale(newWidth, newHeight, quality);
    return image;
}

wxImage& rescaleKeepAspect(wxImage& image, const wxSize& wanted) {
    return rescaleImageToFit(image, wanted, wxIMAGE_QUALITY_NORMAL);
}

wxImage& rescaleKeepAspectHigh(wxImage& image, const wxSize& wanted) {
    return rescaleImageToFit(image, wanted, wxIMAGE_QUALITY_HIGH);
}

wxImage limitImageAlpha(const wxImage& image, unsigned char highestAlpha) {
    // wxImage copies share their pixels, so a real copy is needed to keep the caller's alpha
    // unchanged.
    wxImage copy = image.Copy();
    if (!copy.IsOk())
        return copy;
    // GetAlpha gives null for an image without an alpha channel, so one must exist before the loop
    // writes to it.
    if (!copy.HasAlpha())
        copy.InitAlpha();
    unsigned char* alpha = copy.GetAlpha();
    size_t count = static_cast<size_t>(copy.GetWidth()) * copy.GetHeight();
    // This is a cap, not a scaling: with a limit of 128, alpha 200 becomes 128 and 50 stays 50.
    for (size_t i = 0; i < count; ++i)
        alpha[i] = std::min(alpha[i], highestAlpha);
    return copy;
}

wxColour averageColour(const wxImage& image) {
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return wxColour(0, 0, 0, 255);
    // 64 bits keep the sums from overflowing; 32 bits would be exceeded after about 16.8 million
    // white pixels.
    const uint64_t count = static_cast<uint64_t>(image.GetWidth()) * image.GetHeight();
    uint64_t sums[3] = {0, 0, 0};
    const unsigned char* pixel = image.GetData();
    // The data is packed RGB, three bytes a pixel, with alpha stored apart, so transparent pixels
    // count as much as opaque ones.
    for (uint64_t i = 0; i < count; ++i, pixel += 3) {
        sums[0] += pixel[0];
        sums[1] += pixel[1];
        sums[2] += pixel[2];
    }
    return wxColour(static_cast<unsigned char>(sums[0] / count),
                    static_cast<unsigned char>(sums[1] / count),
                    static_cast<unsigned char>(sums[2] / count), 255);
}

wxColour computeVividAverageColour(const wxImage& image) {
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return wxColour(kNeutralItemGrey, kNeutralItemGrey, kNeutralItemGrey, 255);
    const wxColour mean = averageColour(image);
    const unsigned char means[3] = {mean.Red(), mean.Green(), mean.Blue()};
    double hue, saturation, value;
    rgbToHsv(means[0], means[1], means[2], hue, saturation, value);
    // A grey mean has hue 0 and so takes on a red tint: (100, 100, 100) gets saturation 0.4 and
    // value 0.492, which gives (125, 75, 75).
    saturation = std::min(saturation + 0.4, 1.0);
    value = std::min(value + 0.1, 1.0);
    unsigned char red, green, blue;
    hsvToRgb(hue, saturation, value, red, green, blue);
    return wxColour(red, green, blue, 255);
}

bool rgbToHsv(unsigned char red, unsigned char green, unsigned char blue, double& hue,
              double& saturation, double& value) {
    double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    double max = std::max({r, g, b});
    double delta = max - std::min({r, g, b});
    value = max;
    // Greys leave here, which also keeps the divisions below from dividing by zero: black has a
    // max of 0, and every grey a delta of 0.
    if (delta == 0) {
        hue = 0;
        saturation = 0;
        return true;
    }
    saturation = delta / max;
    double dR = ((max - r) / 6 + delta / 2) / delta;
    double dG = ((max - g) / 6 + delta / 2) / delta;
    double dB = ((max - b) / 6 + delta / 2) / delta;
    // The largest channel picks the third of the colour circle, and the other two shift the hue
    // within it. Pure green has dR = dB = 2/3, so its hue is 1/3.
    if (r == max)
        hue = dB - dG;
    else if (g == max)
        hue = 1.0 / 3 + dR - dB;
    else
        hue = 2.0 / 3 + dG - dR;
    // Reds leaning to blue come out negative and wrap round: (255, 0, 128) gives about -0.084,
    // which becomes 0.916.
    if (hue < 0)
        hue += 1;
    if (hue > 1)
        hue -= 1;
    return true;
}

bool hsvToRgb(double hue, double saturation, double value, unsigned char& red,
              unsigned char& green, unsigned char& blue) {
    auto toByte = [](double component) { return static_cast<unsigned char>(component * 255); };
    if (saturation == 0) {
        red = green = blue = toByte(value);
        return true;
    }
    double h6 = hue * 6;
    // Hue 1 is the same red as hue 0; left at 6, it would reach the default case with q equal to
    // value and turn a pure red into magenta.
    if (h6 == 6)
        h6 = 0;
    // The whole part selects one of six sectors and the rest is the position in it: q falls from
    // value to p across a sector, while t rises from p to value.
    int i = static_cast<int>(h6);
    double p = value * (1 - saturation);
    double q = value * (1 - saturation * (h6 - i));
    double t = value * (1 - saturation * (1 - (h6 - i)));
    double r, g, b;
    switch (i) {
    case 0: r = value, g = t, b = p; break;
    case 1: r = q, g = value, b = p; break;
    case 2: r = p, g = value, b = t; break;
    case 3: r = p, g = q, b = value; break;
    case 4: r = t, g = p, b = value; break;
    default: r = value, g = p, b = q; break;
    }
    red = toByte(r);
    green = toByte(g);
    blue = toByte(b);
    return true;
}

}  // namespace med
