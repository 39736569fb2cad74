// authed/data/theme.cpp: loading disc-menu theme archives.
#include "authed/data/theme.h"

#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "authed/data/authoring_enums.h"
#include "authed/data/theme_catalogue.h"
#include "graphics/document_xml_text.h"
#include "peru/parse_error.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"

namespace authed::data {

namespace {

// "theme.xml" holds documents with inline resources at most; a larger entry
// is not a theme.
constexpr size_t kMaxThemeXmlBytes = size_t(16) << 20;

/// The rest of the open entry; false when it is larger than the limit or
/// reading fails.
bool readEntry(wxZipInputStream& zip, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        zip.Read(buffer, sizeof buffer);
        const size_t count = zip.LastRead();
        bytes.append(buffer, count);
        if (bytes.size() > kMaxThemeXmlBytes)
            return false;
        if (count == 0 || zip.Eof())
            return zip.Eof() || zip.GetLastError() == wxSTREAM_NO_ERROR;
        if (zip.GetLastError() != wxSTREAM_NO_ERROR)
            return false;
    }
}

/// 0 or 1 from "themecategory"; anything else 0.
int32_t categoryOf(const wxXmlNode* root) {
    const wxString text = root->GetAttribute("themecategory");
    if (text.empty())
        return 0;
    try {
        const int32_t value = peru::String::toInt(wxutil::fromWxString(text));
        return uint32_t(value) < 2 ? value : 0;
    } catch (const peru::CParseError&) {
        return 0;  // not a number: the default category
    }
}

}  // namespace

CTheme::CTheme() : m_document(graphics::CGraphicDocument::create()) {
    for (int32_t screenType : {kScreen4To3, kScreen16To9}) {
        for (int32_t usage : {kUsageNone, kUsageMainMenu, kUsageSubMenu})
            m_formats.push_back(peru::newObject<CThemeFormat>(screenType, usage));
    }
}

CTheme::~CTheme() = default;

bool CTheme::load(const peru::P<graphics::skin::CPackages>& skins, const wxFileName& file,
                  bool settingsOnly) {
    // Missing or broken archives are answered with false, not with log
    // dialogs; the guard restores logging on every way out.
    wxLogNull silence;
    wxFileInputStream input(file.GetFullPath());
    if (!input.IsOk())
        return false;
    wxZipInputStream zip(input, wxConvUTF8);
    peru::P<CMyZipCatalogue> catalogue = peru::newObject<CMyZipCatalogue>(&zip, skins);
    if (!catalogue->openEntry("theme.xml"))
        return false;
    std::string bytes;
    if (!readEntry(zip, bytes))
        return false;
    std::unique_ptr<wxXmlDocument> document;
    try {
        document = graphics::parseXmlText(bytes);
    } catch (const wxutil::CWXError&) {
        return false;  // the theme keeps what it had
    }
    if (!document->GetRoot())
        return false;
    readXml(document->GetRoot(), catalogue, settingsOnly);
    m_file = file;
    m_skins = skins;
    return true;
}

void CTheme::readXml(const wxXmlNode* root, graphics::IResourceInputStore* store,
                     bool settingsOnly) {
    m_settingsOnly = settingsOnly;
    m_thumbnail.reset();
    wxFileName source;
    m_thumbnail.reset(store->getBitmap(root, "attachment-thumbnail", source));
    m_category = categoryOf(root);
    m_customDisplayName = root->GetAttribute("customdisplayname");
    if (settingsOnly)
        return;
    if (const wxXmlNode* document = wxutil::findXmlChild(root, "document"))
        m_document->readXml(document, store);
    if (const wxXmlNode* formats = wxutil::findXmlChild(root, "formats"))
        readFormats(formats, store);
}

void CTheme::readFormats(const wxXmlNode* formats, graphics::IResourceInputStore* store) {
    std::vector<wxXmlNode*> children;
    wxutil::findXmlChildren(formats, "format", children);
    for (const wxXmlNode* child : children) {
        peru::P<CThemeFormat> format = peru::newObject<CThemeFormat>();
        format->readXml(child, store);
        // Replaces the first default of the same pair; other pairs are not used.
        for (peru::P<CThemeFormat>& existing : m_formats) {
            if (existing->getScreenType() == format->getScreenType() &&
                existing->getUsage() == format->getUsage()) {
                existing = format;
                break;
            }
        }
    }
}

peru::P<CThemeFormat> CTheme::getFormat(int32_t screenType, int32_t usage) const {
    const int32_t wanted = usage == kUsageChapter ? kUsageSubMenu : usage;
    for (const peru::P<CThemeFormat>& format : m_formats) {
        if (format->getScreenType() == screenType && format->getUsage() == wanted)
            return format;
    }
    return nullptr;
}

}  // namespace authed::data
