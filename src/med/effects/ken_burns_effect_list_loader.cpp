// med/effects/ken_burns_effect_list_loader.cpp: Ken Burns template files.
#include "med/effects/ken_burns_effect_list_loader.h"

#include <cstdio>
#include <fstream>

#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "med/core/xml_file.h"
#include "med/effects/ken_burns.h"
#include "peru/wxutil/xml_attributes.h"

namespace med {

// The values exist from construction on, so reading and writing XML can use them without a null
// check.
CKenBurnsEffectListLoaderItem::CKenBurnsEffectListLoaderItem()
    : m_params(createKenBurnsParams(kKenBurnsCustom)) {}

peru::P<CKenBurnsEffectListLoaderItem> CKenBurnsEffectListLoaderItem::create() {
    return peru::newObject<CKenBurnsEffectListLoaderItem>();
}

// An absent attribute gives an empty string, so earlier contents do not survive a second read.
void CKenBurnsEffectListLoaderItem::readXml(const wxXmlNode* element) {
    m_textId = wxutil::getXmlAttribute(element, "textid", wxString());
    m_text = wxutil::getXmlAttribute(element, "text", wxString());
    m_image = wxutil::getXmlAttribute(element, "img", wxString());
    m_params->readXml(element);
}

// The attribute names must stay the same as in readXml, or saved templates lose their texts when
// loaded again.
void CKenBurnsEffectListLoaderItem::writeXml(wxXmlNode* element) const {
    wxutil::setXmlAttribute(element, "textid", m_textId);
    wxutil::setXmlAttribute(element, "text", m_text);
    wxutil::setXmlAttribute(element, "img", m_image);
    m_params->writeXml(element);
}

peru::P<CKenBurnsEffectListLoader> CKenBurnsEffectListLoader::create() {
    return peru::newObject<CKenBurnsEffectListLoader>();
}

bool CKenBurnsEffectListLoader::load(const wxFileName& file) {
    // Cleared before reading, so a failed load does not leave templates of an earlier file behind.
    m_items.clear();
    std::unique_ptr<wxXmlDocument> document = readXmlFile(file.GetFullPath());
    if (!document || !document->GetRoot())
        return false;
    const wxXmlNode* effects = wxutil::findXmlChild(document->GetRoot(), "effects");
    // A readable file without an "effects" element counts as loaded, with no templates; only an
    // unreadable one answers false.
    if (!effects)
        return true;
    // The pointers belong to the document, which lives until the function returns; the items take
    // their values from them before that.
    std::vector<wxXmlNode*> elements;
    wxutil::findXmlChildren(effects, "effect", elements);
    for (const wxXmlNode* element : elements) {
        peru::P<CKenBurnsEffectListLoaderItem> item = CKenBurnsEffectListLoaderItem::create();
        item->readXml(element);
        m_items.push_back(item);
    }
    return true;
}

bool CKenBurnsEffectListLoader::save(const wxFileName& file) const {
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "movieeditor");
    // The document owns the root from here and frees the whole tree, so the nodes made with new
    // need no delete.
    document.SetRoot(root);
    wxXmlNode* effects = new wxXmlNode(wxXML_ELEMENT_NODE, "effects");
    wxutil::appendXmlChild(root, effects);
    for (const peru::P<CKenBurnsEffectListLoaderItem>& item : m_items) {
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "effect");
        item->writeXml(element);
        wxutil::appendXmlChild(effects, element);
    }
    // A cut-off write must not replace the file the user had.
    const std::string text = graphics::toXmlText(document, 1);
    const wxString target = file.GetFullPath();
    // The temporary file lies beside the target, so the rename stays within one folder and copies
    // no data.
    const wxString temporary = target + ".new";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary.fn_str(), std::ios::binary | std::ios::trunc);
        // The flush is tested too, because a full disk may show only when buffered data is written
        // out. On failure the target has not been touched yet.
        if (!out || !out.write(text.data(), std::streamsize(text.size())) || !out.flush()) {
            std::remove(temporary.fn_str());
            return false;
        }
    }
    // Only this step touches the target, after the complete text has been written.
    if (std::rename(temporary.fn_str(), target.fn_str()) != 0) {
        std::remove(temporary.fn_str());
        return false;
    }
    return true;
}

}  // namespace med
