// med/theme/theme_format.h: one picture format of an editor theme (4:3 or
// 16:9): its graphic document, the tags of its elements and its six
// thumbnails, with the format's part of "theme.xml".
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "graphics/graphic_container.h"
#include "graphics/rect.h"
#include "med_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
}  // namespace graphics

namespace med::theme {

/// Slots 0 whole theme, 1 logo elements, 2 subtitle elements.
constexpr int kThumbnailCount = 3;

/// Owned by its theme (`peru::P`); main thread (it holds toolkit bitmaps).
/// Errors of the resource stores and the document reader pass through.
class MED_EXPORT CThemeFormat : public peru::CObject {
public:
    CThemeFormat();
    ~CThemeFormat() override;

    /// "4:3" or "16:9".
    virtual wxString getDisplayName() const = 0;
    /// The document's area: 160 wide, as high as the format asks.
    virtual graphics::SRect getRect() const = 0;
    /// "format_43" or "format_169".
    virtual wxString getElementName() const = 0;

    /// Never null: an empty document of `getRect` when there is none.
    peru::P<graphics::CGraphicDocument> getDocument();
    void setDocument(const peru::P<graphics::CGraphicDocument>& document);
    /// A new empty document whose content box is `getRect`.
    void resetDocument();
    bool hasDocument() const { return m_document.get() != nullptr; }
    bool isRead() const { return m_read; }

    /// Null when the slot is empty; the format keeps the bitmap. `index`
    /// outside 0..2 gives null.
    wxBitmap* getThumbnail(int index) const;
    wxBitmap* getTransparentThumbnail(int index) const;
    /// Stores a copy; an invalid bitmap empties the slot.
    void setThumbnail(int index, const wxBitmap& bitmap);
    void setTransparentThumbnail(int index, const wxBitmap& bitmap);
    const std::vector<wxString>& getTags() const { return m_tags; }

    /// Tags and thumbnails from the format's element below `formats`; an
    /// absent element leaves everything as it was. A thumbnail whose picture
    /// does not read raises `med::CError` (id 7).
    void readSummary(const wxXmlNode* formats, graphics::IResourceInputStore* store);
    /// The document from the format's element below `formats` (none when
    /// absent), and its tags.
    void readDocument(const wxXmlNode* formats, graphics::IResourceInputStore* store);
    /// Appends the format's element to `formats`; nothing without a
    /// document.
    void writeXml(wxXmlNode* formats, graphics::IResourceOutputStore* store);

    /// Shares the document and copies tags, thumbnails and the read flag of
    /// `other`, so that a load can be tried on a scratch format.
    void copyContentOf(const CThemeFormat& other);
    /// Exchanges the content with `other` (a scratch format read whole).
    void swapContent(CThemeFormat& other);

private:
    using TSlots = std::array<std::unique_ptr<wxBitmap>, kThumbnailCount>;
    static void store(TSlots& slots, int index, const wxBitmap& bitmap);
    static void readThumbnails(const wxXmlNode* parent, TSlots& slots,
                               graphics::IResourceInputStore* store);
    static void writeThumbnails(wxXmlNode* format, const wxString& name, const TSlots& slots,
                                graphics::IResourceOutputStore* store);
    const wxXmlNode* findElement(const wxXmlNode* formats) const;

    bool m_read = false;
    TSlots m_thumbnails;
    TSlots m_transparentThumbnails;
    peru::P<graphics::CGraphicDocument> m_document;
    std::vector<wxString> m_tags;
};

class MED_EXPORT CThemeFormat_43 : public CThemeFormat {
public:
    wxString getDisplayName() const override;
    graphics::SRect getRect() const override;
    wxString getElementName() const override { return "format_43"; }
};

class MED_EXPORT CThemeFormat_169 : public CThemeFormat {
public:
    wxString getDisplayName() const override;
    graphics::SRect getRect() const override;
    wxString getElementName() const override { return "format_169"; }
};

}  // namespace med::theme
