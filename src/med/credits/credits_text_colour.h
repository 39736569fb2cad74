// med/credits/credits_text_colour.h: the colours of credits texts, chosen to stand
// out against what lies behind them: the page's background and the light ground
// of the template thumbnails.
#pragma once

#include <wx/colour.h>

#include "med_export.h"
#include "peru/p.h"

class wxBitmap;

namespace graphics {
class CGraphicContainer;
namespace components {
class CEditor;
}
}  // namespace graphics

namespace med {

class CCreateRichTextBufferFactory;
class CCreditsWizardResult;
class CMovieEditorApp;
class CSkinManager;

/// The ground of the template thumbnails: the middle of their grey-to-white gradient.
MED_EXPORT extern const wxColour kCreditsThumbnailGround;

/// The contrast ratio of two colours (1 for equal ones, 21 for black and white),
/// from their relative luminances.
MED_EXPORT double contrastRatio(const wxColour& first, const wxColour& second);

/// Black or white, whichever stands out more against `ground`.
MED_EXPORT wxColour standOutColour(const wxColour& ground);

/// The mean colour of the bitmap's pixels; black for a bitmap that is not ok.
MED_EXPORT wxColour averageColour(const wxBitmap& picture);

/// The colour that lies behind the texts of credits: the colour of a single-colour
/// background, the mean colour of a picture or gradient background (black when it
/// does not load), and black for a transparent one, where the credits lie over the
/// movie's pictures and take their time of their own on black otherwise.
MED_EXPORT wxColour creditsGroundColour(const CCreditsWizardResult& result, double aspect,
                                        CSkinManager& skins);

/// Gives every run of the texts in `page` whose colour does not stand out against
/// `ground` (contrast below 3) the colour that does; runs that stand out keep theirs.
MED_EXPORT void fitCreditsTextColours(graphics::CGraphicContainer& page, const wxColour& ground);

/// The text colours of one credits editing page: its editor's new texts and the
/// templates laid on it stand out against the background the page shows. Main
/// thread only.
class MED_EXPORT CCreditsPageColours {
public:
    /// Gives `editor` the application's text buffers, first for a black page.
    CCreditsPageColours(graphics::components::CEditor& editor, CMovieEditorApp& app);
    ~CCreditsPageColours();

    /// Follows the background of `result`; true when what lies behind the texts
    /// changed, and the page's texts are to be fitted anew.
    bool follow(const CCreditsWizardResult& result, double aspect, CSkinManager& skins);
    /// Fits the texts of `laid`, about to be laid on the page, to its background.
    void fit(graphics::CGraphicContainer& laid) const;

private:
    peru::P<CCreateRichTextBufferFactory> m_factory;
    wxColour m_ground;
};

}  // namespace med
