/*
 * Loads and saves themes as zip archives, in which theme.xml describes the settings and two slide
 * formats and further entries hold their resources. loadSettingsFrom() remembers the file and
 * reads only summaries; the first lock() reads the full documents from that file, and the unlock()
 * matching the last open lock() drops them again. Both ways of loading end in loadFrom(), which
 * checks the archive, reads into scratch formats and takes the result over only at the end, so a
 * refused archive leaves settings and formats as they were. Failures leave as CError.
 */
#include "med/theme/theme.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <wx/datetime.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/document_xml_text.h"
#include "graphics/zip_catalogue.h"
#include "graphics/zip_resources.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/theme/theme_names.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"

namespace med::theme {
namespace {

const wxString kThemeXmlEntry = "theme.xml";

// Never returns, so callers need no code after a refusal. The path is appended only when there is
// one: "CTheme: no theme.xml in the archive: <path>" or the same without the path.
[[noreturn]] void refuseTheme(const wxString& file, const wxString& why) {
    throw CError(kXmlError, "CTheme: " + why + (file.empty() ? wxString() : ": " + file));
}

// Looks at direct children only and skips text and comments; null when there is no such element.
const wxXmlNode* firstThemeChild(const wxXmlNode* parent, const wxString& name) {
    for (const wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

/// The rest of the open entry, refused when longer than `limit`.
bool readThemeEntry(wxInputStream& in, size_t limit, std::string& bytes) {
    // The size is checked on the unpacked bytes before they are added, so a small entry that
    // unpacks to a huge one never fills `bytes` beyond the limit.
    char buffer[65536];
    while (!in.Eof()) {
        in.Read(buffer, sizeof(buffer));
        const size_t count = in.LastRead();
        if (count == 0)
            break;
        if (bytes.size() + count > limit)
            return false;
        bytes.append(buffer, count);
    }
    // The end of the entry is the normal way out; another stream error means the text is
    // incomplete.
    return in.GetLastError() == wxSTREAM_NO_ERROR || in.GetLastError() == wxSTREAM_EOF;
}

/// An attribute that must be a number when it is present.
double readThemeNumber(const wxXmlNode* node, const wxString& name, double absent,
                       const wxString& file) {
    wxString text;
    if (!node->GetAttribute(name, &text))
        return absent;
    // ToCDouble() expects a decimal point whatever the user's locale, so a theme reads alike
    // everywhere. Infinity and NaN parse as numbers and are refused separately.
    double value = 0;
    if (!text.ToCDouble(&value) || !std::isfinite(value))
        refuseTheme(file, "\"" + name + "\" is no number");
    return value;
}

/// Whether `name` has the form the resource store gives its entries
/// ("image3.png", "text0.xml", "memory12").
bool isResourceEntryName(const wxString& name) {
    // At least one digit must follow the prefix: "image3.png" matches, "image" and "images" do
    // not. Other names are ordinary ones and need no entry in the archive.
    for (const char* prefix : {"image", "text", "memory"}) {
        wxString rest;
        if (name.StartsWith(prefix, &rest) && !rest.empty() && wxIsdigit(rest[0]))
            return true;
    }
    return false;
}

/// The first resource entry that `node` or a node below it names and the
/// archive lacks; empty when every one is there.
wxString missingResourceEntry(const wxXmlNode* node, const std::set<wxString>& entries) {
    // Siblings are walked by the loop and children by recursion, so the caller passes the first
    // child, not the parent. A node without a name gives an empty string, which is no resource
    // name.
    for (; node; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = node->GetAttribute("name");
        if (isResourceEntryName(name) && !entries.count(name))
            return name;
        const wxString missing = missingResourceEntry(node->GetChildren(), entries);
        if (!missing.empty())
            return missing;
    }
    return wxString();
}

}  // namespace

// loadFrom() builds its scratch formats in this same order and pairs them by index, and
// getFormatAt() exposes the index. A change of order has to be made in both places.
CTheme::CTheme() {
    m_formats.push_back(peru::newObject<CThemeFormat_43>());
    m_formats.push_back(peru::newObject<CThemeFormat_169>());
}

CTheme::~CTheme() = default;

// Failure is reported by an exception, so a return is always true.
bool CTheme::loadSettingsFrom(const wxFileName& file) {
    m_file = file;
    load(true);
    return true;
}

void CTheme::load(bool settingsOnly) {
    // Silences wxWidgets' own log messages; the caller gets a CError instead.
    wxLogNull quiet;
    wxFileInputStream in(m_file.GetFullPath());
    if (!in.IsOk())
        throw CError(kFileNotReadable, "CTheme: cannot open " + m_file.GetFullPath());
    loadFrom(in, settingsOnly);
}

// Reads from `in` alone; m_file serves only for the error messages here.
void CTheme::loadFrom(wxInputStream& in, bool settingsOnly) {
    wxLogNull quiet;
    const wxString path = m_file.GetFullPath();
    wxZipInputStream zip(in);
    peru::P<graphics::CZipCatalogue> catalogue = peru::newObject<graphics::CZipCatalogue>(&zip);

    // Pictures are found by entry name, so two entries of one name would
    // make the content depend on which one the catalogue keeps.
    std::set<wxString> names;
    for (int index = 0; index < catalogue->getEntryCount(); ++index)
        if (!names.insert(catalogue->getEntry(index)->GetInternalName()).second)
            refuseTheme(path, "the archive holds two entries named " +
                                  catalogue->getEntry(index)->GetInternalName());
    if (!catalogue->openEntry(kThemeXmlEntry))
        refuseTheme(path, "no theme.xml in the archive");
    std::string bytes;
    if (!readThemeEntry(zip, kMaxThemeXmlBytes, bytes))
        refuseTheme(path, "theme.xml cannot be read");

    std::unique_ptr<wxXmlDocument> document;
    try {
        // The parser's exception is turned into the CError that other refusals raise, so callers
        // handle one type.
        document = graphics::parseXmlText(bytes);
    } catch (const wxutil::CWXError& error) {
        refuseTheme(path, "theme.xml is no XML (" + error.getMessage() + ")");
    }
    const wxXmlNode* root = document->GetRoot();
    if (!root || root->GetName() != "theme")
        refuseTheme(path, "theme.xml has no \"theme\" root");

    // A picture whose entry is gone would read as none and leave a hole in
    // the decoration.
    const wxString missing = missingResourceEntry(root->GetChildren(), names);
    if (!missing.empty())
        refuseTheme(path, "the archive lacks the entry " + missing);

    // Without a "settings" element the present values stay. With one, an absent attribute gets the
    // fixed default passed below, not the present value.
    double fadeDuration = m_fadeDuration;
    double duration = m_duration;
    int category = m_category;
    if (const wxXmlNode* settings = firstThemeChild(root, "settings")) {
        fadeDuration = readThemeNumber(settings, "fadeduration", 1.0, path);
        // Written with every theme; a theme without it keeps the default.
        duration = readThemeNumber(settings, "duration", 30.0, path);
        // The range is tested before the conversion, since converting a double that does not fit
        // an int is undefined. A value outside it, such as -1, falls back to 0, and a fraction is
        // cut off.
        const double value = readThemeNumber(settings, "category", 0.0, path);
        category = value >= 0 && value <= kMaxCategory ? int(value) : 0;
    }

    // Read into scratch formats so that a refused archive changes nothing.
    std::vector<peru::P<CThemeFormat>> scratch = {peru::newObject<CThemeFormat_43>(),
                                                  peru::newObject<CThemeFormat_169>()};
    const wxXmlNode* formats = firstThemeChild(root, "formats");
    for (size_t index = 0; index < m_formats.size(); ++index) {
        // Starting from the present content means that an archive without "formats" hands it back
        // in the swap. A full load first clears the copied documents so that none of the old ones
        // lingers.
        scratch[index]->copyContentOf(*m_formats[index]);
        if (!settingsOnly)
            scratch[index]->resetDocument();
        if (!formats)
            continue;
        if (settingsOnly)
            scratch[index]->readSummary(formats, catalogue.get());
        else
            scratch[index]->readDocument(formats, catalogue.get());
    }
    // Has to follow the reading, which is what makes the catalogue load pictures and count
    // refusals, and precede the swap, which could not be undone.
    if (catalogue->getRefusedPictureCount() > 0)
        refuseTheme(path, "a picture of the theme is too large or unreadable");

    // The checks are over. The old content moves into the scratch formats and goes away with them
    // when the function returns.
    for (size_t index = 0; index < m_formats.size(); ++index)
        m_formats[index]->swapContent(*scratch[index]);
    m_fadeDuration = fadeDuration;
    m_duration = duration;
    m_category = category;
}

// Only the first user pays for loading. The count rises after load(), so when that throws, the
// theme stays unlocked and the next lock() tries again.
void CTheme::lock() {
    if (m_useCount == 0)
        load(false);
    ++m_useCount;
}

// A surplus call is ignored, which keeps the count from going negative. After two lock() calls,
// one unlock() leaves the documents in place.
void CTheme::unlock() {
    if (m_useCount <= 0)
        return;
    if (--m_useCount == 0)
        for (const auto& format : m_formats)
            format->resetDocument();
}

void CTheme::save(const wxFileName& file) {
    const wxString path = file.GetFullPath();
    wxXmlDocument document;
    // The nodes are created with new but owned by the document through the root, which deletes
    // them with itself.
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "theme");
    root->AddAttribute("version", "1");
    document.SetRoot(root);
    auto* settings = new wxXmlNode(wxXML_ELEMENT_NODE, "settings");
    settings->AddAttribute("duration", formatNumber(m_duration));
    settings->AddAttribute("fadeduration", formatNumber(m_fadeDuration));
    settings->AddAttribute("category", wxString::Format("%d", m_category));
    auto* formats = new wxXmlNode(wxXML_ELEMENT_NODE, "formats");
    // The two children are linked by hand: SetChildren() stores only the first and sets no parent,
    // hence the SetNext() and SetParent() calls.
    settings->SetNext(formats);
    root->SetChildren(settings);
    settings->SetParent(root);
    formats->SetParent(root);

    // Written beside the old archive and renamed over it only when whole,
    // so a full disk or a refused folder leaves the old theme intact.
    wxTempFileOutputStream out(path);
    bool written = out.IsOk();
    if (written) {
        wxZipOutputStream zip(out);
        {
            peru::P<graphics::CZipResources> store = peru::newObject<graphics::CZipResources>(&zip);
            store->setPngMode(true);
            // Writing a format fills the "formats" node and may put resources into the zip, so it
            // must be finished before theme.xml is written from the same document.
            for (const auto& format : m_formats)
                format->writeXml(formats, store.get());
        }
        written = zip.IsOk() && zip.PutNextEntry(kThemeXmlEntry, wxDateTime::Now()) &&
                  document.Save(zip, 1);
        // Close() stands first so that it runs even after a failure. It writes the zip's
        // directory, without which the archive is unreadable, so its result counts too.
        written = zip.Close() && written;
        // Commit() replaces the old file and is reached only when everything before it succeeded.
        written = written && out.IsOk() && out.Commit();
    }
    if (!written) {
        out.Discard();
        throw CError(kInternalError, "CTheme: could not save the theme to " + path);
    }
    // Set only after success, so a failed save leaves the theme tied to its previous file.
    m_file = file;
}

// Reads the file again rather than copying members: changes not yet saved are missing from the
// copy, and an unreadable file throws here as well.
peru::P<CTheme> CTheme::createSettingsCopy() const {
    peru::P<CTheme> copy = peru::newObject<CTheme>();
    copy->loadSettingsFrom(m_file);
    return copy;
}

wxString CTheme::getName() const { return m_file.GetName(); }

// The key contains the extension, the text passed beside it does not: for a file "a.b" they are
// "med.file.a.b" and "a".
wxString CTheme::getDisplayName() const {
    return wxutil::toWxString(localize(wxutil::fromWxString("med.file." + m_file.GetFullName()),
                                       wxutil::fromWxString(m_file.GetName())));
}

// A bad index throws std::out_of_range; a negative one becomes a huge size_t in the cast and is
// caught the same way.
peru::P<CThemeFormat> CTheme::getFormatAt(int index) const {
    return m_formats.at(static_cast<size_t>(index));
}

}  // namespace med::theme
