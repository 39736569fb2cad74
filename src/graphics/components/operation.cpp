#include "graphics/components/operation.h"

namespace graphics::components {

COperation::COperation(const wxString& name) : m_name(name) {}

COperation::~COperation() = default;

bool doAllOrNone(const std::vector<peru::P<COperation>>& operations) {
    for (size_t i = 0; i < operations.size(); ++i) {
        bool done = false;
        try {
            done = operations[i]->doOperation();
        } catch (...) {
            // The step fails as a whole: the document goes back to where it
            // was before the error travels on.
            for (size_t j = i; j-- > 0;)
                operations[j]->undoOperation();
            throw;
        }
        if (!done) {
            for (size_t j = i; j-- > 0;)
                operations[j]->undoOperation();
            return false;
        }
    }
    return true;
}

void undoAll(const std::vector<peru::P<COperation>>& operations) {
    for (size_t i = operations.size(); i-- > 0;)
        operations[i]->undoOperation();
}

bool COperationStack::doOperation() { return doAllOrNone(m_children); }

void COperationStack::undoOperation() { undoAll(m_children); }

}  // namespace graphics::components
