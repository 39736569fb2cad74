// graphics/components/operation_guide_line.h: adding and removing one of
// the editor's guide lines as undo steps, through `IEditor`.
#pragma once

#include "graphics/components/guide_line.h"
#include "graphics/components/operation_element.h"

namespace graphics::components {

/// Adds the line to the editor; undo removes it. Without an editor (not
/// executed by one) nothing happens. Reference counted; main thread only.
class GRAPHICS_COMPONENTS_EXPORT COperationAddGuideline : public COperationEditor {
public:
    COperationAddGuideline(const wxString& name, CGuideLine* guideLine);
    ~COperationAddGuideline() override;
    bool doOperation() override;
    void undoOperation() override;
    peru::P<CGuideLine> getGuideLine() const { return m_guideLine; }

private:
    peru::P<CGuideLine> m_guideLine;
};

/// Removes the line from the editor; undo adds it back.
class GRAPHICS_COMPONENTS_EXPORT COperationRemoveGuideline : public COperationEditor {
public:
    COperationRemoveGuideline(const wxString& name, CGuideLine* guideLine);
    ~COperationRemoveGuideline() override;
    bool doOperation() override;
    void undoOperation() override;
    peru::P<CGuideLine> getGuideLine() const { return m_guideLine; }

private:
    peru::P<CGuideLine> m_guideLine;
};

}  // namespace graphics::components
