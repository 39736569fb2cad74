/*
 * Writes group numbers and modified flags to the listed elements, first storing what each one had.
 * Undo pairs stored values with elements by index, so the element list must keep its order between
 * do and undo. Ungrouping inherits the undo of grouping, as both store whole group lists through
 * `saveGroups`.
 */
#include "graphics/components/operation_groups.h"

#include "peru/i_time_manager.h"
#include "peru/time_manager.h"

namespace graphics::components {

namespace {
bool isGroupUsed(const CGraphicContainer* container, int32_t group) {
    for (int i = 0; container && i < container->getCount(); ++i)
        if (container->getElement(i)->isInGroup(group))
            return true;
    return false;
}
}  // namespace

void COperationGroupElements::saveGroups() {
    m_saved.clear();
    for (const auto& element : elements())
        m_saved.push_back(element->getGroups());
}

bool COperationGroupElements::doOperation() {
    // The low 32 bits of the clock, as stored files expect an int32.
    auto group = static_cast<int32_t>(static_cast<uint32_t>(peru::getTimeManager()->getTimeMillis()));
    // Redo runs this search again, so the number can differ from that of the first do; `getGroup`
    // gives the latest.
    while (isGroupUsed(getContainer(), group))
        ++group;
    m_group = group;
    saveGroups();
    for (const auto& element : elements())
        element->addToGroup(group);
    return true;
}

void COperationGroupElements::undoOperation() {
    for (size_t i = 0; i < elements().size() && i < m_saved.size(); ++i)
        elements()[i]->setGroups(m_saved[i]);
}

bool COperationUngroupElements::doOperation() {
    if (m_groups.empty())
        return false;
    // Undo puts back whole lists: an element in groups 3 and 5, with 5 listed for removal, keeps 3
    // and has both again after undo.
    saveGroups();
    for (const auto& element : elements())
        for (int32_t group : m_groups)
            element->removeFromGroup(group);
    return true;
}

bool COperationSetModified::doOperation() {
    m_saved.clear();
    for (const auto& element : elements()) {
        m_saved.push_back(element->isModified());
        element->setModified(m_value);
    }
    return true;
}

void COperationSetModified::undoOperation() {
    for (size_t i = 0; i < elements().size() && i < m_saved.size(); ++i)
        elements()[i]->setModified(m_saved[i]);
}

}  // namespace graphics::components
