// graphics/zip_resources.cpp
#include "graphics/zip_resources.h"

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "images/wxjng/register_jng_handler.h"
#include "peru/exception.h"
#include "peru/string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

// Stores each document resource as a ZIP entry of its own and appends an XML child whose "name"
// attribute leads back to that entry. The add methods for text, memory and pictures take a number
// from one shared counter, call startEntry and then write their bytes to the stream, giving for
// example text0.xml, memory1 and image2.jpg. The JNG handler is registered at construction because
// wxImage can save only through a registered handler and addBitmap may choose that format.
CZipResources::CZipResources(wxZipOutputStream* stream) : m_stream(stream) {
    wxjng::registerJngHandler();
}

CZipResources::~CZipResources() = default;

wxXmlNode* CZipResources::startEntry(wxXmlNode* parent, const wxString& resourceName,
                                     const wxString& entryName) {
    // PutNextEntry also closes the entry before it, so one resource must be written completely
    // before the next is started.
    m_stream->PutNextEntry(entryName, wxDateTime::Now());
    wxXmlNode* child = wxutil::addXmlChild(parent, resourceName);
    wxutil::setXmlAttribute(child, "name", entryName);
    return child;
}

void CZipResources::addRichTextBuffer(wxXmlNode* parent, const wxString& name,
                                      wxRichTextBuffer& buffer) {
    startEntry(parent, name, wxString::Format("text%d.xml", m_entryNumbers.nextId()));
    wxRichTextXMLHandler handler("XML", "xml", wxRICHTEXT_TYPE_XML);
    handler.SaveFile(&buffer, *m_stream);
}

void CZipResources::addMemory(wxXmlNode* parent, const wxString& name,
                              const wxMemoryBuffer& memory) {
    wxXmlNode* child =
        startEntry(parent, name, wxString::Format("memory%d", m_entryNumbers.nextId()));
    wxutil::setXmlIntAttribute(child, "size", static_cast<int>(memory.GetDataLen()));
    m_stream->Write(memory.GetData(), memory.GetDataLen());
}

void CZipResources::addBitmap(wxXmlNode* parent, const wxString& name, const wxBitmap& bitmap,
                              const wxFileName& source) {
    // An unusable bitmap still gets its entry and node below, but no bytes are written, so the
    // entry stays empty.
    const wxImage image = bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
    const int number = m_entryNumbers.nextId();
    int type = wxBITMAP_TYPE_JPEG;
    wxString extension = "jpg";
    // The order of these tests is the priority: a source "logo.ICO" is saved as ICO even in PNG
    // mode. JPEG comes last because it can hold neither mask nor alpha.
    if (source.GetExt().IsSameAs("ico", false)) {
        type = wxBITMAP_TYPE_ICO;
        extension = "ico";
    } else if (m_pngMode) {
        type = wxBITMAP_TYPE_PNG;
        extension = "png";
    } else if (image.IsOk() && (image.HasMask() || image.HasAlpha())) {
        type = wxjng::kJngBitmapType;
        extension = "jng";
    }
    startEntry(parent, name, wxString::Format("image%d.%s", number, extension));
    if (image.IsOk())
        image.SaveFile(*m_stream, static_cast<wxBitmapType>(type));
}

void CZipResources::addUniqueResource(wxXmlNode* node, const wxString& type,
                                      IReusableResource* resource) {
    m_unique.write(node, type, resource, this);
}

void CZipResources::setPngMode(bool on) { m_pngMode = on; }

bool CZipResources::isPngMode() { return m_pngMode; }

// The entry counter must not restart here: the archive is still the same one, and a repeated
// number could give two entries one name.
void CZipResources::clearUniqueResources() { m_unique.forgetWritten(); }

}  // namespace graphics
