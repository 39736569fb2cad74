// graphics/components/editor.cpp: the editor's construction, accessors,
// notifications, `executeOperation`, the update-UI rules of its commands and
// the placement of new elements.
#include "graphics/components/editor.h"

#include <algorithm>
#include <cmath>

#include <wx/graphics.h>
#include <wx/tooltip.h>
#include <wx/toplevel.h>

#include "graphics/animation/i_animation_element.h"
#include "graphics/clipboard.h"
#include "graphics/components/notify_event.h"
#include "graphics/components/operation_element.h"

namespace graphics::components {

namespace {

// Copied in this order into m_contentPlaceholders by `init`. There are 13 entries, while the
// placeholder commands 5225 to 5245 leave room for 21.
const char* const kContentPlaceholders[] = {
    "$image.movie.random", "$image.movie", "$title.movie", "$prev",  "$up",
    "$next",               "$play",        "$scenes",      "$title", "$ru-ru",
    "$pl-pl",              "$it-it",       "$tr-tr"};

/// The update-UI rules of the editor's commands.
enum ECommandRule {
    // Marks an id the editor has no opinion on; its update event is passed on instead of being
    // answered.
    kRuleNone,
    kRuleDocument,
    kRuleSomeSelected,
    kRuleOneSelected,
    kRulePartSelected,
    kRuleNotEmpty,
    kRulePaste,
    kRuleBackgroundPresent,
    kRuleRotatable,
    kRuleMirrorable,
    kRuleHistory,
    kRulePlay,
    kRuleStop,
};

// Maps a command id to the condition it needs, and isCommandEnabled then tests that condition. The
// numbers are those of EEditorId, so a new command needs a case here or it counts as having no
// rule.
ECommandRule ruleOfCommand(int id) {
    // The 101 symbol text ids need only a document; 5300, for example, gets kRuleDocument without
    // reaching the switch.
    if (id >= 5262 && id <= 5362)
        return kRuleDocument;
    switch (id) {
    case 5207: case 5217: case 5218: case 5249: case 5250: case 5220: case 5565: case 5566:
        return kRuleDocument;
    case 5204: case 5209: case 5210: case 5211: case 5214: case 5253:
        return kRuleSomeSelected;
    case 5203:
        return kRuleOneSelected;
    // Moving to the front or back needs at least one element that is not selected.
    case 5215: case 5216:
        return kRulePartSelected;
    case 5200:
        return kRuleNotEmpty;
    case 5212:
        return kRulePaste;
    case 5201: case 5202:
        return kRuleHistory;
    case 5259:
        return kRulePlay;
    case 5260:
        return kRuleStop;
    case 5208:
        return kRuleBackgroundPresent;
    case 5221: case 5248:
        return kRuleRotatable;
    case 5222: case 5223:
        return kRuleMirrorable;
    default:
        // Ids such as 5254 (group) and 5213 (paste and resize) end here.
        return kRuleNone;
    }
}

}  // namespace

// The update range spans all command ids, including those without a rule; onUpdateCommand sorts
// these out.
wxBEGIN_EVENT_TABLE(CEditor, CView)
    EVT_KEY_DOWN(CEditor::onKeyDown)
    EVT_MOUSE_CAPTURE_LOST(CEditor::onCaptureLost)
    EVT_TIMER(kIdAutoScrollTimer, CEditor::onTimerTick)
    EVT_UPDATE_UI_RANGE(5199, 5566, CEditor::onUpdateCommand)
    EVT_IDLE(CEditor::onIdle)
wxEND_EVENT_TABLE()

CEditor::CEditor(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                 long style)
    : CView(parent, id, position, size, style) {
    init();
}

// Until `init` runs, the history, the hubs and the timer are null, so no operation or notification
// may be started before it.
CEditor::CEditor() = default;

CEditor::~CEditor() {
    stopAnimations();
    // The timer names this window as its owner, so it is stopped and destroyed before the window's
    // members go.
    if (m_autoScrollTimer)
        m_autoScrollTimer->Stop();
    m_autoScrollTimer.reset();
    dropDragImages();
    m_activeDrag = nullptr;
}

// Brings every member to its starting state. The hubs and the history are used elsewhere without a
// null test, so they must be made here.
void CEditor::init() {
    m_listener = nullptr;
    m_optionFlag = false;
    m_textFactory = peru::P<ICreateRichTextBufferFactory>(getSkinManager().get());
    m_contentPlaceholders.assign(std::begin(kContentPlaceholders), std::end(kContentPlaceholders));
    m_scrollSpeeds.fill(0);
    // The id must match the one in the event table, or the ticks would not reach onTimerTick.
    m_autoScrollTimer = std::make_unique<wxTimer>(this, kIdAutoScrollTimer);
    // kStyleAll covers the lowest 25 bits. Properties, acquire, insert animation and insert mirror
    // lie above them and have to be switched on separately.
    setStyle(kStyleAll);
    showCaption(true);
    m_menuOpen = m_labelsShown = m_dragImagesValid = m_dragLimitSet = false;
    m_modified = m_locked = false;
    dropDragImages();
    m_handleLayer = nullptr;
    m_paintOption = 1;
    // The hover texts switch through this one tool tip object.
    SetToolTip(new wxToolTip(wxString()));
    for (auto& hub : m_hubs)
        hub = createCustomEventHub();
    setBackground(SFill(wxColour(218, 235, 253), wxColour(173, 206, 237), 1));
    m_history = peru::newObject<COperationHistory>();
    m_activeDrag = nullptr;
    connectCommands();
}

// Document and layers.

void CEditor::setDocument(CGraphicContainer* document) {
    // The drag is cancelled while its own document is still set; afterwards its controller would
    // act on elements that are no longer shown.
    if (m_activeDrag)
        endDrag(true);
    if (m_history)
        m_history->clear();
    // Silent, because listeners are told once below, when the new document is in place.
    clearSelection(false);
    CView::setDocument(document);
    // Elements may arrive with the selected state still set, which would disagree with the
    // selection just emptied.
    if (document)
        for (int i = 0; i < document->getCount(); ++i)
            document->getElement(i)->setSelected(false);
    notifyHistoryChanged();
    notifySelectionChanged();
    refreshHandles();
}

void CEditor::setNextDocument(CGraphicContainer* document, CTransitionController* controller) {
    clearSelection(false);
    refreshHandles();
    CView::setNextDocument(document, controller);
}

void CEditor::refreshHandles() {
    // The handles record is made with the first selection; until then there
    // is nothing to lay out.
    if (!m_handleLayer)
        return;
    // The handles are made for the current selection first, since layoutHandles positions what
    // exists.
    updateSelectionHandles();
    layoutHandles();
}

void CEditor::clearLayers() {
    CView::clearLayers();
    // The handles are a layer themselves, so they are put back after the base class has cleared
    // its layers.
    if (m_handleLayer)
        addHandlesLayer(1, m_handleLayer, false);
}

void CEditor::clearView() {
    if (m_activeDrag)
        endDrag(true);
    CView::clearView();
    if (m_history)
        m_history->clear();
    if (m_handleLayer)
        addHandlesLayer(1, m_handleLayer, false);
}

int CEditor::addHandlesLayer(int32_t id, CGraphicControls* controls, bool hideWhileDragging) {
    SViewLayer layer;
    layer.id = id;
    layer.owner = controls;
    layer.controls = controls;
    layer.hideWhileDragging = hideWhileDragging;
    return addLayer(layer);
}

// Guide lines.

void CEditor::addGuideLine(CGuideLine* guideLine) {
    // The raw pointer becomes a strong reference. A line added twice is stored and counted twice.
    m_guideLines.emplace_back(guideLine);
    Refresh(false);
}

void CEditor::removeGuideLine(CGuideLine* guideLine) {
    // Drops every entry for this line, and does nothing to the list when the line is not in it.
    m_guideLines.erase(std::remove(m_guideLines.begin(), m_guideLines.end(), guideLine),
                       m_guideLines.end());
    Refresh(false);
}

// Accessors.

void CEditor::setLocked(bool locked) {
    m_locked = locked;
    // Refreshes the command states at once; otherwise menus and tools would follow only with the
    // next idle pass.
    UpdateWindowUI(wxUPDATE_UI_NONE);
}

void CEditor::setDragLimit(const SRect& limit) {
    m_dragLimit = limit;
    // The flag tells a limit that was set from the default rectangle, so any rectangle is a valid
    // limit.
    m_dragLimitSet = true;
}

void CEditor::stopAnimations() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return;
    for (int i = 0; i < document->getCount(); ++i) {
        // Elements without an animation part give null in the cast and are passed over.
        auto* animated = dynamic_cast<animation::IAnimationElement*>(document->getElement(i).get());
        if (animated && animated->isAnimationRunning())
            animated->stopAnimation();
    }
}

// Visits elements tagged "background", then those tagged with the name of an element in the
// reference container. An element with two matching tags is visited twice, so a caller that needs
// each once must filter. The visitor must not add or remove elements, since the loops run by
// index.
void CEditor::forEachBackgroundElement(const TElementVisitor& visitor) const {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return;
    auto visitTagged = [&](const wxString& tag) {
        for (int i = 0; i < document->getCount(); ++i) {
            peru::P<CGraphicElement> element = document->getElement(i);
            if (element->hasTag(tag))
                visitor(element);
        }
    };
    visitTagged("background");
    if (!m_referenceContainer)
        return;
    for (int i = 0; i < m_referenceContainer->getCount(); ++i) {
        const wxString name = m_referenceContainer->getElement(i)->getName();
        if (!name.empty())
            visitTagged(name);
    }
}

// With centres at (10, 10) and (15, 15), a start of (10, 10) and a step of 5, the first two
// candidates are taken and (20, 20) is returned.
SPoint CEditor::findFreePosition(const SPoint& start, double step) const {
    peru::P<CGraphicContainer> document = getDocument();
    SPoint candidate = start;
    if (!document)
        return candidate;
    // Each step moves past at least one occupied centre, so at most one step
    // per element is ever needed; a zero step cannot move and ends at once.
    for (int steps = 0; steps <= document->getCount(); ++steps) {
        bool occupied = false;
        for (int i = 0; i < document->getCount() && !occupied; ++i) {
            const SPoint centre = document->getElement(i)->getCenter();
            // Both coordinates must match within 0.001, so rounding does not hide an occupied
            // centre.
            occupied = std::fabs(centre.x - candidate.x) < 0.001 &&
                       std::fabs(centre.y - candidate.y) < 0.001;
        }
        if (!occupied || step == 0)
            return candidate;
        candidate.x += step;
        candidate.y += step;
    }
    return candidate;
}

// Notifications.

void CEditor::dispatch(EEditorHub hub, int id, peru::IBase* payload) {
    // The event lives on the stack and ends with this call, so a receiver must not keep a pointer
    // to it.
    CNotifyEvent event(id, payload);
    m_hubs[hub]->dispatch(event);
}

void CEditor::notifyEdited() { dispatch(kHubEdited); }

void CEditor::notifyHistoryChanged() { dispatch(kHubHistory); }

void CEditor::notifySelectionChanged() {
    // Hub receivers hear of the change before the listener does.
    dispatch(kHubSelection);
    if (m_listener)
        m_listener->selectionChanged();
}

void CEditor::notifyDocumentChanged() { dispatch(kHubDocument); }

void CEditor::notifyElementsChanged() { dispatch(kHubChanged); }

void CEditor::notifyElementAdded(CGraphicElement* element) {
    dispatch(kHubAdded, 0, element);
    if (m_listener)
        m_listener->elementAdded(element);
}

void CEditor::notifyControlCommand(CGraphicControl* control, int id) {
    dispatch(kHubControl, id, control);
}

// Operations.

bool CEditor::executeOperation(const peru::P<COperation>& operation) {
    // A null or vetoed operation returns before anything is touched, and the listener gets no
    // operationDone for it.
    if (!operation)
        return false;
    if (m_listener && !m_listener->allowOperation(operation, false, false))
        return false;
    // The editor is handed over before execution, as the operation may need it while it runs.
    if (auto* editorOperation = dynamic_cast<COperationEditor*>(operation.get()))
        editorOperation->setEditor(this);
    const bool ok = m_history->execute(operation);
    if (ok) {
        m_modified = true;
        // Other kinds of operation set the modified flag but send no notifications from here.
        if (auto* elementOperation = dynamic_cast<COperationElement*>(operation.get())) {
            notifyElementsChanged();
            notifyHistoryChanged();
            if (elementOperation->clearsSelection())
                clearSelection(true);
        }
    }
    // Reached for a failed operation as well as a successful one.
    if (m_listener)
        m_listener->operationDone(operation, false, false);
    Refresh(false);
    return ok;
}

// Update-UI rules.

bool CEditor::isCommandEnabled(int id) const {
    if (m_locked)
        return false;
    peru::P<CGraphicContainer> document = getDocument();
    const int selected = getSelectionCount();
    switch (ruleOfCommand(id)) {
    case kRuleDocument:
        return bool(document);
    case kRuleSomeSelected:
        return selected > 0;
    case kRuleOneSelected:
        return selected == 1;
    case kRulePartSelected:
        // With three elements, one or two selected enable the command; with all three there is
        // nothing left to move past.
        return selected > 0 && document && selected < document->getCount();
    case kRuleNotEmpty:
        return document && document->getCount() > 0;
    case kRulePaste:
        return document && clipboardOffersPaste();
    case kRuleHistory:
        return document && (id == 5201 ? m_history->canUndo() : m_history->canRedo());
    case kRulePlay:
    case kRuleStop:
        // The two sides agree for Stop (5260) while running and for Play (5259) while stopped. A
        // running animation with id 5259 compares true with false, so Play is off.
        if (animation::IAnimationElement* animated = firstSelectedAnimation())
            return animated->isAnimationRunning() == (id == 5260);
        return false;
    case kRuleBackgroundPresent:
        return document && document->hasElementWithTag("background");
    case kRuleRotatable:
        // The count is tested too, because canRotateSelection finds no obstacle in an empty
        // selection.
        return selected > 0 && canRotateSelection();
    case kRuleMirrorable:
        return selected > 0 && canMirrorSelection();
    case kRuleNone:
        break;
    }
    return false;
}

bool CEditor::clipboardOffersPaste() const {
    // Asked once per idle cycle; the clipboard answers from what the owner
    // last said it offers and never waits for it. While a command reads the
    // clipboard (its bounded wait runs the toolkit's clipboard events), an
    // update-UI pass gets "no".
    if (m_askingClipboard)
        return false;
    // The answer has three states: -1 not asked, 0 no, 1 yes. Many update events in one pass thus
    // cost a single query, which stops at the first format found.
    if (m_pasteAnswer < 0) {
        m_askingClipboard = true;
        peru::P<CClipboard> clipboard = CClipboard::get();
        m_pasteAnswer =
            clipboard->hasGraphicDocument() || clipboard->hasBitmap() || clipboard->hasText();
        m_askingClipboard = false;
    }
    return m_pasteAnswer > 0;
}

void CEditor::onUpdateCommand(wxUpdateUIEvent& event) {
    // Undo and redo are passed to their own handler and never reach the Enable call below.
    if (event.GetId() == 5201 || event.GetId() == 5202) {
        onUpdateUndoRedo(event);
        return;
    }
    // isCommandEnabled answers false for such ids, so without this test they would be greyed here;
    // Skip lets another handler decide.
    if (ruleOfCommand(event.GetId()) == kRuleNone) {
        event.Skip();
        return;
    }
    event.Enable(isCommandEnabled(event.GetId()));
}

void CEditor::onIdle(wxIdleEvent& event) {
    // Makes the next paste rule ask afresh. Skip keeps the normal idle processing going, which
    // update-UI events depend on.
    m_pasteAnswer = -1;
    event.Skip();
}

wxWindow* getTopLevelParent(wxWindow* window) {
    // The search starts at the window itself, and a null window falls straight through to the null
    // result.
    for (wxWindow* at = window; at; at = at->GetParent())
        if (at->IsTopLevel())
            return at;
    return nullptr;
}

}  // namespace graphics::components
