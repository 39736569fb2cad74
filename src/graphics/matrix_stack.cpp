// graphics/matrix_stack.cpp: composing transforms.
#include "graphics/matrix_stack.h"

namespace graphics {

CMatrixStack::CMatrixStack() : current(SMatrix::identity()) {}

void CMatrixStack::pushTransform(const SMatrix& matrix) {
    m_saved.push_back(current);
    // The new matrix goes second to act first: after translation by 10, pushing scale 2 takes x =
    // 3 to 16.
    current = SMatrix::multiply(current, matrix);
}

void CMatrixStack::reset() {
    m_saved.clear();
    current = SMatrix::identity();
}

}  // namespace graphics
