// Reads arbitrary bytes as a project file and applies what was read to a
// timeline in a hidden frame. Every file the project names is answered by one
// fixture picture, so that damage gets past the existence checks. A refusal
// and `med::CError` are the expected outcomes; crashes, sanitizer reports,
// leaks and other escaping errors are faults.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include <wx/filename.h>
#include <wx/frame.h>

#include "med/core/error.h"
#include "med/effects/text_effect.h"
#include "med/music/music_manager.h"
#include "med/project/project_settings_reader.h"
#include "med/project/project_state_apply.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/skin_manager.h"
#include "peru/p.h"
#include "support/gui_toolkit.h"

namespace {

/// The application object, the hidden timeline and the lists, made once.
struct SFuzzEditor {
    SFuzzEditor() {
        char pattern[] = "/tmp/lumi-fuzz-project-XXXXXX";
        root = mkdtemp(pattern);
        med::SAppFolderRoots roots;
        roots.program = LUMI_PROGRAM_DATA_DIR;
        roots.privateTemp = root + "/temp";
        roots.appData = root + "/data";
        roots.music = root + "/Music";
        roots.pictures = root + "/Pictures";
        roots.videos = root + "/Videos";
        std::filesystem::create_directories(root + "/temp");
        std::filesystem::permissions(root + "/temp", std::filesystem::perms::owner_all);
        app = peru::newObject<med::CMovieEditorApp>(roots);
        frame = new wxFrame(nullptr, wxID_ANY, "fuzz");
        box = new med::CSlideshowTrackListBox(
            frame, nullptr, med::CSlideDuration::create(*app), music, app,
            peru::newObject<med::CSkinManager>(
                wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default")));
        box->getItemResolver()->stop();
        targets.trackList = box;
        targets.musicList = music.get();
        targets.textEffect = effect.get();
        targets.recordingCopyFolder = wxFileName::DirName(root + "/temp/Recording");
    }
    ~SFuzzEditor() { std::filesystem::remove_all(root); }

    std::string root;
    peru::P<med::CMovieEditorApp> app;
    wxFrame* frame = nullptr;
    peru::P<med::CMusicManager> music = peru::newObject<med::CMusicManager>();
    med::CSlideshowTrackListBox* box = nullptr;
    peru::P<med::CTextEffect> effect = peru::newObject<med::CTextEffect>();
    med::SProjectTargets targets;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > (1u << 20))
        return 0;
    static SFuzzEditor editor;
    auto reader =
        peru::newObject<med::CSettingsReader>(wxFileName("/nonexistent/Show.sedprj"), true);
    reader->setBytes(std::string(reinterpret_cast<const char*>(data), size));
    reader->setFileResolver(
        [](const wxString&) { return wxString(LUMI_FUZZ_FIXTURE_PICTURE); });
    try {
        if (reader->loadState())
            med::applyProjectState(reader->getState(), editor.targets);
    } catch (const med::CError&) {
        // A fault inside a section or a part the toolkit could not make: the
        // expected outcome of damage.
    }
    return 0;
}
