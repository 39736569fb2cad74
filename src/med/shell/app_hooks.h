// med/shell/app_hooks.h: how libraries built on this one hand the application
// object their long-lived managers. This library only names those classes;
// their libraries register creators here, and a manager without a creator
// stays null (callers check).
#pragma once

#include <wx/defs.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "med/shell/anvil_handler_factory.h"
#include "peru/i_base.h"
#include "peru/p.h"
#include "med_export.h"

class wxWindow;

namespace med {

class CKVRVideoManager;
class CKenBurnsEffectListLoader;
class CMovieDiscHandler;
class CMovieEditorApp;
class CMusicEffectManager;
class CPluginManager;
class CRecordingManager;
class CSlideshowMovieEditorPreviewPanel;
class CTextEffect;
struct SKenBurnsPreviewPicture;
struct SKenBurnsPreviewTexts;
struct STransitionPreviewSample;
struct STransitionPreviewTexts;
class CThemeManager;

/// A strong reference to an object whose class this library only names: the
/// reference is kept through the object's `IBase` part, the typed pointer
/// beside it. Made with `of` where the class is complete (the creator's
/// library). A plain value; confined like the object it holds.
template <class T>
class THeld {
public:
    THeld() = default;
    template <class U>
    static THeld of(const peru::P<U>& object) {
        THeld held;
        held.m_owner = object.get();
        held.m_object = object.get();
        return held;
    }
    /// Null when nothing is held; valid while this reference lives.
    T* get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    peru::P<peru::IBase> m_owner;
    T* m_object = nullptr;
};

/// The creators and operations the application object needs of libraries
/// above it. Each issue's library fills its fields once at start, before the
/// application object is made; an empty field leaves its manager null and
/// the step that needs it is skipped with one log line. Main thread.
struct SAppHooks {
    THeld<CTextEffect> (*createTextEffect)() = nullptr;
    THeld<CMovieDiscHandler> (*createMovieDiscHandler)() = nullptr;
    /// The movie engine's display aspect (width / height) for the display
    /// type, TV norm and aspect setting of the application object.
    double (*queryDisplayAspect)(const CMovieEditorApp& app) = nullptr;
    THeld<CPluginManager> (*createPluginManager)() = nullptr;
    /// `folder` is the full path of the music effects folder.
    THeld<CMusicEffectManager> (*createMusicEffectManager)(const wxString& folder) = nullptr;
    void (*loadMusicEffects)(CMusicEffectManager& manager) = nullptr;
    /// `folder`: the "Recording" folder of the temporary folder.
    THeld<CRecordingManager> (*createRecordingManager)(const wxFileName& folder) = nullptr;
    THeld<CThemeManager> (*createThemeManager)(const wxFileName& folder) = nullptr;
    void (*scanThemes)(CThemeManager& manager) = nullptr;
    THeld<CKVRVideoManager> (*createVideoManager)() = nullptr;
    /// A loader that has read `file` (the Ken Burns effects list).
    THeld<CKenBurnsEffectListLoader> (*createKenBurnsEffectListLoader)(
        const wxFileName& file) = nullptr;
    /// The disc-writer binding (`createAnvilHandler`).
    TAnvilHandlerCreator createAnvilHandler = nullptr;
    /// The preview player: its skin folder, its application object (made
    /// on the first call) and the window it draws for.
    void (*setPreviewSkinFolder)(const wxFileName& folder) = nullptr;
    void (*startPreviewApp)() = nullptr;
    void (*setPreviewFocusWindow)(wxWindow* window) = nullptr;
    /// The main window's preview panel; the parent owns it.
    CSlideshowMovieEditorPreviewPanel* (*createPreviewPanel)(wxWindow* parent, wxWindowID id,
                                                             int value) = nullptr;
    /// Layout handlers of other libraries (the modal frame), added before
    /// the toolkit's own.
    void (*addXrcHandlers)() = nullptr;
    /// The slideshow writer's description of the Ken Burns preview
    /// (ken_burns_preview_writer.h).
    SKenBurnsPreviewTexts (*writeKenBurnsPreview)(const SKenBurnsPreviewPicture& picture) =
        nullptr;
    /// The slideshow writer's description of the transition dialogs' sample
    /// (transition_preview_writer.h).
    STransitionPreviewTexts (*writeTransitionPreview)(const STransitionPreviewSample& sample) =
        nullptr;
    /// The text the application shows once its loop has ended (the toolkit application's).
    void (*setApplicationErrorText)(const wxString& text) = nullptr;
};

/// The process's hooks, kept in the global object registry.
MED_EXPORT SAppHooks& getAppHooks();

/// Writes "<what> is not part of this build" to the log under "med": the
/// one line a missing hook costs.
MED_EXPORT void logMissingHook(const char* what);

}  // namespace med
