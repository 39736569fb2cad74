// med/effects/plugin_manager.h: the catalogue of transition, animation and filter
// plug-ins, read from the description files of the program's "animations"
// and "filter" folders, with the nine special slots the editor needs.
#pragma once

#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/effects/plugin_item.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// Every accepted plug-in without a special use in one list (transitions,
/// then filters, each folder in name order ignoring case), and one slot for
/// each special use: transitions 1, 2, 3 and filters 100, 101, 102, 103,
/// 105, 106. Held by the application object; `load` once while the main
/// window is built. Main thread. `load` raises `CError` 8 (FileNotReadable)
/// for an unreadable folder and 6 or 7 for a description whose parameters
/// are wrong, naming the file.
class MED_EXPORT CPluginManager : public peru::CObject {
public:
    /// Reads the application object's folders.
    static peru::P<CPluginManager> create();
    /// Reads the given folders (tests, tools).
    static peru::P<CPluginManager> create(const wxFileName& animationsFolder,
                                          const wxFileName& filterFolder);

    /// Reads both folders afresh; true when all nine slots hold an item with
    /// a source and the list is not empty.
    bool load();
    bool isLoaded() const { return m_loaded; }

    int getItemCount() const { return int(m_items.size()); }
    /// 0 <= index < getItemCount().
    peru::P<CPluginItem> getItemAt(int index) const { return m_items[size_t(index)]; }
    /// Empty for an index outside the list.
    wxString getItemName(int index) const;
    /// -2 for the display name of special transition 1; else the first list
    /// item whose display name or text id equals `name`; -1 for none. Case
    /// is ignored.
    int findItemsByName(const wxString& name) const;

    peru::P<CPluginItem> getSpecialTransition1() const { return m_transition1; }
    peru::P<CPluginItem> getSpecialTransition2() const { return m_transition2; }
    peru::P<CPluginItem> getSpecialTransition3() const { return m_transition3; }
    peru::P<CPluginItem> getSpecialFilter100() const { return m_filter100; }
    peru::P<CPluginItem> getSpecialFilter101() const { return m_filter101; }
    peru::P<CPluginItem> getSpecialFilter102() const { return m_filter102; }
    peru::P<CPluginItem> getSpecialFilter103() const { return m_filter103; }
    peru::P<CPluginItem> getSpecialFilter105() const { return m_filter105; }
    peru::P<CPluginItem> getSpecialFilter106() const { return m_filter106; }

    /// The folders `load` reads.
    wxFileName getAnimationsFolder() const;
    wxFileName getFilterFolder() const;

private:
    enum class EKind { kTransition, kFilter };
    void loadKind(EKind kind, const wxFileName& folder);
    void file(const peru::P<CPluginItem>& item, EKind kind);

    bool m_hasFolders = false;
    wxFileName m_animationsFolder;
    wxFileName m_filterFolder;
    bool m_loaded = false;
    std::vector<peru::P<CPluginItem>> m_items;
    peru::P<CPluginItem> m_transition2, m_transition3, m_transition1;
    peru::P<CPluginItem> m_filter100, m_filter101, m_filter102, m_filter103, m_filter105,
        m_filter106;
};

/// The files below `folder` (subfolders and hidden ones included) whose name
/// matches `pattern` ignoring case, sorted by path ignoring case.
MED_EXPORT std::vector<wxString> findFilesIgnoringCase(const wxString& folder,
                                                       const wxString& pattern);

}  // namespace med
