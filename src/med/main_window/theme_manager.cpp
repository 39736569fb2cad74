// med/main_window/theme_manager.cpp: scanning a themes folder.
#include "med/main_window/theme_manager.h"

#include "med/core/current_error_text.h"
#include "med/effects/plugin_manager.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"

namespace med {

namespace {

// Loads every theme archive found below a folder into a fresh list, skipping those whose settings
// fail to load. The application reaches this through two hooks, one making a manager and one
// scanning it, so creating a manager reads nothing until a refresh follows.
THeld<CThemeManager> createThemeManager(const wxFileName& folder) {
    return THeld<CThemeManager>::of(peru::newObject<CThemeManager>(folder));
}

void scanThemes(CThemeManager& manager) { manager.refresh(); }

}  // namespace

CThemeManager::CThemeManager(const wxFileName& folder) : m_folder(folder) {}

CThemeManager::~CThemeManager() = default;

void CThemeManager::refresh() {
    const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
    refresh([&app](const wxString& line) { app->writeLog(line); });
}

void CThemeManager::refresh(const TLogLine& log) {
    // Cleared before the folder test, so a folder that has gone away leaves an empty collection
    // and not the previous scan's themes.
    m_themes.clear();
    if (!m_folder.IsOk() || !m_folder.DirExists())
        return;
    for (const wxString& file : findFilesIgnoringCase(m_folder.GetPath(), "*.medtheme")) {
        peru::P<theme::CTheme> theme = peru::newObject<theme::CTheme>();
        try {
            theme->loadSettingsFrom(wxFileName(file));
        } catch (...) {
            // The file stays as it is; the log names it and why.
            log("theme skipped, " + currentErrorText() + ": " + file);
            continue;
        }
        // Reached only after the settings loaded, so no half-read theme gets into the list.
        m_themes.push_back(theme);
    }
}

void registerThemeManager() {
    SAppHooks& hooks = getAppHooks();
    hooks.createThemeManager = createThemeManager;
    hooks.scanThemes = scanThemes;
}

}  // namespace med
