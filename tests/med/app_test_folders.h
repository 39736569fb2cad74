// med/app_test_folders.h: folders for an application object of a test: a
// program folder copied from the shipped data, a private temporary area and
// per-user folders, all below one temporary folder; the user's registry
// lives there too.
#pragma once

#include <filesystem>
#include <string>

#include "med/shell/app_folders.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace med_test {

class CAppTestFolders {
public:
    CAppTestFolders() {
        std::filesystem::copy(LUMI_PROGRAM_DATA_DIR, program(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(folder.path("temp"));
        std::filesystem::permissions(folder.path("temp"), std::filesystem::perms::owner_all);
        roots.program = program();
        roots.privateTemp = folder.path("temp");
        roots.appData = folder.path("data");
        roots.music = folder.path("Music");
        roots.pictures = folder.path("Pictures");
        roots.videos = folder.path("Videos");
        environment.set("XDG_CONFIG_HOME", folder.path("config"));
        // The file dialog keeps its settings in memory, not in a desktop service.
        environment.set("GSETTINGS_BACKEND", "memory");
    }

    std::string program() const { return folder.path("program"); }
    std::string program(const std::string& name) const { return folder.path("program/" + name); }

    lumi_test::CTempFolder folder;
    lumi_test::CPinnedEnvironment environment;
    med::SAppFolderRoots roots;
};

}  // namespace med_test
