/*
 * Draws a menu button from the states of its skin and carries an action and, optionally, another
 * graphic element that is shown inside the button. Painting goes through the state painter, which
 * gets the button itself and reaches the attached element through the second paint method. The
 * attached element follows the button's centre and size, so each change of geometry ends in
 * syncAttachedElement. Animation calls and movie references are passed on to the attached element
 * if it supports them. Copying shares that element, whereas cloning duplicates it.
 */
#include "authed/data/graphic_action_button.h"

#include <wx/dcgraph.h>
#include <wx/xml/xml.h>

#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/paint_context.h"
#include "graphics/skin/skin.h"
#include "graphics/skin/state.h"

#include "authed/data/layer_element_painting.h"

#include "graphics/graphic_container.h"
#include "peru/wxutil/xml_nodes.h"

namespace authed::data {

// Action and painter are created by both constructors, which is why the other methods use them
// without testing for null.
CGraphicActionButton::CGraphicActionButton()
    : m_action(peru::newObject<CAction>()), m_painter(graphics::skin::CStatePainter::create()) {}

CGraphicActionButton::CGraphicActionButton(graphics::skin::CSkin* skin)
    : graphics::skin::CGraphicSkinButton(skin),
      m_action(peru::newObject<CAction>()),
      m_painter(graphics::skin::CStatePainter::create()) {}

CGraphicActionButton::~CGraphicActionButton() = default;

// The base goes first because the attached element is then given the centre that the button
// reports.
void CGraphicActionButton::setCenter(const graphics::SPoint& center) {
    CGraphicSkinButton::setCenter(center);
    syncAttachedElement();
}

void CGraphicActionButton::setSize(const graphics::SPoint& size) {
    CGraphicSkinButton::setSize(size);
    syncAttachedElement();
}

void CGraphicActionButton::paint(graphics::SPaintContext& context) {
    // Without a state to draw or a device context, the base class does the painting.
    peru::P<graphics::skin::CState> state = getCurrentState(context.paintState);
    if (!state || !context.dc) {
        CGraphicSkinButton::paint(context);
        return;
    }
    // The graphics context draws through this wrapper, so the wrapper has to outlive it and the
    // flush at the end.
    graphics::TEffectDC<wxGCDC, wxMemoryDC&> dc(*context.dc);
    peru::P<graphics::TEffectGraphicsContext> effects =
        graphics::TEffectGraphicsContext::create(dc);
    if (!effects) return;
    graphics::SRect rect;
    rect.setCenterSize(getCenter(), getSize());
    m_painter->paintState(*state, context, *effects, rect, this, nullptr, this);
    // In paint states 1 and 2 a selected button gets the skin's "hover" state painted over its
    // current one. A skin without that state leaves the button as already drawn.
    const bool hoverMode = context.paintState == 1 || context.paintState == 2;
    if (hoverMode && isSelected()) {
        if (peru::P<graphics::skin::CState> hover = getSkin()->findState("hover"))
            m_painter->paintState(*hover, context, *effects, rect, this, nullptr, this);
    }
    // Pushes out drawing that is still pending before the context and the wrapped device context
    // go away.
    effects->getContext()->Flush();
}

bool CGraphicActionButton::paint(graphics::skin::CCustomLayer&, graphics::SPaintContext& context,
                                 graphics::TEffectGraphicsContext& graphics,
                                 const graphics::SRect& rect, graphics::skin::ITextSource*,
                                 graphics::skin::IAnimationSource*) {
    // A button without an attached element reports success too, having nothing to draw.
    if (!m_attachedElement) return true;
    paintElementInLayer(getCenter(), getSize(), rect, context, graphics,
                        [this](graphics::SPaintContext& inLayer) { m_attachedElement->paint(inLayer); });
    return true;
}

void CGraphicActionButton::resolveMovieReferences(const std::vector<peru::P<CMovie>>& movies) {
    // The cast gives null both for a missing element and for one that refers to no movies, so one
    // test covers the two cases.
    if (auto* referrer = dynamic_cast<IMovieReferrer*>(m_attachedElement.get()))
        referrer->resolveMovieReferences(movies);
}

void CGraphicActionButton::syncAttachedElement() {
    if (!m_attachedElement) return;
    m_attachedElement->setCenter(getCenter());
    m_attachedElement->setSize(getSize());
}

// Takes the element itself, not a copy, and moves and resizes it to the button at once. Null
// detaches the present element.
void CGraphicActionButton::setAttachedElement(const peru::P<graphics::CGraphicElement>& element) {
    m_attachedElement = element;
    syncAttachedElement();
}

// Null means either that nothing is attached or that the element cannot be animated; the callers
// treat both as having no animation.
graphics::animation::IAnimationElement* CGraphicActionButton::attachedAnimation() const {
    return dynamic_cast<graphics::animation::IAnimationElement*>(m_attachedElement.get());
}

void CGraphicActionButton::stopAnimation() {
    if (auto* animation = attachedAnimation()) animation->stopAnimation();
}

void CGraphicActionButton::startAnimation() {
    if (auto* animation = attachedAnimation()) animation->startAnimation();
}

bool CGraphicActionButton::isAnimationRunning() {
    auto* animation = attachedAnimation();
    return animation && animation->isAnimationRunning();
}

bool CGraphicActionButton::hasAnimation() {
    auto* animation = attachedAnimation();
    return animation && animation->hasAnimation();
}

// Answers for the button itself, unlike the animation methods around it, which ask the attached
// element.
bool CGraphicActionButton::isHover() { return graphics::CGraphicBase::isHover(); }

peru::P<graphics::animation::IAnimation> CGraphicActionButton::getAnimation() {
    auto* animation = attachedAnimation();
    return animation ? animation->getAnimation() : nullptr;
}

wxString CGraphicActionButton::getDisplayName() const {
    if (!m_attachedElement) return m_action->getDisplayText();
    return m_attachedElement->getDisplayName() + " " + m_action->getDisplayText();
}

peru::P<graphics::CGraphicElement> CGraphicActionButton::clone() {
    peru::P<CGraphicActionButton> copy = peru::newObject<CGraphicActionButton>();
    copy->copyFrom(this);
    // copyFrom has just made both buttons hold the same element. Without a copy of its own here,
    // moving one button would also move the picture shown in the other.
    if (m_attachedElement) copy->setAttachedElement(m_attachedElement->clone());
    return copy;
}

// The base is copied first so that the attached element is fitted to the new geometry. The element
// is shared with the source afterwards; use clone for an independent button.
void CGraphicActionButton::copyFrom(peru::IBase* other) {
    CGraphicSkinButton::copyFrom(other);
    if (auto* button = dynamic_cast<CGraphicActionButton*>(other)) {
        m_action->assign(*button->m_action);
        setAttachedElement(button->m_attachedElement);
    }
}

void CGraphicActionButton::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) {
    CGraphicSkinButton::writeXml(node, store);
    m_action->writeXml(wxutil::addXmlChild(node, "action"));
    if (!m_attachedElement) return;
    // A temporary document with one element serves as the wrapper, in the same form that readXml
    // loads again. It is emptied afterwards, as the element still belongs to the button.
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->add(m_attachedElement.get());
    document->writeXml(wxutil::addXmlChild(node, "element"), store);
    document->clear();
}

// Children that are missing leave the present action or attached element in place.
void CGraphicActionButton::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    CGraphicSkinButton::readXml(node, store);
    if (const wxXmlNode* action = wxutil::findChildNode(node, "action")) m_action->readXml(action);
    if (const wxXmlNode* element = wxutil::findChildNode(node, "element")) {
        peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
        document->readXml(element, store);
        if (!document->isEmpty()) m_attachedElement = document->getElement(0);
        document->clear();
    }
    // Needed in either case: a loaded element was assigned without being fitted, and one that was
    // kept has to follow the geometry just read.
    syncAttachedElement();
}

}  // namespace authed::data
