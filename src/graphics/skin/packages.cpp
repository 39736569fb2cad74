// graphics/skin/packages.cpp: the skin package registry.
#include "graphics/skin/packages.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "graphics/skin/package.h"
#include "graphics/skin/skin.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::skin {

namespace {

/// The folder's file names matching the pattern (case ignored), sorted by
/// name ignoring case, as the platform's listings are.
std::vector<wxString> listFiles(const wxString& folder, const wxString& pattern) {
    std::vector<wxString> names;
    if (!wxDir::Exists(folder))
        return names;
    wxLogNull quiet;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    // Both sides are lowered because wxMatchWild compares case exactly; "*.GRSKN" then finds
    // "a.grskn".
    const wxString lowerPattern = pattern.Lower();
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES); more; more = dir.GetNext(&name))
        if (wxMatchWild(lowerPattern, name.Lower(), false))
            names.push_back(name);
    // Names that differ only in case fall back to the exact comparison, so the order does not
    // depend on how the directory lists them: "A.x" comes before "a.x".
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) {
        const int folded = a.CmpNoCase(b);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

}  // namespace

void CPackages::addPackage(CPackage* package) {
    for (const auto& skin : package->getSkins()) {
        // The set spans all packages and also catches an id repeated inside this one. An empty id
        // counts like any other, so two skins with empty ids collide.
        if (!m_knownIds.insert(skin->getId()).second)
            throw wxutil::CWXError("Could not add package. Skin added twice? : " + skin->getId());
    }
    // Appended only after every id has passed, so findSkin never sees the skins of a rejected
    // package.
    m_packages.push_back(package);
}

void CPackages::loadFolder(const wxFileName& folder, const wxString& pattern) {
    const wxString path = folder.GetFullPath();
    for (const wxString& name : listFiles(path, pattern)) {
        peru::P<CPackage> package = CPackage::create();
        package->load(wxFileName(path, name));
        // A file that could not be read arrives here as a package without skins; it enters no ids
        // but still takes its place in the list.
        addPackage(package.get());
    }
}

peru::P<CSkin> CPackages::findSkin(const wxString& id) const {
    for (const auto& package : m_packages)
        if (peru::P<CSkin> skin = package->findSkin(id))
            return skin;
    throw peru::CError(peru::String(u"Could not find skin for id=") + wxutil::fromWxString(id),
                       peru::String(peru::SNull()));
}

}  // namespace graphics::skin
