// peru/win32/desktop_data_fixture.h: a private set of freedesktop data
// folders for the icon and file type tests: an icon theme "hicolor" whose
// PNG icons each have a colour of their own (and one SVG icon), and a shared MIME database
// built by update-mime-database from a small packages file. GLib reads
// XDG_DATA_HOME and XDG_DATA_DIRS once per process, so the folder is made
// and pinned once, before any lookup, and removed at exit.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace peru::win32::test {

struct SThemeIcon {
    const char* context;
    const char* name;
    int size;
};

/// The icons of the fixture theme; icon i has the colour `iconColour(i)`.
inline const std::vector<SThemeIcon>& fixtureIcons() {
    static const std::vector<SThemeIcon> icons = {
        {"mimetypes", "text-x-generic", 16},
        {"mimetypes", "x-office-document", 16},
        {"apps", "application-x-executable", 48},  // only larger: taken at 48
        {"places", "folder", 16},
        {"places", "folder-open", 8},  // only smaller: taken at 8
        {"places", "network-workgroup", 16},
        {"devices", "drive-harddisk", 16},
        {"emblems", "emblem-favorite", 16},
        {"devices", "drive-removable-media", 16},
        {"devices", "drive-optical", 16},
        {"places", "user-trash", 16},
        {"places", "user-desktop", 16},
        {"apps", "system-file-manager", 16},
        {"mimetypes", "image-x-generic", 16},
        {"mimetypes", "image-x-lumi-photo", 32},
    };
    return icons;
}

struct SColour {
    int red, green, blue;
};

inline SColour iconColour(size_t index) {
    return {int(10 + 15 * index), int(250 - 12 * index), int(7 * index)};
}

/// The fixture theme's one scalable icon: an SVG filled with rgb(200,100,50)
/// (#c86432).
constexpr const char* kScalableIcon = "lumi-vector";

/// Content types of the fixture MIME database.
inline const char* fixtureMimePackage() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="inode/directory"><comment>Folder</comment></mime-type>
  <mime-type type="text/plain"><comment>Plain text</comment><glob pattern="*.txt"/></mime-type>
  <mime-type type="text/x-lumi-note">
    <comment>Lumi note</comment><sub-class-of type="text/plain"/><glob pattern="*.lnote"/>
  </mime-type>
  <mime-type type="image/x-lumi-photo"><comment>Lumi photo</comment><glob pattern="*.lph"/></mime-type>
  <mime-type type="audio/x-lumi-sound"><comment>Lumi sound</comment><glob pattern="*.lsnd"/></mime-type>
  <mime-type type="application/x-lumi-pack">
    <comment>Lumi package</comment><generic-icon name="package-x-generic"/><glob pattern="*.lpk"/>
  </mime-type>
  <mime-type type="application/x-lumi-thing"><comment>Lumi thing</comment><glob pattern="*.lthing"/></mime-type>
  <mime-type type="application/x-ms-dos-executable">
    <comment>Windows program</comment><generic-icon name="application-x-executable"/>
    <glob pattern="*.exe"/>
  </mime-type>
  <mime-type type="application/x-ms-shortcut"><comment>Windows link</comment><glob pattern="*.lnk"/></mime-type>
</mime-info>
)";
}

/// Makes and pins the data folders (once per process); answers the folder.
inline const std::string& pinDesktopData() {
    static lumi_test::CTempFolder folder;
    static const bool made = [] {
        const std::string data = folder.path("data");
        const std::string theme = data + "/icons/hicolor";
        const auto& icons = fixtureIcons();
        // One ImageMagick run writes every icon.
        std::string folders = "mkdir -p", pictures = "convert";
        for (size_t i = 0; i < icons.size(); ++i) {
            const std::string size = std::to_string(icons[i].size);
            const std::string dir = theme + "/" + size + "x" + size + "/" + icons[i].context;
            const SColour c = iconColour(i);
            folders += " '" + dir + "'";
            pictures += " -size " + size + "x" + size + " 'xc:rgb(" + std::to_string(c.red) + "," +
                        std::to_string(c.green) + "," + std::to_string(c.blue) +
                        ")' -write 'PNG32:" + dir + "/" + icons[i].name + ".png' +delete";
        }
        lumi_test::run(folders + " && " + pictures + " -size 1x1 xc:none null:");
        // An icon the theme has only as SVG, as many of Adwaita's are.
        lumi_test::run("mkdir -p '" + theme + "/scalable/apps'");
        lumi_test::writeBytes(theme + "/scalable/apps/" + kScalableIcon + ".svg",
                              R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)svg"
                              R"svg(<rect width="64" height="64" fill="#c86432"/></svg>)svg");
        lumi_test::run("mkdir -p '" + data + "/mime/packages' '" + folder.path("home") + "'");
        lumi_test::writeBytes(data + "/mime/packages/lumi.xml", fixtureMimePackage());
        lumi_test::run("update-mime-database '" + data + "/mime' 2>/dev/null");
        setenv("XDG_DATA_HOME", folder.path("home").c_str(), 1);
        setenv("XDG_DATA_DIRS", data.c_str(), 1);
        setenv("LANGUAGE", "C", 1);
        return true;
    }();
    (void)made;
    return folder.path();
}

}  // namespace peru::win32::test
