// win32ui/text.cpp: fonts and text with Pango over Cairo. Faces are found by
// fontconfig; glyph coverage is rendered into an A8 mask and blended into
// blue, green and red with the text colour, so the alpha byte stays.
#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <string>

#include "gdi_objects.h"
#include "peru/utf8_codec.h"

namespace win32ui {
namespace {

constexpr int kDefaultEmPixels = 12;  // lfHeight 0

// Owns one GObject reference and drops it on destruction. Copying is deleted because two owners
// would release the same reference twice.
template <class TObject>
struct SGObject {
    TObject* object = nullptr;
    explicit SGObject(TObject* made) : object(made) {}
    SGObject(const SGObject&) = delete;
    SGObject& operator=(const SGObject&) = delete;
    ~SGObject() {
        if (object)
            g_object_unref(object);
    }
};

/// One Pango context per thread (Pango's font maps are per thread): grey
/// antialiasing, whole-pixel metrics as GDI gives them.
PangoContext* textContext() {
    // The lambda runs once per thread, at the first call there, and the context is released when
    // the thread ends. Callers borrow the pointer and must not unref it.
    thread_local SGObject<PangoContext> context([] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        // Grey antialiasing gives one coverage value per pixel, which is what the A8 mask in
        // paintLayout holds; subpixel coverage would need one per colour.
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(made, options);
        // Pango keeps its own copy of the options, so they can be destroyed here.
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(made, 96);
        return made;
    }());
    return context.object;
}

/// Pango's UTF-8 of our UTF-32 text; NUL becomes a space, what is no
/// character U+FFFD.
std::string toUtf8(const wchar_t* text, size_t length) {
    // UTF-8 needs at most four bytes per code point, so the buffer is large enough for any input
    // and is cut to the used length at the end.
    std::string bytes(length * 4, '\0');
    int used = 0;
    for (size_t i = 0; i < length; ++i) {
        // Each input element gives exactly one character. A lone surrogate such as 0xD83D becomes
        // U+FFFD, so the bytes handed to Pango are valid UTF-8.
        uint32_t code = uint32_t(text[i]);
        if (code == 0)
            code = 0x20;
        else if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        used = peru::utf8Encode(code, bytes.data(), int(bytes.size()), used);
    }
    bytes.resize(size_t(used));
    return bytes;
}

// All values are whole pixels. Ascent plus descent is the line height that the measuring and
// single-line drawing functions share.
struct SFontMetrics {
    int ascent = 0;
    int descent = 0;
    int emPixels = 0;
    int averageWidth = 0;
    int maxWidth = 0;
};

/// A Pango description of a LOGFONTW, and its metrics.
class CFontFace {
public:
    // Turns lfHeight into an em size: 0 takes the default, a negative value is the em itself (-12
    // gives 12), and a positive one is a cell height that must be converted. The LOGFONTW is
    // copied because layout() reads its underline and strikeout flags later.
    explicit CFontFace(const LOGFONTW& font) : m_font(font) {
        // The length is bounded by LF_FACESIZE, since a name that fills the array has no
        // terminator.
        std::wstring face(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE));
        m_description = pango_font_description_new();
        pango_font_description_set_family(
            m_description, face.empty() ? "DejaVu Sans" : toUtf8(face.data(), face.size()).c_str());
        // Pango and LOGFONTW use the same weight scale (400 normal, 700 bold), so the number
        // passes through after being limited to Pango's 100 to 1000. Zero or less means normal.
        int weight = font.lfWeight > 0 ? std::clamp<int>(font.lfWeight, 100, 1000) : FW_NORMAL;
        pango_font_description_set_weight(m_description, PangoWeight(weight));
        pango_font_description_set_style(m_description,
                                         font.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        int em = kDefaultEmPixels;
        if (font.lfHeight < 0) {
            em = -font.lfHeight;
        } else if (font.lfHeight > 0) {
            // A cell height: the em that gives that ascent plus descent.
            setEm(100);
            // Measured at an em of 100, so the ratio is in hundredths. If ascent plus descent come
            // to 117 there, a cell height of 16 gives 1600 / 117 = 13.7, so an em of 14. The em
            // isn't stored yet, so only the ascent and descent of this result are meaningful. The
            // inner limit prevents a division by zero and the outer one keeps the em at 1 or more.
            SFontMetrics reference = metrics();
            em = std::max(1, int(std::lround(font.lfHeight * 100.0 /
                                              std::max(1, reference.ascent + reference.descent))));
        }
        setEm(em);
        m_emPixels = em;
    }
    // The description is a raw pointer freed in the destructor, so a copy would free it a second
    // time.
    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;
    ~CFontFace() { pango_font_description_free(m_description); }

    // Describes the font at the size last given to setEm, independent of any text. The result is a
    // plain copy, and Pango's own object is released before returning.
    SFontMetrics metrics() const {
        PangoFontMetrics* found = pango_context_get_metrics(textContext(), m_description, nullptr);
        SFontMetrics result;
        // Ascent and descent are rounded up so that a partly used pixel row still counts towards
        // the line height.
        result.ascent = PANGO_PIXELS_CEIL(pango_font_metrics_get_ascent(found));
        result.descent = PANGO_PIXELS_CEIL(pango_font_metrics_get_descent(found));
        result.averageWidth = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(found));
        // An estimate of twice the average width, not a measured maximum.
        result.maxWidth = 2 * result.averageWidth;
        result.emPixels = m_emPixels;
        pango_font_metrics_unref(found);
        return result;
    }

    /// A layout of `text` in this face; the caller unrefs it.
    PangoLayout* layout(const std::string& text) const {
        PangoLayout* made = pango_layout_new(textContext());
        pango_layout_set_font_description(made, m_description);
        // Pango draws underline and strikeout as text attributes, not as part of the font
        // description. The inserted attributes belong to the list, and the layout holds its own
        // reference to it, so the unref below releases only ours.
        if (m_font.lfUnderline || m_font.lfStrikeOut) {
            PangoAttrList* attributes = pango_attr_list_new();
            if (m_font.lfUnderline)
                pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            if (m_font.lfStrikeOut)
                pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
            pango_layout_set_attributes(made, attributes);
            pango_attr_list_unref(attributes);
        }
        // Pango copies the text, so callers may pass a temporary string. The length is explicit
        // and no terminator is relied on.
        pango_layout_set_text(made, text.data(), int(text.size()));
        return made;
    }

    /// The family fontconfig chose for the description.
    std::string resolvedFamily() const {
        PangoFont* font = pango_context_load_font(textContext(), m_description);
        // If no font can be loaded, the requested family name is the answer.
        if (!font)
            return pango_font_description_get_family(m_description);
        PangoFontDescription* described = pango_font_describe(font);
        // The name belongs to the description, so it must be copied before the description is
        // freed.
        std::string family = pango_font_description_get_family(described);
        pango_font_description_free(described);
        g_object_unref(font);
        return family;
    }

private:
    void setEm(int pixels) {
        // An absolute size is in device units, not points, so the context's resolution doesn't
        // scale it. Pango counts 1024 units per pixel: 12 pixels are passed as 12288.
        pango_font_description_set_absolute_size(m_description, double(pixels) * PANGO_SCALE);
    }

    LOGFONTW m_font;
    PangoFontDescription* m_description = nullptr;
    int m_emPixels = 0;
};

// Returns the LOGFONTW by value. A font handle with no record falls back to the stock system font.
LOGFONTW selectedFont(const SDeviceContext& dc) {
    SFont* font = findFont(dc.font);
    if (!font)
        font = findFont(static_cast<HFONT>(stockObject(SYSTEM_FONT)));
    return font->logFont;
}

/// Blends the layout's glyphs, its logical box's top-left at `origin`
/// (pixel coordinates), into the pixels of `limit` in `colour`.
void paintLayout(CDrawingScope& scope, PangoLayout* layout, double originX, double originY,
                 const RECT& limit, COLORREF colour) {
    // The mask covers only the part of `limit` inside the extents of the drawable region, so its
    // size follows what can be painted, not the length of the text.
    const pixman_box32_t* extents = pixman_region32_extents(&scope.drawable);
    RECT bounds{std::max<LONG>(limit.left, extents->x1), std::max<LONG>(limit.top, extents->y1),
                std::min<LONG>(limit.right, extents->x2), std::min<LONG>(limit.bottom, extents->y2)};
    if (isEmptyRect(bounds))
        return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, bounds.right - bounds.left,
                                                       bounds.bottom - bounds.top);
    cairo_t* cairo = cairo_create(mask);
    // Moves the layout into the mask's own coordinates: with originX 100 and bounds.left 98 it
    // starts at column 2. The origin is a double so that a baseline can fall between pixel rows.
    cairo_translate(cairo, originX - bounds.left, originY - bounds.top);
    // Must follow the translation, because it brings the layout in line with the current Cairo
    // transformation.
    pango_cairo_update_layout(cairo, layout);
    pango_cairo_show_layout(cairo, layout);
    cairo_destroy(cairo);
    // Cairo may hold back drawing until a flush, so this must come before the pixels are read
    // directly.
    cairo_surface_flush(mask);
    const uint8_t* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    uint32_t text = toPixelColour(colour);
    // The extents are only a bounding box, so the blending runs over the rectangles that can
    // really be drawn inside it.
    forEachDrawable(&scope.drawable, bounds, [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y) {
            // Offset by bounds.left so that the mask row and the target row can both be indexed
            // with the same x.
            const uint8_t* coverage = data + (y - bounds.top) * stride - bounds.left;
            uint32_t* row = scope.target.row(y);
            for (int x = left; x < right; ++x) {
                uint32_t c = coverage[x];
                if (c == 0)
                    continue;
                uint32_t old = row[x];
                uint32_t mixed = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    // A weighted mean of text and old colour, with 127 added to round to nearest.
                    // For black text over a channel of 200 at coverage 128: (0 + 200 * 127 + 127)
                    // / 255 = 100. Full coverage gives exactly the text colour.
                    uint32_t value = (((text >> shift) & 0xFF) * c +
                                      ((old >> shift) & 0xFF) * (255 - c) + 127) / 255;
                    mixed |= value << shift;
                }
                row[x] = (old & 0xFF000000u) | mixed;
            }
        }
    });
    cairo_surface_destroy(mask);
}

/// Text without its '&' prefix marks ("&&" is one '&').
std::wstring withoutPrefixes(const std::wstring& text) {
    std::wstring result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A mark is skipped and the character after it is copied whatever it is, which turns a
        // doubled mark into one. A mark at the very end has nothing after it and is dropped: "Save
        // && &Exit&" becomes "Save & Exit".
        if (text[i] == L'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == L'&')
            continue;
        result += text[i];
    }
    return result;
}

// Any negative length, not just -1, means that the text ends at its terminator.
size_t lengthOf(LPCWSTR text, int length) {
    return length < 0 ? std::wcslen(text) : size_t(length);
}

}  // namespace

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    return guarded<HFONT>(nullptr, "CreateFontIndirectW", [&]() -> HFONT {
        if (!font) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        if (!countGdiCall("CreateFontIndirectW"))
            return nullptr;
        auto record = std::make_shared<SFont>(SFont{*font});
        // Ends the stored name even if the caller filled the whole array. This changes the
        // record's copy, not the caller's structure.
        record->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
        return reinterpret_cast<HFONT>(addGdiRecord(gdi().fonts, record));
    });
}

// Reports the family that was actually found, which can differ from the one asked for. The count
// includes the terminator: for "DejaVu Sans" a null buffer returns 12, and a capacity of 5 stores
// "Deja" and returns 5.
int GetTextFaceW(HDC handle, int capacity, LPWSTR face) {
    return guarded<int>(0, "GetTextFaceW", [&]() -> int {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        SDeviceContext* dc = findDC(handle);
        if (!dc)
            return 0;
        std::string family = CFontFace(selectedFont(*dc)).resolvedFamily();
        std::wstring wide(family.begin(), family.end());  // family names are ASCII here
        if (!face)
            return int(wide.size()) + 1;
        if (capacity <= 0)
            return 0;
        size_t copied = std::min(wide.size(), size_t(capacity - 1));
        std::wmemcpy(face, wide.data(), copied);
        face[copied] = 0;
        return int(copied) + 1;
    });
}

BOOL GetTextMetricsW(HDC handle, TEXTMETRICW* metrics) {
    return guarded<BOOL>(FALSE, "GetTextMetricsW", [&]() -> BOOL {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        SDeviceContext* dc = findDC(handle);
        if (!dc || !metrics)
            return FALSE;
        // Weight, italic, underline, strikeout and character set are reported as requested in the
        // LOGFONTW. The sizes are measured from the font that Pango finds.
        LOGFONTW font = selectedFont(*dc);
        SFontMetrics face = CFontFace(font).metrics();
        *metrics = TEXTMETRICW{};
        metrics->tmAscent = face.ascent;
        metrics->tmDescent = face.descent;
        metrics->tmHeight = face.ascent + face.descent;
        // The part of the line height beyond the em: a height of 15 with an em of 12 gives 3. It
        // is kept from going negative for faces whose cell is smaller than the em.
        metrics->tmInternalLeading = std::max(0, metrics->tmHeight - face.emPixels);
        metrics->tmAveCharWidth = face.averageWidth;
        metrics->tmMaxCharWidth = face.maxWidth;
        metrics->tmWeight = font.lfWeight > 0 ? font.lfWeight : FW_NORMAL;
        metrics->tmItalic = font.lfItalic;
        metrics->tmUnderlined = font.lfUnderline;
        metrics->tmStruckOut = font.lfStrikeOut;
        metrics->tmFirstChar = 0x20;
        metrics->tmLastChar = 0xFFFC;
        metrics->tmDefaultChar = 0xFFFD;
        metrics->tmBreakChar = 0x20;
        metrics->tmDigitizedAspectX = metrics->tmDigitizedAspectY = 96;
        metrics->tmCharSet = font.lfCharSet;
        return TRUE;
    });
}

BOOL GetTextExtentPoint32W(HDC handle, LPCWSTR text, int length, SIZE* size) {
    return guarded<BOOL>(FALSE, "GetTextExtentPoint32W", [&]() -> BOOL {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        SDeviceContext* dc = findDC(handle);
        // A null text is accepted with a length of 0. Unlike in DrawTextW, a negative length is
        // refused and doesn't mean terminated text.
        if (!dc || !size || (!text && length) || length < 0)
            return FALSE;
        CFontFace face(selectedFont(*dc));
        SFontMetrics metrics = face.metrics();
        PangoLayout* layout = face.layout(toUtf8(text, size_t(length)));
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        size->cx = length ? logical.width : 0;
        // The height comes from the font, not the layout, so it is the same for every text in this
        // font, the empty one included.
        size->cy = metrics.ascent + metrics.descent;
        return TRUE;
    });
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length) {
    return guarded<BOOL>(FALSE, "TextOutW", [&]() -> BOOL {
        CDrawingScope scope(dc);
        if (!scope.ok() || (!text && length) || length < 0)
            return FALSE;
        CFontFace face(selectedFont(scope.dc()));
        SFontMetrics metrics = face.metrics();
        PangoLayout* layout = face.layout(toUtf8(text, size_t(length)));
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        POINT at = scope.toPixel(x, y);
        // The cell is as wide as the text's logical box and as high as the font's line. It bounds
        // both the background and the glyphs, so parts of a glyph that reach outside it aren't
        // drawn.
        RECT cell{at.x, at.y, at.x + logical.width, at.y + metrics.ascent + metrics.descent};
        // The background must be filled before the glyphs, because their soft edges are mixed with
        // the pixels already there.
        if (scope.dc().backgroundMode == OPAQUE)
            scope.fill(cell, toPixelColour(scope.dc().backgroundColour));
        // The layout's baseline on the cell's.
        double baseline = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
        // Pango's baseline for this text can differ from the font's rounded ascent. With an ascent
        // of 12 and a baseline of 11.4 the layout starts 0.6 pixels lower, so different texts at
        // the same y share one baseline.
        paintLayout(scope, layout, at.x, at.y + metrics.ascent - baseline, cell,
                    scope.dc().textColour);
        g_object_unref(layout);
        return TRUE;
    });
}

// Returns the text height in pixels, or 0 when it can't draw. The text is laid out first, then
// either measured only (DT_CALCRECT) or placed, clipped and blended.
int DrawTextW(HDC dc, LPCWSTR text, int length, RECT* rect, UINT format) {
    return guarded<int>(0, "DrawTextW", [&]() -> int {
        CDrawingScope scope(dc);
        if (!scope.ok() || !text || !rect)
            return 0;
        std::wstring content(text, lengthOf(text, length));
        // Done before the layout is made, so the marks add nothing to the measured width.
        if (!(format & DT_NOPREFIX))
            content = withoutPrefixes(content);
        CFontFace face(selectedFont(scope.dc()));
        SFontMetrics metrics = face.metrics();
        PangoLayout* layout = face.layout(toUtf8(content.data(), content.size()));
        bool single = format & DT_SINGLELINE;
        // In this mode Pango keeps line breaks inside the one paragraph instead of starting a new
        // line.
        pango_layout_set_single_paragraph_mode(layout, single);
        // Kept from going negative because Pango reads a width of -1 as no wrapping at all.
        int boxWidth = std::max<int>(0, rect->right - rect->left);
        if (!single && (format & DT_WORDBREAK)) {
            pango_layout_set_width(layout, boxWidth * PANGO_SCALE);
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        }
        pango_layout_set_alignment(layout, (format & DT_CENTER)  ? PANGO_ALIGN_CENTER
                                           : (format & DT_RIGHT) ? PANGO_ALIGN_RIGHT
                                                                 : PANGO_ALIGN_LEFT);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        int textHeight = single ? metrics.ascent + metrics.descent : logical.height;
        // Left and top stay and only right and bottom are changed; nothing is drawn. This path
        // must release the layout itself, as it returns early.
        if (format & DT_CALCRECT) {
            rect->right = rect->left + logical.width;
            rect->bottom = rect->top + textHeight;
            g_object_unref(layout);
            return textHeight;
        }
        int boxHeight = rect->bottom - rect->top;
        // A wrapped layout is aligned inside its own width already.
        int x = pango_layout_get_width(layout) >= 0          ? rect->left
                : (format & DT_CENTER) ? rect->left + (boxWidth - logical.width) / 2 - logical.x
                : (format & DT_RIGHT)  ? rect->right - logical.width - logical.x
                                       : rect->left - logical.x;
        int y = rect->top;
        // Vertical placement applies to single-line text only. A 15-pixel line in a 20-pixel box
        // moves down by 5 / 2 = 2. If the text is higher than the box, the shift is negative and
        // both ends stick out.
        if (single && (format & DT_VCENTER))
            y += (boxHeight - textHeight) / 2;
        else if (single && (format & DT_BOTTOM))
            y += boxHeight - textHeight;
        // logical.x is where the text's box begins relative to the layout's origin. For unwrapped
        // text it was subtracted from x, so adding it lands on the aligned edge. For wrapped text
        // it carries Pango's own alignment: a 40-pixel line centred in a width of 100 has a
        // logical.x of 30.
        POINT at = scope.toPixel(x + logical.x, y);
        RECT drawn{at.x, at.y, at.x + logical.width, at.y + textHeight};
        RECT limit = drawn;
        // Without DT_NOCLIP the background and glyphs are both cut to the caller's rectangle. The
        // returned height stays that of the uncut text.
        if (!(format & DT_NOCLIP)) {
            RECT box = scope.toPixel(*rect);
            limit = RECT{std::max(drawn.left, box.left), std::max(drawn.top, box.top),
                         std::min(drawn.right, box.right), std::min(drawn.bottom, box.bottom)};
        }
        if (scope.dc().backgroundMode == OPAQUE && !isEmptyRect(limit))
            scope.fill(limit, toPixelColour(scope.dc().backgroundColour));
        // Only a single line is measured with the font's ascent, so only there must the layout's
        // baseline be shifted to match. Other text uses the layout's own height and starts at its
        // top.
        double baselineShift =
            single ? metrics.ascent - double(pango_layout_get_baseline(layout)) / PANGO_SCALE : 0;
        // The layout's origin, without logical.x, since Pango applies that offset itself when it
        // draws; using `at` here would count it twice.
        POINT origin = scope.toPixel(x, y);
        paintLayout(scope, layout, origin.x, origin.y + baselineShift, limit,
                    scope.dc().textColour);
        g_object_unref(layout);
        return textHeight;
    });
}

}  // namespace win32ui
