// graphics/skin/text_layer.h: the layer that draws the drawn element's text
// (a button's label) in a font and colour of its own, aligned in its
// content rectangle, optionally wrapped, with an optional one-pixel halo
// and drop shadow.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

#include "graphics/skin/layer.h"

namespace graphics::skin {

/// Type name "text", kind 2; the state painter draws it at the target's
/// own resolution. Made with `create` (or `createLayer`); owned by its
/// state. Main thread (toolkit fonts); throws nothing of its own.
class GRAPHICS_SKIN_EXPORT CTextLayer : public CLayer {
public:
    CTextLayer();
    ~CTextLayer() override;
    static peru::P<CTextLayer> create();

    /// Without a text source nothing is drawn. Halo under shadow under
    /// text; a shadow only for an offset with a positive part.
    void paint(SPaintContext& context, TEffectGraphicsContext& graphics, const SRect& rect,
               ITextSource* text, IAnimationSource* animation,
               ICustomLayerPainter* custom) override;
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    wxString getTypeName() const override { return "text"; }
    bool isTextLayer() const override { return true; }
    /// The one-line extent of the text plus the absolute margins, rounded.
    SPoint getMinSize(TEffectGraphicsContext& graphics, ITextSource* text,
                      IAnimationSource* animation) override;
    /// Wrapped to `width` when multi-line, plus the absolute margins, rounded.
    SPoint getSizeForWidth(TEffectGraphicsContext& graphics, ITextSource* text,
                           IAnimationSource* animation, int width) override;
    int getKind() const override { return kLayerText; }

    wxColour getColour() const { return m_colour; }
    wxColour getShadowColour() const { return m_shadowColour; }
    /// In pixels of the layout.
    SPoint getShadowOffset() const { return m_shadowOffset; }
    wxFont getFont() const { return m_font; }

    void setFont(const wxFont& font) { m_font = font; }
    void setColour(const wxColour& colour) { m_colour = colour; }
    void setShadow(const wxColour& colour, const SPoint& offset) {
        m_shadowColour = colour;
        m_shadowOffset = offset;
    }
    void setHalo(bool on, const wxColour& colour) {
        m_haloEnabled = on;
        m_haloColour = colour;
    }
    bool isHaloEnabled() const { return m_haloEnabled; }
    wxColour getHaloColour() const { return m_haloColour; }
    bool isMultiLineEnabled() const { return m_multiLineEnabled; }
    void setMultiLineEnabled(bool on) { m_multiLineEnabled = on; }
    const wxString& getProperty() const { return m_property; }
    void setProperty(const wxString& property) { m_property = property; }

    static CTextLayer* castFrom(peru::IBase* object);

private:
    /// The text as drawn (wrapped when multi-line) and its extent.
    wxString layOut(TEffectGraphicsContext& graphics, const wxString& text, int width,
                    SPoint& extent) const;
    /// The extent plus margins, each part rounded.
    SPoint withMargins(const SPoint& extent) const;

    wxFont m_font;
    wxColour m_colour;
    wxColour m_shadowColour;
    SPoint m_shadowOffset;
    bool m_haloEnabled = false;
    bool m_multiLineEnabled = false;
    wxColour m_haloColour;
    wxString m_property;
};

}  // namespace graphics::skin
