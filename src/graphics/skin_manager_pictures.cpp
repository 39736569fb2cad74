// graphics/skin_manager_pictures.cpp: the skin manager's pictures: art files
// by name, shape icons, key labels, outlined captions, frame colours and
// cursors.
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/tokenzr.h>

#include "graphics/art_provider.h"
#include "graphics/document_renderer.h"
#include "graphics/effect_dc.h"
#include "graphics/element_types.h"
#include "graphics/free_forms.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_shape.h"
#include "graphics/skin_manager.h"
#include "graphics/text_wrapper.h"
#include "peru/wxutil/text_bitmaps.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"

namespace graphics {

namespace {

/// Shape icons and captions are drawn at most this large.
constexpr int kMaxPictureSide = 2048;

// Marks the pixels outside the rounded key cap, which the mask then makes transparent. It must
// differ from the black, white and grey that the cap is drawn with, or parts of the label would
// vanish.
const wxColour kKeyLabelTransparent(255, 0, 128);

// Every input that changes the picture must be part of the key, or two different captions would
// share one bitmap. The flags write a translucent colour with its alpha, so colours that differ
// only in alpha get separate entries.
wxString captionKey(const wxString& text, const wxFont& font, const wxColour& textColour,
                    const wxColour& outlineColour, int maxWidth) {
    const long flags = wxC2S_NAME | wxC2S_CSS_SYNTAX;
    return wxString::Format("%s/%s/%s/%s/%d", text, font.GetNativeFontInfoDesc(),
                            textColour.GetAsString(flags), outlineColour.GetAsString(flags),
                            maxWidth);
}

/// Alpha from the coverage's red channel, cut at half: captions have hard
/// edges, every pixel fully covered or empty.
wxBitmap withHardAlpha(const wxBitmap& picture, const wxBitmap& coverage) {
    // Both bitmaps must have the same size, as the mask is read at the picture's coordinates. A
    // red value of 127 becomes alpha 0 and 128 becomes 255. SetAlpha needs an alpha channel, so
    // one is added if the conversion gave none.
    wxImage image = picture.ConvertToImage();
    const wxImage mask = coverage.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            image.SetAlpha(x, y, mask.GetRed(x, y) >= 128 ? 255 : 0);
    return wxBitmap(image, 32);
}

}  // namespace

CSkinManager::CSkinManager() : m_artProvider(CArtProvider::create()) {
    // Runs in the body, when the bitmap cache that it fills has already been constructed.
    makeKeyLabels();
    for (int i = 0; i < 16; ++i)
        m_colourData.SetCustomColour(i, *wxWHITE);
}

// Defined here, where the style sheet and art provider types are complete; the header only
// declares them, and the owning members need the full types to delete their objects.
CSkinManager::~CSkinManager() = default;

void CSkinManager::makeKeyLabels() {
    // Labels are drawn with the toolkit's fonts: only in a process that runs
    // the toolkit (tools that merely read documents have none).
    if (!wxTheApp || !wxTheApp->IsGUI())
        return;
    // These share the cache with the art files, so getBitmap("KEY_ALT") finds the label without
    // asking the art provider.
    addKeyLabelBitmap(wxutil::localizeWx("graphics.Keyname.Alt", "Alt"), "KEY_ALT");
    addKeyLabelBitmap(wxutil::localizeWx("graphics.Keyname.Esc", "Esc"), "KEY_ESC");
    addKeyLabelBitmap(wxutil::localizeWx("graphics.Keyname.Ctrl", "Ctrl"), "KEY_CONTROL");
    addKeyLabelBitmap(wxutil::localizeWx("graphics.Keyname.Shift", "Shift"), "KEY_SHIFT");
}

// Returns null both for an unknown key and for an entry that holds null. A picture that could not
// be made is therefore tried again on the next request.
wxBitmap* CSkinManager::cached(const wxString& key) const {
    const auto found = m_bitmapCache.find(key);
    return found == m_bitmapCache.end() ? nullptr : found->second.get();
}

// Takes ownership of the bitmap. Storing under a key that already holds a picture would delete it
// and leave earlier callers with a dangling pointer, so each caller checks cached with the same
// key first.
wxBitmap* CSkinManager::store(const wxString& key, wxBitmap* bitmap) {
    m_bitmapCache[key].reset(bitmap);
    return bitmap;
}

void CSkinManager::setArtFolder(const wxString& folder) { m_artProvider->setFolder(folder); }

wxBitmap* CSkinManager::getBitmap(const wxString& name, bool enabled) {
    const wxString key = enabled ? name : "-" + name;
    if (wxBitmap* bitmap = cached(key))
        return bitmap;
    return store(key, m_artProvider->createBitmap(name, enabled));
}

wxBitmap* CSkinManager::getDirectionArrowBitmap(int direction) {
    static const char* const kNames[] = {"arrows_left.png", "arrows_top.png", "arrows_right.png",
                                         "arrows_bottom.png"};
    // The range check guards the array index, so it has to be widened together with the name
    // table.
    if (direction < 0 || direction > 3)
        return nullptr;
    return getBitmap(kNames[direction], true);
}

wxBitmap* CSkinManager::getShapeIconBitmap(int width, int height, int shapeType,
                                           CFreeForm* freeForm) {
    // The free form enters the key by name only, so forms must have distinct names to get icons of
    // their own at the same type and size.
    wxString key = wxString::Format("CGraphicShape.ShapeType.%d,%d,%d", shapeType, width, height);
    if (freeForm)
        key += "," + freeForm->getName();
    if (wxBitmap* bitmap = cached(key))
        return bitmap;
    // Rejected sizes return before anything is stored, so they leave no entry in the cache.
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide)
        return nullptr;
    // The shape is rendered through a temporary document, so an icon is drawn by the same code as
    // any other element. Document and shape are released on return, and only the bitmap copy
    // stays.
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    auto shape = peru::newObject<CGraphicShape>(SRect(0, 0, width, height), *wxBLACK_PEN,
                                                *wxWHITE_BRUSH);
    shape->setShapeType(shapeType);
    shape->setFreeForm(freeForm);
    document->add(shape.get());
    const wxBitmap icon =
        renderElementsToBitmap(width, height, document.get(), nullptr, false, SPoint(0, 0), 0);
    if (!icon.IsOk())
        return nullptr;
    return store(key, new wxBitmap(icon));
}

wxBitmap* CSkinManager::addKeyLabelBitmap(const wxString& label, const wxString& cacheName) {
    if (wxBitmap* bitmap = cached(cacheName))
        return bitmap;
    wxCoord textWidth = 0, textHeight = 0;
    {
        // A memory DC needs a bitmap selected before it can measure text, and the size of the
        // final one is not known yet.
        wxBitmap scratch(10, 10);
        wxMemoryDC dc(scratch);
        dc.SetFont(*wxNORMAL_FONT);
        dc.GetTextExtent(label, &textWidth, &textHeight);
    }
    const int width = textWidth + 4, height = textHeight + 4;
    wxBitmap drawn(width, height, 24);
    {
        // The block ends the DC's life before the bitmap is read below; while selected into a DC,
        // it must not be used elsewhere.
        wxMemoryDC dc(drawn);
        dc.SetFont(*wxNORMAL_FONT);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kKeyLabelTransparent));
        dc.DrawRectangle(0, 0, width, height);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRoundedRectangle(0, 0, width, height, 3);
        // Works out to 1 on both axes, since textWidth + 2 is width - 2: a text 20 wide gives
        // width 24 and 12 - 11 = 1. The nine grey copies start at 1 to 3 and the black text at 2,
        // which centres it on its grey outline with two pixels left on each side.
        const int x0 = width / 2 - (textWidth + 2) / 2;
        const int y0 = height / 2 - (textHeight + 2) / 2;
        dc.SetTextForeground(wxColour(200, 200, 200));
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 2; ++j)
                dc.DrawText(label, x0 + i, y0 + j);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(label, x0 + 1, y0 + 1);
    }
    auto* bitmap = new wxBitmap(drawn.GetSubBitmap(wxRect(0, 0, width, height)));
    // The bitmap takes ownership of the mask.
    bitmap->SetMask(new wxMask(*bitmap, kKeyLabelTransparent));
    return store(cacheName, bitmap);
}

wxString CSkinManager::formatImageMarker(const wxString& name) {
    return wxString::Format("img[%s]", name);
}

wxSize CSkinManager::getTextBlockExtent(wxDC& dc, const wxString& text) {
    wxSize extent(0, 0);
    // This token mode drops empty lines, so blank lines add no height. Lines of 40 x 12 and 55 x
    // 12 give 55 x 24.
    wxStringTokenizer lines(text, "\n", wxTOKEN_STRTOK);
    while (lines.HasMoreTokens()) {
        const wxSize line = dc.GetTextExtent(lines.GetNextToken());
        extent.x = std::max(extent.x, line.x);
        extent.y += line.y;
    }
    return extent;
}

// Tries the cheapest way to fit first: the font as given, then smaller sizes, then wrapping. The
// text is drawn twice, once for colour and once for coverage, and the two are merged into a
// picture with hard edges.
wxBitmap* CSkinManager::getStyledTextBitmap(const wxString& text, const wxFont& font,
                                            const wxColour& textColour,
                                            const wxColour& outlineColour, int maxWidth) {
    wxString key = captionKey(text, font, textColour, outlineColour, maxWidth);
    if (wxBitmap* bitmap = cached(key))
        return bitmap;
    wxFont hard = wxutil::makeNonAntialiasedFont(font);
    wxString shown = text;
    wxSize extent;
    {
        wxBitmap scratch(100, 100);
        TEffectDC<wxMemoryDC, wxBitmap&> dc(scratch);
        dc.SetFont(font);
        extent = dc.GetTextExtent(text);
        // The allowance of 4 is larger than the 2 pixels added to the picture below, so a text
        // that passes this test gives a bitmap at least two pixels narrower than maxWidth.
        if (extent.x + 4 > maxWidth) {
            // Goes down one point at a time. With maxWidth 100 and widths of 110 at 12 pt, 101 at
            // 11 pt and 92 at 10 pt, it stops at 10 pt because 96 fits. The key follows the font,
            // so the result is stored under the size really drawn.
            while (extent.x + 4 > maxWidth && hard.GetPointSize() > 6) {
                hard.SetPointSize(hard.GetPointSize() - 1);
                key = captionKey(text, hard, textColour, outlineColour, maxWidth);
                dc.SetFont(hard);
                extent = getTextBlockExtent(dc, text);
            }
            // A second lookup with the shrunk font's key: a repeated request that had to shrink is
            // answered here, after measuring but without drawing. It also keeps store from
            // replacing a picture already handed out.
            if (wxBitmap* bitmap = cached(key))
                return bitmap;
            // Still too wide at the smallest size, so the text is wrapped, with the same allowance
            // of 4 as in the test above.
            if (extent.x + 4 > maxWidth) {
                shown = peru::newObject<CTextWrapper>(hard)->wrap(text, maxWidth - 4);
                extent = getTextBlockExtent(dc, shown);
            }
        }
    }
    const int width = std::min(extent.x + 2, kMaxPictureSide);
    const int height = std::min(extent.y + 2, kMaxPictureSide);
    // Both bitmaps have the same size and get the text at the same position with the same font, so
    // that withHardAlpha can match them pixel by pixel.
    wxBitmap picture(width, height, 24), coverage(width, height, 24);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> dc(picture);
        dc.SetFont(hard);
        // Edge pixels blend with the outline colour, never with black.
        dc.SetBackground(wxBrush(outlineColour));
        dc.Clear();
        dc.drawOutlinedText(shown, 0, 0, textColour, outlineColour);
    }
    {
        TEffectDC<wxMemoryDC, wxBitmap&> dc(coverage);
        dc.SetFont(hard);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.setMaskMode(true);
        dc.drawOutlinedText(shown, 0, 0, textColour, outlineColour);
    }
    // Both DCs are gone by now, which releases the bitmaps for conversion to images.
    return store(key, new wxBitmap(withHardAlpha(picture, coverage)));
}

wxBitmap* CSkinManager::GetStyledText(const wxString& text, int style, int maxWidth) {
    // Checked before any drawing, so an unknown style leaves the cache unchanged.
    if (style != 1 && style != 2)
        throw wxutil::CWXError("CSkinManager.GetStyledText: Unknown style");
    const wxColour outline = style == 1 ? wxColour(230, 230, 230) : wxColour(200, 200, 200);
    return getStyledTextBitmap(text, *wxNORMAL_FONT, wxColour(50, 50, 50), outline, maxWidth);
}

wxBitmap* CSkinManager::getElementTypeBitmap(int elementType) {
    switch (elementType) {
    case kTypeImage:
        return getBitmap("16x16_imagebutton.png", true);
    case kTypeText:
    case kTypeTextCircle:
        return getBitmap("16x16_TextButton.png", true);
    case kTypeTable:
        return getBitmap("16x16_Table.png", true);
    case kTypeRectangle:
        return getBitmap("16x16_Rectangle.png", true);
    case kTypeAnimation:
        return getBitmap("16x16_Animation.png", true);
    case kTypeMirror:
        return getBitmap("16x16_MirrorForSelection.png", true);
    case kTypeShape:
        // The one type here whose icon is rendered instead of loaded from the art folder. Types
        // not listed, unknown numbers included, get the default picture.
        return getShapeIconBitmap(16, 16, CGraphicShape::RoundedRectangle, nullptr);
    default:
        return getBitmap("16x16_Fit.png", true);
    }
}

wxColour CSkinManager::getFrameColour(int index) {
    switch (index) {
    case 0:
        return wxColour(191, 191, 191);
    case 1:
        return wxColour(128, 128, 128);
    default:
        return *wxBLACK;
    }
}

const wxCursor& CSkinManager::getCursor(int stockCursor) {
    if (stockCursor < 0 || stockCursor >= static_cast<int>(m_cursors.size()))
        return *wxSTANDARD_CURSOR;
    // A reference to the slot, so the assignment below fills the array itself. A filled slot is
    // not replaced, which keeps returned references valid as long as the manager lives.
    std::unique_ptr<wxCursor>& cursor = m_cursors[static_cast<size_t>(stockCursor)];
    if (!cursor)
        cursor = std::make_unique<wxCursor>(static_cast<wxStockCursor>(stockCursor));
    return *cursor;
}

}  // namespace graphics
