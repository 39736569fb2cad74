// graphics/components/operation.h: the undoable change of a document and
// the composite that bundles several into one undo step. Element
// operations build on operation_element.h; the history is in
// operation_history.h.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "graphics_components_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace graphics::components {

/// Kinds answered by `COperation::getType`.
enum EOperationType : int32_t {
    kOperationPlain = 0,
    kOperationComposite = 1,
    kOperationNewElements = 2,
    kOperationDeleteElements = 3,
    kOperationFrontBack = 4,
    kOperationConvertToTextCircle = 5,
};

/// Reference counted (`peru::newObject`); main thread only. A `doOperation`
/// that answers false has left the document as it found it; what it throws
/// passes to the caller.
class GRAPHICS_COMPONENTS_EXPORT COperation : public peru::CObject {
public:
    explicit COperation(const wxString& name);
    ~COperation() override;

    /// True when the change was made.
    virtual bool doOperation() = 0;
    /// Reverts the last `doOperation`.
    virtual void undoOperation() = 0;
    virtual int32_t getType() const { return kOperationPlain; }
    /// True puts this operation in the place of the history's newest entry.
    virtual bool replacesPrevious(COperation* previous) { return false; }

    /// The display name of the Undo and Redo menu items.
    wxString getName() const { return m_name; }
    /// Kept alive with the operation, never looked at (null too).
    void attach(const peru::P<peru::IBase>& object) { m_attachments.push_back(object); }

private:
    const wxString m_name;
    std::vector<peru::P<peru::IBase>> m_attachments;
};

/// Does the operations in order; when one fails or throws, undoes the ones
/// done before it, last first, and answers false (or lets the error pass).
GRAPHICS_COMPONENTS_EXPORT bool doAllOrNone(const std::vector<peru::P<COperation>>& operations);
/// Undoes the operations, last first.
GRAPHICS_COMPONENTS_EXPORT void undoAll(const std::vector<peru::P<COperation>>& operations);

/// Several operations done in order as one step; undone in reverse.
class GRAPHICS_COMPONENTS_EXPORT COperationStack : public COperation {
public:
    explicit COperationStack(const wxString& name) : COperation(name) {}

    /// A failing child makes the children done before it undo, last first;
    /// no children: true.
    bool doOperation() override;
    void undoOperation() override;
    int32_t getType() const override { return kOperationComposite; }

    void add(const peru::P<COperation>& child) { m_children.push_back(child); }
    int32_t getCount() const { return static_cast<int32_t>(m_children.size()); }
    /// `index` in 0..count-1.
    peru::P<COperation> getAt(int32_t index) const { return m_children.at(size_t(index)); }

private:
    std::vector<peru::P<COperation>> m_children;
};

}  // namespace graphics::components
