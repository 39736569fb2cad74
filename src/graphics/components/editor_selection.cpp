// graphics/components/editor_selection.cpp: the editor's selection, the
// queries drags and commands ask of it, and the handles laid out around it.
#include "graphics/components/editor.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "graphics/animation/i_animation_element.h"
#include "graphics/components/drag_resize_controller.h"
#include "graphics/paint_context.h"

namespace graphics::components {

namespace {

// Two flags in one mask: either of them is enough, as the test asks only for a result other than
// zero.
constexpr uint32_t kStateCornersOnly = 0x8 | 0x800;
constexpr uint32_t kStateNoRotation = 0x200;
constexpr uint32_t kStateNoMirroring = 0x400;

/// Reference point `index` of a rectangle: corners 0-3 clockwise from the
/// top left, 4 the centre, 5-8 the middles of the left, top, right and
/// bottom edges.
SPoint referencePoint(const SRect& r, int index) {
    // For a rectangle at (10, 20) of 100 x 40, index 2 gives (110, 60), 5 gives (10, 40) and the
    // centre is (60, 40). layoutHandles passes the handle's role as the index, so the two
    // numberings must stay the same.
    switch (index) {
    case 0: return {r.x, r.y};
    case 1: return {r.x + r.width, r.y};
    case 2: return {r.x + r.width, r.y + r.height};
    case 3: return {r.x, r.y + r.height};
    case 5: return {r.x, r.y + r.height / 2};
    case 6: return {r.x + r.width / 2, r.y};
    case 7: return {r.x + r.width, r.y + r.height / 2};
    case 8: return {r.x + r.width / 2, r.y + r.height};
    default: return r.getCenter();
    }
}

// Compares addresses: an equal copy of an element does not count as held.
bool holdsElement(const std::vector<peru::P<CGraphicElement>>& list, const CGraphicElement* element) {
    return std::any_of(list.begin(), list.end(),
                       [&](const peru::P<CGraphicElement>& entry) { return entry.get() == element; });
}

}  // namespace

// Here, as in the methods below, `notify` only rebuilds the handles. Telling the outside is up to
// the caller through notifySelectionChanged. Pass false when more changes follow and the last one
// rebuilds.
void CEditor::clearSelection(bool notify) {
    stopAnimations();
    for (const auto& element : m_selection)
        element->setSelected(false);
    m_selection.clear();
    if (notify)
        updateSelectionHandles();
    Refresh(false);
}

void CEditor::addToSelection(CGraphicElement* element, bool notify) {
    stopAnimations();
    // Keeps an element from being listed twice, which lets selectElement and its group loop add
    // without checking first.
    if (holdsElement(m_selection, element))
        return;
    m_selection.emplace_back(element);
    element->setSelected(true);
    if (notify)
        updateSelectionHandles();
    Refresh(false);
}

// Also selects the partners that share a group with the element, but goes no further. With A in
// group 1, B in 1 and 2, and C in 2, selecting A adds B but not C.
void CEditor::selectElement(CGraphicElement* element, bool notify) {
    addToSelection(element, false);
    peru::P<CGraphicContainer> document = getDocument();
    if (document && !element->getGroups().empty())
        for (int i = 0; i < document->getCount(); ++i) {
            peru::P<CGraphicElement> partner = document->getElement(i);
            if (partner.get() != element && element->sharesGroupWith(partner))
                addToSelection(partner, false);
        }
    if (notify)
        updateSelectionHandles();
    Refresh(false);
}

void CEditor::selectAll() {
    clearSelection(false);
    if (peru::P<CGraphicContainer> document = getDocument())
        for (int i = 0; i < document->getCount(); ++i)
            addToSelection(document->getElement(i), false);
    // One rebuild for the whole run, which is why the calls above pass false.
    updateSelectionHandles();
    notifySelectionChanged();
}

// Unmarks the elements that drop out, takes over the list, then marks the new ones. Elements in
// both lists are not touched. The same elements in another order are stored in that order, but
// count as no change.
void CEditor::setSelection(const std::vector<peru::P<CGraphicElement>>& selection, bool notify) {
    bool changed = false;
    for (const auto& element : m_selection)
        if (!holdsElement(selection, element)) {
            element->setSelected(false);
            changed = true;
        }
    m_selection = selection;
    for (const auto& element : m_selection)
        if (!element->isSelected()) {
            element->setSelected(true);
            changed = true;
        }
    if (!changed)
        return;
    if (notify)
        updateSelectionHandles();
    Refresh(false);
}

bool CEditor::dropVanishedSelection() {
    peru::P<CGraphicContainer> document = getDocument();
    std::vector<peru::P<CGraphicElement>> kept;
    // Without a document no element passes, so the whole selection goes.
    for (const auto& element : m_selection)
        if (document && document->indexOf(element) >= 0)
            kept.push_back(element);
    // The kept list is drawn from the selection itself, so equal sizes mean that nothing was lost.
    if (kept.size() == m_selection.size())
        return false;
    setSelection(kept, true);
    return true;
}

void CEditor::forEachSelected(const TElementVisitor& visitor) const {
    // Works on a copy, so a visitor may change the selection without upsetting the loop. Elements
    // it removes are still visited.
    const std::vector<peru::P<CGraphicElement>> selection = m_selection;
    for (const auto& element : selection)
        visitor(element);
}

SRect CEditor::getSelectionRect() const {
    if (m_selection.empty())
        return SRect();
    SRect rect = m_selection.front()->getBoundingRect();
    for (size_t i = 1; i < m_selection.size(); ++i)
        rect.unite(m_selection[i]->getBoundingRect());
    return rect;
}

bool CEditor::isInSelectionRect(int x, int y) const {
    // The point is in view coordinates, so the selection's rectangle is taken through the
    // transform before the test.
    return getTransform().transformRect(getSelectionRect()).containsXY(x, y);
}

// Builds a new object on each call, filled with the selection and guide lines of that moment. One
// that was handed out earlier does not gain elements selected later.
peru::P<CDragInfos> CEditor::makeDragInfos() const {
    auto infos = peru::newObject<CDragInfos>();
    infos->setDocument(getDocument());
    infos->setSecondaryDocument(m_referenceContainer);
    for (const auto& element : m_selection)
        infos->addElement(element);
    for (const auto& line : m_guideLines)
        infos->addGuideLine(line);
    return infos;
}

std::vector<int> CEditor::getSelectionGroups(bool commonOnly) const {
    // Collects the groups of all selected elements first and then, if asked, strikes those that
    // some element lacks. For {1, 2} and {2, 3} the result is 1, 2, 3, or just 2 with
    // `commonOnly`. The set returns them in ascending order, without repeats.
    std::set<int> groups;
    for (const auto& element : m_selection)
        for (int group : element->getGroups())
            groups.insert(group);
    if (commonOnly)
        for (const auto& element : m_selection) {
            const std::vector<int> own = element->getGroups();
            // erase returns the next iterator, so the loop steps forward by itself only when the
            // group stays.
            for (auto it = groups.begin(); it != groups.end();)
                it = std::find(own.begin(), own.end(), *it) == own.end() ? groups.erase(it)
                                                                         : std::next(it);
        }
    return std::vector<int>(groups.begin(), groups.end());
}

// True for an empty selection as well, which is why updateSelectionHandles tests for that
// separately.
bool CEditor::canRotateSelection() const {
    return std::none_of(m_selection.begin(), m_selection.end(), [](const auto& element) {
        return (element->getStateFlags() & kStateNoRotation) != 0;
    });
}

bool CEditor::canMirrorSelection() const {
    return std::none_of(m_selection.begin(), m_selection.end(), [](const auto& element) {
        return (element->getStateFlags() & kStateNoMirroring) != 0;
    });
}

// Handles.

void CEditor::updateSelectionHandles() {
    // Created on first use and then kept; later calls only empty and refill it. Its id of 1 makes
    // it a foreground layer, and paintForegroundLayers recognises it by this pointer.
    if (!m_handleLayer) {
        m_handleLayer = CGraphicControls::create();
        addHandlesLayer(1, m_handleLayer, false);
    }
    m_handleLayer->clear();
    animation::IAnimationElement* soloAnimation = nullptr;
    // Animation handles are meant for one element alone. With two or more selected, the ordinary
    // handles are used even if one of them is animated.
    if (m_selection.size() == 1) {
        auto* animated = dynamic_cast<animation::IAnimationElement*>(m_selection.front().get());
        if (animated && animated->hasAnimation())
            soloAnimation = animated;
    }
    // One element with such a flag is enough to take the edge handles away from the whole
    // selection.
    const bool cornersOnly =
        std::any_of(m_selection.begin(), m_selection.end(), [](const auto& element) {
            return (element->getStateFlags() & kStateCornersOnly) != 0;
        });
    for (int i = 0; i < 9; ++i) {
        if (i == kRoleMove && soloAnimation)
            continue;
        // An empty selection still runs through the loop, so that no handle of the last selection
        // stays behind in the array.
        if (m_selection.empty()) {
            m_resizeHandles[i] = nullptr;
        } else if (!(cornersOnly && i > kRoleMove)) {
            m_resizeHandles[i] = peru::newObject<CGraphicHandleMoveResize>();
            m_resizeHandles[i]->setRole(i);
            m_handleLayer->add(m_resizeHandles[i]);
        }
    }
    if (hasStyle(kStyleRotateHandle) && !m_selection.empty() && canRotateSelection()) {
        m_rotateHandle = peru::newObject<CGraphicHandleRotate>();
        m_handleLayer->add(m_rotateHandle);
    }
    if (soloAnimation) {
        auto handle = peru::newObject<CGraphicHandleAnimation>(soloAnimation);
        m_animationHandles.assign(1, handle);
        m_handleLayer->add(handle);
    }
    // New handles have no position yet, so they are placed here before the next paint.
    layoutHandles();
}

// Moves the existing handles to fit the current bounds and creates none; which handles there are
// is decided in updateSelectionHandles. It runs during a drag as well, after each move that
// changed something.
void CEditor::layoutHandles() {
    peru::P<CDragInfos> infos = makeDragInfos();
    if (m_selection.empty()) {
        setRulerHighlight(SRect());
    } else {
        const SRect bounds = infos->getBounds();
        const bool offAngle = infos->isOffRightAngle();
        for (int i = 0; i < 9; ++i)
            if (m_resizeHandles[i]) {
                // At an angle off the right ones the edge handles are hidden, while the corners
                // and the move handle stay.
                m_resizeHandles[i]->setVisible(!offAngle || i <= kRoleMove);
                m_resizeHandles[i]->setCenter(referencePoint(bounds, i));
            }
        setRulerHighlight(bounds);
        if (m_rotateHandle) {
            // Puts the handle at 0.6 of half the diagonal of a square on the shorter side. Bounds
            // of 100 x 200 at the origin give a reach of about 42.4, so it lies inside, at (92.4,
            // 100) without rotation and at (50, 142.4) at 90 degrees.
            const double side = std::min(bounds.width, bounds.height);
            const double reach = 0.6 * side * std::sqrt(2.0) / 2;
            const double angle = infos->getCommonRotation() * M_PI / 180;
            const SPoint centre = bounds.getCenter();
            m_rotateHandle->setCenter(
                {centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach});
            m_rotateHandle->setAnchor(centre);
            m_rotateHandle->setVisible(true);
            if (m_activeDrag)
                m_activeDrag->updateHandles();
        }
    }
    if (m_animationHandles.empty())
        return;
    const wxSize client = GetClientSize();
    // A client area without size, as in a minimised window, offers nothing to lay out against, so
    // the animation handles stay where they are.
    if (client.x <= 0 || client.y <= 0)
        return;
    withClientContext([&](wxDC&, SPaintContext& context) {
        for (const auto& handle : m_animationHandles)
            handle->followSelection(context, infos);
    });
}

void CEditor::relayoutAndRefresh(bool relayout) {
    if (relayout)
        layoutHandles();
    Refresh(false);
}

}  // namespace graphics::components
