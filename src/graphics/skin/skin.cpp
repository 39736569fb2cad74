// graphics/skin/skin.cpp: skins, their XML form and their sizes.
#include "graphics/skin/skin.h"

#include <algorithm>
#include <limits>

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/xml/xml.h>

#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/skin/state.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_unique_number_generator.h"
#include "peru/unique_number_generator.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics::skin {

namespace {

/// Runs `measure` with an effect graphics context over a DC of the window.
template <class F>
SPoint measureOnWindow(wxWindow* window, F measure) {
    // The effect DC refers to this one and the graphics context is made from the effect DC, so the
    // declaration order matters: they are destroyed in reverse. Without a graphics context the
    // measured size is (0, 0).
    wxWindowDC windowDC(window);
    TEffectDC<wxGCDC, wxWindowDC&> dc(windowDC);
    peru::P<TEffectGraphicsContext> graphics = TEffectGraphicsContext::create(dc);
    return graphics ? measure(*graphics) : SPoint();
}

}  // namespace

int64_t nextSkinUniqueNumber() {
    // Stores share only positive ids, so numbers with the top bit set (and
    // zero) are skipped; the generator never repeats one.
    for (;;) {
        const uint64_t number = peru::getUniqueNumberGenerator()->getUniqueNumber();
        // The upper bound keeps the cast from turning negative: 2^63 is skipped, 2^63-1 is
        // accepted.
        if (number != 0 && number <= uint64_t(std::numeric_limits<int64_t>::max()))
            return static_cast<int64_t>(number);
    }
}

// Each new skin draws a number here, even one about to be read from XML, so it has a usable one if
// nothing stored replaces it.
CSkin::CSkin(const wxString& id) : m_id(id), m_uniqueNumber(nextSkinUniqueNumber()) {}

CSkin::~CSkin() = default;

void CSkin::addState(const wxString& name) { m_states.push_back(CState::create(name)); }

SPoint CSkin::getMinSize(TEffectGraphicsContext& graphics, ITextSource* text,
                         IAnimationSource* animation) {
    SPoint size;
    for (size_t i = 0; i < m_states.size(); ++i) {
        SPoint state = m_states[i]->getMinSize(graphics, text, animation);
        // The first state's size is taken as it is, not compared with (0, 0), so a negative size
        // is not raised to zero here.
        size = i == 0 ? state : size.maximum(state);
    }
    // States of (20, 10) and (15, 30) give (20, 30) and so (21, 31); a skin without states gives
    // (1, 1).
    return {size.x + 1, size.y + 1};
}

SPoint CSkin::getMinSize(wxWindow* window, ITextSource* text, IAnimationSource* animation) {
    // Calls the graphics overload, which is virtual, so a subclass that overrides it changes the
    // window measurement too.
    return measureOnWindow(window, [&](TEffectGraphicsContext& graphics) {
        return getMinSize(graphics, text, animation);
    });
}

SPoint CSkin::getSizeForWidth(TEffectGraphicsContext& graphics, ITextSource* text,
                              IAnimationSource* animation, int width) {
    SPoint size;
    for (size_t i = 0; i < m_states.size(); ++i) {
        SPoint state = m_states[i]->getSizeForWidth(graphics, text, animation, width);
        size = i == 0 ? state : size.maximum(state);
    }
    // Unlike getMinSize, this adds no extra pixel.
    return size;
}

SPoint CSkin::getSizeForWidth(wxWindow* window, ITextSource* text, IAnimationSource* animation,
                              int width) {
    return measureOnWindow(window, [&](TEffectGraphicsContext& graphics) {
        return getSizeForWidth(graphics, text, animation, width);
    });
}

void CSkin::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    wxutil::setXmlAttribute(node, "id", m_id);
    node->DeleteAttribute("unique");
    wxutil::setXmlInt64Attribute(node, "unique", m_uniqueNumber);
    wxXmlNode* states = wxutil::addXmlChild(node, "states");
    // The state's name becomes the element name, by which readXml finds the state again.
    for (const auto& state : m_states)
        state->writeXml(wxutil::addXmlChild(states, state->getName()), store);
}

void CSkin::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    struct SReading {
        // Clears the flag on every way out, including the early return and an exception from a
        // store or layer; otherwise the skin would count as being read for good.
        bool& flag;
        ~SReading() { flag = false; }
    } reading{m_beingRead};
    m_beingRead = true;
    wxutil::readAttribute(node, "id", m_id);
    if (node->HasAttribute("unique")) {
        // Parsed into a copy, so m_uniqueNumber changes only when the call reports success.
        int64_t unique = m_uniqueNumber;
        try {
            if (wxutil::getXmlAttributeInt64(node, "unique", unique))
                m_uniqueNumber = unique;
        } catch (const peru::CException&) {
            // An unreadable number keeps the one made at creation: the skin
            // is then simply not shared with anything stored.
        }
    }
    const wxXmlNode* states = wxutil::findChildNode(node, "states");
    if (!states)
        return;
    // Walks the skin's own states rather than the XML children, so a file can fill states but
    // never add one. A state without a child keeps what it had.
    for (const auto& state : m_states)
        if (const wxXmlNode* child = wxutil::findChildNode(states, state->getName()))
            state->readXml(child, store);
}

peru::P<CState> CSkin::findState(const wxString& name) const {
    for (const auto& state : m_states)
        if (state->getName().IsSameAs(name, false))
            return state;
    return nullptr;
}

CSkin* CSkin::castFrom(peru::IBase* object) { return peru::query<CSkin>(object); }

CButtonSkin::CButtonSkin(const wxString& id) : CSkin(id) {
    // These names double as XML element names, so a changed name would no longer find its stored
    // state. Their order is the order in which states are written.
    for (const char* name : {"hover", "hover_low", "down", "disabled", "normal", "selected"})
        addState(name);
}

peru::P<CButtonSkin> CButtonSkin::create(const wxString& id) {
    return peru::newObject<CButtonSkin>(id);
}

CButtonSkin* CButtonSkin::castFrom(peru::IBase* object) {
    return peru::query<CButtonSkin>(object);
}

CShapeSkin::CShapeSkin(const wxString& id) : CSkin(id) { addState("normal"); }

peru::P<CShapeSkin> CShapeSkin::create(const wxString& id) {
    return peru::newObject<CShapeSkin>(id);
}

// Accepts the same names that getTypeName returns, so what a package writes can be read back. The
// id starts empty because the skin's readXml fills it from the "id" attribute.
peru::P<CSkin> createSkin(const wxString& typeName) {
    if (typeName == "buttonskin")
        return CButtonSkin::create(wxString());
    if (typeName == "shapeskin")
        return CShapeSkin::create(wxString());
    return nullptr;
}

}  // namespace graphics::skin
