// authed/data/graphic_action_button.h: the disc-menu button: a skin button
// that carries a menu action and may hold an attached element (in practice a
// movie image) kept at the button's own place and size.
#pragma once

#include "authed/data/action.h"
#include "authed/data/i_movie_referrer.h"
#include "authed_data_export.h"
#include "graphics/animation/i_animation_element.h"
#include "graphics/graphic_element.h"
#include "graphics/moviedisc/i_infile_factory.h"
#include "graphics/skin/graphic_skin_button.h"
#include "graphics/skin/i_custom_layer_painter.h"
#include "graphics/skin/state_painter.h"
#include "peru/p.h"

namespace authed::data {

/// Its action is never null. Cloning gives the clone its own copy of the
/// attached element; `copyFrom` shares it. Main thread.
class AUTHED_DATA_EXPORT CGraphicActionButton : public graphics::skin::CGraphicSkinButton,
                                                public virtual graphics::moviedisc::IElement,
                                                public virtual graphics::skin::ICustomLayerPainter,
                                                public virtual graphics::animation::IAnimationElement,
                                                public IMovieReferrer {
public:
    CGraphicActionButton();
    explicit CGraphicActionButton(graphics::skin::CSkin* skin);
    ~CGraphicActionButton() override;

    void setCenter(const graphics::SPoint& center) override;
    void setSize(const graphics::SPoint& size) override;
    /// The skin state with the button as custom layer painter; selected and
    /// in paint mode 1 or 2, the skin's "hover" state over it.
    void paint(graphics::SPaintContext& context) override;
    /// Draws the attached element with its rectangle mapped onto `rect`.
    bool paint(graphics::skin::CCustomLayer& layer, graphics::SPaintContext& context,
               graphics::TEffectGraphicsContext& graphics, const graphics::SRect& rect,
               graphics::skin::ITextSource* text, graphics::skin::IAnimationSource* animation) override;
    /// The attached element's name and the action's text, blank between.
    wxString getDisplayName() const override;
    peru::P<graphics::CGraphicElement> clone() override;
    void copyFrom(peru::IBase* other) override;
    wxString getCustomTypeName() const override { return "authed-state-button-action"; }
    /// The skin button's XML, child "action" and, with an attached element,
    /// child "element": a document holding only that element.
    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) override;

    /// Forwarded to an attached animation element; the hover state is the
    /// button's own.
    void stopAnimation() override;
    void startAnimation() override;
    bool isAnimationRunning() override;
    bool hasAnimation() override;
    bool isHover() override;
    peru::P<graphics::animation::IAnimation> getAnimation() override;

    /// Points an attached movie image at the project's movies.
    void resolveMovieReferences(const std::vector<peru::P<CMovie>>& movies) override;

    peru::P<CAction> getAction() const { return m_action; }
    peru::P<graphics::CGraphicElement> getAttachedElement() const { return m_attachedElement; }
    void setAttachedElement(const peru::P<graphics::CGraphicElement>& element);

private:
    void syncAttachedElement();
    graphics::animation::IAnimationElement* attachedAnimation() const;

    peru::P<CAction> m_action;
    peru::P<graphics::CGraphicElement> m_attachedElement;
    peru::P<graphics::skin::CStatePainter> m_painter;
};

}  // namespace authed::data
