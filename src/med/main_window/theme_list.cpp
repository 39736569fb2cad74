// med/main_window/theme_list.cpp: filling a theme page's icon list.
#include "med/main_window/theme_list.h"

#include <algorithm>

#include <wx/arrstr.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

#include "med/core/localize.h"
#include "med/shell/movie_editor_app.h"
#include "med/theme/theme_names.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

// Shows themes as icons: filling collects the matching themes of both collections, turns each
// one's thumbnail into a picture of one fixed size and inserts a row for it. The theme vector, the
// image list and the rows are built in the same order, so one index serves all three. The filter
// and the thumbnail choice both read the stored list index, which therefore has to be set before
// either runs.
constexpr int kThemeListMinimumWidth = 225;
constexpr const char* kThumbnailBackground = "theme_thumb_background.png";
constexpr const char* kDynamicThumbnailBackground = "theme_thumb_dynamic_background.png";

/// `source` laid over `target` at the top left ("over" with both alphas).
void drawOver(wxImage& target, const wxImage& source) {
    const int width = std::min(target.GetWidth(), source.GetWidth());
    const int height = std::min(target.GetHeight(), source.GetHeight());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int a = source.HasAlpha() ? source.GetAlpha(x, y) : 255;
            // The target must already have an alpha channel, which `thumbnailOf` sets up; only the
            // source may lack one and then counts as opaque.
            const int b = target.GetAlpha(x, y);
            // With a = 128 over b = 128 this gives 128 + 63 = 191, and colours 200 over 100 then
            // mix to 167.
            const int out = a + b * (255 - a) / 255;
            // Both pixels are fully transparent here, and `mix` would divide by zero.
            if (out == 0)
                continue;
            auto mix = [&](int s, int t) { return (s * a + t * b * (255 - a) / 255) / out; };
            target.SetRGB(x, y, mix(source.GetRed(x, y), target.GetRed(x, y)),
                          mix(source.GetGreen(x, y), target.GetGreen(x, y)),
                          mix(source.GetBlue(x, y), target.GetBlue(x, y)));
            target.SetAlpha(x, y, static_cast<unsigned char>(out));
        }
    }
}

/// A picture of exactly `size`: the image lists take no other.
wxBitmap sizedFor(const wxBitmap& bitmap, const wxSize& size) {
    if (bitmap.IsOk() && bitmap.GetSize() == size)
        return bitmap;
    wxImage image = bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage(size, true);
    if (!image.HasAlpha())
        image.InitAlpha();
    image.Rescale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_NORMAL);
    // `InitAlpha` left the blank picture opaque black; clearing its alpha makes it invisible, yet
    // it still fills a place in the image list.
    if (!bitmap.IsOk())
        std::fill_n(image.GetAlpha(), size_t(size.GetWidth()) * size.GetHeight(),
                    static_cast<unsigned char>(0));
    return wxBitmap(image);
}

// Two points larger for small fonts and 12 for the rest: 9 becomes 11, 10 becomes 12, and 14
// shrinks to 12.
wxFont enlargedListFont() {
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const int points = font.GetPointSize();
    font.SetPointSize(points < 10 ? points + 2 : 12);
    return font;
}

}  // namespace

int themeFormatIndexOfAspect(int aspect) { return aspect == 2 ? 0 : 1; }

CThemeList::CThemeList(wxWindow* parent, wxWindowID id)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_ICON | wxLC_ALIGN_TOP | wxVSCROLL),
      m_programThemes(getMovieEditorApp()->getThemeManager()),
      m_userThemes(getMovieEditorApp()->getUserThemeManager()) {
    SetBackgroundColour(wxNullColour);
    SetMinSize(wxSize(kThemeListMinimumWidth, -1));
    const wxBitmap* background = getSkinManager()->getBitmap(kThumbnailBackground)->getBitmap();
    // The 1 by 1 fallback keeps the image list's size valid when the skin's picture is unusable.
    m_thumbnailSize = background && background->IsOk() ? background->GetSize() : wxSize(1, 1);
    m_imageList = std::make_unique<wxImageList>(m_thumbnailSize.GetWidth(),
                                                m_thumbnailSize.GetHeight(), true, 1);
    SetFont(enlargedListFont());
}

// Members are destroyed before the base window, so the control must let go of the image list
// before `m_imageList` deletes it.
CThemeList::~CThemeList() { SetImageList(nullptr, wxIMAGE_LIST_NORMAL); }

bool CThemeList::isListed(theme::CTheme& theme, int category, int formatIndex) const {
    if (formatIndex >= theme.getFormatCount() || !theme.getFormatAt(formatIndex)->isRead())
        return false;
    if (category != 0 && theme.getCategory() != category)
        return false;
    if (m_listIndex < 1)
        return true;
    wxArrayString tags;
    // The tags come from format 0 even when `formatIndex` is 1; the count test above guarantees
    // that format 0 exists.
    for (const wxString& tag : theme.getFormatAt(0)->getTags())
        tags.Add(tag);
    return theme::containsIgnoringCase(tags, theme::categoryKey(m_listIndex));
}

wxBitmap CThemeList::thumbnailOf(theme::CThemeFormat& format) const {
    if (const wxBitmap* clear = format.getTransparentThumbnail(m_listIndex)) {
        wxImage image(clear->GetSize(), true);
        image.InitAlpha();
        // Starting fully transparent lets see-through parts of the ground stay see-through,
        // instead of showing opaque black.
        std::fill_n(image.GetAlpha(), size_t(image.GetWidth()) * image.GetHeight(),
                    static_cast<unsigned char>(0));
        const wxBitmap* ground =
            getSkinManager()->getBitmap(kDynamicThumbnailBackground)->getBitmap();
        if (ground && ground->IsOk())
            drawOver(image, ground->ConvertToImage());
        drawOver(image, clear->ConvertToImage());
        return wxBitmap(image);
    }
    if (const wxBitmap* plain = format.getThumbnail(m_listIndex))
        return *plain;
    return wxBitmap();
}

void CThemeList::fill(int category, int listIndex) {
    Freeze();
    m_listIndex = listIndex;
    // The control is detached first, so it never draws rows from an image list that is being
    // emptied.
    SetImageList(nullptr, wxIMAGE_LIST_NORMAL);
    m_imageList->RemoveAll();
    m_themes.clear();
    DeleteAllItems();

    const int formatIndex = themeFormatIndexOfAspect(getMovieEditorApp()->getAspectRatio());
    for (CThemeManager* manager : {m_programThemes.get(), m_userThemes.get()}) {
        if (!manager)
            continue;
        for (const peru::P<theme::CTheme>& theme : manager->getThemes())
            if (isListed(*theme, category, formatIndex))
                m_themes.push_back(theme);
    }

    // Exactly one picture is added per theme, even for one without a thumbnail; skipping one would
    // shift the icons of all later rows.
    for (const peru::P<theme::CTheme>& theme : m_themes)
        m_imageList->Add(sizedFor(thumbnailOf(*theme->getFormatAt(formatIndex)), m_thumbnailSize));
    SetImageList(m_imageList.get(), wxIMAGE_LIST_NORMAL);
    // An icon view has no columns: the "Objects" heading of the report form
    // has no place here.
    for (size_t row = 0; row < m_themes.size(); ++row)
        InsertItem(long(row), m_themes[row]->getDisplayName(), int(row));
    Thaw();
}

// A row of -1, the toolkit's "nothing selected", gives null like any other row outside the list.
peru::P<theme::CTheme> CThemeList::getTheme(int row) const {
    if (row < 0 || row >= int(m_themes.size()))
        return nullptr;
    return m_themes[size_t(row)];
}

}  // namespace med
