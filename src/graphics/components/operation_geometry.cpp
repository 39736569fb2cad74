/*
 * Changes the centres, sizes, rotations and mirror flags of the listed elements and takes the
 * changes back. Move and rotate undo by applying the opposite step, so they store nothing. Resize
 * can leave an axis unchanged, so it undoes from the sizes stored by its last do; its delta is the
 * one it inherits from move.
 */
#include "graphics/components/operation_geometry.h"

namespace graphics::components {

bool COperationMove::doOperation() {
    if (elements().empty())
        return false;
    for (const auto& element : elements())
        element->setCenter(element->getCenter().add(m_delta));
    return true;
}

void COperationMove::undoOperation() {
    for (const auto& element : elements())
        element->setCenter(element->getCenter().subtract(m_delta));
}

bool COperationResize::doOperation() {
    if (elements().empty())
        return false;
    m_saved.clear();
    for (const auto& element : elements())
        m_saved.push_back(m_mode == 1 ? element->getRotatedSize() : element->getSize());
    resizeBy(1);
    return true;
}

void COperationResize::undoOperation() {
    if (m_mode != 0 && m_mode != 1)
        return;
    for (size_t i = 0; i < elements().size() && i < m_saved.size(); ++i) {
        if (m_mode == 0)
            elements()[i]->setSize(m_saved[i]);
        else
            elements()[i]->setRotatedSize(m_saved[i]);
    }
}

void COperationResize::resizeBy(double sign) {
    if (m_mode != 0 && m_mode != 1)
        return;
    for (const auto& element : elements()) {
        const SPoint old = m_mode == 0 ? element->getSize() : element->getRotatedSize();
        SPoint size = old.add(m_delta.multiplyScalar(sign));
        // Each axis is checked on its own: size 10 by 4 with delta -12, 3 gives -2 by 7, so x
        // stays 10 and y becomes 7. Subtracting the delta at undo would make x 22, hence the
        // stored sizes.
        if (!(size.x > 0))
            size.x = old.x;
        if (!(size.y > 0))
            size.y = old.y;
        if (m_mode == 0)
            element->setSize(size);
        else
            element->setRotatedSize(size);
    }
}

bool COperationRotate::doOperation() {
    for (const auto& element : elements())
        element->setRotation(element->getRotation() + m_angle);
    return true;
}

void COperationRotate::undoOperation() {
    for (const auto& element : elements())
        element->setRotation(element->getRotation() - m_angle);
}

void COperationMirror::setAxis(int axis, bool on) {
    if (axis == 0 || axis == 1)
        m_axes[axis] = on ? 1 : 0;
}

void COperationMirror::apply(bool undo) {
    for (int axis = 0; axis < 2; ++axis) {
        // An axis still at -1 was never given to `setAxis`, so its flag is not touched.
        if (m_axes[axis] != 0 && m_axes[axis] != 1)
            continue;
        // A setting of 1 means on for do and off for undo, 0 the reverse.
        const bool on = (m_axes[axis] == 1) != undo;
        for (const auto& element : elements())
            element->setMirror(axis, on);
    }
}

bool COperationMirror::doOperation() {
    apply(false);
    return true;
}

void COperationMirror::undoOperation() { apply(true); }

}  // namespace graphics::components
