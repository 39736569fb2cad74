// brm/filesystem/dvd/button_rect.cpp: button geometry on the DVD picture.
#include "brm/filesystem/dvd/button_rect.h"

#include <cmath>

#include "brm/discmenuxml/button.h"
#include "brm/discmenuxml/display_settings.h"

namespace brm::filesystem::dvd {

// Works out the rectangle in floating point from the button's fractions of the display size,
// applies the hover state, then scales one axis depending on the aspect. Whole pixels are formed
// only at the end, so the hover values are scaled together with the button's own.
SButtonRect dvdButtonRect(const brm::discmenuxml::CButton& button,
                          const brm::discmenuxml::CDisplaySettings& settings) {
    using brm::discmenuxml::CDisplaySettings;
    using brm::discmenuxml::CState;
    const double width = settings.getWidth();
    const double height = settings.getHeight();
    double x = button.getX() * width;
    double y = button.getY() * height;
    double w = button.getWidth() * width;
    // Heights are taken from two pixels less than the display height: at 576, a fraction of 0.5
    // gives a height of 287, while the same fraction as `y` gives 288.
    double h = button.getHeight() * (height - 2);

    if (peru::P<CState> hover = button.findState(CState::NAME_HOVER)) {
        // The hover position is an offset added to the button's, but the hover size replaces the
        // button's size. A hover width or height of 0 or less keeps the button's own.
        x += hover->getX();
        y += hover->getY();
        if (hover->getWidth() > 0)
            w = hover->getWidth();
        if (hover->getHeight() > 0)
            h = hover->getHeight();
    }

    if (settings.getAspect() == CDisplaySettings::ASPECT_169) {
        // 16:9 menus are squeezed into the 720 pixels of a DVD line; a menu without a width
        // has nothing to squeeze.
        if (width <= 0)
            return {int32_t(x), int32_t(y), int32_t(w), int32_t(h)};
        // At a display width of 1024 the factor is 0.703125: `x` 100 becomes 70.3 and is cut to
        // 70, `w` 200 becomes 140.6 and is rounded to 141.
        const double k = 720.0 / width;
        x = std::trunc(x * k);
        w = std::trunc(w * k + 0.5);
    } else {
        const double k = height / 576.0;
        // The position is lowered by half a pixel before it is cut, the height raised by half:
        // with a factor of 1, `y` 100 becomes 99 and `h` 50 stays 50. A `y` of 0 stays 0, since
        // `trunc` goes towards zero.
        y = std::trunc(y * k - 0.5);
        h = std::trunc(h * k + 0.5);
    }
    // The casts cut the fractions of the axis that was not scaled.
    return {int32_t(x), int32_t(y), int32_t(w), int32_t(h)};
}

}  // namespace brm::filesystem::dvd
