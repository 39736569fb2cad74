// graphics/zip_catalogue.cpp
#include "graphics/zip_catalogue.h"

#include <cmath>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/picture_size.h"
#include "graphics/skin_manager.h"
#include "images/wxjng/register_jng_handler.h"
#include "peru/exception.h"
#include "peru/string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

/// The size of `image` fitted into `largest` keeping its aspect, each side
/// rounded and at least one pixel.
wxSize fittedSize(const wxImage& image, const wxSize& largest) {
    // The cast comes before the division: 400 by 300 gives 1.33, where whole numbers would give 1.
    const double aspect = double(image.GetWidth()) / image.GetHeight();
    const double width = largest.x;
    const double height = largest.y;
    double fittedWidth = width;
    double fittedHeight = width / aspect;
    // The full width would make the picture too high, so the height decides. For 400 by 300 into
    // 100 by 50, the width asks for a height of 75, so the result is 66.7 by 50, rounded to 67 by
    // 50.
    if (height < width / aspect) {
        fittedWidth = aspect * height;
        fittedHeight = height;
    }
    auto side = [](double value) {
        // Infinite, undefined and small values all become 1, and the cap at 1e9 keeps the cast
        // within the range of int.
        return std::isfinite(value) && value >= 1.0 ? static_cast<int>(std::min(value + 0.5, 1e9))
                                                    : 1;
    };
    return wxSize(side(fittedWidth), side(fittedHeight));
}

}  // namespace

int bitmapTypeOfExtension(const wxString& extension, bool withIcons) {
    if (extension.IsSameAs("bmp", false))
        return wxBITMAP_TYPE_BMP;
    if (extension.IsSameAs("jng", false))
        return wxjng::kJngBitmapType;
    if (extension.IsSameAs("jpg", false))
        return wxBITMAP_TYPE_JPEG;
    if (extension.IsSameAs("png", false))
        return wxBITMAP_TYPE_PNG;
    if (withIcons && extension.IsSameAs("ico", false))
        return wxBITMAP_TYPE_ICO;
    // Callers take 0 as no picture and give up before decoding.
    return 0;
}

CZipCatalogue::CZipCatalogue(wxZipInputStream* stream) : m_stream(stream) {
    // Decoding by the JNG type needs its handler to be known to wxImage first.
    wxjng::registerJngHandler();
}

CZipCatalogue::~CZipCatalogue() = default;

void CZipCatalogue::readDirectory() {
    if (m_directoryRead)
        return;
    // Set before the loop, so a listing that stops early is not tried again; the stream has moved
    // on by then.
    m_directoryRead = true;
    // Entries beyond kMaxEntries are not listed, and so cannot be found by name either.
    while (static_cast<int>(m_entries.size()) < kMaxEntries) {
        wxZipEntry* entry = m_stream->GetNextEntry();
        if (!entry)
            break;
        m_entries.emplace_back(entry);
        // The name map only borrows the pointer that m_entries holds. When a name occurs twice the
        // later entry is the one found, though both can be reached by index.
        m_entriesByName[entry->GetInternalName()] = entry;
    }
}

int CZipCatalogue::getEntryCount() {
    readDirectory();
    return static_cast<int>(m_entries.size());
}

wxZipEntry* CZipCatalogue::getEntry(int index) {
    readDirectory();
    // The index is not checked and must lie between 0 and getEntryCount() - 1.
    return m_entries[index].get();
}

wxZipEntry* CZipCatalogue::findEntry(const wxString& name) {
    readDirectory();
    // Names are stored in the archive's own form, so a native path is converted first: on Windows,
    // a backslash between folders matches the stored slash.
    auto found = m_entriesByName.find(wxZipEntry::GetInternalName(name, wxPATH_NATIVE));
    return found == m_entriesByName.end() ? nullptr : found->second;
}

bool CZipCatalogue::openEntry(const wxString& name) {
    wxZipEntry* entry = findEntry(name);
    // All entries share one stream, so opening one ends the reading of the one before. Finish with
    // an entry before opening the next.
    return entry && m_stream->OpenEntry(*entry);
}

bool CZipCatalogue::openZipEntry(wxZipEntry& entry) { return m_stream->OpenEntry(entry); }

bool CZipCatalogue::readOpenEntry(size_t limit, wxMemoryBuffer& bytes) {
    char chunk[65536];
    while (true) {
        m_stream->Read(chunk, sizeof(chunk));
        const size_t got = m_stream->LastRead();
        if (got == 0)
            break;
        // Tested before appending, so the buffer does not grow past the limit; exactly the limit
        // is allowed. With a limit of 100000, a first chunk of 65536 is kept and a second full one
        // is refused.
        if (bytes.GetDataLen() + got > limit)
            return false;
        bytes.AppendData(chunk, got);
    }
    // Nothing more to read can also mean damaged data. Any state but the normal end gives false,
    // though bytes then holds the part read so far.
    return m_stream->GetLastError() == wxSTREAM_EOF || m_stream->GetLastError() == wxSTREAM_NO_ERROR;
}

wxImage CZipCatalogue::decodeOpenEntry(int bitmapType, const wxSize& largest) {
    wxMemoryBuffer bytes;
    if (!readOpenEntry(kMaxPictureBytes, bytes))
        return wxImage();
    // Judged on the undecoded bytes, before LoadFile sets aside memory for the pixels. Only
    // refusals made here are counted, not entries that are too long or fail to decode.
    if (!isPictureWithinBudget(static_cast<const unsigned char*>(bytes.GetData()),
                               bytes.GetDataLen())) {
        ++m_refusedPictures;
        return wxImage();
    }
    wxLogNull quiet;  // a damaged picture is just absent
    // The stream reads straight from the buffer, so bytes must stay unchanged until decoding is
    // done.
    wxMemoryInputStream in(bytes.GetData(), bytes.GetDataLen());
    wxImage image;
    if (!image.LoadFile(in, static_cast<wxBitmapType>(bitmapType)) || !image.IsOk())
        return wxImage();
    // (-1, -1) keeps the picture's own size. Otherwise both sides need a value, since a negative
    // one shrinks the result to 1 by 1. Small pictures are enlarged too: 100 by 50 into 200 by 200
    // becomes 200 by 100.
    if (largest.x >= 0 || largest.y >= 0) {
        const wxSize size = fittedSize(image, largest);
        image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    }
    return image;
}

/// A new bitmap of a valid image, else null.
static wxBitmap* toNewBitmap(const wxImage& image) {
    return image.IsOk() ? new wxBitmap(image) : nullptr;
}

wxImage CZipCatalogue::loadOpenEntryPicture(const wxString& name, const wxSize& largest) {
    // The entry must already be open; the name only supplies the extension that picks the decoder.
    // Icons are not accepted on this path, unlike in getBitmap.
    const int type = bitmapTypeOfExtension(wxFileName(name).GetExt(), false);
    return type ? decodeOpenEntry(type, largest) : wxImage();
}

wxBitmap* CZipCatalogue::loadOpenEntryImage(const wxString& name, const wxSize& largest) {
    return toNewBitmap(loadOpenEntryPicture(name, largest));
}

wxRichTextBuffer* CZipCatalogue::getRichTextBuffer(const wxXmlNode* parent,
                                                   const wxString& name) {
    const wxXmlNode* child = wxutil::findChildNode(parent, name);
    wxString entryName;
    if (!child || !wxutil::readAttribute(child, "name", entryName) || !openEntry(entryName))
        return nullptr;
    // Created only once the entry is open, so the return above has nothing to free. From here on
    // the buffer is deleted on failure or handed to the caller.
    wxRichTextBuffer* buffer = getSkinManager()->createBuffer(nullptr);
    wxRichTextXMLHandler handler("XML", "xml", wxRICHTEXT_TYPE_XML);
    wxLogNull quiet;
    if (!handler.LoadFile(buffer, *m_stream)) {
        delete buffer;
        return nullptr;
    }
    buffer->Modify(true);
    return buffer;
}

wxBitmap* CZipCatalogue::getBitmap(const wxXmlNode* parent, const wxString& name,
                                   wxFileName& fileName) {
    const wxXmlNode* child = wxutil::findChildNode(parent, name);
    if (!child)
        return nullptr;
    // Cleared as soon as the child exists, even if the picture then fails to load. Without the
    // child the caller's file name stays as it was.
    fileName.Clear();
    wxString entryName;
    wxutil::readAttribute(child, "name", entryName);
    const int type = bitmapTypeOfExtension(wxFileName(entryName).GetExt(), true);
    return type ? loadBitmap(parent, entryName, type, fileName) : nullptr;
}

wxBitmap* CZipCatalogue::loadBitmap(const wxXmlNode*, const wxString& name, int bitmapType,
                                    wxFileName& fileName) {
    if (!openEntry(name))
        return nullptr;
    fileName.Clear();
    return toNewBitmap(decodeOpenEntry(bitmapType, wxSize(-1, -1)));
}

bool CZipCatalogue::getMemory(const wxXmlNode* parent, const wxString& name,
                              wxMemoryBuffer& memory) {
    const wxXmlNode* child = wxutil::findChildNode(parent, name);
    if (!child)
        return false;
    const wxString entryName = wxutil::getXmlAttribute(child, "name", wxString());
    const int size = wxutil::getXmlIntAttribute(child, "size", 0);
    wxZipEntry* entry = findEntry(entryName);
    // An entry of unknown size reports -1 and is refused by the comparison. Opening comes last, so
    // a refused request does not disturb the stream.
    if (size <= 0 || !entry || size > entry->GetSize() || !m_stream->OpenEntry(*entry))
        return false;
    wxMemoryBuffer bytes;
    char chunk[65536];
    while (bytes.GetDataLen() < size_t(size)) {
        // Keeps the last read from going past the size asked for: 70000 bytes are read as 65536
        // and then 4464.
        const size_t want = std::min(sizeof(chunk), size_t(size) - bytes.GetDataLen());
        m_stream->Read(chunk, want);
        if (m_stream->LastRead() == 0)
            return false;
        bytes.AppendData(chunk, m_stream->LastRead());
    }
    // Assigned only when complete, so the caller's buffer is untouched by any failure above.
    memory = bytes;
    return true;
}

wxString CZipCatalogue::getTypeName(const wxXmlNode* node) {
    return wxutil::getXmlAttribute(node, "type", wxString());
}

peru::P<IReusableResource> CZipCatalogue::getUniqueResource(const wxXmlNode* node,
                                                            const wxString& type,
                                                            IReusableResource* prototype) {
    return m_unique.read(node, type, prototype, this);
}

}  // namespace graphics
