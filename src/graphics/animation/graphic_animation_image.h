// graphics/animation/graphic_animation_image.h: the document element that plays
// a frame animation by time; each paint steps it once its frame's delay has
// passed and asks the view for the next paint through the paint context.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "graphics/animation/i_animation.h"
#include "graphics/animation/i_animation_element.h"
#include "graphics/element_types.h"
#include "graphics/graphic_element.h"
#include "graphics_animation_export.h"
#include "peru/p.h"

namespace graphics {
class CSkinManager;
class TEffectGraphicsContext;
}  // namespace graphics

namespace graphics::animation {

/// Reference counted, made by `CGraphicElementAnimationFactory` or
/// `peru::newObject`; starts empty and stopped. Clones share the animation
/// object, and with it its frame position and running state. Main thread
/// only; XML reading passes the store's errors on.
class GRAPHICS_ANIMATION_EXPORT CGraphicAnimationImage : public CGraphicElement,
                                                         public virtual IAnimationElement {
public:
    /// The name documents store in the node's "type" attribute.
    static const wxString kCustomTypeName;

    /// Selectable and editable.
    CGraphicAnimationImage();
    ~CGraphicAnimationImage() override;

    void stopAnimation() override;
    void startAnimation() override;
    bool isAnimationRunning() override { return m_running; }
    bool hasAnimation() override { return m_animation; }
    bool isHover() override { return CGraphicElement::isHover(); }
    peru::P<IAnimation> getAnimation() override { return m_animation; }

    void paint(SPaintContext& context) override;
    bool isEmpty() const override { return !m_animation; }
    wxString getHintText() const override;
    peru::P<CGraphicElement> clone() override;
    /// Shares the source's animation object.
    void copyFrom(peru::IBase* other) override;
    int getType() const override { return kTypeAnimation; }
    wxString getCustomTypeName() const override { return kCustomTypeName; }
    void clearContent() override;
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    /// An "animation" child whose "type" names no registered class leaves
    /// the element empty.
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    /// Null empties the element; the running flag and the tick stay.
    virtual void setAnimation(const peru::P<IAnimation>& animation);
    /// The child "animation" with the animation's type name and content.
    virtual void writeAnimationXml(wxXmlNode* node, IResourceOutputStore* store);
    /// The content of a non-empty element; subclasses with content besides
    /// the animation draw it here.
    virtual void drawAnimation(TEffectGraphicsContext* context, const SRect& rect);

    /// Null when `object` is no animated image.
    static CGraphicAnimationImage* castFrom(peru::IBase* object);

private:
    /// Steps by the time passed, draws and asks for the next paint.
    void paintRunning(SPaintContext& context, TEffectGraphicsContext* gc, const SRect& box);
    void paintDecorations(SPaintContext& context, const SRectPoints& corners, const SRect& bounds);

    peru::P<IAnimation> m_animation;
    /// Tick count of the last step; 0 right after a start.
    uint32_t m_lastStepTick = 0;
    bool m_running = false;
    peru::P<CSkinManager> m_skinManager;
};

}  // namespace graphics::animation
