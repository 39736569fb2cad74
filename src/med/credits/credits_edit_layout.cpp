// med/credits/credits_edit_layout.cpp: the arithmetic of the credits editing pages.
#include "med/credits/credits_edit_layout.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include <wx/string.h>

#include "graphics/graphic_element.h"
#include "graphics/matrix.h"

namespace med {

namespace {

// Far above any real coordinate: the start of the search for the top edge.
constexpr double kNoTop = 1e11;
// Gap between a template stacked on top and the content below it.
constexpr double kStackGap = 5;

// Shifts every element alike, a spacer included; callers that must leave it out of account do so
// when they measure.
void moveAll(graphics::CGraphicContainer& document, double dy) {
    const graphics::SMatrix shift = graphics::SMatrix::makeTranslation(0, dy);
    for (int i = 0; i < document.getCount(); ++i)
        document.getElement(i)->applyTransform(shift);
}

/// The smallest top edge of the content; none without content.
std::optional<double> contentTop(graphics::CGraphicContainer& document,
                                 const graphics::CGraphicElement* spacer) {
    double top = kNoTop;
    for (int i = 0; i < document.getCount(); ++i) {
        const peru::P<graphics::CGraphicElement> element = document.getElement(i);
        if (element.get() != spacer)
            top = std::min(top, element->getTopLeft().y);
    }
    // A `top` still at its start value means that no element besides the spacer was met. The
    // tolerance avoids comparing doubles for equality.
    if (std::fabs(top - kNoTop) <= 0.0001)
        return std::nullopt;
    return top;
}

// The lower bound is applied last, so a negative movie duration gives 0 too; std::clamp would not
// allow bounds in the wrong order.
double limitToMovie(double time, double movieDuration) {
    return std::max(0.0, std::min(time, movieDuration));
}

}  // namespace

int parseCreditsDuration(const wxString& text) {
    std::string typed = text.utf8_string();
    // from_chars ignores the locale and knows only the dot as decimal sign.
    std::replace(typed.begin(), typed.end(), ',', '.');
    // from_chars does not skip leading blanks, so the number's start is found here; a blank text
    // gives the default.
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string::npos)
        return kDefaultCreditsDuration;
    double seconds = 0;
    const char* begin = typed.data() + first;
    const auto parsed = std::from_chars(begin, typed.data() + typed.size(), seconds);
    // "inf" and "nan" parse without an error, hence the extra test. Text after the number is
    // ignored: "12 s" gives 12.
    if (parsed.ec == std::errc::invalid_argument || !std::isfinite(seconds))
        return kDefaultCreditsDuration;
    // In this case `seconds` keeps its 0, so the sign is read from the text: "1e999" gives INT_MAX
    // and "-1e999" INT_MIN.
    if (parsed.ec == std::errc::result_out_of_range)
        return *begin == '-' ? INT_MIN : INT_MAX;
    // The clamp must come before the cast, because converting a double outside the int range is
    // undefined.
    return int(std::clamp(std::trunc(seconds), double(INT_MIN), double(INT_MAX)));
}

wxString formatCreditsDuration(double seconds) {
    // NaN is sorted out first, since it would pass through the clamp into the cast; infinities are
    // held at the ends by the clamp.
    const int whole = std::isnan(seconds)
                          ? kDefaultCreditsDuration
                          : int(std::clamp(std::trunc(seconds), double(INT_MIN), double(INT_MAX)));
    return wxString::Format("%d", whole);
}

double creditsContentBottom(graphics::CGraphicContainer& document,
                            const graphics::CGraphicElement* spacer) {
    double bottom = 0;
    bool found = false;
    for (int i = 0; i < document.getCount(); ++i) {
        const peru::P<graphics::CGraphicElement> element = document.getElement(i);
        if (element.get() == spacer)
            continue;
        const double elementBottom = element->getTopLeft().y + element->getRotatedSize().y;
        // The first element sets the value instead of being compared with 0, so content that lies
        // wholly above y = 0 gives its true, negative bottom.
        bottom = found ? std::max(bottom, elementBottom) : elementBottom;
        found = true;
    }
    return bottom;
}

void packCreditsContent(graphics::CGraphicContainer& document,
                        const graphics::CGraphicElement* spacer) {
    if (const std::optional<double> top = contentTop(document, spacer))
        moveAll(document, -*top);
}

void stackCreditsTemplate(graphics::CGraphicContainer& document,
                          graphics::CGraphicDocument& module, bool onTop,
                          const graphics::CGraphicElement* spacer) {
    peru::P<graphics::CGraphicDocument> copy = module.clone();
    // On top, a module box from 0 to 20 moves by -25 and ends at -5, which leaves the gap only if
    // the document was packed to start at 0. At the bottom there is no gap.
    const double offset = onTop ? -copy->getContentBox().height - kStackGap
                                : creditsContentBottom(document, spacer);
    moveAll(*copy, offset);
    document.appendElementsOf(*copy);
}

bool creditsDropOnTop(graphics::CGraphicContainer& document,
                      const graphics::CGraphicElement* spacer, double dropY) {
    const std::optional<double> top = contentTop(document, spacer);
    // Content from 0 to 80 has its middle at 40: a drop at 39 goes on top, one at 40 to the
    // bottom.
    return top && dropY < (*top + creditsContentBottom(document, spacer)) / 2;
}

void placeCreditsSpacer(graphics::CGraphicElement& spacer, double contentBottom, double margin) {
    // With a content bottom of 80 and a margin of 30 the spacer is 140 high and reaches from -30
    // to 110.
    spacer.setSize(graphics::SPoint(100, contentBottom + 2 * margin));
    spacer.setTopLeft(graphics::SPoint(0, -margin));
}

double scrollingBackgroundTime(int position, double movieDuration, double creditsDuration,
                               double frameTop, double spacerHeight, double aspect) {
    // A spacer no taller than two frames leaves nothing to scroll through.
    const double travel = spacerHeight - 200 / aspect;
    // With aspect 2 a frame is 50 high. A spacer of 300 leaves a travel of 200, so a frame top of
    // -50 gives share 0 and one of 50 gives 0.5. For 30 seconds at the end of a 100 second movie
    // that is 70 + 15 = 85.
    const double share = travel > 0 ? std::fabs((frameTop + 100 / aspect) / travel) : 0;
    double time = 0;
    if (position == 0)
        time = share * creditsDuration;
    else if (position == 1)
        time = movieDuration - creditsDuration + share * creditsDuration;
    return limitToMovie(time, movieDuration);
}

double fadingBackgroundTime(int position, double movieDuration, double creditsDuration,
                            int pageCount, int selected) {
    if (pageCount <= 0)
        return 0;
    // Three pages in 30 seconds get 10 each. Page index 1 is shown at 10 at the beginning, or at
    // 100 - 2 * 10 = 80 at the end of a 100 second movie. At the beginning, index -1 would give
    // -10, which is held at 0.
    const double perPage = creditsDuration / pageCount;
    double time = 0;
    if (position == 0)
        time = selected * perPage;
    else if (position == 1)
        time = movieDuration - (pageCount - selected) * perPage;
    return limitToMovie(time, movieDuration);
}

}  // namespace med
