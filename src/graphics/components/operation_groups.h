// graphics/components/operation_groups.h: element operations on group
// numbers and on the modified flag.
#pragma once

#include "graphics/components/operation_element.h"

namespace graphics::components {

/// Gives every element one new group number: the clock's low 32 bits,
/// stepped on while an element of the container already uses the number,
/// so two groupings within one clock tick stay apart.
class GRAPHICS_COMPONENTS_EXPORT COperationGroupElements : public COperationElement {
public:
    using COperationElement::COperationElement;
    bool doOperation() override;
    void undoOperation() override;
    /// The number of the last do.
    int32_t getGroup() const { return m_group; }

protected:
    void saveGroups();
    std::vector<std::vector<int>> m_saved;

private:
    int32_t m_group = 0;
};

/// Removes the listed group numbers from every element, keeping others.
/// An empty list is no step.
class GRAPHICS_COMPONENTS_EXPORT COperationUngroupElements : public COperationGroupElements {
public:
    using COperationGroupElements::COperationGroupElements;
    bool doOperation() override;
    void addGroup(int32_t group) { m_groups.push_back(group); }

private:
    std::vector<int32_t> m_groups;
};

/// Sets every element's modified flag to the value.
class GRAPHICS_COMPONENTS_EXPORT COperationSetModified : public COperationElement {
public:
    COperationSetModified(CGraphicContainer* container, const wxString& name, bool value)
        : COperationElement(container, name), m_value(value) {}
    bool doOperation() override;
    void undoOperation() override;

private:
    std::vector<bool> m_saved;
    bool m_value;
};

}  // namespace graphics::components
