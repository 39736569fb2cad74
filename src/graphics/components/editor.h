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
class wxMenu;
class wxToolBar;
class wxUpdateUIEvent;

namespace graphics {
class CFreeForm;
class CGraphicImage;
class CGraphicMirror;
class CGraphicShape;
class CGraphicTable;
class CGraphicText;
class CGraphicTextCircle;
}  // namespace graphics

namespace graphics::animation {
class CGraphicAnimationImage;
class IAnimationElement;
}  // namespace graphics::animation

namespace graphics::components {

class COperationDeleteElement;
class COperationStackElement;

/// The editor's timer and command ids (5199 to 5566).
enum EEditorId {
    kIdAutoScrollTimer = 5205,
    kIdControlMenuCommand = 5199,
    kCmdFirstCommand = 5199,
    kCmdSelectAll = 5200,
    kCmdUndo = 5201,
    kCmdRedo = 5202,
    kCmdEdit = 5203,
    kCmdClear = 5204,
    kCmdUseAsBackground = 5206,
    kCmdLoadBackground = 5207,
    kCmdClearBackground = 5208,
    kCmdDelete = 5209,
    kCmdCut = 5210,
    kCmdCopy = 5211,
    kCmdPaste = 5212,
    kCmdPasteAndResize = 5213,
    kCmdDuplicate = 5214,
    kCmdToFront = 5215,
    kCmdToBack = 5216,
    kCmdAddText = 5217,
    kCmdAddTextCircle = 5218,
    kCmdToggleTransparentHit = 5219,
    kCmdAddTable = 5220,
    kCmdRotateLeft = 5221,
    kCmdFlipVertical = 5222,
    kCmdFlipHorizontal = 5223,
    kCmdFitPlaceholder = 5224,
    kCmdFirstContentPlaceholder = 5225,
    kCmdLastContentPlaceholder = 5245,
    kCmdInsertContentIndex = 5246,
    kCmdInsertTextId = 5247,
    kCmdRotateRight = 5248,
    kCmdAddImage = 5249,
    kCmdAddShape = 5250,
    kCmdAddAnimation = 5251,
    kCmdAddMirror = 5252,
    kCmdZoomSelection = 5253,
    kCmdGroup = 5254,
    kCmdConvertToTextCircle = 5255,
    kCmdUngroup = 5256,
    kCmdMoveResize = 5257,
    kCmdPlay = 5259,
    kCmdStop = 5260,
    kCmdScaleMargins = 5261,
    kCmdFirstSymbolText = 5262,
    kCmdLastSymbolText = 5362,
    kCmdFirstReferenceTag = 5363,
    kCmdLastReferenceTag = 5463,
    kCmdFirstArrangePreset = 5464,
    kCmdLastArrangePreset = 5564,
    kCmdAcquireImage = 5565,
    kCmdAcquireBackground = 5566,
    kCmdLastCommand = 5566,
};

/// Style bits of the canvas that switch the editor's features.
enum EEditorStyle : uint32_t {
    kStyleInsert = 0x1,
    kStyleEdit = 0x4,
    kStyleFitPlaceholder = 0x8,
    kStyleClear = 0x10,
    kStyleToFront = 0x20,
    kStyleToBack = 0x40,
    kStyleRotateLeft = 0x80,
    kStyleRotateRight = 0x100,
    kStyleFlipVertical = 0x200,
    kStyleFlipHorizontal = 0x400,
    kStyleCut = 0x800,
    kStyleCopy = 0x1000,
    kStylePaste = 0x2000,
    kStyleDelete = 0x4000,
    kStyleBackground = 0x10000,
    kStyleArrange = 0x20000,
    kStyleDuplicate = 0x40000,
    kStyleInsertShape = 0x200000,
    kStyleGroup = 0x1000000,
    kStyleProperties = 0x4000000,
    kStyleAcquire = 0x8000000,
    kStyleInsertAnimation = 0x10000000,
    kStyleInsertMirror = 0x20000000,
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

/// The arrange types of `arrange`, one display text each.
enum EArrangeType : int32_t {
    kArrangeCenter = 0,
    kArrangeCenterVertical,
    kArrangeCenterHorizontal,
    kArrangeFit,
    kArrangeFitVertical,
    kArrangeFitHorizontal,
};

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

    /// A running drag is cancelled, history and selection are cleared and
    /// the new document's elements lose their selected state.
    void setDocument(CGraphicContainer* document) override;
    /// The selection goes before the view's transition starts.
    void setNextDocument(CGraphicContainer* document, CTransitionController* controller) override;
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
    /// Drops the paste answer of this idle cycle, so that the next rule asks
    /// the clipboard again.
    void forgetPasteAnswer() { m_pasteAnswer = -1; }

    // Command table (editor_commands.cpp). Every command handler answers ids
    // from any source: an element of the wrong kind makes it do nothing.
    wxString getCommandLabel(int id, const wxString& acceleratorText) override;
    void collectAccelerators(std::vector<wxAcceleratorEntry>& list) override;
    /// Runs command `id` as its menu item would.
    void runCommand(int id);
    void copySelection();
    void zoomToSelection();
    /// `delta` -90 or +90 degrees, from the selection's common rotation.
    void rotateSelectionBy90(double delta);
    peru::P<CGraphicTable> addDefaultTable();
    /// The arrange preset records of the last context menu.
    const std::vector<std::pair<int32_t, SRect>>& getArrangePresets() const {
        return m_arrangePresets;
    }

    // Menus and tool bar (editor_menus.cpp).
    /// Fills the context menu for a click at window pixel (x, y) and sets
    /// the insertion point there.
    void buildContextMenu(wxMenu* menu, int x, int y);
    void appendMenuItems(wxMenu* menu) override;
    void appendToolBarItems(wxToolBar* toolBar) override;
    virtual void appendEditMenuItems(wxMenu* menu);
    virtual void appendInsertMenuItems(wxMenu* menu);
    virtual void appendElementMenuItems(wxMenu* menu);

    // Element editing (editor_editing.cpp): each answers the operation of
    // the whole change, or null when the user cancelled or nothing can be
    // edited; the caller executes it.
    void editSelected();
    virtual peru::P<COperation> editElement(CGraphicElement* element);
    virtual peru::P<COperation> editText(CGraphicElement* element);
    virtual peru::P<COperation> changeAnimation(CGraphicElement* element);
    virtual peru::P<COperation> editTable(CGraphicTable* table);
    virtual peru::P<COperation> changeImage(CGraphicImage* image);
    virtual peru::P<COperation> editShape(CGraphicShape* shape);
    /// The layers under the document, then the document's elements (without
    /// the selected ones when asked), sharing the edited document's box.
    peru::P<CGraphicDocument> makeTableContextDocument(bool withoutSelected) const;

    // Inserts and the clipboard (editor_insert.cpp). (x, y) in document
    // units; a negative coordinate picks a free position. Each answers the
    // new element, or null when cancelled or refused.
    peru::P<CGraphicText> addText(double x, double y, const wxString& contentId, bool select);
    peru::P<CGraphicTextCircle> addTextCircle(double x, double y, const wxString& contentId,
                                              bool select);
    peru::P<CGraphicTable> addTable(CGraphicTable* table, double x, double y, bool select);
    peru::P<CGraphicShape> addShape(double x, double y, int shapeType, CFreeForm* freeForm,
                                    bool select);
    /// `picture` (copied) may be null: the user then chooses a file.
    peru::P<CGraphicImage> addImage(double x, double y, const wxBitmap* picture, bool select);
    peru::P<animation::CGraphicAnimationImage> addAnimation(double x, double y, bool select);
    peru::P<CGraphicMirror> addMirrorForSelection(bool select);
    /// Through the picture acquirer of `getApp`; null without one.
    peru::P<CGraphicElement> acquirePicture(bool asImage);
    void pasteFromClipboard();
    void pasteAndResize();
    void duplicateSelection();
    void cutSelection();

    // Element and background commands (editor_element_commands.cpp).
    void deleteSelection();
    void clearSelectedContent();
    void undo();
    void redo();
    void changeZOrder(bool toFront);
    void rotateSelection(double degrees);
    /// 0 vertical, 1 horizontal.
    void flipSelection(int axis);
    void groupSelection();
    void ungroupSelection();
    void convertToTextCircle();
    /// `type` an `EArrangeType`; `target` in document units.
    void arrange(int32_t type, const SRect& target);
    void moveResizeSelection();
    void fitPlaceholderToImage();
    void editScaleMargins();
    void onUseAsBackground();
    void setBackgroundElement(CGraphicImage* image);
    /// `picture` (copied) may be null: the user then chooses a file. The
    /// new background element, or null.
    peru::P<CGraphicImage> loadBackground(const wxBitmap* picture);
    void clearBackground();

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
    void onLayerDoubleClick(wxMouseEvent& event, CGraphicBase* hit) override;
    void onHoverMove(wxMouseEvent& event, CGraphicBase* hit) override;
    void updateCursor(CGraphicBase* hit) override;
    void onKeyDown(wxKeyEvent& event);
    void onCaptureLost(wxMouseCaptureLostEvent&);
    void onTimerTick(wxTimerEvent& event);
    void onUpdateCommand(wxUpdateUIEvent& event);
    void onIdle(wxIdleEvent& event);
    void onCommand(wxCommandEvent& event);
    void onUpdateUndoRedo(wxUpdateUIEvent& event);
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
    void connectCommands();
    /// Makes and lays out the handles again, once they exist.
    void refreshHandles();
    /// Whether the clipboard offers a bitmap, text or a graphic document;
    /// asked once per idle cycle.
    bool clipboardOffersPaste() const;
    /// The commands of the first selected element, doing nothing without one.
    void onControlMenuCommand();
    void onToggleTransparentHit();
    void onSetContentPlaceholder(int index);
    void onToggleReferenceTag(int index);
    void onInsertTextId();
    void onInsertContentIndex();
    void onArrangePreset(int index);
    void playFirstSelected(bool play);
    /// The first selected element's animation part with an animation.
    animation::IAnimationElement* firstSelectedAnimation() const;
    void appendArrangeMenu(wxMenu* menu);
    void appendAcquireMenu(wxMenu* menu);
    /// Adds the tag to every selected element, or removes it from all when
    /// the first has it.
    void toggleTagOfSelection(const wxString& tag);
    /// Undo (`back`) or redo, asking the listener first.
    void stepHistory(bool back);
    /// Adds the element as one step; on success selects it (with `select`),
    /// repaints and announces it (`announceFirst`: before selecting).
    bool addNewElement(CGraphicElement* element, const wxString& name, bool select,
                       bool announceFirst);
    /// Runs the common steps of an insert; the element when it was added.
    bool insertElement(CGraphicElement* element, const wxString& name, bool openEditor,
                       bool select);
    /// Selects the elements and tells everyone, as paste and duplicate do.
    void selectPasted(const std::vector<peru::P<CGraphicElement>>& elements);
    /// The delete operation of the background elements (and `also`, when in
    /// the document), each once.
    peru::P<COperationDeleteElement> makeBackgroundDelete(const wxString& name,
                                                          CGraphicElement* also) const;
    peru::P<CGraphicImage> replaceBackground(CGraphicImage* image);
    /// The picture file the user chooses (`background` picks the title,
    /// filter and folder), loaded; false after telling the user.
    bool choosePictureFile(bool background, const wxString& elementName, wxBitmap& picture,
                           wxFileName& file);
    /// The move and rotated-size resize of each selected element that fits
    /// `from` onto `to` (arrange type 3, 4 or 5), into `stack`; an axis of
    /// zero extent stays unscaled.
    void addFitOperations(COperationStackElement& stack, const SRect& from, const SRect& to,
                          int32_t type);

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
    /// Where the context menu was opened; (-1, -1) while none is open, so that
    /// the insert commands of the menu bar and the keys choose a free position.
    SPoint m_insertionPoint{-1, -1};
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
    /// True while the clipboard is in use (asked or read).
    mutable bool m_askingClipboard = false;

    /// Marks the clipboard as in use for one command, so that update-UI
    /// passes inside the toolkit's waits do not open it again.
    struct SClipboardInUse {
        explicit SClipboardInUse(const CEditor& editor)
            : editor(editor), was(editor.m_askingClipboard) {
            editor.m_askingClipboard = true;
        }
        ~SClipboardInUse() { editor.m_askingClipboard = was; }
        const CEditor& editor;
        bool was;
    };

    wxDECLARE_EVENT_TABLE();
};

/// "id#index @ [tags] _(text id)", each part only when the element has it.
GRAPHICS_COMPONENTS_EXPORT wxString makeElementLabel(const CGraphicElement& element);

/// The window itself when it is top-level, else its first top-level
/// ancestor, else null.
GRAPHICS_COMPONENTS_EXPORT wxWindow* getTopLevelParent(wxWindow* window);

}  // namespace graphics::components
