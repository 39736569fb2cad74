#include "graphics/components/operation.h"

namespace graphics::components {

COperation::COperation(const wxString& name) : m_name(name) {}

COperation::~COperation() = default;

bool COperationStack::doOperation() {
    for (size_t i = 0; i < m_children.size(); ++i) {
        bool done = false;
        try {
            done = m_children[i]->doOperation();
        } catch (...) {
            // The step fails as a whole: the document goes back to where it
            // was before the error travels on.
            for (size_t j = i; j-- > 0;)
                m_children[j]->undoOperation();
            throw;
        }
        if (!done) {
            for (size_t j = i; j-- > 0;)
                m_children[j]->undoOperation();
            return false;
        }
    }
    return true;
}

void COperationStack::undoOperation() {
    for (size_t i = m_children.size(); i-- > 0;)
        m_children[i]->undoOperation();
}

}  // namespace graphics::components
