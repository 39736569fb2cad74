// graphics/components/drag_controller.h: the base of every mouse drag in
// the editor. The editor makes one controller per drag, feeds it pointer
// positions, lets it paint its feedback and at the end takes exactly one
// undo operation from it (or cancels it). The controllers themselves live
// in drag_*_controller.h.
#pragma once

#include <functional>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "graphics/components/drag_infos.h"
#include "graphics/components/operation.h"
#include "graphics/matrix.h"

namespace graphics::components {

/// Reference counted; lives for one drag and is never reused. Main thread
/// only; throws nothing. The graphic is what started the drag (a handle,
/// or what the editor passes); may be null.
class GRAPHICS_COMPONENTS_EXPORT CDragController : public peru::CObject {
public:
    /// (x, y) the pointer in device pixels; `view` maps document units to
    /// them.
    CDragController(CGraphicBase* graphic, CDragInfos* infos, int x, int y, const SMatrix& view);
    ~CDragController() override;

    /// Applies the drag for the pointer at (x, y); true asks for a repaint.
    virtual bool onMove(int x, int y, const SMatrix& view) = 0;
    /// Places the editor's handles for the drag state.
    virtual bool updateHandles() { return true; }
    /// The undo step recording the drag; null when nothing changed.
    virtual peru::P<COperation> finish() = 0;
    /// Records the start state of everything the drag changes.
    virtual void begin() = 0;
    /// Puts everything back: the drag is abandoned.
    virtual void cancel() = 0;
    /// Puts everything back before the editor executes `finish`'s step.
    virtual void restore() = 0;
    /// Whether leaving the window cancels the drag.
    virtual void endsOnLeave(bool& out) { out = false; }
    /// A button went down: `op` to execute now, `end` cancels the drag.
    virtual void onClick(peru::P<COperation>& op, int x, int y, bool& end);
    virtual wxString getToolTip() { return wxString(); }
    virtual void paint(SPaintContext& context) {}
    /// A stock cursor number; -1 the arrow.
    virtual int getCursor() { return -1; }
    virtual bool usesDragImage() = 0;
    virtual bool usesBackgroundCache() { return m_backgroundCacheMode != 0; }
    /// 0 none, 1 and 2 the document is painted from a cached bitmap.
    virtual int getBackgroundCacheMode() { return m_backgroundCacheMode; }
    virtual void setBackgroundCacheMode(int mode) { m_backgroundCacheMode = mode; }
    virtual bool isSnapping() { return m_snapping; }
    virtual void setSnapping(bool snapping) { m_snapping = snapping; }
    virtual wxString getStatusText() { return wxString(); }
    /// True: `paint` runs last over the whole view, rulers included.
    virtual bool paintsOverView() { return false; }
    virtual bool showsScrollArrows() { return true; }

    /// The rectangle the dragged elements must stay in (document units).
    void setLimitRect(const SRect& limit);
    peru::P<CDragInfos> getTarget() const { return m_infos; }
    peru::P<CGraphicBase> getGraphic() const { return m_graphic; }
    SPoint getStartPoint() const { return m_startPoint; }
    /// The device position of the last handled move, so that the editor's
    /// drag timer can skip positions it has already handled.
    wxPoint getLastPointerPosition() const { return m_lastPointer; }

protected:
    /// 4 device pixels in document units at the view's mean scale.
    static double snapThreshold(const SMatrix& view);
    /// The document point under the device point.
    static SPoint toDocument(const SMatrix& view, int x, int y);
    /// The localised hint with the key's picture marker for `placeholder`.
    static wxString keyHint(const char* key, const char* fallback, const char* placeholder,
                            const char* keyArt);
    void recordPointer(int x, int y) { m_lastPointer = wxPoint(x, y); }
    /// Records the pointer and runs `apply` inside the update bracket of
    /// the infos' document; false without infos.
    bool applyMove(int x, int y, const std::function<void(CDragInfos&)>& apply);
    bool isLimited() const { return m_limitEnabled; }
    const SRect& getLimit() const { return m_limit; }

private:
    peru::P<CGraphicBase> m_graphic;
    SPoint m_startPoint;
    peru::P<CDragInfos> m_infos;
    SRect m_limit;
    bool m_limitEnabled = false;
    bool m_snapping = true;
    int m_backgroundCacheMode = 1;
    wxPoint m_lastPointer;
};

/// The elements' device rectangles outlined in red, 3 pixels wide, for the
/// results that carry an element not tagged "background".
GRAPHICS_COMPONENTS_EXPORT void outlineSnappedElements(SPaintContext& context,
                                                       const TDragResults& results);

}  // namespace graphics::components
