// graphics/skin/graphic_skin_button.cpp: skin buttons.
#include "graphics/skin/graphic_skin_button.h"

#include <wx/dcgraph.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/paint_context.h"
#include "graphics/skin/skin.h"
#include "graphics/skin/state.h"
#include "graphics/skin/state_painter.h"
#include "peru/cast.h"
#include "peru/wxutil/xml_nodes.h"

namespace graphics::skin {

// Draws a button from a skin shared with others and keeps its own painter and attachment. paint
// asks getCurrentState for a state and hands it to the painter with the button itself as text and
// picture source, so layers call back into getText and getBitmap during the paint. Without a
// usable state the plain state button is painted instead. The attachment is either null or a valid
// bitmap, which the setter, copyFrom and readXml all maintain.
CGraphicSkinButton::CGraphicSkinButton() : m_painter(CStatePainter::create()) {}

CGraphicSkinButton::CGraphicSkinButton(CSkin* skin) : CGraphicSkinButton() {
    m_skin = skin;
    setLabel("SkinButton");
    // The size is set quietly: nobody listens to a button being made.
    CGraphicBase::setSize({200, 40});
    setTopLeft({0, 0});
}

CGraphicSkinButton::~CGraphicSkinButton() = default;

peru::P<CGraphicSkinButton> CGraphicSkinButton::create() {
    // The typed null picks the constructor that sets label, size and position; the default
    // constructor would leave the state button's own values.
    return peru::newObject<CGraphicSkinButton>(static_cast<CSkin*>(nullptr));
}

CGraphicSkinButton* CGraphicSkinButton::castFrom(peru::IBase* object) {
    return peru::query<CGraphicSkinButton>(object);
}

peru::P<CSkin> CGraphicSkinButton::getSkin() const { return m_skin; }

void CGraphicSkinButton::setSkin(CSkin* skin) { m_skin = skin; }

void CGraphicSkinButton::setAttachmentBitmap(const wxBitmap& bitmap) {
    m_attachment.reset(bitmap.IsOk() ? new wxBitmap(bitmap) : nullptr);
}

wxString CGraphicSkinButton::getText(const wxString& /*property*/) { return getLabel(); }

const wxBitmap* CGraphicSkinButton::getBitmap(const wxString& /*property*/) {
    return m_attachment.get();
}

peru::P<CState> CGraphicSkinButton::getCurrentState(int paintMode) {
    if (!m_skin)
        return nullptr;
    // A set name wins over mode and flags. If the skin lacks that state the answer is null, with
    // no fall back to "normal".
    if (!m_stateName.empty())
        return m_skin->findState(m_stateName);
    wxString name = "normal";
    // kStateFlag100 counts only together with kStateHover: both give "down", hover alone "hover",
    // and kStateFlag100 alone stays "normal".
    if (paintMode == 6 && (getStateFlags() & kStateHover))
        name = (getStateFlags() & kStateFlag100) ? "down" : "hover";
    return m_skin->findState(name);
}

void CGraphicSkinButton::paint(SPaintContext& context) {
    peru::P<CState> state = getCurrentState(context.paintState);
    if (!state || !context.dc) {
        CGraphicStateButton::paint(context);
        return;
    }
    TEffectDC<wxGCDC, wxMemoryDC&> dc(*context.dc);
    peru::P<TEffectGraphicsContext> graphics = TEffectGraphicsContext::create(dc);
    if (!graphics)
        return;
    SRect rect;
    rect.setCenterSize(getCenter(), getSize());
    // The last argument is the custom painter; it is null, so custom layers in the skin get no
    // content from this button.
    m_painter->paintState(*state, context, *graphics, rect, this, this, nullptr);
    graphics->getContext()->Flush();
}

peru::P<CGraphicElement> CGraphicSkinButton::clone() { return cloneOf(this); }

void CGraphicSkinButton::copyFrom(peru::IBase* other) {
    CGraphicStateButton::copyFrom(other);
    // Another kind of element gives null here, and then only the state button's part has been
    // copied.
    CGraphicSkinButton* source = castFrom(other);
    if (!source || source == this)
        return;
    m_skin = source->m_skin;
    m_attachment.reset(source->m_attachment ? new wxBitmap(*source->m_attachment) : nullptr);
}

void CGraphicSkinButton::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicStateButton::writeXml(node, store);
    if (m_skin)
        store->addUniqueResource(wxutil::addXmlChild(node, "skin"), m_skin->getTypeName(),
                                 m_skin.get());
    if (m_attachment) {
        // The mode belongs to the store, not to this button, so it is put back for whatever is
        // written after the attachment.
        const bool png = store->isPngMode();
        store->setPngMode(false);
        store->addBitmap(node, "attachment-bitmap", *m_attachment, wxFileName());
        store->setPngMode(png);
    }
}

void CGraphicSkinButton::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicStateButton::readXml(node, store);
    if (const wxXmlNode* skin = wxutil::findChildNode(node, "skin")) {
        const wxString type = store->getTypeName(skin);
        // The old skin goes as soon as a "skin" child is found, so an unknown type leaves the
        // button without one. Without that child the present skin stays.
        m_skin = nullptr;
        if (peru::P<CSkin> prototype = createSkin(type)) {
            peru::P<IReusableResource> resource =
                store->getUniqueResource(skin, type, prototype.get());
            // Only a button skin is accepted; another kind casts to null, and the button then
            // paints as a plain state button.
            m_skin = CButtonSkin::castFrom(resource.get());
        }
    }
    wxFileName source;
    // The button takes ownership of the returned bitmap, and a null result removes the previous
    // attachment.
    m_attachment.reset(store->getBitmap(node, "attachment-bitmap", source));
    if (m_attachment && !m_attachment->IsOk())
        m_attachment.reset();
}

}  // namespace graphics::skin
