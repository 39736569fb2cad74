// graphics/components/editor_commands.cpp: the editor's command table (labels,
// accelerators, the routing of command ids to their bodies) and the commands
// small enough to live with it. The larger bodies are in editor_insert.cpp,
// editor_element_commands.cpp and editor_editing.cpp.
#include "graphics/components/editor.h"

#include <cmath>
#include <memory>

#include <wx/menu.h>
#include <wx/textdlg.h>

#include "graphics/animation/i_animation_element.h"
#include "graphics/clipboard.h"
#include "graphics/components/drag_infos.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_table.h"
#include "graphics/placeholders.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

// One row of the label table: the command id to match, then the localisation key and the English
// text that getCommandLabel hands together to localizeWx. An ampersand in the text marks the next
// letter as the menu mnemonic, as wxWidgets menus expect.
struct SCommandLabel {
    int id;
    const char* key;
    const char* label;
};

/// The commands with a label of their own; the others take their menu text
/// from the menu that offers them.
const SCommandLabel kCommandLabels[] = {
    {kCmdSelectAll, "graphics.CEditor.SelectAll", "Select all"},
    {kCmdUndo, "graphics.CEditor.Undo", "Undo"},
    {kCmdRedo, "graphics.CEditor.Redo", "Redo"},
    {kCmdEdit, "graphics.CEditor.Edit", "Edit"},
    {kCmdClear, "graphics.CEditor.Clear", "Clear"},
    {kCmdLoadBackground, "graphics.CEditor.EditBackground", "&Load Background"},
    {kCmdClearBackground, "graphics.CEditor.ClearBackground", "&Clear Background"},
    {kCmdDelete, "graphics.CEditor.Delete", "Delete"},
    {kCmdCut, "graphics.CEditor.Cut", "Cut"},
    {kCmdCopy, "graphics.CEditor.Copy", "Copy"},
    {kCmdPaste, "graphics.CEditor.Paste", "Paste"},
    {kCmdDuplicate, "graphics.CEditor.Duplicate", "Duplicate"},
    {kCmdToFront, "graphics.CEditor.ToFront", "Send to front"},
    {kCmdToBack, "graphics.CEditor.ToBack", "Send to back"},
    {kCmdAddText, "graphics.CEditor.AddText", "Text"},
    {kCmdAddTextCircle, "graphics.CEditor.AddTextCircle", "Circular Text"},
    {kCmdAddTable, "graphics.GraphicElementType.Table", "Table"},
    {kCmdRotateLeft, "graphics.CEditor.RotateLeft", "Rotate Left"},
    {kCmdFlipVertical, "graphics.CEditor.MirrorX", "Flip vertical"},
    {kCmdFlipHorizontal, "graphics.CEditor.MirrorY", "Flip horizontal"},
    {kCmdRotateRight, "graphics.CEditor.RotateRight", "Rotate Right"},
    {kCmdAddImage, "graphics.CEditor.AddImage", "Image"},
    {kCmdAddShape, "graphics.CEditor.AddShape", "Shape"},
    {kCmdAddAnimation, "graphics.CEditor.AddAnimation", "Animation"},
    {kCmdAddMirror, "graphics.CEditor.MirrorForSelection", "Mirror for selection"},
    {kCmdZoomSelection, "graphics.CEditor.ZoomElement", "Zoom selection"},
    {kCmdPlay, "graphics.CEditor.Play", "Play"},
    {kCmdStop, "graphics.CEditor.Stop", "Stop"},
    {kCmdAcquireImage, "graphics.CEditor.AcquireImage", "Acquire Image"},
    {kCmdAcquireBackground, "graphics.CEditor.AcquireBackground", "Acquire Background"},
};

/// Ids that host tool buttons send as button clicks.
const int kButtonCommands[] = {kCmdAddText,  kCmdAddTable,     kCmdAddImage,
                               kCmdAddShape, kCmdAddAnimation, kCmdAddMirror};

/// The answer of a text prompt; false when the user cancelled.
bool askText(wxWindow* parent, const wxString& message, const wxString& caption, wxString& value) {
    // The current value fills the field at the start, so the user edits it rather than typing it
    // anew.
    wxTextEntryDialog dialog(parent, message, caption, value, wxOK | wxCANCEL | wxCENTRE);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Written only after OK, so on cancel the caller's string still holds what it passed in. An
    // empty answer with OK also returns true; callers that treat empty text specially must test
    // for it themselves.
    value = dialog.GetValue();
    return true;
}

}  // namespace

// Searches the table from the top and answers with the first row whose id matches. An id without a
// row falls through to CView, which gets the accelerator text as well, so both paths can build a
// complete menu text.
wxString CEditor::getCommandLabel(int id, const wxString& acceleratorText) {
    for (const SCommandLabel& command : kCommandLabels) {
        if (command.id != id)
            continue;
        // The tab is what wxWidgets uses to split a menu text into label and shortcut: "Copy" with
        // "Ctrl+C" becomes "Copy\tCtrl+C". Without accelerator text no tab is added.
        wxString label = wxutil::localizeWx(command.key, command.label);
        if (!acceleratorText.empty())
            label += "\t" + acceleratorText;
        return label;
    }
    return CView::getCommandLabel(id, acceleratorText);
}

// Appends the editor's shortcuts after those of CView, so the list may already hold entries and
// must not be cleared here. A shortcut picked from an accelerator table arrives as a menu event
// with the entry's id, which connectCommands has to cover for runCommand to see it.
void CEditor::collectAccelerators(std::vector<wxAcceleratorEntry>& list) {
    CView::collectAccelerators(list);
    list.emplace_back(wxACCEL_NORMAL, WXK_F5, kCmdZoomSelection);
    list.emplace_back(wxACCEL_NORMAL, WXK_DELETE, kCmdDelete);
    // Letters are given in upper case because wxWidgets key codes for letters are the capitals;
    // Shift has to be asked for by its own flag, as for the vertical flip below. The undo and redo
    // keys are repeated as text in onUpdateUndoRedo, so change both places together.
    const std::pair<char, int> withControl[] = {
        {'Z', kCmdUndo},         {'Y', kCmdRedo},           {'X', kCmdCut},
        {'C', kCmdCopy},         {'V', kCmdPaste},          {'D', kCmdDuplicate},
        {'A', kCmdSelectAll},    {'E', kCmdEdit},           {'F', kCmdToFront},
        {'B', kCmdToBack},       {'L', kCmdRotateLeft},     {'R', kCmdRotateRight},
        {'W', kCmdFlipHorizontal}, {'T', kCmdAddText},     {'I', kCmdAddImage},
    };
    for (const auto& [key, id] : withControl)
        list.emplace_back(wxACCEL_CTRL, int(key), id);
    // Ctrl+Q belongs to File > Quit of the window the editor sits in.
    list.emplace_back(wxACCEL_CTRL | wxACCEL_SHIFT, int('W'), kCmdFlipVertical);
}

// Menu commands are bound as one inclusive id range, so a new command must lie between the first
// and last id to reach onCommand. Buttons are bound one id at a time: clicks with other ids are
// left to whoever else handles them.
void CEditor::connectCommands() {
    Bind(wxEVT_MENU, &CEditor::onCommand, this, kCmdFirstCommand, kCmdLastCommand);
    for (int id : kButtonCommands)
        Bind(wxEVT_BUTTON, &CEditor::onCommand, this, id);
}

void CEditor::onCommand(wxCommandEvent& event) { runCommand(event.GetId()); }

// Turns a command id into a call. The blocks of ids that stand for list entries are tested before
// the switch, and each passes on a zero-based index: the first id of a block gives 0, the third
// gives 2. The handlers check that index only against the upper end of their list, because the
// range test here already rules out negative values.
void CEditor::runCommand(int id) {
    if (id >= kCmdFirstContentPlaceholder && id <= kCmdLastContentPlaceholder)
        return onSetContentPlaceholder(id - kCmdFirstContentPlaceholder);
    if (id >= kCmdFirstSymbolText && id <= kCmdLastSymbolText)
        return;  // No text-field provider is ever installed: nothing to insert.
    if (id >= kCmdFirstReferenceTag && id <= kCmdLastReferenceTag)
        return onToggleReferenceTag(id - kCmdFirstReferenceTag);
    if (id >= kCmdFirstArrangePreset && id <= kCmdLastArrangePreset)
        return onArrangePreset(id - kCmdFirstArrangePreset);
    // Copied once before the switch, so the insert commands work from the point as it was when the
    // command began.
    const SPoint at = m_insertionPoint;
    // Writing "return call();" compiles here only if the called method returns void. A method with
    // a result needs the call and the return as two statements.
    switch (id) {
    case kIdControlMenuCommand:
        return onControlMenuCommand();
    case kCmdSelectAll:
        return selectAll();
    case kCmdUndo:
        return undo();
    case kCmdRedo:
        return redo();
    case kCmdEdit:
        return editSelected();
    case kCmdClear:
        return clearSelectedContent();
    case kCmdUseAsBackground:
        return onUseAsBackground();
    case kCmdLoadBackground:
        loadBackground(nullptr);
        return;
    case kCmdClearBackground:
        return clearBackground();
    case kCmdDelete:
        return deleteSelection();
    case kCmdCut:
        return cutSelection();
    case kCmdCopy:
        return copySelection();
    case kCmdPaste:
        return pasteFromClipboard();
    case kCmdPasteAndResize:
        return pasteAndResize();
    case kCmdDuplicate:
        return duplicateSelection();
    case kCmdToFront:
        return changeZOrder(true);
    case kCmdToBack:
        return changeZOrder(false);
    case kCmdAddText:
        addText(at.x, at.y, wxString(), true);
        return;
    case kCmdAddTextCircle:
        addTextCircle(at.x, at.y, wxString(), true);
        return;
    case kCmdToggleTransparentHit:
        return onToggleTransparentHit();
    case kCmdAddTable:
        addDefaultTable();
        return;
    case kCmdRotateLeft:
        return rotateSelectionBy90(-90);
    case kCmdFlipVertical:
        // The argument picks the axis: 0 for the vertical flip, 1 for the horizontal one below.
        return flipSelection(0);
    case kCmdFlipHorizontal:
        return flipSelection(1);
    case kCmdFitPlaceholder:
        return fitPlaceholderToImage();
    case kCmdInsertContentIndex:
        return onInsertContentIndex();
    case kCmdInsertTextId:
        return onInsertTextId();
    case kCmdRotateRight:
        return rotateSelectionBy90(90);
    case kCmdAddImage:
        addImage(at.x, at.y, nullptr, true);
        return;
    case kCmdAddShape:
        addShape(at.x, at.y, 0, nullptr, true);
        return;
    case kCmdAddAnimation:
        addAnimation(at.x, at.y, true);
        return;
    case kCmdAddMirror:
        addMirrorForSelection(true);
        return;
    case kCmdZoomSelection:
        return zoomToSelection();
    case kCmdGroup:
        return groupSelection();
    case kCmdConvertToTextCircle:
        return convertToTextCircle();
    case kCmdUngroup:
        return ungroupSelection();
    case kCmdMoveResize:
        return moveResizeSelection();
    case kCmdPlay:
        return playFirstSelected(true);
    case kCmdStop:
        return playFirstSelected(false);
    case kCmdScaleMargins:
        return editScaleMargins();
    case kCmdAcquireImage:
        acquirePicture(true);
        return;
    case kCmdAcquireBackground:
        acquirePicture(false);
        return;
    default:
        // An id in the bound range without a case ends here silently. onCommand does not skip the
        // event, so it is not offered to handlers further up either.
        return;
    }
}

// Sends the control remembered in m_menuControl through dispatch, with its id and the object
// itself. Nothing happens when no control is remembered.
void CEditor::onControlMenuCommand() {
    if (peru::P<CGraphicControl> control = m_menuControl)
        dispatch(kHubControl, control->getId(), control.get());
}

// Puts the selected elements into a new document and hands that to the clipboard, so the clipboard
// receives a document of its own kind rather than a bare list. An empty selection returns early
// and leaves the clipboard's content as it was.
void CEditor::copySelection() {
    if (m_selection.empty())
        return;
    peru::P<CGraphicDocument> copy = CGraphicDocument::create();
    copy->appendElements(m_selection);
    {
        // The inner block limits the guard to the clipboard call: it is destroyed at the closing
        // brace, before forgetPasteAnswer runs.
        SClipboardInUse inUse(*this);
        CClipboard::get()->copy(*copy);
    }
    forgetPasteAnswer();
}

// Answers only when exactly one element is selected and it really has an animation; the cast alone
// is not enough, since an element can offer the interface and still report hasAnimation as false.
// The result is a plain pointer into the selected element, so use it at once and do not store it.
animation::IAnimationElement* CEditor::firstSelectedAnimation() const {
    if (m_selection.size() != 1)
        return nullptr;
    auto* animated = dynamic_cast<animation::IAnimationElement*>(m_selection.front().get());
    return animated && animated->hasAnimation() ? animated : nullptr;
}

// Unlike firstSelectedAnimation, this accepts a selection of several elements and acts on the
// first one. If that element has no animation interface, nothing is started, stopped or redrawn.
void CEditor::playFirstSelected(bool play) {
    if (m_selection.empty())
        return;
    auto* animated = dynamic_cast<animation::IAnimationElement*>(m_selection.front().get());
    if (!animated)
        return;
    if (play)
        animated->startAnimation();
    else
        animated->stopAnimation();
    Refresh(false);
}

// Serves both menu items: the undo id takes the undo branch and any other id counts as redo. With
// an operation waiting, its name replaces the placeholder, so an operation named "Move" gives
// "Undo: Move"; without one the plain word is shown.
void CEditor::onUpdateUndoRedo(wxUpdateUIEvent& event) {
    const bool isUndo = event.GetId() == kCmdUndo;
    peru::P<COperation> operation = isUndo ? getUndoOperation() : getRedoOperation();
    wxString text;
    if (operation)
        text = isUndo ? replacePlaceholderCopy(
                            wxutil::localizeWx("graphics.CEditor.UndoName", "Undo: %UNDONAME%"),
                            "UNDONAME", operation->getName())
                      : replacePlaceholderCopy(
                            wxutil::localizeWx("graphics.CEditor.RedoName", "Redo: %REDONAME%"),
                            "REDONAME", operation->getName());
    else
        text = isUndo ? wxutil::localizeWx("graphics.CEditor.UndoMenu", "Undo")
                      : wxutil::localizeWx("graphics.CEditor.RedoMenu", "Redo");
    // SetText replaces the whole menu text, shortcut included, so the shortcut has to be added
    // again on each update.
    event.SetText(text + (isUndo ? "\tCtrl+Z" : "\tCtrl+Y"));
    event.Enable(isCommandEnabled(event.GetId()));
}

// Leaves the whole selection in the same state. If the first element has the tag and the second
// does not, the tag is taken off the first and the second stays without it; in the reverse case
// both end up with it.
void CEditor::toggleTagOfSelection(const wxString& tag) {
    if (m_selection.empty())
        return;
    // The first selected element decides for all.
    const bool remove = m_selection.front()->hasTag(tag);
    for (const auto& element : m_selection) {
        if (remove)
            element->removeTag(tag);
        else
            element->addTag(tag);
    }
}

void CEditor::onToggleTransparentHit() {
    toggleTagOfSelection("transparent-hit");
    Refresh(true);
}

// The index names an element of the reference container, and the first tag of that element is the
// one toggled on the selection. An index past the end, a missing container or an element without
// tags changes nothing, though the view is still redrawn.
void CEditor::onToggleReferenceTag(int index) {
    if (!m_selection.empty() && m_referenceContainer && index < m_referenceContainer->getCount()) {
        peru::P<CGraphicElement> control = m_referenceContainer->getElement(index);
        const std::vector<wxString> tags = control->getTags();
        if (!tags.empty())
            toggleTagOfSelection(tags.front());
    }
    Refresh(true);
}

// Affects only the first selected element. The range of command ids can be wider than the list of
// placeholders, hence the check against its size.
void CEditor::onSetContentPlaceholder(int index) {
    if (m_selection.empty() || index >= int(m_contentPlaceholders.size()))
        return;
    m_selection.front()->setContentId(m_contentPlaceholders[size_t(index)]);
    notifyElementsChanged();
    Refresh(false);
}

void CEditor::onInsertTextId() {
    if (m_selection.empty())
        return;
    peru::P<CGraphicElement> element = m_selection.front();
    // Serves as both the preset and the answer of the prompt.
    wxString value = element->getTextId();
    // Cancel keeps the id; OK with an empty text clears it.
    if (!askText(this, wxutil::localizeWx("graphics.CEditor.TextId", "Text Id:"),
                 wxutil::localizeWx("graphics.CEditor.InsertTextId", "Insert Text Id"), value))
        return;
    element->setTextId(value);
    notifyElementsChanged();
    Refresh(false);
}

void CEditor::onInsertContentIndex() {
    if (m_selection.empty())
        return;
    peru::P<CGraphicElement> element = m_selection.front();
    wxString value = wxString::Format("%d", element->getContentIndex());
    long index = 0;
    // ToCLong succeeds only if the entire text is a number, so "12" is stored, while "12a" or an
    // empty answer leaves the index as it was.
    if (askText(this, wxutil::localizeWx("graphics.CEditor.ContentIndex", "Content Index:"),
                wxutil::localizeWx("graphics.CEditor.InsertContentId", "Insert Content Id"),
                value) &&
        !value.empty() && value.ToCLong(&index))
        element->setContentIndex(int(index));
    notifyElementsChanged();
    Refresh(false);
}

void CEditor::zoomToSelection() {
    // Zoom and origin are reset first, so the view area is applied from the same starting state
    // whatever the zoom was before.
    setZoom(1.0, wxPoint(0, 0));
    setViewArea(getSelectionRect());
}

// Works out a relative angle from the rotation the selection has in common and passes it to
// rotateSelection. A common rotation of zero or below is turned by the plain delta.
void CEditor::rotateSelectionBy90(double delta) {
    if (m_selection.empty())
        return;
    const double common = makeDragInfos()->getCommonRotation();
    // Turns to the next right angle first: Rotate Right from 30 gives 90.
    const double angle = common > 0 ? std::trunc(common / 90) * 90 - common + delta : delta;
    rotateSelection(angle);
}

// Builds a small table, columns first and then one row, and places it at the insertion point. The
// result is whatever addTable returns, which runCommand ignores.
peru::P<CGraphicTable> CEditor::addDefaultTable() {
    peru::P<CGraphicTable> table = peru::newObject<CGraphicTable>();
    table->insertColumns(0, 1, 50);
    table->appendRow(-1);
    return addTable(table, m_insertionPoint.x, m_insertionPoint.y, true);
}

void CEditor::onArrangePreset(int index) {
    if (index >= int(m_arrangePresets.size()))
        return;
    // The preset is copied out of the list, so arrange does not depend on the list staying
    // unchanged while it runs.
    const auto [type, target] = m_arrangePresets[size_t(index)];
    arrange(type, target);
}

}  // namespace graphics::components
