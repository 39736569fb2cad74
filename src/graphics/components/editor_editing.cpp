// graphics/components/editor_editing.cpp: editing one element in the dialog
// of its kind (table, text, shape) or by choosing a new picture or animation
// file. Each returns the one operation of the whole change; the command that
// asked runs it.
#include "graphics/components/editor.h"

#include <memory>

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/animation/animation.h"
#include "graphics/animation/gif_animation.h"
#include "graphics/animation/graphic_animation_image.h"
#include "graphics/components/acquired_picture.h"
#include "graphics/components/app.h"
#include "graphics/components/edit_shape_dialog.h"
#include "graphics/components/edit_table_dialog.h"
#include "graphics/components/edit_text_dialog.h"
#include "graphics/components/operation_element_list.h"
#include "graphics/components/operation_geometry.h"
#include "graphics/components/operation_groups.h"
#include "graphics/components/operation_image.h"
#include "graphics/components/operation_properties.h"
#include "graphics/components/operation_text.h"
#include "graphics/element_types.h"
#include "graphics/geometry_functions.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_table.h"
#include "graphics/graphic_text.h"
#include "graphics/graphic_text_circle.h"
#include "graphics/placeholders.h"
#include "graphics/text_fit.h"
#include "peru/wxutil/pending_events.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

/// Pictures wider or higher than this are scaled down to fit the square.
constexpr int kMaxPictureSide = 3000;
/// The frame style of the text dialog.
constexpr long kTextDialogStyle = 0x20401E40;

// The part before the bar is what the user reads, the part after it is the wildcard the dialog
// filters by. The whole string goes into the label's placeholder, so the bar that separates the
// two halves comes from here and not from the localized text.
const char* const kPicturePatterns =
    "(*.png,*.jpg,*.bmp,*.gif,*.tif)|*.png;*.jpg;*.bmp;*.gif;*.tif";
// Here the visible half carries no brackets. Which of the two loaders reads a chosen file is
// decided by its extension in changeAnimation, not by this filter.
const char* const kAnimationPatterns = "*.zip;*.gif|*.zip;*.gif";

/// "All valid formats ..." then "All files (*.*)".
wxString fileFilter(const char* validKey, const char* patterns) {
    // With the English texts and the animation patterns the result is "All valid formats
    // *.zip;*.gif|*.zip;*.gif|All files (*.*)|*.*", two pairs of label and wildcard. A translation
    // has to keep %FORMATS%, because the wildcard half of each pair is filled in through it.
    return replacePlaceholderCopy(wxutil::localizeWx(validKey, "All valid formats %FORMATS%"),
                                  "FORMATS", patterns) +
           "|" +
           replacePlaceholderCopy(
               wxutil::localizeWx("graphics.CGraphicImage.AllFiles", "All files %FORMATS%"),
               "FORMATS", "(*.*)|*.*");
}

/// A stack named `name` whose children each act on `element`.
class CElementStack {
public:
    // The stack itself gets no element here. Each child gets its own in add.
    CElementStack(CGraphicContainer* document, const wxString& name, CGraphicElement* element)
        : m_stack(peru::newObject<COperationStackElement>(document, name)), m_element(element) {}
    // The child must come without a target, since it receives the element here. The false goes
    // with children that carry their own elements; rotateSelection passes true for a child that
    // has none.
    void add(const peru::P<COperationElement>& child) {
        child->addElement(m_element);
        m_stack->add(child, false);
    }
    // Hands out a counted reference, so the stack outlives this helper when the caller returns it.
    peru::P<COperation> result() const { return m_stack; }

private:
    peru::P<COperationStackElement> m_stack;
    peru::P<CGraphicElement> m_element;
};

/// The resize that fits `element` to the aspect ratio of `content` inside
/// its current size.
peru::P<COperationResize> fitResize(CGraphicContainer* document, const wxString& name,
                                    CGraphicElement& element, const SPoint& content) {
    // The operation takes a change in size, not the new size. An element of 200 x 100 given
    // content of 400 x 400 becomes 100 x 100, so the delta is (-100, 0). The 0 goes with sizes
    // from getSize; addFitOperations measures the rotated size and passes 1.
    auto resize = peru::newObject<COperationResize>(document, name, 0);
    const SPoint size = element.getSize();
    resize->setDelta(fitSize(size, content).subtract(size));
    return resize;
}

}  // namespace

// Acts only on a selection of exactly one element. editElement asks the user and builds the
// operation, and nothing in the document changes until executeOperation runs it here. A null
// operation means the user cancelled, the element has no editor, or the listener dealt with it
// alone.
void CEditor::editSelected() {
    if (m_selection.size() != 1)
        return;
    peru::P<COperation> operation = editElement(m_selection.front());
    if (!operation)
        return;
    // An operation that works on elements is given the selected one here, whether it came from the
    // listener or from one of the dialog methods.
    if (auto* elementOperation = dynamic_cast<COperationElement*>(operation.get()))
        for (const auto& element : m_selection)
            elementOperation->addElement(element);
    // A refused operation skips the notification. The handles are laid out again because a new
    // text or picture can change the size of the element.
    if (executeOperation(operation)) {
        notifyEdited();
        layoutHandles();
    }
}

// Offers the element to the listener first and falls back to the built-in editors. The result is
// not yet executed, and null means there is nothing to run.
peru::P<COperation> CEditor::editElement(CGraphicElement* element) {
    if (m_listener) {
        peru::P<COperation> operation;
        // Starts as false, so a listener that leaves it alone lets the built-in editor open.
        bool handled = false;
        m_listener->editElement(operation, element, handled);
        // Returned even when it is null: a listener can claim the edit and supply no operation,
        // and then no built-in dialog appears.
        if (handled)
            return operation;
    }
    // The type number selects the editor, and the query then yields the typed pointer. An element
    // that reports a type but has no matching object ends as null rather than in a bad cast.
    switch (element->getType()) {
    case kTypeImage:
        if (auto* image = peru::query<CGraphicImage>(element))
            return changeImage(image);
        return nullptr;
    case kTypeText:
    // Both kinds of text share one editor, which finds out by itself whether it has a circle.
    case kTypeTextCircle:
        return editText(element);
    case kTypeTable:
        if (auto* table = peru::query<CGraphicTable>(element))
            return editTable(table);
        return nullptr;
    case kTypeShape:
        if (auto* shape = peru::query<CGraphicShape>(element))
            return editShape(shape);
        return nullptr;
    case kTypeAnimation:
        // Only the animated image element takes a new animation file.
        if (animation::CGraphicAnimationImage::castFrom(element))
            return changeAnimation(element);
        return nullptr;
    default:
        return nullptr;
    }
}

// Builds a separate document that holds what surrounds a table: the visible layers with negative
// ids first, then the elements of the edited document. Without an edited document the result has
// only the layers, and its content box stays as created.
peru::P<CGraphicDocument> CEditor::makeTableContextDocument(bool withoutSelected) const {
    peru::P<CGraphicDocument> context = CGraphicDocument::create();
    for (const SViewLayer& layer : getLayers())
        if (layer.visible && layer.id < 0 && layer.container)
            context->appendElementsOf(*layer.container);
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return context;
    context->setContentBox(document->getContentBox());
    context->appendElementsOf(*document);
    // The selected elements were appended with the rest of the document, so they are taken out
    // again afterwards.
    if (withoutSelected)
        for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it)
            context->removeElement(*it);
    return context;
}

// The dialog edits a copy, and the operation later assigns that copy to the table. Cancelling
// therefore leaves the table as it was, and the change can be undone as a whole.
peru::P<COperation> CEditor::editTable(CGraphicTable* table) {
    // A wxWidgets window is disposed of with Destroy rather than delete. The custom deleter does
    // this on every way out of the method, including the early return after a cancel.
    std::unique_ptr<CEditTableDialog, void (*)(CEditTableDialog*)> dialog(
        new CEditTableDialog(false, getTopLevelParent(this)),
        [](CEditTableDialog* d) { d->Destroy(); });
    // The false keeps the selected table in the context, next to the elements around it.
    dialog->setTable(makeTableContextDocument(false), table);
    dialog->setSource(getDocumentMask());
    dialog->setTableCtrlMode(m_labelsShown);
    peru::P<CGraphicTable> copy = peru::newObject<CGraphicTable>();
    copy->copyFrom(table);
    if (!dialog->editTable(getDialogMode(), copy))
        return nullptr;
    peru::P<CGraphicContainer> document = getDocument();
    const wxString name = wxutil::localizeWx("graphics.CGraphicTable.ChangeTable", "Change Table");
    // Content and modified mark go into one stack, so they form a single step in the history.
    CElementStack result(document, name, table);
    result.add(peru::newObject<COperationAssignElement>(document, name, copy.get()));
    result.add(peru::newObject<COperationSetModified>(document, name, true));
    return result.result();
}

// Edits plain and circular text. The dialog changes a separate buffer, from which a stack of
// operations is made: modified mark and text, and where needed size, position and circle type.
peru::P<COperation> CEditor::editText(CGraphicElement* element) {
    auto* text = peru::query<CGraphicText>(element);
    if (!text)
        return nullptr;
    wxRichTextBuffer* own = text->getRichTextBuffer();
    // wxRichText gives newly inserted text the default style. It is taken from the first position,
    // so added text matches the start of the existing one. GetStyle can fail, and then the default
    // stays. This comes before the working buffer is made from the element's own.
    wxRichTextAttr firstStyle;
    if (own && own->GetStyle(0, firstStyle))
        own->SetDefaultStyle(firstStyle);
    std::unique_ptr<CEditTextDialog, void (*)(CEditTextDialog*)> dialog(
        new CEditTextDialog(this, getTopLevelParent(this), kTextDialogStyle, true, true, element),
        [](CEditTextDialog* d) { d->Destroy(); });
    // A text factory, when set, makes the buffer and is handed the element's own one, which may be
    // null. Otherwise the own buffer is copied, or an empty one serves for an element without
    // text.
    std::unique_ptr<wxRichTextBuffer> buffer(m_textFactory ? m_textFactory->createBuffer(own)
                                             : own         ? new wxRichTextBuffer(*own)
                                                           : new wxRichTextBuffer);
    // Null for plain text. It decides three things below: whether the dialog gets a circle type,
    // whether the box is fitted, and whether a type change is added.
    auto* circle = CGraphicTextCircle::castFrom(element);
    if (circle)
        dialog->setCircleType(circle->getCircleData());
    if (!dialog->edit(getDialogMode(), *buffer))
        return nullptr;
    peru::P<CGraphicContainer> document = getDocument();
    // The whole text shows: its box grows (and its fonts shrink where the page is too
    // small), in the same step as the text.
    STextFit fit{text->getSize(), text->getCenter(), 1};
    // Circular text keeps its box, and without a document there is no content box to fit into. In
    // both cases the fit keeps its starting values, which mean no change.
    if (!circle && document) {
        fit = fitTextElement(*text, *buffer, document->getContentBox());
        // The fonts shrink in the working buffer before it goes into the operation, so text and
        // scaling are applied and undone together. At a scale of 0.5 a 12 point font becomes 6
        // point.
        if (fit.fontScale != 1)
            scaleFontSizes(*buffer, fit.fontScale);
    }
    const wxString name = wxutil::localizeWx("graphics.CGraphicText.ChangeText", "Change Text");
    CElementStack result(document, name, element);
    result.add(peru::newObject<COperationSetModified>(document, name, true));
    auto setText = peru::newObject<COperationSetRichTextBuffer>(document, name);
    setText->setBufferFactory(m_textFactory);
    setText->setBuffer(*buffer);
    result.add(setText);
    // The near comparison keeps rounding differences from adding a pointless resize. Both deltas
    // are measured from the element as it is now, before any child runs. A box of 100 x 20 centred
    // at (50, 10) that is to be 100 x 40 centred at (50, 20) gets a resize of (0, 20) and a move
    // of (0, 10), which keeps its top edge in place.
    if (!fit.size.isNear(text->getSize())) {
        auto resize = peru::newObject<COperationResize>(document, name, 0);
        resize->setDelta(fit.size.subtract(text->getSize()));
        result.add(resize);
        auto move = peru::newObject<COperationMove>(document, name);
        move->setDelta(fit.centre.subtract(text->getCenter()));
        result.add(move);
    }
    // Added only when the user picked another type, so a pure text change carries no circle
    // operation.
    if (circle && dialog->getCircleType() != circle->getCircleData()) {
        auto setType = peru::newObject<COperationSetCircleType>(document, name);
        setType->setCircleType(dialog->getCircleType());
        result.add(setType);
    }
    return result.result();
}

// The dialog is created with the original shape but edits the copy. The shape itself changes only
// when the returned stack runs and assigns the copy to it.
peru::P<COperation> CEditor::editShape(CGraphicShape* shape) {
    std::unique_ptr<CEditShapeDialog, void (*)(CEditShapeDialog*)> dialog(
        new CEditShapeDialog(shape, getTopLevelParent(this), this),
        [](CEditShapeDialog* d) { d->Destroy(); });
    peru::P<CGraphicShape> copy = peru::newObject<CGraphicShape>();
    copy->copyFrom(shape);
    if (!dialog->edit(*copy))
        return nullptr;
    peru::P<CGraphicContainer> document = getDocument();
    const wxString name = wxutil::localizeWx("graphics.CGraphicText.ChangeShape", "Change shape");
    CElementStack result(document, name, shape);
    result.add(peru::newObject<COperationSetModified>(document, name, true));
    result.add(peru::newObject<COperationAssignElement>(document, name, copy.get()));
    return result.result();
}

// Returns true only when a picture was chosen and loaded. After a failed load the file name is
// already filled in, so callers may use the outputs only on true. Folder slot 0 belongs to element
// pictures and slot 1 to the background.
bool CEditor::choosePictureFile(bool background, const wxString& elementName, wxBitmap& picture,
                                wxFileName& file) {
    wxString title, filter;
    if (background) {
        title = wxutil::localizeWx("graphics.CEditor.OpenDialog", "Open Background Image");
        filter = fileFilter("graphics.CEditor.Files", kPicturePatterns);
    } else {
        title = replacePlaceholderCopy(
            wxutil::localizeWx("graphics.CGraphicImage.OpenDialog", "Open image %IMAGENAME%"),
            "IMAGENAME", elementName);
        filter = fileFilter("graphics.CGraphicImage.Files", kPicturePatterns);
    }
    const int folder = background ? 1 : 0;
    wxArrayString paths;
    // Both checks are needed before the first path is read: the dialog can be cancelled, or it can
    // end without a path.
    if (!getApp()->showFileDialog(paths, getTopLevelParent(this), title, filter,
                                  m_lastFileNames[size_t(folder)].GetFullPath(), false, 0,
                                  "graphics") ||
        paths.empty())
        return false;
    // Events still queued from the dialog, such as repaints, are handled before the loading that
    // may take a while.
    wxutil::dispatchPendingEvents();
    file = wxFileName(paths[0]);
    if (!background) {
        // Remembered before loading: the folder stays the user's choice.
        m_lastFileNames[0] = wxFileName(file.GetPath(), wxString());
        if (m_listener)
            m_listener->folderChosen(0, m_lastFileNames[0]);
    }
    picture = loadPictureFile(file.GetFullPath());
    if (!picture.IsOk()) {
        wxMessageBox(
            wxutil::localizeWx("graphics.CEditor.BitmapInvalid", "The image could not be loaded."),
            wxutil::localizeWx("graphics.CEditor.Information", "Information"), wxOK | wxCENTRE);
        return false;
    }
    // The background folder is remembered only after the picture has loaded, so a failed attempt
    // leaves slot 1 and the listener untouched.
    if (background) {
        m_lastFileNames[1] = wxFileName(file.GetPath(), wxString());
        if (m_listener)
            m_listener->folderChosen(1, m_lastFileNames[1]);
    }
    return true;
}

// Asks for a file and returns a stack that swaps the bitmap, name and file name, reshapes the
// element and marks it as modified.
peru::P<COperation> CEditor::changeImage(CGraphicImage* image) {
    wxBitmap loaded;
    wxFileName file;
    if (!choosePictureFile(false, image->getName(), loaded, file))
        return nullptr;
    // A picture of 6000 x 3000 is reduced to 3000 x 1500, keeping its proportions.
    const wxBitmap picture = fitIntoSquare(loaded, kMaxPictureSide);
    peru::P<CGraphicContainer> document = getDocument();
    const wxString name = wxutil::localizeWx("graphics.CGraphicImage.ChangeImage", "Change Image");
    CElementStack result(document, name, image);
    auto change = peru::newObject<COperationImageChangeBitmap>(document, name);
    // The old values are recorded next to the new ones, so the operation holds both sides of the
    // change. An element that had no picture yet gives no old bitmap.
    if (image->getBitmap())
        change->setOldBitmap(*image->getBitmap());
    change->setOldName(image->getName());
    change->setOldFileName(image->getFileName());
    change->setNewBitmap(picture);
    // The element takes over the name of the file with its extension but without the folder, for
    // example photo.jpg.
    change->setNewName(file.GetFullName());
    change->setNewFileName(file);
    result.add(change);
    // The box is reshaped within its present size to the proportions of the new picture, which
    // would otherwise be distorted by the old box.
    result.add(fitResize(document, name, *image, SPoint(picture.GetWidth(), picture.GetHeight())));
    result.add(peru::newObject<COperationSetModified>(document, name, true));
    return result.result();
}

// Loads a GIF or a zip of frames and returns the stack that puts it into the element. The dialog
// starts in the folder of the element pictures, slot 0.
peru::P<COperation> CEditor::changeAnimation(CGraphicElement* element) {
    const wxString title = replacePlaceholderCopy(
        wxutil::localizeWx("graphics.CGraphicImage.OpenDialog", "Open image %IMAGENAME%"),
        "IMAGENAME", element->getName());
    wxArrayString paths;
    if (!getApp()->showFileDialog(paths, getTopLevelParent(this), title,
                                  fileFilter("graphics.CGraphicImage.Files", kAnimationPatterns),
                                  m_lastFileNames[0].GetFullPath(), false, 0, "graphics") ||
        paths.empty())
        return nullptr;
    wxutil::dispatchPendingEvents();
    const wxFileName file(paths[0]);
    peru::P<animation::IAnimation> loaded;
    {
        // wxLogNull suppresses wxWidgets log messages for as long as it lives. The block ends its
        // life right after loading, so logging works again before the message box.
        wxLogNull quiet;  // a file that does not load is told to the user below
        // The comparison ignores case, so GIF in capitals counts too. Any other extension is read
        // as a zip, including files picked through the "All files" entry.
        if (file.GetExt().IsSameAs("gif", false)) {
            auto gif = peru::newObject<animation::CGIFAnimation>();
            // A GIF that can be read but holds nothing counts as not loaded, so the element keeps
            // its old animation.
            if (gif->load(file) && !gif->isEmpty())
                loaded = gif;
        } else {
            auto frames = peru::newObject<animation::CAnimation>(-1);
            if (frames->loadFromZip(file, wxSize(-1, -1)))
                loaded = frames;
        }
    }
    if (!loaded) {
        wxMessageBox(
            wxutil::localizeWx("graphics.CEditor.BitmapInvalid", "The image could not be loaded."),
            wxutil::localizeWx("graphics.CEditor.Information", "Information"), wxOK | wxCENTRE);
        return nullptr;
    }
    // Looping is switched on before the animation goes into the operation.
    loaded->setLoop(true);
    peru::P<CGraphicContainer> document = getDocument();
    const wxString name =
        wxutil::localizeWx("graphics.CGraphicImage.ChangeAnimation", "Change Animation");
    CElementStack result(document, name, element);
    auto change = peru::newObject<COperationChangeAnimation>(document, name);
    change->setAnimation(loaded);
    result.add(change);
    // The animation's own width and height give the proportions, as the bitmap's do in
    // changeImage.
    result.add(
        fitResize(document, name, *element, SPoint(loaded->getWidth(), loaded->getHeight())));
    result.add(peru::newObject<COperationSetModified>(document, name, true));
    return result.result();
}

}  // namespace graphics::components
