// med/main_window/editor_operation_mirror.cpp: the clip editor's element operations mirrored into the
// timeline's subtitle items.
#include "med/main_window/editor_operation_mirror.h"

#include <vector>

#include "graphics/components/operation_element_list.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_element.h"
#include "med/main_window/theme_operation_stack.h"
#include "med/shell/movie_editor_app.h"
#include "med/theme/theme.h"
#include "med/timeline/track_list_box.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"

namespace med {

namespace {

using graphics::components::COperation;
using graphics::components::COperationElement;

// An element with this tag makes addNewElements treat the whole operation as made by a theme.
constexpr const char* kThemeTag = "med.theme";
/// Seconds of a new element when the setting says 0.
constexpr double kDefaultElementDuration = 10.0;
/// The special use of a subtitle item that a theme made.
constexpr int kThemeMadeSubtitle = 1;

/// Locks a theme for the length of a call.
class CThemeLock {
public:
    // A null theme is allowed and makes both ends of the lock do nothing, so mirror needs no case
    // of its own for it.
    explicit CThemeLock(theme::CTheme* theme) : m_theme(theme) {
        if (m_theme)
            m_theme->lock();
    }
    ~CThemeLock() {
        if (m_theme)
            m_theme->unlock();
    }
    // A copy would unlock the same theme a second time.
    CThemeLock(const CThemeLock&) = delete;
    CThemeLock& operator=(const CThemeLock&) = delete;

private:
    theme::CTheme* m_theme;
};

}  // namespace

CEditorOperationMirror::CEditorOperationMirror(CTrackListBox& timeline, CMovieEditorApp& app,
                                               std::function<void()> markModified,
                                               std::function<double()> currentTime)
    : m_timeline(timeline), m_app(app), m_markModified(std::move(markModified)),
      m_currentTime(std::move(currentTime)) {}

// Entry point for one operation of the clip editor. The given theme stays locked until all nested
// steps are mirrored. The result is true in every case, a null operation included.
bool CEditorOperationMirror::mirror(COperation* operation, bool undo, bool redo,
                                    theme::CTheme* theme) {
    if (!operation)
        return true;
    CThemeLock lock(theme);
    mirrorStep(operation, undo, redo, theme);
    return true;
}

// Mirrors one step by its type and calls itself for the members of a composite. Types without a
// case here leave the timeline and the modified mark untouched.
void CEditorOperationMirror::mirrorStep(COperation* operation, bool undo, bool redo,
                                        theme::CTheme* theme) {
    using namespace graphics::components;
    switch (operation->getType()) {
    case kOperationComposite:
        if (auto* stack = dynamic_cast<COperationStack*>(operation)) {
            // A theme's step brings its own theme, whose settings time the new elements.
            if (auto* themeStack = dynamic_cast<CThemeOperationStack*>(stack))
                theme = themeStack->getTheme();
            // Replacing `theme` above affects only this call and the steps below it; steps beside
            // this stack in an outer one keep the outer theme.
            for (int32_t i = 0; i < stack->getCount(); ++i)
                mirrorStep(stack->getAt(i).get(), undo, redo, theme);
        }
        return;
    case kOperationNewElements: {
        auto* elements = dynamic_cast<COperationElement*>(operation);
        if (!elements)
            return;
        m_markModified();
        // Only the first run creates a timeline item. Redo puts the elements back into the item
        // remembered for them, so it keeps its place and settings.
        if (!undo && !redo) {
            addNewElements(*elements, theme);
        } else if (redo) {
            for (const auto& element : elements->elements())
                returnElement(element.get());
        } else {
            // The item need not be attached to the operation again, since addNewElements did that
            // on the first run.
            for (const auto& element : elements->elements())
                takeElement(element.get(), false, *elements);
        }
        return;
    }
    case kOperationDeleteElements: {
        auto* elements = dynamic_cast<COperationElement*>(operation);
        if (!elements)
            return;
        m_markModified();
        // The first run and redo both take the elements away, but only the first run attaches an
        // emptied item to the operation; redo passes false because that has already happened.
        for (const auto& element : elements->elements()) {
            if (undo)
                returnElement(element.get());
            else
                takeElement(element.get(), !redo, *elements);
        }
        return;
    }
    case kOperationFrontBack: {
        auto* frontBack = dynamic_cast<COperationFrontBack*>(operation);
        if (!frontBack)
            return;
        m_markModified();
        // Undo reverses the recorded direction: a step that moved to the front is mirrored as a
        // move to the back.
        const bool toFront = undo ? !frontBack->isToFront() : frontBack->isToFront();
        // The row paints its last item on top.
        for (const auto& element : frontBack->elements()) {
            CTrackListBoxSubtitleItem* item = findOwner(element.get());
            if (!item)
                continue;
            if (toFront)
                m_timeline.sendSubtitleToBack(item);
            else
                m_timeline.bringSubtitleToFront(item);
        }
        return;
    }
    default:
        return;
    }
}

// Puts all elements of the operation into one new subtitle item at the current time. Length and
// fade come from the application's settings, or from the theme when one made the elements: with a
// setting of 0 the length is 10 seconds, but a theme lasting 6 seconds gives 6.
void CEditorOperationMirror::addNewElements(COperationElement& operation, theme::CTheme* theme) {
    double duration = m_app.getGlobalElementDuration();
    if (duration == 0)
        duration = kDefaultElementDuration;
    double fade = m_app.getGlobalFadeInOutDuration();
    bool themeMade = false;
    for (const auto& element : operation.elements())
        if (element->hasTag(kThemeTag))
            themeMade = true;
    // One tagged element is enough, but without a theme to ask for its times the elements are
    // treated as ordinary ones.
    themeMade = themeMade && theme;
    if (themeMade) {
        duration = theme->getDuration();
        fade = theme->getFadeDuration();
    }
    const std::vector<peru::P<graphics::CGraphicElement>>& elements = operation.elements();
    peru::P<CTrackListBoxSubtitleItem> item =
        m_timeline.addSubtitleElements(elements, m_currentTime(), duration, false);
    if (!item)
        return;
    // Cuts the item at the end of the timeline: with a total of 60 seconds, an item from 55 to 65
    // ends at 60.
    const double total = m_timeline.getTotalDuration();
    if (item->getTo() > total)
        item->setTo(total);
    operation.attach(item);
    item->setFadeDuration(fade);
    if (themeMade)
        item->setSpecialUse(kThemeMadeSubtitle);
    // Recorded now so that undo and redo find the item directly, even while it is off the
    // timeline.
    for (const auto& element : elements)
        remember(element.get(), item.get());
}

// Takes one element out of its item, and the item off the timeline once it is empty. An element
// without an owner is skipped.
void CEditorOperationMirror::takeElement(graphics::CGraphicElement* element, bool rememberItem,
                                         COperationElement& operation) {
    CTrackListBoxSubtitleItem* item = findOwner(element);
    if (!item)
        return;
    // Held here: the row may let go of its last reference.
    peru::P<CTrackListBoxSubtitleItem> held(item);
    // Must come before the removal: afterwards the item's document no longer lists the element,
    // and only this record leads returnElement back to the item.
    remember(element, item);
    item->removeElement(element);
    if (item->getElementCount() == 0) {
        m_timeline.detachSubtitle(item);
        if (rememberItem)
            operation.attach(held);
    }
}

void CEditorOperationMirror::returnElement(graphics::CGraphicElement* element) {
    CTrackListBoxSubtitleItem* item = findOwner(element);
    if (!item)
        return;
    // Tested before the element is added, as the count shows whether takeElement detached the
    // item. When two elements return to an emptied item, the first finds 0 and attaches it, the
    // second finds 1 and only joins.
    if (item->getElementCount() == 0)
        m_timeline.attachSubtitle(item);
    item->addElement(element);
}

void CEditorOperationMirror::remember(graphics::CGraphicElement* element,
                                      CTrackListBoxSubtitleItem* item) {
    // The entry holds references to both objects, so the raw pointer used as key cannot come to
    // mean another element while the entry exists. A later call for the same element replaces its
    // item.
    m_owners[element] = SOwner{peru::P<graphics::CGraphicElement>(element),
                               peru::P<CTrackListBoxSubtitleItem>(item)};
}

// Looks in the remembered owners first, because an item taken off the timeline can be found only
// there.
CTrackListBoxSubtitleItem* CEditorOperationMirror::findOwner(graphics::CGraphicElement* element) const {
    if (!element)
        return nullptr;
    const auto found = m_owners.find(element);
    if (found != m_owners.end())
        return found->second.item.get();
    // Elements this mirror has not recorded yet are searched for in the documents of the items now
    // in the row; null means that no item holds the element.
    const CTrackListBoxSubtitleRow& row = m_timeline.getSubtitleRow();
    for (int i = 0; i < row.getItemCount(); ++i) {
        peru::P<CTrackListBoxSubtitleItem> item = row.getSubtitleItem(i);
        if (item && item->getDocument() && item->getDocument()->indexOf(element) >= 0)
            return item.get();
    }
    return nullptr;
}

}  // namespace med
