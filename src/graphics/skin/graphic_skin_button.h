// graphics/skin/graphic_skin_button.h: the document element "skin-button":
// a state button that draws itself from a button skin, its label shown by
// the skin's text layers and its attachment by the picture layers.
#pragma once

#include <memory>

#include <wx/bitmap.h>

#include "graphics/skin/i_animation_source.h"
#include "graphics/skin/i_text_source.h"
#include "graphics/small_elements.h"
#include "graphics_skin_export.h"

namespace graphics::skin {

class CSkin;
class CState;
class CStatePainter;

/// Made with `create` (or through `CGraphicElementSkinFactory`), held by
/// its document; shares its skin with other buttons and its package. A
/// button without skin, or whose skin lacks the chosen state, paints as a
/// state button. Main thread; throws what the stores throw.
class GRAPHICS_SKIN_EXPORT CGraphicSkinButton : public CGraphicStateButton,
                                                public virtual ITextSource,
                                                public virtual IAnimationSource {
public:
    /// The state button's defaults, no skin.
    CGraphicSkinButton();
    /// Label "SkinButton", 200 x 40 with its top left corner at (0, 0).
    explicit CGraphicSkinButton(CSkin* skin);
    ~CGraphicSkinButton() override;
    /// A button made with the skin constructor and no skin.
    static peru::P<CGraphicSkinButton> create();

    void paint(SPaintContext& context) override;
    peru::P<CGraphicElement> clone() override;
    /// Shares the other skin button's skin and copies its attachment; the
    /// state name is not copied.
    void copyFrom(peru::IBase* other) override;
    wxString getCustomTypeName() const override { return "skin-button"; }
    /// The state button's XML, "skin" as a shared resource, the attachment.
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    /// The state to draw in paint mode `paintMode`: the named one when a
    /// state name is set, else "normal", or in mode 6 "hover" or "down" by
    /// the hover and pressed bits. Null without skin or state.
    virtual peru::P<CState> getCurrentState(int paintMode);
    virtual void setStateName(const wxString& name) { m_stateName = name; }

    /// The label, whatever the property.
    wxString getText(const wxString& property) override;
    /// The attachment (still the button's), whatever the property.
    const wxBitmap* getBitmap(const wxString& property) override;

    peru::P<CSkin> getSkin() const;
    void setSkin(CSkin* skin);
    /// Keeps a copy of a valid bitmap; an invalid one removes it.
    void setAttachmentBitmap(const wxBitmap& bitmap);

    static CGraphicSkinButton* castFrom(peru::IBase* object);

private:
    peru::P<CSkin> m_skin;
    peru::P<CStatePainter> m_painter;
    wxString m_stateName;
    std::unique_ptr<wxBitmap> m_attachment;
};

}  // namespace graphics::skin
