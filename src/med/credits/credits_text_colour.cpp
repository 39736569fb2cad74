// med/credits/credits_text_colour.cpp: colours of credits texts that stand out.
#include "med/credits/credits_text_colour.h"

#include <cmath>
#include <memory>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/components/editor.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/credits/create_rich_text_buffer_factory.h"
#include "med/credits/credits_wizard_result.h"
#include "med/shell/movie_editor_app.h"
#include "med/stills/picture_thumbnail.h"

namespace med {

namespace {

// Texts below this contrast against their ground are hard to read (large text needs
// at least 3).
constexpr double kLeastContrast = 3;

// Turns an 8-bit sRGB channel into linear light from 0 to 1, since contrast is defined on linear
// values. Values up to 10 take the straight part of the curve (10 / 255 = 0.039), higher ones the
// power; 128 gives about 0.216, not a half.
double channelLuminance(unsigned char value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1; green counts most because the eye is most
// sensitive to it.
double luminance(const wxColour& colour) {
    return 0.2126 * channelLuminance(colour.Red()) + 0.7152 * channelLuminance(colour.Green()) +
           0.0722 * channelLuminance(colour.Blue());
}

/// Recolours the runs of `buffer` that do not stand out; true when one changed.
bool fitBuffer(wxRichTextBuffer& buffer, const wxColour& ground) {
    // One replacement serves the whole buffer. The contrasts of black and white against the same
    // ground multiply to 21, so the better one is at least 4.58 and passes the limit of 3; fitting
    // again against the same ground changes nothing.
    const wxColour fitted = standOutColour(ground);
    const auto standsOut = [&](const wxColour& colour) {
        // An invalid colour counts as not standing out, and is tested first so that its channels
        // are not read.
        return colour.IsOk() && contrastRatio(colour, ground) >= kLeastContrast;
    };
    bool changed = false;
    wxRichTextAttr basic = buffer.GetBasicStyle();
    // Text without a basic colour is taken as black, so on a black ground (contrast 1) it is given
    // white explicitly.
    const wxColour basicColour = basic.HasTextColour() ? basic.GetTextColour() : *wxBLACK;
    if (!standsOut(basicColour)) {
        basic.SetTextColour(fitted);
        buffer.SetBasicStyle(basic);
        changed = true;
    }
    for (wxRichTextObject* paragraph : buffer.GetChildren()) {
        // Paragraphs and runs without a colour of their own are skipped: they inherit one from the
        // levels above, which have been fitted already.
        wxRichTextAttr& own = paragraph->GetAttributes();
        if (own.HasTextColour() && !standsOut(own.GetTextColour())) {
            own.SetTextColour(fitted);
            changed = true;
        }
        auto* composite = wxDynamicCast(paragraph, wxRichTextCompositeObject);
        if (!composite)
            continue;
        for (wxRichTextObject* run : composite->GetChildren()) {
            wxRichTextAttr& style = run->GetAttributes();
            if (style.HasTextColour() && !standsOut(style.GetTextColour())) {
                style.SetTextColour(fitted);
                changed = true;
            }
        }
    }
    return changed;
}

}  // namespace

// The thumbnail gradient runs from 200 to 255, with its middle at 227.5, rounded up here. Change
// both together.
const wxColour kCreditsThumbnailGround(228, 228, 228);

double contrastRatio(const wxColour& first, const wxColour& second) {
    // The larger luminance goes on top, so the order of the arguments does not matter; the 0.05
    // keeps the divisor above zero for black.
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

wxColour standOutColour(const wxColour& ground) {
    // A tie goes to white. For grey 128 (luminance 0.216) white gives 1.05 / 0.266 = 3.9 and black
    // 0.266 / 0.05 = 5.3, so black is chosen.
    return contrastRatio(*wxWHITE, ground) >= contrastRatio(*wxBLACK, ground) ? *wxWHITE : *wxBLACK;
}

wxColour averageColour(const wxBitmap& picture) {
    if (!picture.IsOk())
        return *wxBLACK;
    const wxImage image = picture.ConvertToImage();
    // Widened before multiplying, so that a large picture does not overflow int. A count of zero
    // must not reach the divisions below.
    const size_t pixels = size_t(image.GetWidth()) * size_t(image.GetHeight());
    if (pixels == 0)
        return *wxBLACK;
    const unsigned char* data = image.GetData();
    double sums[3] = {0, 0, 0};
    for (size_t i = 0; i < pixels; ++i)
        for (int channel = 0; channel < 3; ++channel)
            sums[channel] += data[i * 3 + channel];
    return wxColour(static_cast<unsigned char>(std::lround(sums[0] / pixels)),
                    static_cast<unsigned char>(std::lround(sums[1] / pixels)),
                    static_cast<unsigned char>(std::lround(sums[2] / pixels)));
}

wxColour creditsGroundColour(const CCreditsWizardResult& result, double aspect,
                             CSkinManager& skins) {
    switch (result.getBackgroundType()) {
    case bt_singlecolor:
        return result.getBackgroundColour();
    case bt_image:
    case bt_gradient: {
        // The picture's own colours, without the bars beside a picture of another shape:
        // the lines stand over the picture.
        const std::unique_ptr<wxBitmap> picture =
            result.getBackgroundType() == bt_image
                ? createFittedPicture(result.getImageFile(), aspect)
                : createPictureThumbnail(result.getBackgroundType(), aspect, result.getImageFile(),
                                         result.getBackgroundColour(), skins);
        return picture ? averageColour(*picture) : *wxBLACK;
    }
    default:
        return *wxBLACK;
    }
}

void fitCreditsTextColours(graphics::CGraphicContainer& page, const wxColour& ground) {
    for (int i = 0; i < page.getCount(); ++i) {
        peru::P<graphics::CGraphicText> text = graphics::toGraphicText(page.getElement(i).get());
        wxRichTextBuffer* own = text ? text->getRichTextBuffer() : nullptr;
        if (!own)
            continue;
        // The changes are made on a copy, which goes back through setRichTextBuffer only when a
        // colour changed; texts that already stand out are not set again.
        wxRichTextBuffer fitted(*own);
        if (fitBuffer(fitted, ground))
            text->setRichTextBuffer(&fitted);
    }
}

CCreditsPageColours::CCreditsPageColours(graphics::components::CEditor& editor,
                                         CMovieEditorApp& app)
    : m_factory(peru::newObject<CCreateRichTextBufferFactory>(peru::P<CMovieEditorApp>(&app))),
      m_ground(*wxBLACK) {
    // The factory stays shared with the editor, so a later setTextColour reaches new texts without
    // registering it again.
    m_factory->setTextColour(standOutColour(m_ground));
    editor.setRichTextBufferFactory(m_factory.get());
}

CCreditsPageColours::~CCreditsPageColours() = default;

bool CCreditsPageColours::follow(const CCreditsWizardResult& result, double aspect,
                                 CSkinManager& skins) {
    const wxColour ground = creditsGroundColour(result, aspect, skins);
    // Compares colours, not results: another picture with the same mean colour counts as no
    // change. As the ground starts black, a first result on black returns false too.
    if (ground == m_ground)
        return false;
    m_ground = ground;
    m_factory->setTextColour(standOutColour(m_ground));
    return true;
}

void CCreditsPageColours::fit(graphics::CGraphicContainer& laid) const {
    // Uses the ground of the last `follow`, so call that first when the background may have
    // changed.
    fitCreditsTextColours(laid, m_ground);
}

}  // namespace med
