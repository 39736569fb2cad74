// med/main_window/editor_operation_mirror.h: keeps the timeline's subtitle items in step
// with the element operations of the clip editor's graphic editor (new,
// deleted, front and back), on their first run, undo and redo. The clip
// editor shows the elements of the subtitle items shared, not copied, so the
// items own what the editor edits.
#pragma once

#include <functional>
#include <map>

#include "med_export.h"
#include "peru/p.h"

namespace graphics {
class CGraphicElement;
}
namespace graphics::components {
class COperation;
class COperationElement;
}  // namespace graphics::components

namespace med {

class CMovieEditorApp;
class CTrackListBox;
class CTrackListBoxSubtitleItem;

namespace theme {
class CTheme;
}

/// A plain member of the main window over its timeline and application
/// object, which outlive it. The window hands it its `markModified` and the
/// clip editor's current time. GUI thread only; raises what the timeline raises.
class MED_EXPORT CEditorOperationMirror {
public:
    CEditorOperationMirror(CTrackListBox& timeline, CMovieEditorApp& app,
                           std::function<void()> markModified,
                           std::function<double()> currentTime);

    /// Mirrors `operation` about to run (neither flag), be undone or be redone.
    /// `theme` (may be null) is locked for the call. Always true: the operation may run.
    bool mirror(graphics::components::COperation* operation, bool undo, bool redo,
                theme::CTheme* theme);

    /// The subtitle item that holds `element`: the one it was mirrored into, else the
    /// subtitle row's item whose document holds it; null for none.
    CTrackListBoxSubtitleItem* findOwner(graphics::CGraphicElement* element) const;

private:
    void mirrorStep(graphics::components::COperation* operation, bool undo, bool redo,
                    theme::CTheme* theme);
    void addNewElements(graphics::components::COperationElement& operation,
                        theme::CTheme* theme);
    /// Takes the element from its item; an item left empty leaves the subtitle row.
    void takeElement(graphics::CGraphicElement* element, bool rememberItem,
                     graphics::components::COperationElement& operation);
    /// Gives the element back to its item, which rejoins the row when it was empty.
    void returnElement(graphics::CGraphicElement* element);
    void remember(graphics::CGraphicElement* element, CTrackListBoxSubtitleItem* item);

    CTrackListBox& m_timeline;
    CMovieEditorApp& m_app;
    std::function<void()> m_markModified;
    std::function<double()> m_currentTime;
    struct SOwner {
        peru::P<graphics::CGraphicElement> element;  // keeps the key's address taken
        peru::P<CTrackListBoxSubtitleItem> item;
    };
    /// Each mirrored element's item; the items stay alive while detached for an undo.
    std::map<const graphics::CGraphicElement*, SOwner> m_owners;
};

}  // namespace med
