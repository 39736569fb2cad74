// graphics/components/operation_element_list.h: element operations that
// change which elements a document holds and in what drawing order, and the
// composite of element operations.
#pragma once

#include "graphics/components/operation_element.h"

namespace graphics::components {

/// Appends its elements to the container; undo removes them.
class GRAPHICS_COMPONENTS_EXPORT COperationNewElement : public COperationElement {
public:
    using COperationElement::COperationElement;
    bool doOperation() override;
    void undoOperation() override;
    int32_t getType() const override { return kOperationNewElements; }
};

/// Removes its elements (stopping playing animations first); undo puts each
/// back at its saved position, lowest position first, so that a list in
/// any order comes back right.
class GRAPHICS_COMPONENTS_EXPORT COperationDeleteElement : public COperationElement {
public:
    using COperationElement::COperationElement;
    bool doOperation() override;
    void undoOperation() override;
    int32_t getType() const override { return kOperationDeleteElements; }

private:
    std::vector<int32_t> m_indices;
};

/// Moves its elements, in list order, to the top (front) or the bottom of
/// the drawing order; undo restores the saved positions exactly.
class GRAPHICS_COMPONENTS_EXPORT COperationFrontBack : public COperationElement {
public:
    COperationFrontBack(CGraphicContainer* container, const wxString& name, bool toFront)
        : COperationElement(container, name), m_toFront(toFront) {}
    bool doOperation() override;
    void undoOperation() override;
    int32_t getType() const override { return kOperationFrontBack; }
    bool isToFront() const { return m_toFront; }

private:
    bool m_toFront;
    std::vector<int32_t> m_indices;
};

/// Several operations as one step, like `COperationStack`, with the option
/// of sharing its elements with a child.
class GRAPHICS_COMPONENTS_EXPORT COperationStackElement : public COperationElement {
public:
    using COperationElement::COperationElement;
    bool doOperation() override;
    void undoOperation() override;
    /// With `share`, the child also gets every element of this one.
    void add(const peru::P<COperation>& child, bool share);
    int32_t getCount() const { return static_cast<int32_t>(m_children.size()); }

private:
    std::vector<peru::P<COperation>> m_children;
};

}  // namespace graphics::components
