// graphics/clipboard.cpp: the data objects and forms of the clipboard; how its owner
// is asked, and how long waited for, is clipboard_selection.h.
#include "graphics/clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/clipboard_selection.h"
#include "graphics/data_object_graphic_document.h"
#include "graphics/element_types.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"
#include "peru/cast.h"
#include "peru/global_obj_factory.h"

namespace graphics {

namespace {

peru::P<CClipboard> createClipboard() { return peru::newObject<CClipboard>(); }

/// Opens the clipboard for one operation and closes it again.
class COpenClipboard {
public:
    COpenClipboard() : m_open(wxTheClipboard->Open()) {}
    ~COpenClipboard() {
        // Close is called only after an Open that succeeded, so a failed attempt does not close a
        // clipboard opened elsewhere.
        if (m_open)
            wxTheClipboard->Close();
    }
    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

/// The plain form that goes before ours: a bitmap of a lone picture, the
/// text of a lone text element; null for anything else.
wxDataObjectSimple* plainFormOf(CGraphicContainer& container) {
    // Two or more elements have no single plain form, so they travel in our own format alone. The
    // object returned is new and belongs to the caller.
    if (container.getCount() != 1)
        return nullptr;
    peru::P<CGraphicElement> element = container.getElement(0);
    if (element->isEmpty())
        return nullptr;
    if (element->getType() == kTypeImage) {
        if (auto* image = peru::query<CGraphicImage>(element.get()); image && image->getBitmap())
            return new wxBitmapDataObject(*image->getBitmap());
    } else if (element->getType() == kTypeText) {
        auto* text = peru::query<CGraphicText>(element.get());
        // A text element without a rich text buffer gives no plain form; otherwise the buffer's
        // whole own range is taken as unformatted text.
        if (wxRichTextBuffer* buffer = text ? text->getRichTextBuffer() : nullptr)
            return new wxTextDataObject(buffer->GetTextForRange(buffer->GetOwnRange()));
    }
    return nullptr;
}

}  // namespace

peru::P<CClipboard> CClipboard::get() {
    // Only the address of this static is used, as a key no other object can share.
    static const char key = 0;
    return peru::getGlobalObject<CClipboard>(&key, &createClipboard);
}

CClipboard::CClipboard() : m_selection(std::make_unique<CClipboardSelection>(kBound)) {}

CClipboard::~CClipboard() = default;

bool CClipboard::hasText() {
    COpenClipboard clipboard;
    // Either text format is enough, so an owner that offers only the older one still counts.
    return clipboard && (m_selection->offers(wxDF_UNICODETEXT) || m_selection->offers(wxDF_TEXT));
}

bool CClipboard::hasBitmap() {
    COpenClipboard clipboard;
    return clipboard && m_selection->offers(wxDF_BITMAP);
}

bool CClipboard::hasGraphicDocument() {
    COpenClipboard clipboard;
    return clipboard && m_selection->offers(CDataObjectGraphicDocument::getFormat());
}

bool CClipboard::refresh() {
    COpenClipboard clipboard;
    return clipboard && m_selection->ask();
}

wxString CClipboard::getText() {
    COpenClipboard clipboard;
    wxTextDataObject text;
    // `take` asks the owner itself, so no `has...` question is needed first. Its wait is bounded,
    // and a late owner looks the same here as one without text.
    if (!clipboard || !m_selection->take(text))
        return wxString();
    return text.GetText();
}

wxBitmap CClipboard::getBitmap() {
    COpenClipboard clipboard;
    wxBitmapDataObject bitmap;
    if (!clipboard || !m_selection->take(bitmap))
        return wxNullBitmap;
    return bitmap.GetBitmap();
}

void CClipboard::copy(CGraphicContainer& container) {
    COpenClipboard clipboard;
    if (!clipboard)
        return;
    wxTheClipboard->Clear();
    // The composite owns the forms added to it, and the clipboard owns the composite from SetData
    // on, so nothing is deleted here.
    auto* composite = new wxDataObjectComposite;
    if (wxDataObjectSimple* plain = plainFormOf(container))
        composite->Add(plain);
    auto* document = new CDataObjectGraphicDocument;
    CDataObjectGraphicDocument::writeDocument(*document, container);
    composite->Add(document);
    // Recording the formats lets the `has...` questions answer at once after a copy, and makes
    // answers still under way from the earlier owner be dropped. A failed SetData leaves the kept
    // answer as it was.
    if (wxTheClipboard->SetData(composite))
        m_selection->keepOwn(*composite);
    // Offers the data to a clipboard manager, so that it can outlive the process where one runs.
    wxTheClipboard->Flush();
}

peru::P<CGraphicDocument> CClipboard::pasteGraphicDocument() {
    COpenClipboard clipboard;
    if (!clipboard)
        return nullptr;
    CDataObjectGraphicDocument data;
    if (!m_selection->take(data))
        return nullptr;
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    // An error thrown by the reader passes to the caller; the clipboard is still closed, by the
    // destructor of `clipboard`.
    CDataObjectGraphicDocument::readDocument(data, *document);
    return document;
}

}  // namespace graphics
