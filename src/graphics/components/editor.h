// graphics/components/editor.h: the editing window of graphic documents: a
// canvas that selects elements, lays out the selection's handles, runs drags
// through the drag controllers, paints from a cached background while
// dragging, and runs every change through `executeOperation` into the undo
// history. Selection and handles are in editor_selection.cpp, mouse and keys
// in editor_mouse.cpp, painting in editor_paint.cpp; the XRC handler in
// editor_xml_handler.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <wx/filename.h>
#include <wx/timer.h>

#include "graphics/components/drag_controller.h"
#include "graphics/components/graphic_handle.h"
#include "graphics/components/guide_line.h"
#include "graphics/components/i_editor.h"
#include "graphics/components/i_editor_listener.h"
#include "graphics/components/operation_history.h"
#include "graphics/components/view.h"
#include "graphics/skin_manager.h"

class wxGraphicsBitmap;
class wxIdleEvent;
class wxUpdateUIEvent;

namespace graphics::components {

/// Ids of the editor that this file handles itself.
enum EEditorId {
    kIdAutoScrollTimer = 5205,
    kIdControlMenuCommand = 5199,
};

/// Style bits of the canvas that switch the editor's features.
enum EEditorStyle : uint32_t {
    kStyleHints = 0x8000,
    kStyleRotateHandle = 0x80000,
    kStyleAutoScroll = 0x100000,
    kStyleContextMenu = 0x400000,
    kStyleClickSelection = 0x800000,
    kStyleAll = 0x1FFFFFF,
};

/// The editor's notification hubs, in the order they are made.
enum EEditorHub {
    kHubEdited = 0,
    kHubHistory,
    kHubSelection,
    kHubDocument,
    kHubChanged,
    kHubAdded,
    kHubControl,
    kHubCount
};

/// Visits elements; answers nothing.
using TElementVisitor = std::function<void(CGraphicElement*)>;

/// A wx window owned by its parent, not reference counted. Holds its
/// history, handles, guide lines, selection, hubs and the running drag by
/// strong reference; the listener is not owned. Main thread only. What an
/// operation's `doOperation` throws passes out of `executeOperation` with
/// document, history, selection and modified flag unchanged; nothing else
/// here throws. Without a document clicks and drags do nothing.
class GRAPHICS_COMPONENTS_EXPORT CEditor : public CView, public IEditor {
public:
    CEditor(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = 0);
    /// The two-step form of the XRC handler: `Create`, then `init`.
    CEditor();
    ~CEditor() override;
    /// Once, by both construction roads.
    void init();

    // IEditor
    int getGuideLineCount() const override { return static_cast<int>(m_guideLines.size()); }
    void addGuideLine(CGuideLine* guideLine) override;
    void removeGuideLine(CGuideLine* guideLine) override;
    void setSelection(const std::vector<peru::P<CGraphicElement>>& selection,
                      bool notify) override;
    std::vector<peru::P<CGraphicElement>> getSelection() const override { return m_selection; }

    /// The document goes; a running drag is cancelled first and the
    /// selection is dropped.
    void setDocument(CGraphicContainer* document) override;
    void clearLayers() override;
    void clearView() override;
    void paintView(wxDC& dc) override;

    // Selection (editor_selection.cpp).
    void clearSelection(bool notify);
    /// `element` must not be null.
    void addToSelection(CGraphicElement* element, bool notify);
    /// With the element's group partners, one level deep.
    void selectElement(CGraphicElement* element, bool notify);
    void selectAll();
    int getSelectionCount() const { return static_cast<int>(m_selection.size()); }
    /// `index` below the count.
    peru::P<CGraphicElement> getSelectedAt(int index) const { return m_selection.at(size_t(index)); }
    void forEachSelected(const TElementVisitor& visitor) const;
    /// Document units; all zero without a selection.
    SRect getSelectionRect() const;
    /// (x, y) in window pixels.
    bool isInSelectionRect(int x, int y) const;
    peru::P<CDragInfos> makeDragInfos() const;
    /// Ascending; `commonOnly` keeps the numbers every selected element has.
    std::vector<int> getSelectionGroups(bool commonOnly) const;
    /// True when no selected element has state bit 0x200 / 0x400.
    bool canRotateSelection() const;
    bool canMirrorSelection() const;
    /// Makes the handles for the selection and lays them out.
    virtual void updateSelectionHandles();
    void layoutHandles();
    void relayoutAndRefresh(bool relayout);
    /// Drops selected elements that are no longer in the document; true
    /// when some went.
    bool dropVanishedSelection();

    /// Runs `operation` through the history and tells everyone; false when
    /// vetoed or not done.
    bool executeOperation(const peru::P<COperation>& operation);

    // Accessors.
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    peru::P<COperationHistory> getOperationHistory() const { return m_history; }
    peru::P<COperation> getUndoOperation() const { return m_history->getUndoOperation(); }
    peru::P<COperation> getRedoOperation() const { return m_history->getRedoOperation(); }
    void clearHistory() { m_history->clear(); }
    peru::P<CCustomEventHub> getEditedHub() const { return m_hubs[kHubEdited]; }
    peru::P<CCustomEventHub> getChangedHub() const { return m_hubs[kHubChanged]; }
    peru::P<CCustomEventHub> getHubForTesting(EEditorHub hub) const { return m_hubs[hub]; }
    /// Not owned; null for none.
    void setListener(IEditorListener* listener) { m_listener = listener; }
    IEditorListener* getListener() const { return m_listener; }
    /// Index 0 element pictures, 1 background pictures.
    wxFileName getLastFileName(int index) const { return m_lastFileNames.at(size_t(index)); }
    void setLastFileName(int index, const wxFileName& name) { m_lastFileNames.at(size_t(index)) = name; }
    void setDragLimit(const SRect& limit);
    void setReferenceContainer(CGraphicControls* container) { m_referenceContainer = container; }
    peru::P<CGraphicControls> getReferenceContainer() const { return m_referenceContainer; }
    void setRichTextBufferFactory(ICreateRichTextBufferFactory* factory) { m_textFactory = factory; }
    peru::P<ICreateRichTextBufferFactory> getRichTextBufferFactory() const { return m_textFactory; }
    const std::vector<wxString>& getContentPlaceholders() const { return m_contentPlaceholders; }
    void setLabelsShown(bool on) { m_labelsShown = on; }
    bool areLabelsShown() const { return m_labelsShown; }
    virtual bool getOptionFlag() const { return m_optionFlag; }
    /// 0: normal editing.
    virtual int32_t getDialogMode() const { return 0; }
    SPoint getInsertionPoint() const { return m_insertionPoint; }
    void setInsertionPoint(const SPoint& point) { m_insertionPoint = point; }
    void forEachBackgroundElement(const TElementVisitor& visitor) const;
    /// The first position from `start` along the diagonal of `step` that
    /// no element centre occupies.
    SPoint findFreePosition(const SPoint& start, double step) const;
    /// Appends the handles record and returns its index.
    int addHandlesLayer(int32_t id, CGraphicControls* controls, bool hideWhileDragging);
    peru::P<CGraphicControls> getHandleLayer() const { return m_handleLayer; }
    /// Stops every playing animation element of the document.
    void stopAnimations();

    // Notifications.
    void notifyEdited();
    void notifyHistoryChanged();
    void notifySelectionChanged();
    void notifyDocumentChanged();
    void notifyElementsChanged();
    void notifyElementAdded(CGraphicElement* element);
    void notifyControlCommand(CGraphicControl* control, int id);

    /// The update-UI rule of a command id: false while locked, and for ids
    /// this editor has no rule for.
    bool isCommandEnabled(int id) const;

    // Drags (editor_mouse.cpp).
    virtual void startDrag(const peru::P<CDragController>& controller, int x, int y);
    void endDrag(bool cancel);
    /// Feeds the pointer to the running drag (also after a modifier key).
    void onDragKey();
    peru::P<CDragController> getActiveDrag() const { return m_activeDrag; }
    /// 0 left, 1 top, 2 right, 3 bottom, in window pixels.
    SRect getScrollZoneRect(int edge) const;
    /// One tick of the auto-scroll timer.
    void onAutoScrollTimer();
    double getAutoScrollSpeed(int edge) const { return m_scrollSpeeds.at(size_t(edge)); }
    const wxBitmap* getDragBackgroundForTesting() const { return m_dragBackground.get(); }
    const wxBitmap* getDragImageForTesting() const { return m_dragImage.get(); }
    int getDragBackgroundBuildsForTesting() const { return m_dragBackgroundBuilds; }
    wxTimer* getAutoScrollTimer() const { return m_autoScrollTimer.get(); }

    std::array<peru::P<CGraphicHandleMoveResize>, 9> getResizeHandles() const { return m_resizeHandles; }
    peru::P<CGraphicHandleRotate> getRotateHandle() const { return m_rotateHandle; }
    const std::vector<peru::P<CGraphicHandleAnimation>>& getAnimationHandles() const {
        return m_animationHandles;
    }

protected:
    // Painting (editor_paint.cpp).
    void paintExtras(SPaintContext& context) override;
    virtual void paintControlLabels(SPaintContext& context);
    void paintLayer(SPaintContext& context, const SViewLayer& layer) override;
    virtual void paintElementLabels(SPaintContext& context, CGraphicContainer* container);
    virtual void paintElementLabel(SPaintContext& context, CGraphicElement* element);
    virtual void paintElementDecoration(SPaintContext& context, CGraphicElement* element) {}
    virtual void paintGuideLines(SPaintContext& context);
    void paintForegroundLayers(SPaintContext& context) override;
    void paintRulers(SPaintContext& context) override;
    void fillPaintContext(SPaintContext& context) override;
    void paintDocument(SPaintContext& context) override;
    /// Nothing while a drag paints from its cached picture, which holds the
    /// background already.
    void paintBackground(SPaintContext& context, int width, int height) override;
    virtual void paintScrollArrows(SPaintContext& context);
    void buildDragImages(SPaintContext& context);
    bool isPaintingFromDragCache() const;
    void drawDragBackground(SPaintContext& context);

    // Mouse and keys (editor_mouse.cpp).
    void onMouseMove(wxMouseEvent& event) override;
    void onMouseDown(wxMouseEvent& event) override;
    void onMouseUp(wxMouseEvent& event) override;
    void onMouseLeave(wxMouseEvent& event) override;
    void onLayerMouseDown(wxMouseEvent& event, CGraphicBase* hit) override;
    void onLayerDoubleClick(wxMouseEvent& event, CGraphicBase* hit) override {}
    void onHoverMove(wxMouseEvent& event, CGraphicBase* hit) override;
    void updateCursor(CGraphicBase* hit) override;
    void onKeyDown(wxKeyEvent& event);
    void onKeyIgnored(wxKeyEvent&) {}
    void onCaptureLost(wxMouseCaptureLostEvent&);
    void onTimerTick(wxTimerEvent& event);
    void onUpdateCommand(wxUpdateUIEvent& event);
    void onIdle(wxIdleEvent& event);
    /// The pointer in client pixels; the drag timer and keys read it.
    virtual wxPoint getPointerPosition() const;

private:
    /// Moves the running drag to `pointer` when it changed; true when the
    /// controller asked for a repaint.
    bool moveDragTo(const wxPoint& pointer);
    void dropDragImages();
    void setHideWhileDraggingLayersVisible(bool visible);
    void updateToolTip(CGraphicBase* hovered);
    wxString contentSizeText() const;
    void dispatch(EEditorHub hub, int id = 0, peru::IBase* payload = nullptr);

    bool m_modified = false;
    bool m_locked = false;
    bool m_menuOpen = false;
    peru::P<CDragController> m_activeDrag;
    peru::P<CGraphicControls> m_handleLayer;
    peru::P<COperationHistory> m_history;
    std::array<peru::P<CGraphicHandleMoveResize>, 9> m_resizeHandles;
    peru::P<CGraphicHandleRotate> m_rotateHandle;
    std::array<peru::P<CCustomEventHub>, kHubCount> m_hubs;
    peru::P<CGraphicControl> m_menuControl;
    peru::P<CGraphicControls> m_referenceContainer;
    SPoint m_insertionPoint;
    std::vector<peru::P<CGuideLine>> m_guideLines;
    std::vector<peru::P<CGraphicElement>> m_selection;
    std::vector<peru::P<CGraphicHandleAnimation>> m_animationHandles;
    std::vector<std::pair<int32_t, SRect>> m_arrangePresets;
    int32_t m_paintOption = 1;
    std::array<wxFileName, 2> m_lastFileNames;
    std::unique_ptr<wxBitmap> m_dragBackground;
    SRect m_dragBackgroundExtent;
    /// The drag background in the renderer's own form, made once per cache
    /// so that a frame does not convert the picture again.
    std::unique_ptr<wxGraphicsBitmap> m_dragBackgroundGraphics;
    std::unique_ptr<wxBitmap> m_dragImage;
    std::unique_ptr<wxTimer> m_autoScrollTimer;
    bool m_dragImagesValid = false;
    bool m_labelsShown = false;
    peru::P<CGraphicDocument> m_draggedElements;
    SRect m_dragLimit;
    bool m_dragLimitSet = false;
    bool m_optionFlag = false;
    IEditorListener* m_listener = nullptr;
    std::array<double, 4> m_scrollSpeeds{};
    std::vector<wxString> m_contentPlaceholders;
    peru::P<ICreateRichTextBufferFactory> m_textFactory;
    int m_dragBackgroundBuilds = 0;
    /// The clipboard's paste answer of this idle cycle; -1 not asked yet.
    mutable int m_pasteAnswer = -1;

    wxDECLARE_EVENT_TABLE();
};

/// "id#index @ [tags] _(text id)", each part only when the element has it.
GRAPHICS_COMPONENTS_EXPORT wxString makeElementLabel(const CGraphicElement& element);

/// The window itself when it is top-level, else its first top-level
/// ancestor, else null.
GRAPHICS_COMPONENTS_EXPORT wxWindow* getTopLevelParent(wxWindow* window);

}  // namespace graphics::components
