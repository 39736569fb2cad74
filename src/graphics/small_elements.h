// graphics/small_elements.h: label, state button, paper and dummy: simple
// content painted straight onto the target DC, never turned.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

#include "graphics/element_types.h"
#include "graphics/graphic_element.h"

namespace graphics {

/// One line of text in one font and colour, drawn smaller until it fits.
class GRAPHICS_EXPORT CGraphicLabel : public CGraphicElement {
public:
    CGraphicLabel();
    /// Shrinks a working copy of the font (not below 4 points); the saved
    /// font stays.
    void paint(SPaintContext& context) override;
    bool isEmpty() const override { return m_text.empty(); }
    wxString getHintText() const override { return wxString(); }
    peru::P<CGraphicElement> clone() override;
    void copyFrom(peru::IBase* other) override;
    int getType() const override { return kTypeLabel; }
    wxString getCustomTypeName() const override { return wxString(); }
    void clearContent() override { m_text.clear(); }
    /// "text", "font" and "color".
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    wxString getText() const { return m_text; }
    void setText(const wxString& text) { m_text = text; }
    wxFont getFont() const { return m_font; }
    void setFont(const wxFont& font) { m_font = font; }
    wxColour getColour() const { return m_colour; }
    void setColour(const wxColour& colour) { m_colour = colour; }
    static CGraphicLabel* castFrom(peru::IBase* object);

private:
    wxString m_text;
    wxFont m_font;
    wxColour m_colour;
};

/// A rounded button with a caption; never turns. Base of the skin and
/// action buttons, which paint themselves.
class GRAPHICS_EXPORT CGraphicStateButton : public CGraphicElement {
public:
    CGraphicStateButton();
    void setRotation(double degrees) override;
    void paint(SPaintContext& context) override;
    /// The hand.
    int getCursor() const override;
    peru::P<CGraphicElement> clone() override;
    void copyFrom(peru::IBase* other) override;
    int getType() const override { return kTypeStateButton; }
    wxString getCustomTypeName() const override { return wxString(); }
    /// "label" and "hint", each only when not empty.
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    wxString getLabel() const { return m_label; }
    void setLabel(const wxString& label) { m_label = label; }
    wxString getHint() const { return m_hint; }
    void setHint(const wxString& hint) { m_hint = hint; }

private:
    wxString m_label = "StateButton";
    wxString m_hint;
};

/// The light sheet with a shadow edge under an editor document.
class GRAPHICS_EXPORT CGraphicPaper : public CGraphicElement {
public:
    CGraphicPaper();
    void paint(SPaintContext& context) override;
    peru::P<CGraphicElement> clone() override;
    int getType() const override { return kTypePaper; }
    wxString getCustomTypeName() const override { return wxString(); }
};

/// Marks an area without drawing; never smaller than its minimum size.
class GRAPHICS_EXPORT CGraphicDummy : public CGraphicElement {
public:
    CGraphicDummy();
    static void create(peru::P<CGraphicDummy>& out);
    void setSize(const SPoint& size) override;
    peru::P<CGraphicElement> clone() override;
    int getType() const override { return kTypeDummy; }
    wxString getCustomTypeName() const override { return wxString(); }
    /// Applies from the next `setSize`.
    void setMinimumSize(const SPoint& size) { m_minimumSize = size; }

private:
    SPoint m_minimumSize;
};

}  // namespace graphics
