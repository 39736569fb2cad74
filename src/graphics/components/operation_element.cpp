/*
 * Holds its container by counted reference, so a stored operation keeps the document alive.
 */
#include "graphics/components/operation_element.h"

namespace graphics::components {

COperationElement::COperationElement(CGraphicContainer* container, const wxString& name)
    : COperationEditor(name), m_container(container) {}

COperationElement::~COperationElement() = default;

}  // namespace graphics::components
