// What the editor's benchmarks share: an application object over a private
// copy of the shipped program data below /tmp, and a timeline without the
// slideshow's walk into a writer.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "med/app_folders.h"
#include "med/movie_editor_app.h"
#include "med/track_list_box.h"

namespace lumi_bench {

class CBenchTrackListBox : public med::CTrackListBox {
public:
    using med::CTrackListBox::CTrackListBox;
    void writeTracks(med::ITracklistWriter&) override {}
};

/// A new application object over a copy of `programData`.
inline peru::P<med::CMovieEditorApp> makeBenchEditorApp(const std::string& programData) {
    char pattern[] = "/tmp/lumi-bench-XXXXXX";
    const std::string root = mkdtemp(pattern);
    std::filesystem::copy(programData, root + "/program", std::filesystem::copy_options::recursive);
    med::SAppFolderRoots roots;
    roots.program = root + "/program";
    roots.privateTemp = root + "/temp";
    roots.appData = root + "/data";
    roots.music = root + "/Music";
    roots.pictures = root + "/Pictures";
    roots.videos = root + "/Videos";
    std::filesystem::create_directories(root + "/temp");
    std::filesystem::permissions(root + "/temp", std::filesystem::perms::owner_all);
    return peru::newObject<med::CMovieEditorApp>(roots);
}

}  // namespace lumi_bench
