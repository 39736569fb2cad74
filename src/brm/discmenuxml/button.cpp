// brm/discmenuxml/button.cpp: a button's rectangle, states and action lists.
#include "brm/discmenuxml/button.h"

#include <tinyxml.h>

#include "brm/discmenuxml/node_xml.h"
#include "moviedisc/infilexml/attribute_io.h"

namespace brm::discmenuxml {

namespace {

using namespace moviedisc::infilexml;

/// The action list elements, in the order of `CButton::EKey`.
const char* const kActionElements[CButton::KEY_COUNT] = {"onSelect", "onLeft", "onRight", "onUp",
                                                         "onDown"};

// Reads and writes a menu button: its rectangle, its state pictures and one action list per key. A
// key's number is the index into both the action lists and the table of element names, so the two
// orders must agree. Public access to the lists goes through one range check, while the XML code
// loops over the valid keys itself. Reading adds states and actions to those already held.
double numberOf(const TiXmlElement& element, const char* name) {
    double value = 0;
    queryDoubleAttribute(element, name, value);
    return value;
}

}  // namespace

CButton::CButton() = default;
CButton::~CButton() = default;

void CButton::setRect(double x, double y, double width, double height) {
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

peru::P<CState> CButton::getState(int32_t index) const {
    return listEntry(m_states, index, "getState");
}

peru::P<CState> CButton::findState(int32_t name) const {
    for (const peru::P<CState>& state : m_states)
        if (state->getName() == name)
            return state;
    return nullptr;
}

const std::vector<peru::P<CAction>>& CButton::actions(EKey key) const {
    // A caller can cast other numbers to the enum; `KEY_COUNT` itself is refused too, being one
    // past the last list.
    if (key < 0 || key >= KEY_COUNT)
        throw peru::CInvalidArgError("key", "CButton actions");
    return m_actions[key];
}

void CButton::addAction(EKey key, const peru::P<CAction>& action) {
    // Called for its range check alone: it answers a const list, so the append below indexes the
    // array itself.
    actions(key);
    m_actions[key].push_back(action);
}

int32_t CButton::getActionCount(EKey key) const { return int32_t(actions(key).size()); }

peru::P<CAction> CButton::getAction(EKey key, int32_t index) const {
    return listEntry(actions(key), index, "getAction");
}

void CButton::writeXml(TiXmlElement& element) const {
    // Stands before the first attribute, so a button without an area raises with the element still
    // untouched.
    if (m_width == 0 || m_height == 0)
        raiseDiscMenuError("button has no width and height");
    setFixedAttribute(element, "x", m_x);
    setFixedAttribute(element, "y", m_y);
    setFixedAttribute(element, "width", m_width);
    setFixedAttribute(element, "height", m_height);
    setCodePageAttribute(element, "id", m_id);

    TiXmlElement* states = new TiXmlElement("states");
    // The element takes ownership of the new node here. "states" is written even when empty,
    // unlike the action lists below.
    element.LinkEndChild(states);
    for (const peru::P<CState>& state : m_states)
        writeChild(*states, "state", *state);

    for (int key = 0; key < KEY_COUNT; ++key) {
        if (m_actions[key].empty())
            continue;
        TiXmlElement* list = new TiXmlElement(kActionElements[key]);
        element.LinkEndChild(list);
        for (const peru::P<CAction>& action : m_actions[key])
            writeChild(*list, "action", *action);
    }
}

void CButton::readXml(const TiXmlElement& element) {
    // All four are checked before one is stored, so a missing height does not leave a half-read
    // rectangle.
    for (const char* name : {"x", "y", "width", "height"})
        if (!element.Attribute(name))
            raiseDiscMenuError("size constraints were not set in button element");
    setRect(numberOf(element, "x"), numberOf(element, "y"), numberOf(element, "width"),
            numberOf(element, "height"));
    if (element.Attribute("id"))
        m_id = codePageAttribute(element, "id");

    if (const TiXmlElement* states = element.FirstChildElement("states")) {
        // Child elements are taken as states whatever their name.
        for (const TiXmlElement* child = states->FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            peru::P<CState> state = peru::newObject<CState>();
            state->readXml(*child);
            m_states.push_back(state);
        }
    }
    for (int key = 0; key < KEY_COUNT; ++key) {
        // Finds the first list of that name; key 1, for instance, looks for "onLeft".
        const TiXmlElement* list = element.FirstChildElement(kActionElements[key]);
        if (!list)
            continue;
        for (const TiXmlElement* child = list->FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            peru::P<CAction> action = peru::newObject<CAction>();
            action->readXml(*child);
            // Added only after its reading succeeded, so an action that raises never enters the
            // list.
            m_actions[key].push_back(action);
        }
    }
}

}  // namespace brm::discmenuxml
