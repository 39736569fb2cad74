// med/music/music_effect_manager.cpp: walking the catalogue folder.
#include "med/music/music_effect_manager.h"

#include <algorithm>

#include "med/effects/plugin_manager.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"

namespace med {

namespace {

// Makes and fills the jingle catalogue, and offers both steps to the application object as hooks.
// Creation only stores the folder; the later load walks its XML files, lets each effect read
// itself and keeps those with a usable sound file. The one-argument hook ends in the `load` that
// takes the engine binding and the log from the application object, so that object must exist by
// then.
THeld<CMusicEffectManager> createMusicEffectManager(const wxString& folder) {
    return THeld<CMusicEffectManager>::of(
        peru::newObject<CMusicEffectManager>(wxFileName::DirName(folder)));
}

void loadMusicEffectManager(CMusicEffectManager& manager) { manager.load(); }

}  // namespace

CMusicEffectManager::CMusicEffectManager(const wxFileName& folder) : m_folder(folder) {}

CMusicEffectManager::~CMusicEffectManager() = default;

void CMusicEffectManager::load() {
    const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
    // Capturing `app` by reference is enough, since the other `load` calls the log function only
    // while it runs and does not keep it.
    load(app->getMovieDiscHandler(), [&app](const wxString& line) { app->writeLog(line); });
}

void CMusicEffectManager::load(CMovieDiscHandler* handler, const TLogLine& log) {
    if (!m_folder.IsOk())
        return;
    m_effects.clear();
    if (!m_folder.DirExists())
        return;
    for (const wxString& file : findFilesIgnoringCase(m_folder.GetFullPath(), "*.xml")) {
        peru::P<CMusicEffect> effect = peru::newObject<CMusicEffect>(m_folder, handler);
        // The order of the tests picks the log line: a refused source is reported as such before
        // the more general case of no sound file.
        if (!effect->load(file)) {
            log("music effect skipped, not readable XML: " + file);
        } else if (!effect->getRefusedSource().empty()) {
            log("music effect skipped, its sound lies outside the catalogue: " + file);
        } else if (!effect->hasSoundFile()) {
            log("music effect skipped, it names no sound file: " + file);
        } else {
            m_effects.push_back(effect);
        }
    }
}

std::vector<int> CMusicEffectManager::getCategories() const {
    std::vector<int> categories;
    for (const peru::P<CMusicEffect>& effect : m_effects)
        categories.push_back(effect->getCategory());
    // `std::unique` drops only neighbouring duplicates, so the sort must come first: 3, 1, 3
    // becomes 1, 3, 3 and then 1, 3.
    std::sort(categories.begin(), categories.end());
    categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
    return categories;
}

void registerMusicEffectHooks() {
    SAppHooks& hooks = getAppHooks();
    hooks.createMusicEffectManager = createMusicEffectManager;
    hooks.loadMusicEffects = loadMusicEffectManager;
}

}  // namespace med
