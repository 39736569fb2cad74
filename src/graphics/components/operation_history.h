// graphics/components/operation_history.h: the undo history of an editor
// (and of the table control): does each operation, records it, forgets the
// redo tail when something new is done and keeps the newest `limit` + 1.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/components/operation.h"

namespace graphics::components {

/// Reference counted (`peru::newObject`); main thread only. Changes only
/// after a successful do, so an operation that fails or throws leaves the
/// history exactly as it was.
class GRAPHICS_COMPONENTS_EXPORT COperationHistory : public peru::CObject {
public:
    COperationHistory();
    ~COperationHistory() override;

    /// Trims the entries held at the next `execute`.
    void setLimit(int32_t limit) { m_limit = limit; }
    /// Does `operation` and records it; false (nothing recorded) when it was
    /// not done. Takes its own reference.
    bool execute(COperation* operation);
    bool canUndo() const { return m_index >= 0; }
    bool canRedo() const { return m_index < static_cast<int32_t>(m_entries.size()) - 1; }
    /// The caller checks `canUndo` / `canRedo` first.
    void undo();
    void redo();
    /// Null when there is none.
    peru::P<COperation> getUndoOperation() const;
    peru::P<COperation> getRedoOperation() const;
    void clear();
    int32_t getCount() const { return static_cast<int32_t>(m_entries.size()); }

private:
    std::vector<peru::P<COperation>> m_entries;
    int32_t m_index = -1;
    int32_t m_limit = 10;
};

}  // namespace graphics::components
