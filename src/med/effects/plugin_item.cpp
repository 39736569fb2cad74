// med/effects/plugin_item.cpp: reading plug-in descriptions.
#include "med/effects/plugin_item.h"

#include <vector>

#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "graphics/picture_size.h"
#include "med/core/image_functions.h"
#include "med/core/xml_file.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace med {

namespace {

// Fills plug-in items from XML descriptions and tells filter items from other objects. The load of
// each kind passes its root and source element names to loadDescription, which runs
// readDescription and, within it, readIcons; the icons need m_folder, which is set at the start.
// Loading appends to m_parameters and does not reset every field, so an item is to be loaded once.
// The text below remains as the display name when the description gives no "text".
constexpr const char* kNoName = "No Transition Name";
// The size of the blank menu icon of a description without "icon-menu".
constexpr int kMenuIconSize = 24;

// The description's file names may use "\" between folders.
wxString fileInFolder(const wxString& folder, wxString name) {
    name.Replace("\\", "/");
    // Plain joining, so the name is taken as relative to the folder: "/a/fade" and "img\icon.png"
    // give "/a/fade/img/icon.png", and an empty name gives the folder with its separator.
    return wxFileName(folder, "").GetPathWithSep() + name;
}

// The picture of an existing file within the pixel budget, or an invalid
// image; never a log line.
wxImage loadPicture(const wxString& path) {
    wxLogNull quiet;
    wxFFile file(path, "rb");
    const wxFileOffset length = file.IsOpened() ? file.Length() : 0;
    if (length <= 0)
        return wxImage();
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    // Checked on the encoded bytes before decoding, as a small file can unpack into a very large
    // bitmap.
    if (file.Read(bytes.data(), bytes.size()) != bytes.size() ||
        !graphics::isPictureWithinBudget(bytes.data(), bytes.size()))
        return wxImage();
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage picture;
    picture.LoadFile(stream, wxBITMAP_TYPE_ANY);
    return picture;
}

}  // namespace

CPluginItem::~CPluginItem() = default;

peru::P<IExtraParams> CPluginItem::getParams() const {
    peru::P<CExtraParamsImpl> all = CExtraParamsImpl::create();
    for (const peru::P<CPluginParams>& parameter : m_parameters)
        all->addAll(*parameter->getValues());
    return all;
}

bool CPluginItem::loadDescription(const wxString& path, const wxString& rootName,
                                  const wxString& sourceElement) {
    m_folder = wxFileName(path).GetPath();
    m_displayName = kNoName;
    m_source.clear();
    std::unique_ptr<wxXmlDocument> document = readXmlFile(path);
    // An unreadable document raises nothing at this point: the source stays empty and the answer
    // is false. A wrong root leaves earlier, before m_file is set.
    if (document && document->GetRoot()) {
        if (document->GetRoot()->GetName() != rootName)
            return false;
        readDescription(*document, sourceElement);
    }
    m_source.Replace("\\", "/");
    m_file = wxFileName(fileInFolder(m_folder, m_source));
    return !m_source.empty() && !m_hidden;
}

void CPluginItem::readDescription(const wxXmlDocument& document, const wxString& sourceElement) {
    const wxXmlNode* root = document.GetRoot();
    if (const wxXmlNode* name = wxutil::findXmlChild(root, "name")) {
        m_specialUse = wxutil::getXmlIntAttribute(name, "specialuse", 0);
        m_useOnly = wxutil::getXmlIntAttribute(name, "useonly", 0);
        m_textId = wxutil::getXmlAttribute(name, "textid", wxString());
        wxString duration;
        m_defaultDuration = kDefaultDuration;
        // A duration that is no number keeps the default.
        if (wxutil::readAttribute(name, "defaultduration", duration) &&
            !wxutil::parseDouble(duration, m_defaultDuration, -1, -1))
            m_defaultDuration = kDefaultDuration;
        // With a "textid" but no "text" the name stays at the placeholder, because the localized
        // lookup is made only with a text at hand.
        wxString text = wxutil::getXmlAttribute(name, "text", wxString());
        if (!m_textId.empty() && !text.empty())
            m_displayName = wxutil::localizeWx(wxutil::fromWxString(m_textId),
                                               wxutil::fromWxString(text));
        else if (m_textId.empty() && !text.empty())
            m_displayName = text;
    }
    if (const wxXmlNode* source = wxutil::findXmlChild(root, sourceElement))
        m_source = wxutil::getXmlAttribute(source, "src", wxString());
    readIcons(document);
    if (const wxXmlNode* params = wxutil::findXmlChild(root, "params")) {
        // Only "false", in any letter case, makes the plug-in visible; a missing "hide" or a value
        // such as "0" hides it, and its parameters are then not read. Without a "params" element
        // m_hidden keeps its initial true, so a description has to carry that element to be shown.
        m_hidden = wxutil::getXmlAttribute(params, "hide", "true").Lower() != "false";
        if (!m_hidden) {
            std::vector<wxXmlNode*> children;
            wxutil::findXmlChildren(params, "param", children);
            for (const wxXmlNode* child : children) {
                peru::P<CPluginParams> parameter = CPluginParams::create();
                parameter->readXml(m_displayName, child);
                m_parameters.push_back(parameter);
            }
        }
    }
}

void CPluginItem::readIcons(const wxXmlDocument& document) {
    const wxXmlNode* root = document.GetRoot();
    if (const wxXmlNode* icon = wxutil::findXmlChild(root, "icon")) {
        wxString source = wxutil::getXmlAttribute(icon, "src", wxString());
        wxImage picture = source.empty() ? wxImage() : loadPicture(fileInFolder(m_folder, source));
        if (picture.IsOk()) {
            m_icon = std::make_unique<wxBitmap>(picture);
            m_fadedIcon = std::make_unique<wxBitmap>(limitImageAlpha(picture, kFadedIconAlpha));
        }
    }
    // The blank icon is for a missing element only: an "icon-menu" whose picture does not load
    // leaves getMenuIcon null.
    if (const wxXmlNode* menu = wxutil::findXmlChild(root, "icon-menu")) {
        wxString source = wxutil::getXmlAttribute(menu, "src", wxString());
        wxImage picture = source.empty() ? wxImage() : loadPicture(fileInFolder(m_folder, source));
        if (picture.IsOk())
            m_menuIcon = std::make_unique<wxBitmap>(picture);
    } else {
        m_menuIcon = std::make_unique<wxBitmap>(kMenuIconSize, kMenuIconSize);
    }
}

peru::P<CAnimationItem> CAnimationItem::create() {
    return peru::newObject<CAnimationItem>();
}

bool CAnimationItem::load(const wxString& path) {
    return loadDescription(path, "transitionfile", "sequence");
}

peru::P<CFilterItem> CFilterItem::create() {
    return peru::newObject<CFilterItem>();
}

bool CFilterItem::load(const wxString& path) {
    // Must come before the special use is asked, which is 0 until the description has been read.
    bool usable = loadDescription(path, "filterfile", "filter");
    return usable || getSpecialUse() == 100;
}

CFilterItem* toFilterItem(peru::IBase* object, bool descend) {
    if (!object)
        return nullptr;
    peru::IBase* delegate = nullptr;
    peru::SCastCandidate* chain = nullptr;
    if (!object->queryCast(typeid(CFilterItem), delegate, chain))
        return nullptr;
    // With descend set, a delegate decides alone: the object itself and its chain are then not
    // tried.
    if (delegate && descend)
        return toFilterItem(delegate, true);
    if (auto* item = dynamic_cast<CFilterItem*>(object))
        return item;
    // Candidates are tried without following their delegates, though a candidate's own chain is
    // still walked. The first filter item found wins.
    for (; chain; chain = chain->next)
        if (CFilterItem* item = toFilterItem(chain->candidate, false))
            return item;
    return nullptr;
}

wxString getPluginSourceUriText(CPluginItem& item, const wxFileName& animationsFolder,
                                const wxFileName& filterFolder) {
    const wxFileName& base = toFilterItem(&item, true) ? filterFolder : animationsFolder;
    wxFileName file = item.getFile();
    // Changes only the local copy. With the base "/p/filters", the file "/p/filters/fade/fade.xml"
    // becomes "fade/fade.xml".
    file.MakeRelativeTo(base.GetFullPath());
    wxString text = file.GetFullPath();
    text.Replace("\\", "/");
    return text;
}

}  // namespace med
