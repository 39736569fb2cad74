// graphics/components/app.cpp
#include "graphics/components/app.h"

#include <wx/filedlg.h>

#include "peru/global_obj_factory.h"

namespace graphics::components {

CApp::CApp() = default;

CApp::~CApp() = default;

bool CApp::hasHelp() const { return m_helpProvider != nullptr; }

void CApp::showHelp(const wxString& topic) {
    if (m_helpProvider)
        m_helpProvider->showHelp(topic);
}

bool CApp::showFileDialog(wxArrayString& paths, wxWindow* parent, const wxString& title,
                          const wxString& filter, const wxString& startPath, bool multiple,
                          long flags, const wxString& context) {
    // The host's provider takes over the whole request, including `flags` and `context`, which the
    // plain dialog below does not read.
    if (m_dialogProvider)
        return m_dialogProvider->showFileDialog(paths, parent, title, filter, startPath, multiple,
                                                flags, context);
    // Cleared before the dialog runs, so a cancelled one leaves no earlier paths behind.
    paths.Clear();
    wxFileDialog dialog(parent, title, wxEmptyString, wxEmptyString,
                        withUpperCasePatterns(filter),
                        wxFD_OPEN | (multiple ? wxFD_MULTIPLE : 0));
    if (!startPath.empty())
        dialog.SetPath(startPath);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    if (multiple)
        dialog.GetPaths(paths);
    else
        paths.Add(dialog.GetPath());
    return !paths.empty();
}

peru::P<CApp> CApp::createApp() { return peru::newObject<CApp>(); }

const peru::P<CApp>& getApp() {
    // Only the address of `key` counts: it is unique in the process and so names this object in
    // the registry.
    static const char key = 0;
    return peru::getGlobalObject<CApp>(&key, &CApp::createApp);
}

// Splits at "|", where descriptions and pattern lists alternate, and rewrites only the lists.
// "Images|*.png;*.JPG" becomes "Images|*.png;*.PNG;*.JPG": the second pattern is its own upper
// case and gets no twin. The '\0' escape character turns off the backslash handling of wxSplit and
// wxJoin.
wxString withUpperCasePatterns(const wxString& filter) {
    wxArrayString parts = wxSplit(filter, '|', '\0');
    // A filter without descriptions is one list of patterns.
    const size_t first = parts.size() > 1 ? 1 : 0;
    for (size_t i = first; i < parts.size(); i += 2) {
        const wxArrayString given = wxSplit(parts[i], ';', '\0');
        wxArrayString patterns;
        for (const wxString& pattern : given) {
            if (pattern.empty())
                continue;
            patterns.Add(pattern);
            const wxString upper = pattern.Upper();
            // Searches the given list with case, so "*.png;*.PNG" stays as it is instead of naming
            // "*.PNG" twice.
            if (given.Index(upper, true) == wxNOT_FOUND)
                patterns.Add(upper);
        }
        parts[i] = wxJoin(patterns, ';', '\0');
    }
    return wxJoin(parts, '|', '\0');
}

}  // namespace graphics::components
