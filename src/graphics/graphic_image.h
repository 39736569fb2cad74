// graphics/graphic_image.h: the element showing one bitmap in its
// rectangle, with scale margins for frame pictures, a noscale switch and
// scaled copies cached per paint owner.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include <wx/bitmap.h>
#include <wx/filename.h>

#include "graphics/element_types.h"
#include "graphics/graphic_element.h"

namespace graphics {

/// Owned bitmaps by key; a slot may hold none.
template <class TResource, class TFlag>
class TResourceBuffer {
public:
    using TKey = std::pair<uintptr_t, TFlag>;
    std::unique_ptr<TResource>& get(const void* owner, TFlag flag) {
        return m_slots[TKey(reinterpret_cast<uintptr_t>(owner), flag)];
    }
    const TResource* find(const void* owner, TFlag flag) const {
        auto found = m_slots.find(TKey(reinterpret_cast<uintptr_t>(owner), flag));
        return found == m_slots.end() ? nullptr : found->second.get();
    }
    void clear() { m_slots.clear(); }

private:
    std::map<TKey, std::unique_ptr<TResource>> m_slots;
};

class GRAPHICS_EXPORT CGraphicImage : public CGraphicElement {
public:
    /// Selectable and editable, empty.
    CGraphicImage();
    CGraphicImage(const SRect& rect, const wxBitmap& bitmap);
    ~CGraphicImage() override;
    static void create(peru::P<CGraphicImage>& out);

    void setRotation(double degrees) override;
    void setMirror(int index, bool on) override;
    void paint(SPaintContext& context) override;
    bool isEmpty() const override { return !m_bitmap; }
    wxString getHintText() const override;
    peru::P<CGraphicElement> clone() override;
    void copyFrom(peru::IBase* other) override;
    int getType() const override { return kTypeImage; }
    wxString getCustomTypeName() const override { return wxString(); }
    void setColoured(bool on) override;
    /// Drops the bitmap and the file name.
    void clearContent() override;
    /// "scale-margins", "noscale", "filename" and "attachment-bitmap" (never
    /// as PNG).
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    wxBitmap* getBitmap() const { return m_bitmap.get(); }
    void setBitmap(const wxBitmap& bitmap);
    SMargins getScaleMargins() const { return m_scaleMargins; }
    void setScaleMargins(const SMargins& margins);
    wxFileName getFileName() const { return m_fileName; }
    void setFileName(const wxFileName& fileName) { m_fileName = fileName; }
    bool isNoScale() const { return m_noScale; }
    void setNoScale(bool on) { m_noScale = on; }
    /// The largest size of the bitmap's shape inside the element's size.
    void fitSizeToBitmap();
    /// The scaled copy kept for a paint owner; null when none.
    const wxBitmap* getScaledCopy(const void* owner, bool variant) const {
        return m_scaled.find(owner, variant);
    }

private:
    void paintBitmap(SPaintContext& context);
    void paintDecorations(SPaintContext& context);
    void dropCaches();
    /// The bitmap of W x H for the owner's slot: reused when it has that
    /// size, else made again.
    const wxBitmap& scaledFor(const SPaintContext& context, int width, int height);
    void drawTransformed(SPaintContext& context, const wxBitmap& bitmap, const SRect& centre,
                         const SRect& target);

    std::unique_ptr<wxBitmap> m_bitmap;
    TResourceBuffer<wxBitmap, bool> m_scaled;
    wxFileName m_fileName;
    SMargins m_scaleMargins;
    bool m_noScale = false;
};

/// A grey copy (weights 0.299, 0.587, 0.114), alpha kept.
GRAPHICS_EXPORT wxImage toGreyImage(const wxImage& image);

}  // namespace graphics
