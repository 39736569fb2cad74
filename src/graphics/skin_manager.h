// graphics/skin_manager.h: the process-wide service object of the graphics
// layer: the rich-text style sheet and the factory of every rich-text buffer
// that text elements and table cells hold. The editor's picture services
// join it with the art provider.
#pragma once

#include <array>
#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/colourdata.h>
#include <wx/cursor.h>
#include <wx/font.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxDC;
class wxRichTextStyleSheet;

namespace graphics {

class CFreeForm;
class IArtProvider;

/// Makes rich-text buffers with the basic style of titles and credits.
class ICreateRichTextBufferFactory : public virtual peru::IBase {
public:
    /// A new buffer owned by the caller: a copy of `source` when given,
    /// with the default attributes as its basic style.
    virtual wxRichTextBuffer* createBuffer(const wxRichTextBuffer* source) = 0;
    virtual void getDefaultAttributes(wxRichTextAttr& attributes) = 0;
};

/// GUI thread only. Made on the first `getSkinManager`.
class GRAPHICS_EXPORT CSkinManager : public peru::CObject,
                                     public virtual ICreateRichTextBufferFactory {
public:
    CSkinManager();
    ~CSkinManager() override;

    wxRichTextBuffer* createBuffer(const wxRichTextBuffer* source) override;
    /// The "Normal" paragraph style with black text.
    void getDefaultAttributes(wxRichTextAttr& attributes) override;
    /// Built on first use, for the language current then.
    wxRichTextStyleSheet* getStyleSheet();
    /// Drops the style sheet, so that the next use builds it for the
    /// language current then.
    void resetStyleSheet();

    // Pictures. Every picture handed out is cached by name and owned by the
    // skin manager until it goes; entries are never replaced once they hold
    // a picture.

    void setArtFolder(const wxString& folder);
    /// The picture file `name` of the art folder (a plain file name), or
    /// null. The disabled variant is cached apart under "-" + name.
    wxBitmap* getBitmap(const wxString& name, bool enabled = true);
    /// 0 left, 1 top, 2 right, 3 bottom; null otherwise.
    wxBitmap* getDirectionArrowBitmap(int direction);
    /// A shape in black on white rendered at the size; null for a size that
    /// cannot be a picture.
    wxBitmap* getShapeIconBitmap(int width, int height, int shapeType, CFreeForm* freeForm);
    /// A rounded key cap with the label, cached under `cacheName`.
    wxBitmap* addKeyLabelBitmap(const wxString& label, const wxString& cacheName);
    /// "img[" + name + "]", the marker hint texts carry for a picture.
    static wxString formatImageMarker(const wxString& name);
    /// The text with a one-pixel outline and hard edges (alpha 0 or 255),
    /// shrunk to at most 6 pt and then wrapped to fit `maxWidth`.
    wxBitmap* getStyledTextBitmap(const wxString& text, const wxFont& font,
                                  const wxColour& textColour, const wxColour& outlineColour,
                                  int maxWidth);
    /// Style 1 plain, 2 bold look (a darker outline); other styles raise
    /// `wxutil::CWXError`.
    wxBitmap* GetStyledText(const wxString& text, int style, int maxWidth);
    /// The 16-pixel icon of an element type.
    wxBitmap* getElementTypeBitmap(int elementType);
    /// The widest line and the sum of the line heights; empty lines skipped.
    static wxSize getTextBlockExtent(wxDC& dc, const wxString& text);
    /// 0 light grey, 1 grey, others black: editor frames of elements.
    static wxColour getFrameColour(int index);
    /// The stock cursor of that number (0 to 27), made once; the arrow for
    /// other numbers.
    const wxCursor& getCursor(int stockCursor);
    void setColourData(const wxColourData& data) { m_colourData = data; }
    wxColourData getColourData() const { return m_colourData; }

private:
    void makeKeyLabels();
    wxBitmap* cached(const wxString& key) const;
    wxBitmap* store(const wxString& key, wxBitmap* bitmap);

    std::unique_ptr<wxRichTextStyleSheet> m_styleSheet;
    peru::P<IArtProvider> m_artProvider;
    std::map<wxString, std::unique_ptr<wxBitmap>> m_bitmapCache;
    std::array<std::unique_ptr<wxCursor>, 28> m_cursors;
    wxColourData m_colourData;
};

GRAPHICS_EXPORT peru::P<CSkinManager> getSkinManager();

/// The styles of titles and credits: "Normal" (sans 10 pt; "MS Gothic"
/// 20 pt italic for ja-JP), indented and list styles. `languageName` is
/// like "ja-JP".
GRAPHICS_EXPORT std::unique_ptr<wxRichTextStyleSheet> createStyleSheet(const wxString& languageName);

}  // namespace graphics
