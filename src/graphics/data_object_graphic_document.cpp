// graphics/data_object_graphic_document.cpp
#include "graphics/data_object_graphic_document.h"

#include <string>

#include <wx/datetime.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "graphics/zip_catalogue.h"
#include "graphics/zip_resources.h"
#include "peru/object.h"
#include "peru/wxutil/wx_error.h"

namespace graphics {

namespace {

/// The rest of the stream, at most `limit` bytes; false when more remain or
/// reading fails.
bool readAtMost(wxInputStream& stream, size_t limit, std::string& bytes) {
    char buffer[65536];
    while (true) {
        stream.Read(buffer, sizeof(buffer));
        const size_t got = stream.LastRead();
        // A read of nothing ends the loop both at the entry's end and on a stream error; only
        // Eof() tells the two apart, so a damaged entry is not taken for a complete one.
        if (got == 0)
            return stream.Eof();
        // Tested before the append, on unpacked bytes, so `bytes` never grows past `limit`. With a
        // limit of 100 and 90 bytes held, 10 more are accepted, while 11 return false and leave
        // the 90 in place.
        if (bytes.size() + got > limit)
            return false;
        bytes.append(buffer, got);
    }
}

}  // namespace

const char* const CDataObjectGraphicDocument::kFormatName = "tolmerra.graphics.graphic-document";
const char* const CDataObjectGraphicDocument::kDocumentEntry = "graphic-document.xml";

CDataObjectGraphicDocument::CDataObjectGraphicDocument() : wxCustomDataObject(getFormat()) {}

wxDataFormat CDataObjectGraphicDocument::getFormat() { return wxDataFormat(kFormatName); }

void CDataObjectGraphicDocument::writeDocument(wxCustomDataObject& data,
                                               CGraphicContainer& container) {
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory, -1, wxConvLocal);
        {
            // The inner scope drops this reference to the store before Close() writes the
            // archive's directory; the outer one ends the zip stream before the memory is
            // measured.
            peru::P<CZipResources> store = peru::newObject<CZipResources>(&zip);
            store->setPngMode(true);
            // The pictures' entries are written first, the document last.
            const std::string text = writeGraphicDocumentText(container, "project", *store, 1);
            // A ZIP stream writes one entry at a time, so the text, whose making sends pictures
            // through the store into the same stream, must be finished before this entry opens.
            zip.PutNextEntry(kDocumentEntry, wxDateTime::Now());
            zip.Write(text.data(), text.size());
        }
        zip.Close();
    }
    const size_t size = memory.GetSize();
    void* bytes = data.Alloc(size);
    memory.CopyTo(bytes, size);
    // TakeData adopts the buffer from Alloc without copying it again and frees what `data` held
    // before; `bytes` must not be freed here.
    data.TakeData(size, bytes);
}

bool CDataObjectGraphicDocument::readDocument(const wxCustomDataObject& data,
                                              CGraphicContainer& container) {
    wxMemoryInputStream memory(data.GetData(), data.GetSize());
    wxZipInputStream zip(memory, wxConvLocal);
    peru::P<CZipCatalogue> catalogue = peru::newObject<CZipCatalogue>(&zip);
    if (!catalogue->openEntry(kDocumentEntry))
        return false;
    std::string text;
    // The catalogue has placed the shared zip stream on the entry, so this reads up to that
    // entry's end. A failure still answers true, because the entry exists, and the container has
    // not been touched yet.
    if (!readAtMost(zip, kMaxDocumentBytes, text))
        return true;
    std::unique_ptr<wxXmlDocument> document;
    try {
        document = parseXmlText(text);
    } catch (const wxutil::CWXError&) {
        return true;  // no document in the entry: the container keeps what it had
    }
    // The destructor closes the update even when readXml throws. Being declared last, it runs
    // while the tree and the catalogue still exist.
    struct SBracket {
        CGraphicContainer& container;
        ~SBracket() { container.endUpdate(); }
    } bracket{container};
    container.beginUpdate();
    container.readXml(document->GetRoot(), catalogue);
    return true;
}

}  // namespace graphics
