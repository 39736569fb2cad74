// graphics/components/editor_insert.cpp: the commands that bring new elements
// into the edited document: inserting texts, circular texts, tables, shapes,
// pictures, animations and mirrors, picture acquisition, and cut, paste and
// duplicate over the system clipboard.
#include "graphics/components/editor.h"

#include <algorithm>
#include <exception>

#include <wx/brush.h>
#include <wx/pen.h>

#include "graphics/animation/graphic_animation_image.h"
#include "graphics/clipboard.h"
#include "graphics/components/app.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/components/operation_element_list.h"
#include "graphics/data_object_graphic_document.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_mirror.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_table.h"
#include "graphics/graphic_text.h"
#include "graphics/graphic_text_circle.h"
#include "graphics/matrix.h"
#include "graphics/picture_size.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

/// New elements are this part of the content box wide (and high).
constexpr double kRelativeSize = 0.3;
// A table takes `kRelativeSize` of the box's width but this part of its height: in a content box
// of 800 by 600 it becomes 240 by 90.
constexpr double kRelativeTableHeight = 0.15;
// A length in document units, not a part of the box: a new text is 20 high however large the
// content box is.
constexpr double kTextHeight = 20;
// Where the search for a free position starts for new elements. The point found becomes the
// element's centre, not its corner.
const SPoint kInsertStart(60, 35);
const SPoint kPasteStart(35, 35);
constexpr double kFreeStep = 10;
// A mirror is a quarter as high as the selection it reflects.
constexpr double kMirrorHeightFactor = 0.25;

wxString operationName(const char* key, const char* english) {
    return wxutil::localizeWx(key, english);
}

// Taken as a list of its own before the elements go into an operation, so the loops that hand them
// over do not depend on the container's index or count.
std::vector<peru::P<CGraphicElement>> elementsOf(const CGraphicContainer& container) {
    std::vector<peru::P<CGraphicElement>> elements;
    for (int i = 0; i < container.getCount(); ++i)
        elements.push_back(container.getElement(i));
    return elements;
}

/// Scales one axis by `to / from`, or keeps it when `from` has no extent.
double axisScale(double to, double from) { return from != 0 ? to / from : 1; }

/// The top-left corner at (x, y) when both are given, else the centre at a
/// free position.
void placeNewElement(const CEditor& editor, CGraphicElement& element, double x, double y) {
    // One negative coordinate is enough to count as "no position", which is why callers without
    // one pass -1, -1; (0, 0) is a real position. The callers in this file set the size first, so
    // the centre is applied to the final extent.
    if (x >= 0 && y >= 0)
        element.setTopLeft(SPoint(x, y));
    else
        element.setCenter(editor.findFreePosition(kInsertStart, kFreeStep));
}

}  // namespace

// The dialog, when asked for, comes before the element enters the document. Giving it up therefore
// returns false with the document untouched, and a completed insertion goes through
// `executeOperation` once, as the adding alone.
bool CEditor::insertElement(CGraphicElement* element, const wxString& name, bool openEditor,
                            bool select) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return false;
    if (openEditor) {
        // The dialog only fills the new element, so its change is done at
        // once, outside the history.
        peru::P<COperation> edit = editElement(element);
        // No operation from the editor means there is nothing to insert, and the element is
        // dropped.
        if (!edit)
            return false;
        // Only an operation on elements can be told which element it works on. Another kind is run
        // just as `editElement` made it.
        if (auto* elementEdit = dynamic_cast<COperationElement*>(edit.get()))
            elementEdit->addElement(element);
        edit->doOperation();
    }
    return addNewElement(element, name, select, false);
}

// Adds an element that is already complete. When the operation is refused, nothing is selected,
// repainted or announced. `announceFirst` only moves the "added" notice: with it the listeners
// hear of the element before the selection changes, without it after the repaint.
bool CEditor::addNewElement(CGraphicElement* element, const wxString& name, bool select,
                            bool announceFirst) {
    auto add = peru::newObject<COperationNewElement>(getDocument(), name);
    add->addElement(element);
    if (!executeOperation(add))
        return false;
    if (announceFirst)
        notifyElementAdded(element);
    if (select) {
        // The old selection goes first, so the new element ends up selected alone. Both notices
        // follow when the selection is complete, so a listener that reads it finds the new state.
        clearSelection(false);
        addToSelection(element, true);
        notifyDocumentChanged();
        notifySelectionChanged();
    }
    Refresh(false);
    if (!announceFirst)
        notifyElementAdded(element);
    return true;
}

// With a content id the text goes straight into the document; with an empty one the editor opens
// first, and giving it up returns null. In a content box 800 wide the text is 240 by 20.
peru::P<CGraphicText> CEditor::addText(double x, double y, const wxString& contentId, bool select) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return nullptr;
    const wxString name = operationName("graphics.CEditor.AddNewText", "Add Text");
    peru::P<CGraphicText> element = peru::newObject<CGraphicText>();
    element->setBufferFactory(m_textFactory);
    element->setSize(SPoint(kRelativeSize * document->getContentBox().width, kTextHeight));
    element->setContentId(contentId);
    placeNewElement(*this, *element, x, y);
    return insertElement(element, name, contentId.empty(), select) ? element : nullptr;
}

// Unlike the other inserts this one neither puts its corner at (x, y) nor looks for a free
// position: the circle is always centred, in a reference control or in the whole content box. The
// editor opens even when a content id is given.
peru::P<CGraphicTextCircle> CEditor::addTextCircle(double x, double y, const wxString& contentId,
                                                   bool select) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return nullptr;
    const wxString name = operationName("graphics.CEditor.AddNewTextCircle", "Add Circular Text");
    peru::P<CGraphicTextCircle> element = peru::newObject<CGraphicTextCircle>();
    element->setBufferFactory(m_textFactory);
    const SRect box = document->getContentBox();
    element->setSize(box.getSize().multiplyScalar(kRelativeSize));
    element->setContentId(contentId);
    // The point only picks the reference control the circle is centred in.
    SRect target = box;
    // The first control that contains the point wins, so among overlapping controls the lowest
    // index counts. A point outside them all, or a negative coordinate, leaves the content box as
    // the target.
    if (x >= 0 && y >= 0 && m_referenceContainer)
        for (int i = 0; i < m_referenceContainer->getCount(); ++i) {
            const SRect bounds = m_referenceContainer->getElement(i)->getBoundingRect();
            if (bounds.containsXY(x, y)) {
                target = bounds;
                break;
            }
        }
    // The shorter side decides, so the square stays within a narrow target: a control of 200 by 50
    // gives a side of 15, the whole box of 800 by 600 one of 180.
    const double side = kRelativeSize * std::min(target.width, target.height);
    element->setSize(SPoint(side, side));
    element->setCenter(target.getCenter());
    return insertElement(element, name, true, select) ? element : nullptr;
}

// The caller supplies the finished table; whatever size it had is replaced here. No editor opens,
// so null means no document, no table or a refused operation.
peru::P<CGraphicTable> CEditor::addTable(CGraphicTable* table, double x, double y, bool select) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || !table)
        return nullptr;
    peru::P<CGraphicTable> element = table;
    const SRect box = document->getContentBox();
    element->setSize(SPoint(kRelativeSize * box.width, kRelativeTableHeight * box.height));
    placeNewElement(*this, *element, x, y);
    // A table is announced before it is selected.
    return addNewElement(element, operationName("graphics.CEditor.AddNewTable", "Add Table"),
                         select, true)
               ? element
               : nullptr;
}

// The free form is passed on whatever the shape type is. The editor opens in every case, and a
// shape that is given up there never reaches the document.
peru::P<CGraphicShape> CEditor::addShape(double x, double y, int shapeType, CFreeForm* freeForm,
                                         bool select) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return nullptr;
    peru::P<CGraphicShape> element = peru::newObject<CGraphicShape>();
    // These stock objects of the toolkit exist only while wxWidgets is initialised, so no shape
    // can be added before that.
    element->setBrush(*wxWHITE_BRUSH);
    element->setPen(*wxBLACK_PEN);
    element->setShapeType(shapeType);
    element->setFreeForm(freeForm);
    element->setSize(document->getContentBox().getSize().multiplyScalar(kRelativeSize));
    placeNewElement(*this, *element, x, y);
    return insertElement(element, operationName("graphics.CEditor.AddNewShape", "Add shape"), true,
                         select)
               ? element
               : nullptr;
}

// A given picture is inserted without a dialog; without one the editor opens so that the element
// can be filled. The size comes from the content box, not from the picture: in a box of 800 by 600
// it is 240 by 180 for a portrait picture too.
peru::P<CGraphicImage> CEditor::addImage(double x, double y, const wxBitmap* picture, bool select) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return nullptr;
    peru::P<CGraphicImage> element = peru::newObject<CGraphicImage>();
    if (picture)
        element->setBitmap(*picture);
    element->setSize(document->getContentBox().getSize().multiplyScalar(kRelativeSize));
    placeNewElement(*this, *element, x, y);
    return insertElement(element, operationName("graphics.CEditor.AddNewImage", "Add Image"),
                         !picture, select)
               ? element
               : nullptr;
}

peru::P<animation::CGraphicAnimationImage> CEditor::addAnimation(double x, double y, bool select) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return nullptr;
    auto element = peru::newObject<animation::CGraphicAnimationImage>();
    element->setSize(document->getContentBox().getSize().multiplyScalar(kRelativeSize));
    placeNewElement(*this, *element, x, y);
    return insertElement(element,
                         operationName("graphics.CEditor.AddNewAnimation", "Add Animation"), true,
                         select)
               ? element
               : nullptr;
}

// The mirror gets a document of its own that holds the selected elements, and sits directly
// beneath them at the same width. A selection at (100, 50) of 200 by 80 gives a mirror at (100,
// 130) of 200 by 20.
peru::P<CGraphicMirror> CEditor::addMirrorForSelection(bool select) {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return nullptr;
    peru::P<CGraphicMirror> mirror = peru::newObject<CGraphicMirror>();
    peru::P<CGraphicDocument> source = CGraphicDocument::create();
    source->appendElements(m_selection);
    mirror->setDocument(source);
    const SRect below = getSelectionRect();
    mirror->setSize(SPoint(below.width, kMirrorHeightFactor * below.height));
    mirror->setTopLeft(SPoint(below.x, below.y + below.height));
    return addNewElement(
               mirror,
               operationName("graphics.CEditor.AddMirrorForSelection", "Add Mirror for selection"),
               select, false)
               ? mirror
               : nullptr;
}

// Null covers an application without an acquirer, an editor without a document, an acquirer that
// returned no valid picture, and a refused insertion. The first two are tested before the acquirer
// runs, so the user is not asked for a picture that has nowhere to go.
peru::P<CGraphicElement> CEditor::acquirePicture(bool asImage) {
    const FPictureAcquirer& acquirer = getApp()->getPictureAcquirer();
    if (!acquirer || !getDocument())
        return nullptr;
    const wxBitmap picture = acquirer(this);
    if (!picture.IsOk())
        return nullptr;
    peru::P<CGraphicElement> element;
    if (asImage) {
        element = addImage(-1, -1, &picture, true);
    } else if (peru::P<CGraphicImage> background = loadBackground(&picture)) {
        background->addTag("acquired-background");
        element = background;
    }
    // Both ways carry this tag; a background has "acquired-background" as well. The tags are set
    // once the insertion is done, outside its operation.
    if (element)
        element->addTag("acquired");
    return element;
}

// However many elements come in, they are added by one operation. The forms are tried in the order
// document, picture, text, and the first one offered decides: a document that cannot be read does
// not fall back to a picture offered beside it.
void CEditor::pasteFromClipboard() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return;
    // Lives until the method returns, so it spans the refresh and every read of the clipboard
    // below.
    SClipboardInUse inUse(*this);
    peru::P<CClipboard> clipboard = CClipboard::get();
    const SRect box = document->getContentBox();
    // What the owner offers now chooses the form; one that does not answer pastes nothing.
    if (!clipboard->refresh())
        return;
    auto paste = peru::newObject<COperationNewElement>(
        document, operationName("graphics.CEditor.PasteFromClipboard", "Paste from clipboard"));
    if (clipboard->hasGraphicDocument()) {
        peru::P<CGraphicDocument> pasted;
        try {
            pasted = clipboard->pasteGraphicDocument();
        } catch (const std::exception&) {
            // Bytes of another program that do not read as a document: the
            // paste does nothing, and the edited document is untouched.
            return;
        }
        if (!pasted || pasted->isEmpty())
            return;
        // Elements whose common centre lies in the content box keep their places. Otherwise all
        // are moved by the same amount, which keeps their distances: a centre at (900, 100) and a
        // free position at (35, 35) shift everything by (-865, -65).
        const SPoint centre = pasted->getBoundingBox().getCenter();
        if (!box.contains(centre)) {
            const SPoint delta = findFreePosition(kPasteStart, kFreeStep).subtract(centre);
            pasted->transformAll(SMatrix::makeTranslation(delta.x, delta.y));
        }
        for (const auto& element : elementsOf(*pasted))
            paste->addElement(element);
    } else if (clipboard->hasBitmap()) {
        // The validity test has to come before the size is asked for. The pixel count is formed in
        // 64 bits, since 50000 by 50000 is 2,500,000,000 and would overflow a 32-bit int.
        const wxBitmap bitmap = clipboard->getBitmap();
        // The toolkit decodes the clipboard's picture itself; the budget
        // still holds for what the document keeps.
        if (!bitmap.IsOk() || int64_t(bitmap.GetWidth()) * bitmap.GetHeight() > kMaxPicturePixels)
            return;
        peru::P<CGraphicImage> image = peru::newObject<CGraphicImage>();
        image->setSize(box.getSize().multiplyScalar(kRelativeSize));
        image->setCenter(findFreePosition(kPasteStart, kFreeStep));
        image->setBitmap(bitmap);
        // Must follow `setBitmap`, as the size is now fitted to that picture.
        image->fitSizeToBitmap();
        paste->addElement(image);
    } else if (clipboard->hasText()) {
        // Empty also when the owner stopped answering since it was asked.
        const wxString text = clipboard->getText();
        if (text.empty())
            return;
        peru::P<CGraphicText> element = peru::newObject<CGraphicText>();
        element->setBufferFactory(m_textFactory);
        element->setSize(box.getSize().multiplyScalar(kRelativeSize));
        element->setCenter(findFreePosition(kPasteStart, kFreeStep));
        element->setPlainText(text, false);
        paste->addElement(element);
    } else {
        return;
    }
    // A refused paste leaves the present selection as it was.
    if (!executeOperation(paste))
        return;
    clearSelection(false);
    for (const auto& element : paste->elements())
        addToSelection(element, false);
    // Done once after the loop, when the selection is complete, rather than for each element.
    updateSelectionHandles();
    notifyDocumentChanged();
    notifySelectionChanged();
    Refresh(false);
}

// Stretches a pasted document over the whole content box. Each axis has its own factor, so
// proportions can change: 200 by 100 pasted into 800 by 600 is scaled by 4 and 6. Pictures and
// texts on the clipboard are ignored.
void CEditor::pasteAndResize() {
    peru::P<CGraphicContainer> document = getDocument();
    SClipboardInUse inUse(*this);
    if (!document || !CClipboard::get()->hasGraphicDocument())
        return;
    peru::P<CGraphicDocument> pasted;
    try {
        pasted = CClipboard::get()->pasteGraphicDocument();
    } catch (const std::exception&) {
        return;  // As in `pasteFromClipboard`: unreadable data pastes nothing.
    }
    if (!pasted || pasted->isEmpty())
        return;
    // With no extent on one axis, such as a level line of height 0, `axisScale` keeps that axis at
    // 1 instead of dividing by zero.
    const SRect from = pasted->getBoundingBox();
    const SRect to = document->getContentBox();
    const SPoint fromCentre = from.getCenter(), toCentre = to.getCenter();
    // The pasted centre to the origin, scaled, then onto the content's centre.
    SMatrix fit = SMatrix::multiply(
        SMatrix::makeScale(axisScale(to.width, from.width), axisScale(to.height, from.height)),
        SMatrix::makeTranslation(-fromCentre.x, -fromCentre.y));
    // The right-hand factor acts first. For 200 by 100 at (50, 50) and a box of 800 by 600 at the
    // origin, the corner (50, 50) becomes (-100, -50), then (-400, -300), then (0, 0), the corner
    // of the box.
    fit = SMatrix::multiply(SMatrix::makeTranslation(toCentre.x, toCentre.y), fit);
    pasted->transformAll(fit);
    auto paste = peru::newObject<COperationNewElement>(
        document,
        operationName("graphics.CEditor.PasteAndResize", "Paste from clipboard and resize"));
    for (const auto& element : elementsOf(*pasted))
        paste->addElement(element);
    if (!executeOperation(paste))
        return;
    selectPasted(paste->elements());
}

// Replaces the selection with elements that an executed operation has just added. Call it only
// after `executeOperation` succeeded, since it checks nothing itself.
void CEditor::selectPasted(const std::vector<peru::P<CGraphicElement>>& elements) {
    clearSelection(false);
    for (const auto& element : elements)
        addToSelection(element, false);
    updateSelectionHandles();
    notifyDocumentChanged();
    notifySelectionChanged();  // also the host listener's selectionChanged
    Refresh(false);
}

// The data object is local, so the system clipboard keeps its content. All copies are added by one
// operation.
void CEditor::duplicateSelection() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    peru::P<CGraphicDocument> originals = CGraphicDocument::create();
    originals->appendElements(m_selection);
    // Written and read back in the clipboard's own form: independent copies.
    CDataObjectGraphicDocument data;
    CDataObjectGraphicDocument::writeDocument(data, *originals);
    peru::P<CGraphicDocument> copies = CGraphicDocument::create();
    CDataObjectGraphicDocument::readDocument(data, *copies);
    if (copies->isEmpty())
        return;
    const SPoint centre = copies->getBoundingBox().getCenter();
    // The search starts a little off the originals, so the copies do not cover them exactly. For a
    // centre at (100, 100) it starts at (110, 110); if that is free, every copy moves by (10, 10).
    const SPoint target = findFreePosition(centre.add(SPoint(10, 10)), kFreeStep);
    copies->transformAll(SMatrix::makeTranslation(target.x - centre.x, target.y - centre.y));
    auto duplicate = peru::newObject<COperationNewElement>(
        document, operationName("graphics.CEditor.Duplicate", "Duplicate"));
    for (const auto& element : elementsOf(*copies))
        duplicate->addElement(element);
    if (!executeOperation(duplicate))
        return;
    stopAnimations();
    clearSelection(false);
    Refresh(false);
    selectPasted(duplicate->elements());
}

void CEditor::cutSelection() {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document || m_selection.empty())
        return;
    peru::P<CGraphicDocument> cut = CGraphicDocument::create();
    cut->appendElements(m_selection);
    auto remove = peru::newObject<COperationDeleteElement>(
        document, operationName("graphics.CEditor.CutElement", "Cut Element"));
    // The operation has to collect its elements while they are still selected; the selection is
    // cleared only after it ran.
    for (const auto& element : m_selection)
        remove->addElement(element);
    // On the clipboard before the deletion, so a refused cut still copies.
    {
        SClipboardInUse inUse(*this);
        CClipboard::get()->copy(*cut);
    }
    // Comes before the deletion is tried, because the clipboard has changed even if the deletion
    // is then refused.
    forgetPasteAnswer();
    if (!executeOperation(remove))
        return;
    // The elements have left the document, so the selection must not go on naming them.
    clearSelection(true);
    notifyDocumentChanged();
}

}  // namespace graphics::components
