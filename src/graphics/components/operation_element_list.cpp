/*
 * Adds, deletes and restacks elements of a container as undoable steps, each change and each undo
 * inside one update bracket. Deleting and restacking save the elements' positions first, and their
 * undo relies on those, so it must follow a doOperation. The composite passes its work to
 * doAllOrNone and undoAll.
 */
#include "graphics/components/operation_element_list.h"

#include <algorithm>
#include <numeric>

#include "graphics/animation/i_animation_element.h"
#include "graphics/element_types.h"
#include "peru/cast.h"

namespace graphics::components {

namespace {
/// The list positions ordered by their saved index, lowest first.
std::vector<size_t> ascendingOrder(const std::vector<int32_t>& indices) {
    // Sorts list positions, not elements: indices {5, 1, 3} give {1, 2, 0}. Equal indices, as from
    // duplicates, keep their list order.
    std::vector<size_t> order(indices.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return indices[a] < indices[b]; });
    return order;
}

/// Runs the container's update bracket around `code`.
template <class TCode> void inUpdate(CGraphicContainer& container, TCode&& code) {
    container.beginUpdate();
    code();
    container.endUpdate();
}

/// The position of each element before anything moves.
std::vector<int32_t> positionsOf(const CGraphicContainer& container,
                                 const std::vector<peru::P<CGraphicElement>>& elements) {
    std::vector<int32_t> indices;
    for (const auto& element : elements)
        indices.push_back(container.indexOf(element));
    return indices;
}

/// Puts the elements back at their saved positions: taken out and appended
/// (the others keep their order), then moved, lowest position first.
void restorePositions(CGraphicContainer& container,
                      const std::vector<peru::P<CGraphicElement>>& elements,
                      const std::vector<int32_t>& indices) {
    for (const auto& element : elements)
        container.removeElement(element);
    for (const auto& element : elements)
        container.add(element);
    // Lowest first, so that no later move shifts an element already placed. With A B C D and saved
    // B=1, C=2, appending gives A D B C; moving B gives A B D C, then C gives A B C D. Moving C
    // first would end in A B D C. An element with a negative index stays where appending left it.
    for (size_t i : ascendingOrder(indices))
        if (i < elements.size() && indices[i] >= 0)
            container.moveElement(elements[i], indices[i]);
}
}  // namespace

bool COperationNewElement::doOperation() {
    if (peru::P<CGraphicContainer> container = getContainer())
        inUpdate(*container, [&] {
            for (const auto& element : elements())
                container->add(element);
        });
    return true;
}

void COperationNewElement::undoOperation() {
    if (peru::P<CGraphicContainer> container = getContainer())
        inUpdate(*container, [&] {
            for (const auto& element : elements())
                container->removeElement(element);
        });
}

bool COperationDeleteElement::doOperation() {
    peru::P<CGraphicContainer> container = getContainer();
    // Nothing to do still counts as success: false would make doAllOrNone undo the operations
    // before this one.
    if (!container)
        return true;
    inUpdate(*container, [&] {
        // Read before the first removal, since each removal shifts the elements behind it.
        m_indices = positionsOf(*container, elements());
        for (const auto& element : elements()) {
            // A running animation is stopped while its element is still in the container;
            // undoOperation makes no call to start it again.
            if (element->getType() == kTypeAnimation)
                if (auto* animation = peru::query<animation::IAnimationElement>(element.get());
                    animation && animation->isAnimationRunning())
                    animation->stopAnimation();
            container->removeElement(element);
        }
    });
    return true;
}

void COperationDeleteElement::undoOperation() {
    peru::P<CGraphicContainer> container = getContainer();
    if (!container)
        return;
    inUpdate(*container, [&] { restorePositions(*container, elements(), m_indices); });
}

bool COperationFrontBack::doOperation() {
    peru::P<CGraphicContainer> container = getContainer();
    if (!container)
        return true;
    inUpdate(*container, [&] {
        m_indices = positionsOf(*container, elements());
        // The moves run in list order, so the last listed element ends outermost. For B and C in A
        // B C D, the front gives A D B C and the back gives C B A D.
        for (const auto& element : elements())
            container->moveElement(element, m_toFront ? container->getCount() - 1 : 0);
    });
    return true;
}

void COperationFrontBack::undoOperation() {
    if (peru::P<CGraphicContainer> container = getContainer())
        inUpdate(*container, [&] { restorePositions(*container, elements(), m_indices); });
}

bool COperationStackElement::doOperation() { return doAllOrNone(m_children); }

void COperationStackElement::undoOperation() { undoAll(m_children); }

void COperationStackElement::add(const peru::P<COperation>& child, bool share) {
    m_children.push_back(child);
    if (!share)
        return;
    // Hands over the elements listed at this moment; ones added to the composite later do not
    // reach the child. A child of another class is kept but gets no elements.
    if (auto* elementChild = dynamic_cast<COperationElement*>(child.get()))
        for (const auto& element : elements())
            elementChild->addElement(element);
}

}  // namespace graphics::components
