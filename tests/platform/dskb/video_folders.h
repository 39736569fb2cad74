// platform/dskb/video_folders.h: the DVD-Video and Blu-ray folders that the
// video burn tests put on a disc (also the burning wrapper's tests).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "brm/structs/sample_discs.h"
#include "brm/structs/struct_bytes.h"
#include "platform/dskb/virtual_drives.h"

namespace dskb2_test {

/// A VIDEO_TS folder of one second of PAL video, made by FFmpeg and
/// dvdauthor; answers the folder that holds VIDEO_TS.
inline std::string makeDvdFolder(const CVirtualDrives& drives) {
    const std::string movie = drives.work("movie.mpg");
    const std::string dvd = drives.work("dvd");
    EXPECT_EQ(0, exitCodeOf("ffmpeg -v error -f lavfi -i testsrc=size=720x576:rate=25 -f lavfi "
                            "-i sine=frequency=440 -t 1 -target pal-dvd -y '" +
                            movie + "' 2>&1"));
    EXPECT_EQ(0, exitCodeOf("VIDEO_FORMAT=PAL dvdauthor -o '" + dvd + "' -t '" + movie +
                            "' >/dev/null 2>&1 && VIDEO_FORMAT=PAL dvdauthor -o '" + dvd +
                            "' -T >/dev/null 2>&1"));
    return dvd;
}

/// A BDMV folder without a menu, one title, as the Blu-ray creator lays
/// out its navigation files.
inline std::string makeBdmvFolder(const CVirtualDrives& drives) {
    const std::string root = drives.work("bluray");
    for (const char* folder : {"BDMV/BACKUP", "BDMV/PLAYLIST", "BDMV/CLIPINF", "BDMV/STREAM",
                               "BDMV/BDJO", "BDMV/AUXDATA", "CERTIFICATE"})
        std::filesystem::create_directories(root + "/" + folder);
    const std::string index = brm_test::bytesOf(*brm_test::noMenuIndex(1));
    const std::string objects = brm_test::bytesOf(*brm_test::noMenuMovieObjects({0}));
    for (const char* folder : {"/BDMV/", "/BDMV/BACKUP/"}) {
        std::ofstream(root + folder + "index.bdmv", std::ios::binary) << index;
        std::ofstream(root + folder + "MovieObject.bdmv", std::ios::binary) << objects;
    }
    return root;
}

}  // namespace dskb2_test
