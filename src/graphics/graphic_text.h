// graphics/graphic_text.h: the element holding formatted text (a rich-text
// buffer) laid out at a density that makes point sizes physical sizes on
// the page, then mapped onto its turned and mirrored box.
#pragma once

#include <memory>

#include <wx/gdicmn.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/element_types.h"
#include "graphics/graphic_element.h"
#include "graphics/skin_manager.h"

class wxGraphicsContext;

namespace graphics {

class CEffectDC;

class GRAPHICS_EXPORT CGraphicText : public CGraphicElement {
public:
    /// Selectable and editable; buffers from the skin manager.
    CGraphicText();
    ~CGraphicText() override;
    static void create(peru::P<CGraphicText>& out);

    /// Marks the buffer for a new layout.
    void setSize(const SPoint& size) override;
    void paint(SPaintContext& context) override;
    bool isEmpty() const override { return !m_buffer; }
    wxString getHintText() const override;
    peru::P<CGraphicElement> clone() override;
    /// Also the factory and a copy of the buffer (when the source has one).
    void copyFrom(peru::IBase* other) override;
    int getType() const override { return kTypeText; }
    wxString getCustomTypeName() const override { return wxString(); }
    /// Drops the buffer and the name.
    void clearContent() override;
    /// "defaultFont" and the buffer as "attachment-richtextbuffer".
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    /// The element's own buffer; null when empty.
    wxRichTextBuffer* getRichTextBuffer() const { return m_buffer.get(); }
    /// A copy of `source` made by the element's factory.
    void setRichTextBuffer(const wxRichTextBuffer* source);
    /// Editors that changed the buffer ask for a new layout.
    void markLayoutDirty() { m_layoutDirty = true; }
    /// Line feeds become spaces.
    wxString getPlainText() const;
    void setPlainText(const wxString& text, bool bold);
    /// Takes the factory's default attributes as default style; the buffer
    /// stays as it is.
    void setBufferFactory(ICreateRichTextBufferFactory* factory);
    const wxRichTextAttr& getDefaultStyle() const { return m_defaultStyle; }
    /// The last layout was taller than the element.
    bool isOverflow() const { return m_overflow; }

protected:
    /// Layout pixels per document unit: the DC's pixels per millimetre in
    /// scale mode 0, the context's scale in mode 1, else 1.
    static SPoint layoutDensity(const SPaintContext& context);
    /// Grey unless coloured, antialiased, the layout's origin at the centre
    /// of `box` and its pixels scaled onto the context (mirrored as the
    /// element is); null when the DC has no graphics context.
    wxGraphicsContext* centreLayoutOn(CEffectDC& dc, const SPaintContext& context,
                                      const wxRect& box, const SPoint& density) const;
    /// For subclasses that lay the buffer out themselves.
    bool isLayoutDirty() const { return m_layoutDirty; }
    void setLayoutClean() { m_layoutDirty = false; }
    /// The editor's frame, overflow line and placeholder (paintState 1, 2).
    void paintDecorations(SPaintContext& context);

private:
    void paintText(SPaintContext& context);
    wxRect m_lastLayoutBox;
    std::unique_ptr<wxRichTextBuffer> m_buffer;
    wxRichTextAttr m_defaultStyle;
    bool m_overflow = false;
    /// Set by size and buffer changes; the buffer's own invalid range
    /// counts as well.
    bool m_layoutDirty = false;
    peru::P<ICreateRichTextBufferFactory> m_factory;
};

/// The text element of an object, or of the object it wraps; null when
/// there is none.
GRAPHICS_EXPORT peru::P<CGraphicText> toGraphicText(peru::IBase* object);

}  // namespace graphics
