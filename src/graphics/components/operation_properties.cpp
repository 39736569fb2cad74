/*
 * Assigns to, clears or retypes the listed elements and restores them from stored state. Assign
 * and clear store a whole copy of each element, the circle type one number for each. Undo matches
 * stored values to elements by index, so the list must keep its order in between.
 */
#include "graphics/components/operation_properties.h"

#include "graphics/graphic_text_circle.h"

namespace graphics::components {

namespace {
/// A copy of the element's properties, not selected.
peru::P<CGraphicElement> savedCopyOf(CGraphicElement* element, bool deselect) {
    peru::P<CGraphicElement> copy = element->clone();
    copy->copyFrom(element);
    // Assign asks for this and puts the state flags back itself at undo; clear does not, so its
    // copies are left as copied.
    if (deselect)
        copy->setSelected(false);
    return copy;
}
}  // namespace

COperationAssignElement::COperationAssignElement(CGraphicContainer* container, const wxString& name,
                                                 CGraphicElement* source)
    : COperationElement(container, name), m_source(source) {}

bool COperationAssignElement::doOperation() {
    m_saved.clear();
    // All copies are taken before the first write, so a throw while copying leaves the elements
    // unchanged.
    for (const auto& element : elements())
        m_saved.push_back(savedCopyOf(element, true));
    for (const auto& element : elements()) {
        element->copyFrom(m_source);
        // Comes after `copyFrom`, so that the copy cannot overwrite the flag.
        element->setModified(true);
    }
    return true;
}

void COperationAssignElement::undoOperation() {
    for (size_t i = 0; i < elements().size() && i < m_saved.size(); ++i) {
        // Read before the copy, which was taken from a deselected state.
        const uint32_t flags = elements()[i]->getStateFlags();
        elements()[i]->copyFrom(m_saved[i]);
        elements()[i]->setStateFlags(flags);
    }
}

bool COperationClearElement::doOperation() {
    m_saved.clear();
    for (const auto& element : elements())
        m_saved.push_back(savedCopyOf(element, false));
    for (const auto& element : elements())
        element->clearContent();
    return true;
}

void COperationClearElement::undoOperation() {
    for (size_t i = 0; i < elements().size() && i < m_saved.size(); ++i)
        elements()[i]->copyFrom(m_saved[i]);
}

bool COperationSetCircleType::doOperation() {
    const std::vector<CGraphicTextCircle*> texts = elementsAs<CGraphicTextCircle>();
    m_saved.clear();
    for (CGraphicTextCircle* text : texts) {
        m_saved.push_back(text->getCircleData());
        text->setCircleData(m_circleType);
    }
    return true;
}

void COperationSetCircleType::undoOperation() {
    // Do raises unless every element is a circular text, so index i means the same element here as
    // in its `texts`.
    for (size_t i = 0; i < elements().size() && i < m_saved.size(); ++i)
        if (auto* text = CGraphicTextCircle::castFrom(elements()[i].get()))
            text->setCircleData(m_saved[i]);
}

}  // namespace graphics::components
