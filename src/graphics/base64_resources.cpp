// graphics/base64_resources.cpp: the inline base64 store.
#include "graphics/base64_resources.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <wx/bitmap.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextxml.h>
#include <wx/xml/xml.h>

#include "graphics/encode_base64.h"
#include "graphics/graphic_text.h"
#include "graphics/picture_size.h"
#include "graphics/raw_text_node.h"
#include "images/wxjng/register_jng_handler.h"
#include "peru/base64.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

/// Whether a linked picture file's header gives a size within the picture
/// budget; the header is looked for in its first MiB (JPEG metadata comes
/// before the frame size).
bool isLinkedPictureWithinBudget(const wxFileName& fileName) {
    wxFFile file(fileName.GetFullPath(), "rb");
    if (!file.IsOpened())
        return false;
    std::vector<unsigned char> head(size_t(1) << 20);
    const size_t got = file.Read(head.data(), head.size());
    return isPictureWithinBudget(head.data(), got);
}

/// The first text or CDATA child.
const wxXmlNode* contentNodeOf(const wxXmlNode* node) {
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            return child;
    return nullptr;
}

/// Without the white space at its end, as `wxString::Trim` cuts it.
std::string_view trimmedEnd(std::string_view text) {
    const size_t last = text.find_last_not_of(" \t\r\n\v\f");
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

int bitmapTypeOf(const wxString& extension) {
    if (extension.IsSameAs("bmp", false))
        return wxBITMAP_TYPE_BMP;
    if (extension.IsSameAs("jng", false))
        return wxjng::kJngBitmapType;
    if (extension.IsSameAs("jpg", false))
        return wxBITMAP_TYPE_JPEG;
    if (extension.IsSameAs("png", false))
        return wxBITMAP_TYPE_PNG;
    return -1;
}

/// A memory stream over decoded bytes that it owns: each picture's bytes
/// are freed as soon as it is loaded, not with the store.
class CDecodedStream : public wxMemoryInputStream {
public:
    CDecodedStream(uint8_t* bytes, size_t count)
        : wxMemoryInputStream(bytes, count), m_bytes(bytes) {}

private:
    std::unique_ptr<uint8_t[]> m_bytes;
};

/// A font weight the toolkit takes: a multiple of 100 up to 1000, or one of the old
/// constants 90 to 92. A stored buffer's weight comes from the file, and any other
/// value fails the toolkit's assertions when the text is drawn.
wxFontWeight takenWeight(int weight) {
    if (weight >= 90 && weight <= 92)
        return static_cast<wxFontWeight>(weight);
    if (weight < 1 || weight > 1000)
        return wxFONTWEIGHT_NORMAL;
    return static_cast<wxFontWeight>(std::max(100, (weight + 50) / 100 * 100));
}

void repairWeight(wxRichTextAttr& attributes) {
    if (attributes.HasFontWeight())
        attributes.SetFontWeight(takenWeight(attributes.GetFontWeight()));
}

/// Every font weight of the object and its children, as the toolkit takes them.
void repairWeights(wxRichTextObject& object) {
    repairWeight(object.GetAttributes());
    if (auto* composite = dynamic_cast<wxRichTextCompositeObject*>(&object))
        for (wxRichTextObject* child : composite->GetChildren())
            repairWeights(*child);
}

}  // namespace

CBase64Resources::CBase64Resources() : m_factory(getSkinManager().get()) {
    // Without a ZIP store in the process the JNG handler may be missing,
    // and pictures with alpha would be lost.
    wxjng::registerJngHandler();
}

CBase64Resources::~CBase64Resources() = default;

wxXmlNode* CBase64Resources::addBase64Node(wxXmlNode* parent, const wxString& name,
                                           const wxMemoryOutputStream& stream) {
    wxStreamBuffer* buffer = stream.GetOutputStreamBuffer();
    std::unique_ptr<char[]> text(
        encodeBase64(buffer->GetBufferStart(), static_cast<int32_t>(stream.GetLength())));
    wxXmlNode* node = wxutil::addXmlChild(parent, name);
    wxXmlNode* cdata = wxutil::addXmlCDataChild(node, "base64");
    cdata->SetContent(wxString::FromAscii(text ? text.get() : ""));
    return node;
}

std::unique_ptr<wxMemoryInputStream> CBase64Resources::getBase64Stream(const wxXmlNode* parent,
                                                                       const wxString& name) {
    const wxXmlNode* child = wxutil::findChildNode(parent, name);
    const wxXmlNode* content = child ? contentNodeOf(child) : nullptr;
    if (!content)
        return nullptr;
    // A section left in the reader's text (plain ASCII) decodes where it
    // lies; the toolkit's wide strings are converted first.
    std::string text;
    std::string_view ascii;
    if (auto* raw = dynamic_cast<const CRawTextNode*>(content)) {
        ascii = trimmedEnd(raw->getBytes());
    } else {
        wxString wide = content->GetContent();
        wide.Trim(true);
        // Characters outside ASCII are no base64; they decode as the
        // tolerant decoder decodes any stray byte.
        text.reserve(wide.length());
        for (wxUniChar c : wide)
            text.push_back(c.IsAscii() ? static_cast<char>(c.GetValue()) : '\x80');
        ascii = text;
    }
    if (ascii.empty())
        return nullptr;
    uint8_t* bytes = nullptr;
    int32_t count = 0;
    if (ascii.size() > static_cast<size_t>(INT32_MAX) ||
        !peru::base64DecodeUnpadded(ascii.data(), static_cast<int32_t>(ascii.size()), bytes, count))
        return nullptr;
    return std::make_unique<CDecodedStream>(bytes, static_cast<size_t>(count));
}

void CBase64Resources::addRichTextBuffer(wxXmlNode* parent, const wxString& name,
                                         wxRichTextBuffer& buffer) {
    wxMemoryOutputStream stream;
    wxRichTextXMLHandler handler("XML", "xml", wxRICHTEXT_TYPE_XML);
    handler.SaveFile(&buffer, stream);
    addBase64Node(parent, name, stream);
}

void CBase64Resources::addMemory(wxXmlNode* parent, const wxString& name,
                                 const wxMemoryBuffer& memory) {
    wxMemoryOutputStream stream;
    stream.Write(memory.GetData(), memory.GetDataLen());
    addBase64Node(parent, name, stream);
}

void CBase64Resources::addBitmap(wxXmlNode* parent, const wxString& name, const wxBitmap& bitmap,
                                 const wxFileName& source) {
    if (m_linkFiles && source.IsOk() && source.FileExists())
        return;
    if (!bitmap.IsOk())
        return;
    wxImage image = bitmap.ConvertToImage();
    bool transparent = image.HasMask() || image.HasAlpha();
    wxMemoryOutputStream stream;
    if (!image.SaveFile(stream, transparent ? wxjng::kJngBitmapType : wxBITMAP_TYPE_JPEG))
        return;
    wxXmlNode* node = addBase64Node(parent, name, stream);
    node->AddAttribute("extension", transparent ? "jng" : "jpg");
}

void CBase64Resources::addUniqueResource(wxXmlNode* node, const wxString& type,
                                         IReusableResource* resource) {
    m_unique.write(node, type, resource, this);
}

wxRichTextBuffer* CBase64Resources::getRichTextBuffer(const wxXmlNode* parent,
                                                      const wxString& name) {
    std::unique_ptr<wxMemoryInputStream> stream = getBase64Stream(parent, name);
    if (!stream)
        return nullptr;
    wxRichTextBuffer* buffer = m_factory ? m_factory->createBuffer(nullptr) : new wxRichTextBuffer;
    wxRichTextXMLHandler handler("XML", "xml", wxRICHTEXT_TYPE_XML);
    handler.LoadFile(buffer, *stream);
    repairWeights(*buffer);
    wxRichTextAttr basic = buffer->GetBasicStyle();
    repairWeight(basic);
    buffer->SetBasicStyle(basic);
    wxRichTextAttr initial = buffer->GetDefaultStyle();
    repairWeight(initial);
    buffer->SetDefaultStyle(initial);
    buffer->Modify(true);
    return buffer;
}

bool CBase64Resources::getMemory(const wxXmlNode* parent, const wxString& name,
                                 wxMemoryBuffer& memory) {
    std::unique_ptr<wxMemoryInputStream> stream = getBase64Stream(parent, name);
    if (!stream)
        return false;
    size_t length = stream->GetLength();
    memory.SetDataLen(0);
    stream->Read(memory.GetAppendBuf(length), length);
    memory.UngetAppendBuf(stream->LastRead());
    return true;
}

wxBitmap* CBase64Resources::loadLinked(const wxFileName& fileName, bool& applied) {
    applied = m_linkFiles && fileName.IsOk();
    if (!applied)
        return nullptr;
    wxImage image;
    {
        wxLogNull quiet;
        if (!fileName.FileExists())
            return nullptr;
        if (!isLinkedPictureWithinBudget(fileName)) {
            ++m_refusedPictures;
            return nullptr;
        }
        if (!image.LoadFile(fileName.GetFullPath(), wxBITMAP_TYPE_ANY))
            return nullptr;
    }
    return new wxBitmap(image);
}

wxBitmap* CBase64Resources::getBitmap(const wxXmlNode* parent, const wxString& name,
                                      wxFileName& fileName) {
    bool linked = false;
    if (wxBitmap* bitmap = loadLinked(fileName, linked); linked)
        return bitmap;
    const wxXmlNode* child = wxutil::findChildNode(parent, name);
    if (!child)
        return nullptr;
    int type = bitmapTypeOf(child->GetAttribute("extension"));
    if (type < 0)
        return nullptr;
    return loadBitmap(parent, name, type, fileName);
}

wxBitmap* CBase64Resources::loadBitmap(const wxXmlNode* parent, const wxString& name,
                                       int bitmapType, wxFileName& fileName) {
    bool linked = false;
    if (wxBitmap* bitmap = loadLinked(fileName, linked); linked)
        return bitmap;
    std::unique_ptr<wxMemoryInputStream> stream = getBase64Stream(parent, name);
    if (!stream)
        return nullptr;
    fileName.Clear();
    const wxStreamBuffer* decoded = stream->GetInputStreamBuffer();
    if (!isPictureWithinBudget(static_cast<const unsigned char*>(decoded->GetBufferStart()),
                               decoded->GetBufferSize())) {
        ++m_refusedPictures;
        return nullptr;
    }
    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile(*stream, static_cast<wxBitmapType>(bitmapType)) || !image.IsOk())
            return nullptr;
    }
    return new wxBitmap(image);
}

wxString CBase64Resources::getTypeName(const wxXmlNode* node) { return node->GetAttribute("type"); }

peru::P<IReusableResource> CBase64Resources::getUniqueResource(const wxXmlNode* node,
                                                               const wxString& type,
                                                               IReusableResource* prototype) {
    // A prototype that turns out not to be needed keeps the factory unused.
    if (peru::P<CGraphicText> text = toGraphicText(prototype))
        text->setBufferFactory(m_factory);
    return m_unique.read(node, type, prototype, this);
}

}  // namespace graphics
