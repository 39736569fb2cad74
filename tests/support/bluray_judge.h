// support/bluray_judge.h: libbluray as the outside judge of BDMV files:
// its own parsers of movie-object and BD-J object files, and the disc
// information it derives from a BDMV folder. Tests using it link libbluray.
#pragma once

#include <libbluray/bluray.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// The plain part of the disc information (it crosses a pipe as bytes).
struct SBlurayDiscSummary {
    bool opened = false;
    bool blurayDetected = false;
    bool firstPlaySupported = false;
    bool topMenuSupported = false;
    SBlurayTitle firstPlay;
    SBlurayTitle topMenu;
    uint32_t hdmvTitles = 0;
    uint32_t bdjTitles = 0;
};

struct SBlurayDiscInfo : SBlurayDiscSummary {
    std::vector<SBlurayTitle> titles;  // title 1 first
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
/// The disc information looks for a Java VM for BD-J titles and may load
/// one, which must not happen inside a sanitized test, so libbluray runs in
/// a child process that sends back a fixed record.
inline SBlurayDiscInfo readBlurayDiscInfo(const std::string& root) {
    struct SRecord {
        SBlurayDiscSummary head;
        uint32_t titleCount;
        SBlurayTitle titles[64];
    };
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        SRecord record{};
        if (BLURAY* disc = bd_open(root.c_str(), nullptr)) {
            record.head.opened = true;
            if (const BLURAY_DISC_INFO* info = bd_get_disc_info(disc)) {
                record.head.blurayDetected = info->bluray_detected;
                record.head.firstPlaySupported = info->first_play_supported;
                record.head.topMenuSupported = info->top_menu_supported;
                record.head.firstPlay = blurayTitleOf(info->first_play);
                record.head.topMenu = blurayTitleOf(info->top_menu);
                for (uint32_t i = 1; i <= info->num_titles && record.titleCount < 64; ++i)
                    record.titles[record.titleCount++] = blurayTitleOf(info->titles[i]);
                record.head.hdmvTitles = info->num_hdmv_titles;
                record.head.bdjTitles = info->num_bdj_titles;
            }
            bd_close(disc);
        }
        const bool sent = write(channel[1], &record, sizeof(record)) == ssize_t(sizeof(record));
        _exit(sent ? 0 : 1);  // no exit handlers: the child only reports
    }
    close(channel[1]);
    SRecord record{};
    size_t received = 0;
    while (child > 0 && received < sizeof(record)) {
        const ssize_t n = read(channel[0], reinterpret_cast<char*>(&record) + received,
                               sizeof(record) - received);
        if (n <= 0)
            break;
        received += size_t(n);
    }
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    if (received < sizeof(record))
        return {};
    SBlurayDiscInfo result;
    static_cast<SBlurayDiscSummary&>(result) = record.head;
    result.titles.assign(record.titles, record.titles + record.titleCount);
    return result;
}

}  // namespace lumi_test
