// authed/data/editable.cpp: movies that carry their description as text.
#include "authed/data/editable.h"

#include <tinyxml.h>
#include <wx/buffer.h>

#include "moviedisc/infilexml/xml_text.h"
#include "peru/cast.h"
#include "peru/guarded_xml.h"
#include "peru/wxutil/wx_string.h"

namespace authed::data {

namespace {

const char kEditorResource[] = "editor.xml";
const char kMoviediscResource[] = "moviedisc.xml";

// Stores the plain UTF-8 bytes without a closing zero; readText therefore relies on the stored
// length.
void addText(wxXmlNode* node, graphics::IResourceOutputStore* store, const char* name,
             const wxString& text) {
    if (text.empty())
        return;
    const wxScopedCharBuffer bytes = text.utf8_str();
    wxMemoryBuffer memory;
    memory.AppendData(bytes.data(), bytes.length());
    store->addMemory(node, name, memory);
}

// When the store has no such resource, `text` keeps its former value and is not emptied.
void readText(const wxXmlNode* node, graphics::IResourceInputStore* store, const char* name,
              wxString& text) {
    wxMemoryBuffer memory;
    if (store->getMemory(node, name, memory))
        text = wxString::FromUTF8(static_cast<const char*>(memory.GetData()), memory.GetDataLen());
}

}  // namespace

CEditable::CEditable() = default;

CEditable::~CEditable() = default;

void CEditable::setMoviedisc(const moviedisc::infilexml::CInfile& description) {
    const wxString printed =
        wxutil::toWxString(moviedisc::infilexml::xmlNodeToString(description, peru::String("infile")));
    // The wrapper is what writeDescription expects later: a root element with the "infile" element
    // as its direct child. Both texts start out equal.
    m_editorText = "<moviedisc-xml>\n" + printed + "\n</moviedisc-xml>\n";
    m_moviediscText = m_editorText;
}

void CEditable::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) {
    CMovie::writeXml(node, store);
    addText(node, store, kEditorResource, m_editorText);
    addText(node, store, kMoviediscResource, m_moviediscText);
}

void CEditable::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    CMovie::readXml(node, store);
    readText(node, store, kEditorResource, m_editorText);
    readText(node, store, kMoviediscResource, m_moviediscText);
}

// The base part is copied from any movie, the texts only from another editable one. After copying
// from a different kind, this object still has its earlier texts.
void CEditable::copyMovieFrom(CMovie* other) {
    CMovie::copyMovieFrom(other);
    if (auto* editable = peru::query<CEditable>(other)) {
        m_editorText = editable->m_editorText;
        m_moviediscText = editable->m_moviediscText;
    }
}

// Parses the stored text anew on each call, so every caller gets a description object of its own.
// Empty text, a parse error, a missing root and a missing "infile" child all end in null, which
// callers must expect.
peru::P<moviedisc::infilexml::CInfile> CEditable::writeDescription(double) {
    if (m_moviediscText.empty())
        return nullptr;
    // The text was printed in the code page, which is UTF-8.
    const wxScopedCharBuffer bytes = m_moviediscText.utf8_str();
    TiXmlDocument document;
    int errorRow = 0;
    if (!peru::parseXmlGuarded(document, std::string_view(bytes.data(), bytes.length()),
                               TIXML_DEFAULT_ENCODING, errorRow))
        return nullptr;
    const TiXmlElement* root = document.RootElement();
    if (!root)
        return nullptr;
    // The root's name is not checked, and only the first "infile" child is used.
    const TiXmlElement* element = root->FirstChildElement("infile");
    if (!element)
        return nullptr;
    peru::P<moviedisc::infilexml::CInfile> description = moviedisc::infilexml::CInfile::create();
    description->readXml(*element);
    return description;
}

// Gives an empty movie of the same kind; the texts have to come from copyMovieFrom, readXml or
// setMoviedisc.
peru::P<CMovie> CSlideshow::createInstance() const { return peru::newObject<CSlideshow>(); }

peru::P<CMovie> CEditedMovie::createInstance() const { return peru::newObject<CEditedMovie>(); }

}  // namespace authed::data
