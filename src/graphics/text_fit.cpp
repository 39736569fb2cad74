// graphics/text_fit.cpp
#include "graphics/text_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/effect_dc.h"
#include "graphics/graphic_text.h"
#include "graphics/rich_text_layout.h"

namespace graphics {

namespace {

/// Page units added below the laid-out text: the DCs that draw it (the editor's, a
/// production's) may round a line a little taller than the one that measured it.
constexpr double kSlack = 0.5;
constexpr double kSlackShare = 0.02;
/// Steps of shrinking fonts before the smallest try is taken.
constexpr int kShrinkSteps = 24;
// Factor between two tries; the last of the 24 tries measures at about 0.15 of the first factor.
constexpr double kShrinkStep = 0.92;

// A height of 100 becomes 100 * 1.02 + 0.5 = 102.5; the fixed part keeps some room even for a very
// short text.
double withSlack(double height) { return height * (1 + kSlackShare) + kSlack; }

// Attributes without a point size of their own are left alone, since setting one would stop them
// inheriting it. Sizes round down: 11 points at 0.92 become 10.
void scaleAttributes(wxRichTextAttr& attributes, double factor) {
    if (!attributes.HasFontPointSize())
        return;
    const int size = static_cast<int>(std::floor(attributes.GetFontSize() * factor));
    attributes.SetFontPointSize(std::max(1, size));
}

// The buffer is itself a composite object, so a call on it reaches the paragraphs and the runs
// within them.
void scaleObject(wxRichTextObject& object, double factor) {
    scaleAttributes(object.GetAttributes(), factor);
    if (auto* composite = wxDynamicCast(&object, wxRichTextCompositeObject))
        for (wxRichTextObject* child : composite->GetChildren())
            scaleObject(*child, factor);
}

}  // namespace

double laidOutTextHeight(const wxRichTextBuffer& buffer, double width) {
    wxBitmap bitmap(1, 1, 32);
    wxMemoryDC memory(bitmap);
    // The density of the element's own layout on a DC of this resolution.
    const wxSize ppi = memory.GetPPI();
    // Pixels per millimetre: at 96 pixels per inch this is about 3.78, so a width of 100 gives a
    // box 377 pixels wide.
    const double fx = ppi.x / 25.4, fy = ppi.y / 25.4;
    const wxRect box(0, 0, static_cast<int>(width * fx), 1);
    // The 0 returned for a width below one pixel makes fitTextElement treat the text as fitting.
    if (box.width <= 0 || !(fy > 0))
        return 0;
    // Layout stores positions and sizes inside the buffer, so it runs on a copy and the caller's
    // buffer stays as it was.
    wxRichTextBuffer copy;
    copy.Copy(buffer);
    TEffectDC<wxGCDC, wxMemoryDC&> dc(memory);
    dc.setFontCaching(true);
    wxRichTextDrawingContext drawing(&copy);
    copy.Invalidate(wxRICHTEXT_ALL);
    copy.SetMargins(0);
    copy.Layout(dc, drawing, box, box, kRichTextLayoutStyle);
    return copy.GetCachedSize().y / fy;
}

STextFit fitTextElement(const CGraphicText& element, const wxRichTextBuffer& buffer,
                        const SRect& page) {
    STextFit fit{element.getSize(), element.getCenter(), 1};
    const double width = fit.size.x;
    if (!(width > 0))
        return fit;
    double height = laidOutTextHeight(buffer, width);
    if (height <= fit.size.y)
        return fit;
    const bool turned = std::fabs(element.getRotation()) > 0.001;
    // A box made taller than its page (scrolling credits) grows on without bound.
    const bool bounded = !turned && page.width > 0 && page.height >= fit.size.y;
    // With no bound the limit is infinite, so the shrinking below is skipped and the box takes the
    // full height.
    const double limit = bounded ? page.height : std::numeric_limits<double>::infinity();
    if (withSlack(height) > limit) {
        wxRichTextBuffer smaller;
        // First guess, as if height followed font size exactly: 250 needed on a page of 200 gives
        // 0.8. Rounded sizes and new line breaks upset that, so each try is measured.
        double factor = std::min(1.0, limit / withSlack(height));
        for (int step = 0; step < kShrinkSteps; ++step, factor *= kShrinkStep) {
            // Starts again from the original text, so neither the factors nor the rounding of
            // earlier tries add up.
            smaller.Copy(buffer);
            scaleFontSizes(smaller, factor);
            height = laidOutTextHeight(smaller, width);
            if (withSlack(height) <= limit)
                break;
        }
        fit.fontScale = factor;
    }
    const double grown = std::min(withSlack(height), limit);
    if (turned) {
        fit.size.y = grown;
        return fit;
    }
    // Growing from 20 to 30 around a centre at 50 keeps the top at 40 and moves the centre to 55.
    const double top = fit.centre.y - fit.size.y / 2;
    fit.size.y = grown;
    fit.centre.y = top + grown / 2;
    if (bounded) {
        // Lifts the box off the bottom edge first, then holds it at the top. The height is at most
        // the page's, so the second step cannot push it out below again.
        fit.centre.y = std::min(fit.centre.y, page.y + page.height - grown / 2);
        fit.centre.y = std::max(fit.centre.y, page.y + grown / 2);
    }
    return fit;
}

void scaleFontSizes(wxRichTextBuffer& buffer, double factor) {
    scaleObject(buffer, factor);
    wxRichTextAttr basic = buffer.GetBasicStyle();
    scaleAttributes(basic, factor);
    buffer.SetBasicStyle(basic);
    wxRichTextAttr typing = buffer.GetDefaultStyle();
    scaleAttributes(typing, factor);
    buffer.SetDefaultStyle(typing);
    // Cached line positions still belong to the old sizes, so the whole text has to be laid out
    // again.
    buffer.Invalidate(wxRICHTEXT_ALL);
}

}  // namespace graphics
