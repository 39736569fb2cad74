// graphics/clipboard.cpp
#include "graphics/clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/richtext/richtextbuffer.h>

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
        if (m_open)
            wxTheClipboard->Close();
    }
    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

bool offers(const wxDataFormat& format) {
    COpenClipboard clipboard;
    return clipboard && wxTheClipboard->IsSupported(format);
}

/// The plain form that goes before ours: a bitmap of a lone picture, the
/// text of a lone text element; null for anything else.
wxDataObjectSimple* plainFormOf(CGraphicContainer& container) {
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
        if (wxRichTextBuffer* buffer = text ? text->getRichTextBuffer() : nullptr)
            return new wxTextDataObject(buffer->GetTextForRange(buffer->GetOwnRange()));
    }
    return nullptr;
}

}  // namespace

peru::P<CClipboard> CClipboard::get() {
    static const char key = 0;
    return peru::getGlobalObject<CClipboard>(&key, &createClipboard);
}

bool CClipboard::hasText() { return offers(wxDF_UNICODETEXT) || offers(wxDF_TEXT); }

bool CClipboard::hasBitmap() { return offers(wxDF_BITMAP); }

bool CClipboard::hasGraphicDocument() { return offers(CDataObjectGraphicDocument::getFormat()); }

wxString CClipboard::getText() {
    COpenClipboard clipboard;
    wxTextDataObject text;
    if (!clipboard || !wxTheClipboard->IsSupported(text.GetFormat()) ||
        !wxTheClipboard->GetData(text))
        return wxString();
    return text.GetText();
}

wxBitmap CClipboard::getBitmap() {
    COpenClipboard clipboard;
    wxBitmapDataObject bitmap;
    if (!clipboard || !wxTheClipboard->IsSupported(wxDF_BITMAP) ||
        !wxTheClipboard->GetData(bitmap))
        return wxNullBitmap;
    return bitmap.GetBitmap();
}

void CClipboard::copy(CGraphicContainer& container) {
    COpenClipboard clipboard;
    if (!clipboard)
        return;
    wxTheClipboard->Clear();
    auto* composite = new wxDataObjectComposite;
    if (wxDataObjectSimple* plain = plainFormOf(container))
        composite->Add(plain);
    auto* document = new CDataObjectGraphicDocument;
    CDataObjectGraphicDocument::writeDocument(*document, container);
    composite->Add(document);
    wxTheClipboard->SetData(composite);
    wxTheClipboard->Flush();
}

peru::P<CGraphicDocument> CClipboard::pasteGraphicDocument() {
    COpenClipboard clipboard;
    if (!clipboard)
        return nullptr;
    CDataObjectGraphicDocument data;
    if (!wxTheClipboard->IsSupported(data.GetFormat()) || !wxTheClipboard->GetData(data))
        return nullptr;
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    CDataObjectGraphicDocument::readDocument(data, *document);
    return document;
}

}  // namespace graphics
