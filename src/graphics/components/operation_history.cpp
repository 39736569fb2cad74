/*
 * Keeps the done operations in one list, with `m_index` on the last one done, or -1 for none; the
 * entries after it are the redo tail. Undo and redo move that index by one and run the entry
 * concerned.
 */
#include "graphics/components/operation_history.h"

namespace graphics::components {

COperationHistory::COperationHistory() = default;

COperationHistory::~COperationHistory() = default;

bool COperationHistory::execute(COperation* operation) {
    if (!operation || !operation->doOperation())
        return false;
    peru::P<COperation> entry = operation;
    while (m_index < getCount() - 1)
        m_entries.pop_back();
    // Runs before the new entry is added, hence limit + 1: with limit 10, a list of 11 shrinks to
    // 10 and the push makes it 11 again.
    while (getCount() > m_limit && !m_entries.empty())
        m_entries.erase(m_entries.begin());
    // The index the push will give; a replacement takes over the last slot instead.
    m_index = getCount();
    if (!m_entries.empty() && entry->replacesPrevious(m_entries.back())) {
        m_index = getCount() - 1;
        m_entries.back() = entry;
    } else {
        m_entries.push_back(entry);
    }
    return true;
}

void COperationHistory::undo() {
    if (m_entries.empty() || m_index < 0)
        return;
    const int32_t done = m_index--;
    m_entries[size_t(done)]->undoOperation();
}

void COperationHistory::redo() {
    if (m_entries.empty() || !canRedo())
        return;
    m_entries[size_t(++m_index)]->doOperation();
}

peru::P<COperation> COperationHistory::getUndoOperation() const {
    return m_index >= 0 ? m_entries[size_t(m_index)] : nullptr;
}

peru::P<COperation> COperationHistory::getRedoOperation() const {
    return canRedo() ? m_entries[size_t(m_index + 1)] : nullptr;
}

void COperationHistory::clear() {
    m_entries.clear();
    m_index = -1;
}

}  // namespace graphics::components
