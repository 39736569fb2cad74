/*
 * Hands one guide line to the editor to add or remove, the second class doing the reverse of the
 * first. Each operation holds its own reference to the line, so the line outlives its removal from
 * the editor and undo or redo can hand over the same object.
 */
#include "graphics/components/operation_guide_line.h"

#include "graphics/components/i_editor.h"

namespace graphics::components {

COperationAddGuideline::COperationAddGuideline(const wxString& name, CGuideLine* guideLine)
    : COperationEditor(name), m_guideLine(guideLine) {}

COperationAddGuideline::~COperationAddGuideline() = default;

bool COperationAddGuideline::doOperation() {
    if (IEditor* editor = getEditor())
        editor->addGuideLine(m_guideLine);
    // Having no editor still counts as done.
    return true;
}

void COperationAddGuideline::undoOperation() {
    if (IEditor* editor = getEditor())
        editor->removeGuideLine(m_guideLine);
}

COperationRemoveGuideline::COperationRemoveGuideline(const wxString& name, CGuideLine* guideLine)
    : COperationEditor(name), m_guideLine(guideLine) {}

COperationRemoveGuideline::~COperationRemoveGuideline() = default;

bool COperationRemoveGuideline::doOperation() {
    if (IEditor* editor = getEditor())
        editor->removeGuideLine(m_guideLine);
    return true;
}

void COperationRemoveGuideline::undoOperation() {
    if (IEditor* editor = getEditor())
        editor->addGuideLine(m_guideLine);
}

}  // namespace graphics::components
