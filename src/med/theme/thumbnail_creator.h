// med/theme/thumbnail_creator.h: the six preview pictures of a theme format
// (the whole theme, its logos, its subtitles; each on the skin's background
// and on a transparent ground), drawn before a user theme is saved.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "med_export.h"
#include "peru/object.h"

namespace graphics {
class CGraphicContainer;
class CGraphicElementTextReplacer;
}  // namespace graphics

namespace med::theme {

class CTheme;

/// Made with `peru::newObject` from the place of the picture inside the
/// background and the background itself (copied). Main thread only; throws
/// nothing of its own.
class MED_EXPORT CThumbnailCreator : public peru::CObject {
public:
    CThumbnailCreator(const wxRect& area, const wxBitmap& background);
    ~CThumbnailCreator() override;

    /// Fills thumbnail slots 0 to 2 of both formats, plain and transparent.
    /// The theme's documents are left as they are: the placeholders are
    /// filled in copies.
    void render(CTheme& theme);
    /// The sample texts for "$$INSERTTITLE$$" and "$$INSERTSUBTITLE$$".
    static void addTitlePlaceholders(graphics::CGraphicElementTextReplacer& replacer);

    /// Where a picture of the aspect (width / height) goes inside the area:
    /// as large as fits, centred.
    wxRect pictureRect(double aspect) const;
    /// The picture on the background over a light gradient (`plain`), and
    /// alone on a transparent ground (`transparent`), both of the
    /// background's size.
    void renderDocument(graphics::CGraphicContainer& document, double aspect, wxBitmap& plain,
                        wxBitmap& transparent) const;

private:
    wxRect m_area;
    wxBitmap m_background;
};

/// Rescales `image` to the largest size within `size` that keeps its
/// aspect (normal quality).
MED_EXPORT void fitImageInto(wxImage& image, const wxSize& size);
/// The size `fitImageInto` gives an image of `imageSize`.
MED_EXPORT wxSize fittedSize(const wxSize& imageSize, const wxSize& size);

}  // namespace med::theme
