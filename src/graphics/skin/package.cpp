// graphics/skin/package.cpp: skin package files.
#include "graphics/skin/package.h"

#include <memory>
#include <string>

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/document_xml_text.h"
#include "graphics/resource_store.h"
#include "graphics/skin/skin.h"
#include "graphics/xml_values.h"
#include "graphics/zip_catalogue.h"
#include "graphics/zip_resources.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/xml_nodes.h"

namespace graphics::skin {

namespace {

// Loads and saves skin packages as ZIP archives. Loading finds the XML entry through a catalogue
// over the ZIP stream, reads it into memory under a size limit, parses it and passes its root to
// readXml, with the same catalogue as the store for the skins' resources. Saving runs the other
// way: the skins fill an XML tree in memory while the store writes to the ZIP, and the tree
// follows as the final entry. Loaded skins are appended to those already held.
const char kPackageXml[] = "package.xml";

/// The rest of the open entry, at most `limit` bytes; false when more
/// remain or reading fails.
bool readEntry(wxInputStream& in, size_t limit, std::string& bytes) {
    char buffer[16384];
    for (;;) {
        in.Read(buffer, sizeof(buffer));
        const size_t got = in.LastRead();
        // Nothing read means either the end or an error, and Eof tells the two apart; a short read
        // just goes round again.
        if (got == 0)
            return in.Eof();
        // Checked before appending, so the text never outgrows the limit: at 16 MiB, 1024 full
        // buffers of 16384 bytes pass and one byte more fails.
        if (bytes.size() + got > limit)
            return false;
        bytes.append(buffer, got);
    }
}

}  // namespace

peru::P<CPackage> CPackage::create() { return peru::newObject<CPackage>(); }

void CPackage::addSkin(CSkin* skin) {
    if (skin)
        m_skins.push_back(skin);
}

void CPackage::writeXml(wxXmlNode* root, IResourceOutputStore* store) {
    for (const auto& skin : m_skins)
        skin->writeXml(wxutil::addXmlChild(root, skin->getTypeName()), store);
}

void CPackage::readXml(const wxXmlNode* root, IResourceInputStore* store) {
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (peru::P<CSkin> skin = createSkin(child->GetName())) {
            skin->readXml(child, store);
            // Reached only when the skin was read without an exception, so a failing skin is left
            // out while those before it stay.
            m_skins.push_back(skin);
        }
    }
}

void CPackage::load(const wxFileName& file) {
    // Restores whatever logging state the caller had.
    wxLogNull quiet;
    wxFileInputStream in(file.GetFullPath());
    if (in.IsOk())
        loadFrom(in);
}

void CPackage::loadFrom(wxInputStream& in) {
    wxLogNull quiet;
    wxZipInputStream zip(in, wxConvLocal);
    peru::P<CZipCatalogue> catalogue = peru::newObject<CZipCatalogue>(&zip);
    if (!catalogue->openEntry(kPackageXml))
        return;
    std::string bytes;
    if (!readEntry(zip, kMaxPackageXmlBytes, bytes))
        return;
    std::unique_ptr<wxXmlDocument> document;
    try {
        document = parseXmlText(bytes);
    } catch (const wxutil::CWXError&) {
        return;  // a broken package holds no skins; nothing else is lost
    }
    readXml(document->GetRoot(), catalogue.get());
}

void CPackage::save(const wxFileName& file) {
    const wxString path = file.GetFullPath();
    wxFileOutputStream out(path);
    if (!out.IsOk())
        throw wxutil::CWXError("Could not write skin package: " + path);
    wxZipOutputStream zip(out, -1, wxConvLocal);
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "project");
    setXmlIntAttribute(root, "version", 1);
    document.SetRoot(root);
    {
        peru::P<CZipResources> store = peru::newObject<CZipResources>(&zip);
        writeXml(root, store.get());
    }
    // A ZIP stream writes one entry at a time, so the tree goes out only after writeXml is through
    // with the store.
    zip.PutNextEntry(kPackageXml, wxDateTime::Now());
    const bool saved = document.Save(zip, 1);
    // Closing the ZIP writes its central directory into the file stream, so it must precede the
    // file's own Close.
    const bool closed = zip.Close();
    if (!saved || !closed || !out.Close())
        throw wxutil::CWXError("Could not write skin package: " + path);
}

peru::P<CSkin> CPackage::findSkin(const wxString& id) const {
    for (const auto& skin : m_skins)
        if (skin->getId().IsSameAs(id, false))
            return skin;
    return nullptr;
}

}  // namespace graphics::skin
