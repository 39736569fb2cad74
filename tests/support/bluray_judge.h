// support/bluray_judge.h: libbluray as the outside judge of BDMV files:
// its own parsers of movie-object and BD-J object files, and the disc
// information it derives from a BDMV folder. Tests using it link libbluray.
#pragma once

#include <libbluray/bluray.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lumi_test {

/// True when libbluray parses the file as "MovieObject.bdmv".
inline bool libblurayReadsMovieObjects(const std::string& path) {
    struct mobj_objects* objects = bd_read_mobj(path.c_str());
    if (!objects)
        return false;
    bd_free_mobj(objects);
    return true;
}

/// True when libbluray parses the file as a BD-J object.
inline bool libblurayReadsBdjo(const std::string& path) {
    struct bdjo_data* bdjo = bd_read_bdjo(path.c_str());
    if (!bdjo)
        return false;
    bd_free_bdjo(bdjo);
    return true;
}

struct SBlurayTitle {
    bool bdj = false;
    uint32_t idRef = 0;  // movie-object number or BD-J object file number
    bool interactive = false;
    bool accessible = false;
};

struct SBlurayDiscInfo {
    bool opened = false;
    bool blurayDetected = false;
    bool firstPlaySupported = false;
    bool topMenuSupported = false;
    SBlurayTitle firstPlay;
    SBlurayTitle topMenu;
    std::vector<SBlurayTitle> titles;  // title 1 first
    uint32_t hdmvTitles = 0;
    uint32_t bdjTitles = 0;
};

inline SBlurayTitle blurayTitleOf(const BLURAY_TITLE* title) {
    SBlurayTitle result;
    if (title) {
        result.bdj = title->bdj;
        result.idRef = title->id_ref;
        result.interactive = title->interactive;
        result.accessible = title->accessible;
    }
    return result;
}

/// What `bd_open` and `bd_get_disc_info` make of the disc folder `root`.
inline SBlurayDiscInfo readBlurayDiscInfo(const std::string& root) {
    SBlurayDiscInfo result;
    BLURAY* disc = bd_open(root.c_str(), nullptr);
    if (!disc)
        return result;
    result.opened = true;
    if (const BLURAY_DISC_INFO* info = bd_get_disc_info(disc)) {
        result.blurayDetected = info->bluray_detected;
        result.firstPlaySupported = info->first_play_supported;
        result.topMenuSupported = info->top_menu_supported;
        result.firstPlay = blurayTitleOf(info->first_play);
        result.topMenu = blurayTitleOf(info->top_menu);
        for (uint32_t i = 1; i <= info->num_titles; ++i)
            result.titles.push_back(blurayTitleOf(info->titles[i]));
        result.hdmvTitles = info->num_hdmv_titles;
        result.bdjTitles = info->num_bdj_titles;
    }
    bd_close(disc);
    return result;
}

}  // namespace lumi_test
