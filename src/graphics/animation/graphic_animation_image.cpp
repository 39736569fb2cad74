// graphics/animation/graphic_animation_image.cpp
#include "graphics/animation/graphic_animation_image.h"

#include <wx/dc.h>
#include <wx/xml/xml.h>

#include "graphics/animation/animation_prototypes.h"
#include "graphics/animation/tick_counter.h"
#include "graphics/editor_decorations.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/element_graphics.h"
#include "graphics/paint_context.h"
#include "graphics/rect_points.h"
#include "graphics/skin_manager.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_nodes.h"

namespace graphics::animation {

namespace {

// Shows an animation as a graphic element and plays it by repainting. Each paint of a running
// element steps the animation if its delay has passed, draws it and asks for the next redraw, so
// playback lasts only while paints keep coming. Two running states work together: the element's
// own flag and that of the animation, which startAnimation and stopAnimation set as a pair. In
// documents the animation is a child element whose stored type name selects the prototype that
// rebuilds it.
const wxString kAnimationNode = "animation";
/// Redraw request right after a start, when no time is left of the delay.
constexpr int kSoonestRedraw = 10;
/// How often a view looks again at a running element that cannot step.
constexpr int kIdleRedraw = 100;

}  // namespace

const wxString CGraphicAnimationImage::kCustomTypeName = "animation-image";

CGraphicAnimationImage::CGraphicAnimationImage() : m_skinManager(getSkinManager()) {
    // Being selectable is passed on when the empty picture is drawn, and being editable decides
    // whether the loading hint may appear.
    addStateFlags(kStateSelectable | kStateEditable);
}

CGraphicAnimationImage::~CGraphicAnimationImage() = default;

void CGraphicAnimationImage::stopAnimation() {
    m_running = false;
    if (m_animation)
        m_animation->stop();
}

// Without an animation the element ends up not running. Otherwise playback begins at the first
// frame.
void CGraphicAnimationImage::startAnimation() {
    if (!m_animation) {
        m_running = false;
        return;
    }
    m_running = true;
    m_animation->start();
    // 0 means that no step has been timed yet; the next running paint starts the clock, so time
    // spent before it does not count.
    m_lastStepTick = 0;
    m_animation->rewind();
}

// Shares the given object and leaves m_running alone, so a new animation plays only once it is
// itself running.
void CGraphicAnimationImage::setAnimation(const peru::P<IAnimation>& animation) {
    m_animation = animation;
}

void CGraphicAnimationImage::clearContent() { m_animation = nullptr; }

void CGraphicAnimationImage::drawAnimation(TEffectGraphicsContext* context, const SRect& rect) {
    if (m_animation && context)
        m_animation->draw(context->getContext(), rect);
}

void CGraphicAnimationImage::paintRunning(SPaintContext& context, TEffectGraphicsContext* gc,
                                          const SRect& box) {
    const uint32_t now = getTickCounter()->now();
    uint32_t elapsed;
    if (m_lastStepTick != 0) {
        elapsed = now - m_lastStepTick;  // unsigned: the counter's wrap does no harm
    } else {
        // Elapsed equal to the delay is not above it, so this first paint shows the frame without
        // stepping. The wait then comes out as 0 and the soonest redraw is requested.
        elapsed = static_cast<uint32_t>(m_animation->getDelay());
        m_lastStepTick = now;
    }
    // With a delay of 100 and 250 ms elapsed, one step is made, 50 remains after the modulo, and
    // the next redraw is asked for in 50 ms.
    if (static_cast<int32_t>(elapsed) > m_animation->getDelay()) {
        // The last frame either wraps to the first or ends playback.
        if (!m_animation->nextFrame()) {
            if (m_animation->isLoop())
                m_animation->rewind();
            else
                stopAnimation();
        }
        // A late paint skips no frame; the rest of the time shortens the next wait.
        if (const int delay = m_animation->getDelay(); delay > 0)
            elapsed %= static_cast<uint32_t>(delay);
        m_lastStepTick = now;
    }
    // If playback has just ended, the animations of this module draw frame 0 here, since they are
    // stopped by now.
    m_animation->draw(gc->getContext(), box);
    // Tested again because stopAnimation may have cleared it above; without a new request the
    // chain of redraws ends.
    if (m_running) {
        const int wait = m_animation->getDelay() - static_cast<int32_t>(elapsed);
        context.requestRedraw(wait == 0 ? kSoonestRedraw : wait);
    }
}

void CGraphicAnimationImage::paint(SPaintContext& context) {
    if (!context.dc)
        return;
    const SRectPoints corners = context.matrix.transformRectPoints(getRotatedRectPoints());
    const SRect bounds = corners.getBoundingRect();
    SRect rect;
    // Built from centre and size alone, whereas the corners above come from the rotated points.
    // The frame is drawn into this box after the turn call.
    rect.setCenterSize(getCenter(), getSize());
    const SRect box = context.matrix.transformRect(rect);
    if (!isEmpty()) {
        CElementGraphics graphics(context);
        if (TEffectGraphicsContext* gc = graphics.get()) {
            gc->setInterpolationQuality(wxINTERPOLATION_FAST);
            // Paired with popState below, so the turn does not reach later drawing.
            gc->pushState();
            graphics.turn(*this, bounds.getCenter());
            // The element can be marked running while its animation is empty or was stopped
            // elsewhere. It is then drawn as a still picture and looked at again every 100 ms, so
            // playback resumes once the animation can run.
            if (m_running && m_animation && !m_animation->isEmpty() && m_animation->isRunning()) {
                paintRunning(context, gc, box);
            } else {
                drawAnimation(gc, box);
                if (m_running)
                    context.requestRedraw(kIdleRedraw);
            }
            gc->popState();
        }
    }
    if (isEditorPaint(context))
        paintDecorations(context, corners, bounds);
}

void CGraphicAnimationImage::paintDecorations(SPaintContext& context, const SRectPoints& corners,
                                              const SRect& bounds) {
    // Only an element without content gets the placeholder.
    if (!isEmpty())
        return;
    drawEmptyPicture(*context.dc, corners, bounds, CGraphicElement::isHover(),
                     getStateFlags() & kStateSelectable,
                     m_skinManager->getBitmap("22x22_ClickImage.png", true));
}

wxString CGraphicAnimationImage::getHintText() const {
    // The element's own text wins. Without one, an element that is not editable answers the empty
    // text, as the prompt to load would be of no use there.
    if (!getOwnHintText().empty() || !(getStateFlags() & kStateEditable))
        return getOwnHintText();
    if (!isEmpty())
        return CGraphicElement::getHintText();
    return wxutil::localizeWx("graphics.CGraphicAnimationImage.DoubleClickToLoadImage",
                              "Double click to load an animation");
}

peru::P<CGraphicElement> CGraphicAnimationImage::clone() { return cloneOf(this); }

void CGraphicAnimationImage::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    // Both elements then share one animation object, so its frame position and running state are
    // common to them. The running flag of this element is not copied here.
    if (CGraphicAnimationImage* source = castFrom(other); source && source != this)
        setAnimation(source->getAnimation());
}

CGraphicAnimationImage* CGraphicAnimationImage::castFrom(peru::IBase* object) {
    return peru::query<CGraphicAnimationImage>(object);
}

void CGraphicAnimationImage::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    if (m_animation)
        writeAnimationXml(node, store);
}

// Needs m_animation to be set, which writeXml checks. The type is written beside the animation's
// own attributes, so those must not use the name "type".
void CGraphicAnimationImage::writeAnimationXml(wxXmlNode* node, IResourceOutputStore* store) {
    wxXmlNode* child = wxutil::addXmlChild(node, kAnimationNode);
    child->AddAttribute("type", m_animation->getTypeName());
    m_animation->writeXml(child, store);
}

void CGraphicAnimationImage::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    const wxXmlNode* child = wxutil::findChildNode(node, kAnimationNode);
    // Without the child element or its type, the present animation stays in place.
    if (!child)
        return;
    const wxString type = child->GetAttribute("type");
    if (type.empty())
        return;
    // A type that no prototype carries gives null here, so the former animation is dropped and the
    // element is left without one.
    m_animation = createAnimationByType(type);
    if (m_animation)
        m_animation->readXml(child, store);
}

}  // namespace graphics::animation
