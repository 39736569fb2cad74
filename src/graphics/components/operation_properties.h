// graphics/components/operation_properties.h: element operations that
// change properties made in the element dialogs: assigning another
// element's properties, clearing the content and the circle type of
// circular texts.
#pragma once

#include "graphics/components/operation_element.h"

namespace graphics::components {

/// Copies the source's properties onto every element and marks it
/// modified; undo restores each from a saved copy, keeping its state bits
/// (a selected element stays selected).
class GRAPHICS_COMPONENTS_EXPORT COperationAssignElement : public COperationElement {
public:
    COperationAssignElement(CGraphicContainer* container, const wxString& name,
                            CGraphicElement* source);
    bool doOperation() override;
    void undoOperation() override;

private:
    peru::P<CGraphicElement> m_source;
    std::vector<peru::P<CGraphicElement>> m_saved;
};

/// Drops every element's content (pictures, texts); undo restores it.
class GRAPHICS_COMPONENTS_EXPORT COperationClearElement : public COperationElement {
public:
    using COperationElement::COperationElement;
    bool doOperation() override;
    void undoOperation() override;

private:
    std::vector<peru::P<CGraphicElement>> m_saved;
};

/// Sets the circle type (0 convex, 1 concave) of circular texts. Every
/// element is checked first: one of another class raises `peru::CCastError`
/// with nothing changed.
class GRAPHICS_COMPONENTS_EXPORT COperationSetCircleType : public COperationElement {
public:
    using COperationElement::COperationElement;
    bool doOperation() override;
    void undoOperation() override;
    void setCircleType(int32_t type) { m_circleType = type; }

private:
    std::vector<int32_t> m_saved;
    int32_t m_circleType = 0;
};

}  // namespace graphics::components
