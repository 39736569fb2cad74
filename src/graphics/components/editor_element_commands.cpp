// graphics/components/editor_element_commands.cpp: the commands that change,
// reorder, transform, group or delete the selected elements, undo and redo,
// and the background picture commands. Every change is one operation run
// through `executeOperation`.
#include "graphics/components/editor.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "graphics/components/move_resize_dialog.h"
#include "graphics/components/operation_element_list.h"
#include "graphics/components/operation_geometry.h"
#include "graphics/components/operation_groups.h"
#include "graphics/components/operation_image.h"
#include "graphics/components/operation_properties.h"
#include "graphics/components/operation_text.h"
#include "graphics/components/scale_margins_dialog.h"
#include "graphics/element_types.h"
#include "graphics/geometry_functions.h"
#include "graphics/graphic_image.h"
#include "graphics/matrix.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

// The key finds the translation, and the English text stands in for it. The result names the
// operation.
wxString commandName(const char* key, const char* english) {
    return wxutil::localizeWx(key, english);
}

/// The first selected element's picture element (itself or one it holds)
/// when that has a picture; null otherwise.
CGraphicImage* pictureOf(const std::vector<peru::P<CGraphicElement>>& selection) {
    // The emptiness check must come before front(), which is undefined on an empty vector.
    if (selection.empty())
        return nullptr;
    auto* image = peru::query<CGraphicImage>(selection.front().get());
    // An image element without a bitmap counts as no picture, so callers can dereference getBitmap
    // on the result without another check.
    return image && image->getBitmap() ? image : nullptr;
}

// Deleter for dialogs held in a unique_ptr: wxWidgets windows are disposed of with Destroy rather
// than delete.
template <class TDialog> struct SDestroyWindow {
    void operator()(TDialog* dialog) const { dialog->Destroy(); }
};

}  // namespace

// Simple selection commands.

void CEditor::deleteSelection() {
    // Like the other selection commands, this does nothing without a document or a selection, so
    // no empty operation reaches the history.
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    auto remove = peru::newObject<COperationDeleteElement>(
        document, commandName("graphics.CEditor.DelteElement", "Delete Element"));
    for (const auto& element : m_selection)
        remove->addElement(element);
    // The selection is cleared only after the delete went through. If it is refused, the elements
    // are still there and stay selected.
    if (!executeOperation(remove))
        return;
    clearSelection(true);
    notifyDocumentChanged();
}

// The elements survive and stay selected, only their content goes. That is why the handles are
// updated here, where deleteSelection clears the selection.
void CEditor::clearSelectedContent() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    auto clear = peru::newObject<COperationClearElement>(
        document, commandName("graphics.CEditor.Clear", "Clear"));
    for (const auto& element : m_selection)
        clear->addElement(element);
    if (!executeOperation(clear))
        return;
    notifyEdited();
    updateSelectionHandles();
}

// One operation serves both directions, with the flag choosing the end of the order and the name
// shown for it. All selected elements go into a single operation, so one undo takes them all back.
void CEditor::changeZOrder(bool toFront) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    const wxString name =
        toFront ? commandName("graphics.CEditor.ChangeZOrderSelectionFront", "Selection to front")
                : commandName("graphics.CEditor.ChangeZOrderSelectionBack", "Selection to back");
    auto order = peru::newObject<COperationFrontBack>(document, name, toFront);
    for (const auto& element : m_selection)
        order->addElement(element);
    if (!executeOperation(order))
        return;
    Refresh(false);
    notifyDocumentChanged();
}

// The elements stay selected after grouping, so the view is redrawn but the selection is not
// rebuilt.
void CEditor::groupSelection() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    auto group = peru::newObject<COperationGroupElements>(
        document, commandName("graphics.CEditor.GroupElements", "Group Elements"));
    for (const auto& element : m_selection)
        group->addElement(element);
    if (!executeOperation(group))
        return;
    Refresh(false);
    notifyDocumentChanged();
}

void CEditor::ungroupSelection() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    auto ungroup = peru::newObject<COperationUngroupElements>(
        document, commandName("graphics.CEditor.UngroupElements", "Ungroup Elements"));
    for (const auto& element : m_selection)
        ungroup->addElement(element);
    // The operation needs the group numbers as well as the elements, because it is the groups that
    // are to be dissolved.
    for (int group : getSelectionGroups(true))
        ungroup->addGroup(group);
    if (!executeOperation(ungroup))
        return;
    Refresh(false);
    notifyDocumentChanged();
}

// Works on all or nothing: with two texts and one picture selected, no element is converted. A
// text that is already circular has another type, so it stops the command as well.
void CEditor::convertToTextCircle() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    // Only texts convert; the command may come from a host's menu.
    for (const auto& element : m_selection)
        if (element->getType() != kTypeText)
            return;
    auto convert = peru::newObject<COperationConvertToTextCircle>(
        document, commandName("graphics.CEditor.ConvertToTextCircle", "Convert to Circular Text"));
    for (const auto& element : m_selection)
        convert->addElement(element);
    if (!executeOperation(convert))
        return;
    Refresh(false);
    notifyDocumentChanged();
}

// History.

void CEditor::undo() { stepHistory(true); }

void CEditor::redo() { stepHistory(false); }

// Common path of undo and redo. The operation is already in the history, so the step goes through
// the history itself, and the listener is asked before and told after. It receives the direction
// as a pair of flags, (true, false) for undo and (false, true) for redo.
void CEditor::stepHistory(bool back) {
    if (back ? !m_history->canUndo() : !m_history->canRedo())
        return;
    // Fetched before the step, because the step moves the position in the history and the same
    // call would then give another operation. The listener is told about this one afterwards.
    peru::P<COperation> operation =
        back ? m_history->getUndoOperation() : m_history->getRedoOperation();
    // A refusal leaves both the history and the document where they are.
    if (m_listener && !m_listener->allowOperation(operation, back, !back))
        return;
    if (back)
        m_history->undo();
    else
        m_history->redo();
    if (m_listener)
        m_listener->operationDone(operation, back, !back);
    Refresh(false);
    // The step may have removed or replaced selected elements, so the old selection is dropped
    // before the listeners hear of the change.
    clearSelection(true);
    notifyHistoryChanged();
    notifyDocumentChanged();
    notifySelectionChanged();
    notifyElementsChanged();
}

// Transformations.

void CEditor::rotateSelection(double degrees) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    const wxString name = commandName("graphics.CEditor.Rotate", "Rotate");
    // The selected elements are given to the stack itself, for the one rotation they share. The
    // moves differ for each element and bring their own targets.
    auto stack = peru::newObject<COperationStackElement>(document, name);
    for (const auto& element : m_selection)
        stack->addElement(element);
    // Each element turns about its own centre and orbits the selection's.
    const SPoint pivot = getSelectionRect().getCenter();
    // The matrix expects radians while the operation below takes degrees: 180 becomes about 3.14
    // here and stays 180 there.
    const SMatrix turn = SMatrix::makeRotation(degrees * M_PI / 180);
    // The rotation has no elements of its own, so it is added with true, unlike the moves that
    // name theirs and are added with false.
    stack->add(peru::newObject<COperationRotate>(document, name, degrees), true);
    for (const auto& element : m_selection) {
        const SPoint centre = element->getCenter();
        // The offset from the pivot is turned, then put back on the pivot. With the pivot at (100,
        // 100) and a centre at (150, 100), 180 degrees turns the offset (50, 0) into (-50, 0). The
        // element moves to (50, 100), a delta of (-100, 0). An element centred on the pivot does
        // not move.
        const SPoint moved = pivot.add(turn.transformPoint(centre.subtract(pivot)));
        auto move = peru::newObject<COperationMove>(document, name);
        move->addElement(element);
        move->setDelta(moved.subtract(centre));
        stack->add(move, false);
    }
    if (!executeOperation(stack))
        return;
    Refresh(false);
    notifyElementsChanged();
    layoutHandles();
}

// Axis 0 flips top to bottom by changing y, any other value flips left to right by changing x.
// Each element is moved to its mirrored place and also mirrored in itself, since one without the
// other would break up the picture the selection makes.
void CEditor::flipSelection(int axis) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    const wxString name = axis == 0 ? commandName("graphics.CEditor.MirrorX", "Flip vertical")
                                    : commandName("graphics.CEditor.MirrorY", "Flip horizontal");
    auto stack = peru::newObject<COperationStackElement>(document, name);
    // Taken once, before the loop, so all elements are reflected about the same point.
    const SPoint pivot = getSelectionRect().getCenter();
    for (const auto& element : m_selection) {
        stack->addElement(element);
        const SPoint centre = element->getCenter();
        // Reflection keeps the distance to the pivot and changes the side. With the pivot at x =
        // 100, a centre at x = 130 goes to 2 * 100 - 130 = 70, a delta of -60.
        const SPoint mirrored = axis == 0 ? SPoint(centre.x, 2 * pivot.y - centre.y)
                                          : SPoint(2 * pivot.x - centre.x, centre.y);
        auto move = peru::newObject<COperationMove>(document, name);
        move->addElement(element);
        move->setDelta(mirrored.subtract(centre));
        stack->add(move, false);
        auto mirror = peru::newObject<COperationMirror>(document, name);
        mirror->addElement(element);
        // Sets the opposite of the present state, so flipping twice along the same axis brings the
        // element back.
        mirror->setAxis(axis, !element->isMirror(axis));
        stack->add(mirror, false);
    }
    if (executeOperation(stack))
        Refresh(false);
}

// Maps the selection from one rectangle to another and adds a move and a resize for each element
// to the caller's stack. The caller runs the stack. Used by arrange for the fit types and by
// moveResizeSelection.
void CEditor::addFitOperations(COperationStackElement& stack, const SRect& from, const SRect& to,
                               int32_t type) {
    // An axis without extent cannot be scaled: it stays as it is.
    const SPoint k(from.width != 0 ? to.width / from.width : 1,
                   from.height != 0 ? to.height / from.height : 1);
    const wxString& name = stack.getName();
    for (const auto& element : m_selection) {
        const SPoint centre = element->getCenter();
        // The size is taken with rotation included, and the resize below gets 1 as its last
        // argument to go with it. Resizes measured with getSize pass 0 instead.
        const SPoint size = element->getRotatedSize();
        // The centre keeps its relative place in the rectangle. From (0, 0) with 100 x 50 to (10,
        // 10) with 200 x 50 the factors are 2 and 1. A centre at (25, 25) goes to (60, 35), so the
        // move is (35, 10). A size of 20 x 20 becomes 40 x 20, so it grows by (20, 0).
        SPoint move =
            to.getOrigin().add(centre.subtract(from.getOrigin()).multiply(k)).subtract(centre);
        SPoint grow = size.multiply(k).subtract(size);
        // A vertical fit leaves horizontal place and width alone, a horizontal one leaves vertical
        // place and height alone. Move and growth must be zeroed together, or elements would shift
        // without being scaled.
        if (type == kArrangeFitVertical)
            move.x = grow.x = 0;
        else if (type == kArrangeFitHorizontal)
            move.y = grow.y = 0;
        auto moveOperation = peru::newObject<COperationMove>(stack.getContainer(), name);
        moveOperation->addElement(element);
        moveOperation->setDelta(move);
        stack.add(moveOperation, false);
        auto resize = peru::newObject<COperationResize>(stack.getContainer(), name, 1);
        resize->addElement(element);
        resize->setDelta(grow);
        stack.add(resize, false);
    }
}

// Types outside the range from kArrangeCenter to kArrangeFitHorizontal are ignored. Both this
// check and the split below compare by order, so the centring types must stay below kArrangeFit
// and the fitting types from it upwards.
void CEditor::arrange(int32_t type, const SRect& target) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty() || type < kArrangeCenter || type > kArrangeFitHorizontal)
        return;
    const SRect from = getSelectionRect();
    auto stack = peru::newObject<COperationStackElement>(
        document, commandName("graphics.CEditor.Arrange", "Arrange"));
    for (const auto& element : m_selection)
        stack->addElement(element);
    if (type >= kArrangeFit) {
        addFitOperations(*stack, from, target, type);
    } else {
        // One delta for the whole selection, so the elements keep their places relative to each
        // other. From a centre of (50, 50) to a target centre of (200, 100) it is (150, 50), and
        // vertical centring reduces it to (0, 50).
        SPoint delta = target.getCenter().subtract(from.getCenter());
        if (type == kArrangeCenterVertical)
            delta.x = 0;
        else if (type == kArrangeCenterHorizontal)
            delta.y = 0;
        for (const auto& element : m_selection) {
            auto move = peru::newObject<COperationMove>(document, stack->getName());
            move->addElement(element);
            move->setDelta(delta);
            stack->add(move, false);
        }
    }
    if (!executeOperation(stack))
        return;
    notifyDocumentChanged();
    layoutHandles();
}

void CEditor::moveResizeSelection() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    // The old rectangle is kept beside the edited one, because the mapping needs both. The dialog
    // starts from the present values, so an axis the user leaves alone gets factor 1 and no shift.
    const SRect from = getSelectionRect();
    SRect to = from;
    std::unique_ptr<CMoveResizeDialog, SDestroyWindow<CMoveResizeDialog>> dialog(
        new CMoveResizeDialog(getTopLevelParent(this)));
    // On false no stack has been built yet, so a cancel leaves no trace in the history.
    if (!dialog->editRect(0, to))
        return;
    auto stack = peru::newObject<COperationStackElement>(
        document, commandName("graphics.CEditor.MoveOrResize", "Move or Resize"));
    for (const auto& element : m_selection)
        stack->addElement(element);
    // The plain fit type lets both axes change; the vertical and horizontal types would hold one
    // of them.
    addFitOperations(*stack, from, to, kArrangeFit);
    if (!executeOperation(stack))
        return;
    Refresh(false);
    notifyElementsChanged();
    layoutHandles();
}

// Shrinks the box of the first selected picture to the proportions of its bitmap, so no part of
// the box stays empty beside the picture. Other selected elements are not touched.
void CEditor::fitPlaceholderToImage() {
    peru::P<CGraphicContainer> document = getDocument();
    CGraphicImage* image = pictureOf(m_selection);
    if (!document || !image)
        return;
    const SPoint size = image->getSize();
    const wxBitmap& picture = *image->getBitmap();
    // A box of 300 x 200 with a picture of 100 x 100 becomes 200 x 200, so the delta is (-100, 0).
    const SPoint fitted = fitSize(size, SPoint(picture.GetWidth(), picture.GetHeight()));
    auto resize = peru::newObject<COperationResize>(
        document, commandName("graphics.CEdit.PlaceholderFitToImage", "Fit placeholder to image"),
        0);
    // The target is the picture element itself, which may be held by the selected element rather
    // than be it.
    resize->addElement(image);
    resize->setDelta(fitted.subtract(size));
    if (!executeOperation(resize))
        return;
    Refresh(false);
    notifyElementsChanged();
    layoutHandles();
}

// Only the first selected element counts. Unlike the commands that go through pictureOf, this one
// also works on an image element without a bitmap.
void CEditor::editScaleMargins() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    auto* image = peru::query<CGraphicImage>(m_selection.front().get());
    if (!image)
        return;
    // The dialog edits this local value; the element gets the new margins only through the
    // operation.
    SMargins margins = image->getScaleMargins();
    std::unique_ptr<CScaleMarginsDialog, SDestroyWindow<CScaleMarginsDialog>> dialog(
        new CScaleMarginsDialog(getTopLevelParent(this)));
    if (!dialog->editMargins(margins))
        return;
    auto change = peru::newObject<COperationSetScaleMargins>(
        document, commandName("graphics.CEditor.ChangeScaleMargins", "Change scale margins"));
    change->addElement(image);
    change->setMargins(margins);
    executeOperation(change);
    Refresh(false);
    notifyElementsChanged();
    layoutHandles();
}

// Background.

peru::P<COperationDeleteElement> CEditor::makeBackgroundDelete(const wxString& name,
                                                               CGraphicElement* also) const {
    // Both callers check that there is a document before they call this.
    peru::P<CGraphicContainer> document = getDocument();
    auto remove = peru::newObject<COperationDeleteElement>(document, name);
    // Keeps an element from entering the operation twice, which would happen when the extra
    // element is itself one of the background elements.
    std::vector<CGraphicElement*> listed;
    auto list = [&](CGraphicElement* element) {
        if (std::find(listed.begin(), listed.end(), element) != listed.end())
            return;
        listed.push_back(element);
        remove->addElement(element);
    };
    // An image that has just been created is not in the document yet, so there is nothing to
    // delete for it.
    if (also && document->indexOf(also) >= 0)
        list(also);
    forEachBackgroundElement(list);
    return remove;
}

// Makes the image the background in place of the present ones: it is sized to cover the area,
// centred, tagged and put behind everything. Returns the element, or null without a document or
// image or when the operation is refused.
peru::P<CGraphicImage> CEditor::replaceBackground(CGraphicImage* image) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || !image)
        return nullptr;
    // Holds a reference for the whole method, as the element may be deleted from the document and
    // added to it again.
    peru::P<CGraphicImage> element = image;
    const wxString name =
        commandName("graphics.CGraphicImage.ChangeBackground", "Change Background");
    auto stack = peru::newObject<COperationStackElement>(nullptr, name);
    // Lists the image too if it is already in the document. Without that, adding it below would
    // put it there a second time.
    peru::P<COperationDeleteElement> remove = makeBackgroundDelete(name, element);

    // The reference container, when set, determines the area to be covered instead of the
    // document.
    const SRect area =
        m_referenceContainer ? m_referenceContainer->getContentBox() : document->getContentBox();
    // The dimensions are divisors below, so a picture without extent takes the other branch and
    // the element simply gets the size of the area.
    if (const wxBitmap* picture = element->getBitmap();
        picture && picture->GetWidth() > 0 && picture->GetHeight() > 0) {
        // Covers the area completely, keeping the picture's aspect ratio.
        const double w = picture->GetWidth(), h = picture->GetHeight();
        // The larger factor covers both directions, the smaller would leave a gap. For an area of
        // 200 x 100 and a picture of 100 x 100 the factors are 2 and 1. The element becomes 200 x
        // 200 and, once centred, reaches 50 beyond the area above and below.
        const double f = std::max(area.width / w, area.height / h);
        element->setSize(SPoint(w * f, h * f));
    } else {
        element->setSize(area.getSize());
    }
    element->setCenter(area.getCenter());
    element->addTag("background");
    element->setName(commandName("graphics.CEditor.Background", "<Background>"));

    auto add = peru::newObject<COperationNewElement>(document, name);
    add->addElement(element);
    auto toBack = peru::newObject<COperationFrontBack>(document, name, false);
    toBack->addElement(element);
    // The order matters: the old elements go first, so an image already in the document is taken
    // out before it is added, and it must be in the document before it can be sent to the back.
    stack->add(remove, false);
    stack->add(add, false);
    stack->add(toBack, false);
    if (!executeOperation(stack))
        return nullptr;
    // The old selection may hold elements that were just deleted, so it is dropped before the new
    // background is selected.
    clearSelection(false);
    addToSelection(element, true);
    notifyDocumentChanged();
    return element;
}

void CEditor::setBackgroundElement(CGraphicImage* image) { replaceBackground(image); }

// Takes the picture of the first selected element and does nothing if that has none.
void CEditor::onUseAsBackground() {
    if (CGraphicImage* image = pictureOf(m_selection))
        setBackgroundElement(image);
}

// A null picture means the user is asked for a file. A picture passed in is used directly, without
// a dialog.
peru::P<CGraphicImage> CEditor::loadBackground(const wxBitmap* picture) {
    // Checked before the file dialog, so the user does not choose a file that could not be used.
    if (!getDocument())
        return nullptr;
    // Declared outside the branch because the pointer refers to it until the bitmap has been set
    // below.
    wxBitmap chosen;
    if (!picture) {
        wxFileName file;
        if (!choosePictureFile(true, wxString(), chosen, file))
            return nullptr;
        picture = &chosen;
    }
    peru::P<CGraphicImage> element = peru::newObject<CGraphicImage>();
    element->setBitmap(*picture);
    return replaceBackground(element);
}

void CEditor::clearBackground() {
    if (!getDocument())
        return;
    peru::P<COperationDeleteElement> remove = makeBackgroundDelete(
        commandName("graphics.CEditor.ClearBackgroundOperation", "Clear Background"), nullptr);
    // Without any background element there is nothing to undo later, so no empty step enters the
    // history.
    if (remove->getElementCount() == 0)
        return;
    if (!executeOperation(remove))
        return;
    // Background elements may have been selected, so the selection is cleared after they are gone.
    clearSelection(true);
    notifyDocumentChanged();
}

}  // namespace graphics::components
