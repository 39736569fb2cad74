// graphics/matrix_stack.h: the stack painters compose nested transforms
// with (parent, position, rotation, mirroring, scale).
#pragma once

#include <deque>

#include "graphics/matrix.h"
#include "graphics_export.h"

namespace graphics {

/// Composes nested transforms: each push acts before everything pushed
/// earlier. No pop; painters make (or reset) one per element. Any thread.
class GRAPHICS_EXPORT CMatrixStack {
public:
    CMatrixStack();

    /// `current` becomes `matrix` followed by the old current one.
    void pushTransform(const SMatrix& matrix);
    void reset();
    const SMatrix& getCurrent() const { return current; }

    SMatrix current;

private:
    std::deque<SMatrix> m_saved;
};

}  // namespace graphics
