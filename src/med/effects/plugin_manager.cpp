// med/effects/plugin_manager.cpp: loading the plug-in catalogue.
#include "med/effects/plugin_manager.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/filefn.h>

#include "med/core/error.h"
#include "med/shell/movie_editor_app.h"

namespace med {

// Builds the catalogue by searching the two plug-in folders with their subfolders, loading each
// matching description and filing it either in a slot for its special use or in the general list.
// The search compares names in lower case and sorts the paths without regard to case, so the load
// order follows the path names rather than the directory's own order. That order matters: it sets
// the indices that getItemName takes and findItemsByName returns, and a later item replaces an
// earlier one in the same slot.
std::vector<wxString> findFilesIgnoringCase(const wxString& folder, const wxString& pattern) {
    wxArrayString all;
    wxDir::GetAllFiles(folder, &all, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    std::vector<wxString> found;
    const wxString lowerPattern = pattern.Lower();
    for (const wxString& path : all)
        if (wxMatchWild(lowerPattern, wxFileName(path).GetFullName().Lower(), false))
            found.push_back(path);
    std::sort(found.begin(), found.end(),
              [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
    return found;
}

peru::P<CPluginManager> CPluginManager::create() {
    return peru::newObject<CPluginManager>();
}

peru::P<CPluginManager> CPluginManager::create(const wxFileName& animationsFolder,
                                               const wxFileName& filterFolder) {
    peru::P<CPluginManager> manager = create();
    manager->m_hasFolders = true;
    manager->m_animationsFolder = animationsFolder;
    manager->m_filterFolder = filterFolder;
    return manager;
}

wxFileName CPluginManager::getAnimationsFolder() const {
    // Without folders of its own the manager asks the application on each call, so the application
    // object must exist by then.
    return m_hasFolders ? m_animationsFolder : getMovieEditorApp()->getAnimationsFolder();
}

wxFileName CPluginManager::getFilterFolder() const {
    return m_hasFolders ? m_filterFolder : getMovieEditorApp()->getFilterFolder();
}

bool CPluginManager::load() {
    m_items.clear();
    // Transitions go first and so take the lower indices in m_items.
    loadKind(EKind::kTransition, getAnimationsFolder());
    loadKind(EKind::kFilter, getFilterFolder());
    m_loaded = true;
    // Each of these nine slots must be filled by an item with a source. A filter with special use
    // 100 and no source is filed, for instance, yet makes the answer false.
    for (const peru::P<CPluginItem>* slot :
         {&m_transition2, &m_transition3, &m_transition1, &m_filter100, &m_filter101,
          &m_filter102, &m_filter103, &m_filter105, &m_filter106})
        if (!*slot || !(*slot)->hasSource())
            m_loaded = false;
    // m_loaded tells of the slots alone; the answer also needs at least one item in the general
    // list.
    return m_loaded && !m_items.empty();
}

void CPluginManager::loadKind(EKind kind, const wxFileName& folder) {
    const bool transitions = kind == EKind::kTransition;
    wxString path = folder.GetFullPath();
    // The length test keeps the root folder "/" from becoming an empty path.
    if (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    const wxString quoted = "\"" + path + "\"";
    if (!wxDirExists(path) || !wxIsReadable(path))
        throw CError(kFileNotReadable, (transitions ? "transition directory not readable: "
                                                    : "plugin directory not readable ") +
                                           quoted);
    if (!wxDir(path).IsOpened())
        throw CError(kFileNotReadable, (transitions ? "could not open transitions directory "
                                                    : "plugin directory not readable ") +
                                           quoted);
    for (const wxString& file : findFilesIgnoringCase(path, transitions ? "transition*.xml"
                                                                        : "filter*.xml")) {
        peru::P<CPluginItem> item;
        if (transitions)
            item = CAnimationItem::create();
        else
            item = CFilterItem::create();
        try {
            // An unusable description, such as a hidden transition, is passed over without an
            // error.
            if (!item->load(file))
                continue;
        } catch (const IError& error) {
            // One broken description stops the catalogue with a clear reason.
            int32_t id = error.getCode() == kAnimationError ? kAnimationError : kXmlError;
            throw CError(id, file + ": " + wxString::FromUTF8(error.getString()));
        }
        // The loop variable hides the method of the same name, hence the explicit this.
        this->file(item, kind);
    }
}

void CPluginManager::file(const peru::P<CPluginItem>& item, EKind kind) {
    peru::P<CPluginItem>* slot = nullptr;
    if (kind == EKind::kTransition) {
        switch (item->getSpecialUse()) {
        case 1: slot = &m_transition1; break;
        case 2: slot = &m_transition2; break;
        case 3: slot = &m_transition3; break;
        default: break;
        }
    } else {
        switch (item->getSpecialUse()) {
        case 100: slot = &m_filter100; break;
        case 101: slot = &m_filter101; break;
        case 102: slot = &m_filter102; break;
        case 103: slot = &m_filter103; break;
        case 105: slot = &m_filter105; break;
        case 106: slot = &m_filter106; break;
        default: break;
        }
    }
    // Items in a slot are not in m_items, so they have no index. Special uses without a case, such
    // as 104 for a filter, go to the list like ordinary items.
    if (slot)
        *slot = item;
    else
        m_items.push_back(item);
}

wxString CPluginManager::getItemName(int index) const {
    if (index < 0 || index >= getItemCount())
        return wxString();
    return m_items[size_t(index)]->getDisplayName();
}

int CPluginManager::findItemsByName(const wxString& name) const {
    // The answer -2 stands for the item in m_transition1, which has no index and is matched by
    // display name only. The answer -1 means not found, and getItemName turns both into an empty
    // string.
    if (m_transition1 && m_transition1->getDisplayName().IsSameAs(name, false))
        return -2;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->getDisplayName().IsSameAs(name, false) ||
            m_items[i]->getTextId().IsSameAs(name, false))
            return int(i);
    return -1;
}

}  // namespace med
