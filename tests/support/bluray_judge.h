// support/bluray_judge.h: libbluray as the outside judge of BDMV files:
// its own parsers of movie-object and BD-J object files, and the disc
// information it derives from a BDMV folder. Tests using it link libbluray.
#pragma once

#include <libbluray/bluray.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <type_traits>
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

/// Runs `probe` in a child process and answers the fixed-size record it
/// made (a value-initialised one when the child fails). libbluray looks for
/// a Java VM for BD-J titles and may load one, which must not happen inside
/// a sanitized test.
template <class TRecord, class TProbe> TRecord inBlurayChild(TProbe&& probe) {
    static_assert(std::is_trivially_copyable_v<TRecord>, "the record crosses a pipe as bytes");
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const TRecord record = probe();
        const bool sent = write(channel[1], &record, sizeof(record)) == ssize_t(sizeof(record));
        _exit(sent ? 0 : 1);  // no exit handlers: the child only reports
    }
    close(channel[1]);
    TRecord record{};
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
    return received < sizeof(record) ? TRecord{} : record;
}

/// What `bd_open` and `bd_get_disc_info` make of the disc folder `root`.
inline SBlurayDiscInfo readBlurayDiscInfo(const std::string& root) {
    struct SRecord {
        SBlurayDiscSummary head;
        uint32_t titleCount;
        SBlurayTitle titles[64];
    };
    const SRecord record = inBlurayChild<SRecord>([&] {
        SRecord found{};
        if (BLURAY* disc = bd_open(root.c_str(), nullptr)) {
            found.head.opened = true;
            if (const BLURAY_DISC_INFO* info = bd_get_disc_info(disc)) {
                found.head.blurayDetected = info->bluray_detected;
                found.head.firstPlaySupported = info->first_play_supported;
                found.head.topMenuSupported = info->top_menu_supported;
                found.head.firstPlay = blurayTitleOf(info->first_play);
                found.head.topMenu = blurayTitleOf(info->top_menu);
                for (uint32_t i = 1; i <= info->num_titles && found.titleCount < 64; ++i)
                    found.titles[found.titleCount++] = blurayTitleOf(info->titles[i]);
                found.head.hdmvTitles = info->num_hdmv_titles;
                found.head.bdjTitles = info->num_bdj_titles;
            }
            bd_close(disc);
        }
        return found;
    });
    SBlurayDiscInfo result;
    static_cast<SBlurayDiscSummary&>(result) = record.head;
    result.titles.assign(record.titles, record.titles + record.titleCount);
    return result;
}

/// Starts the disc from its first play (`bd_play`, the HDMV VM runs our
/// movie objects) and answers the number of the first playlist it plays;
/// -1 when none within `reads` reads.
inline int firstPlayedPlaylist(const std::string& root, int reads = 200) {
    struct SRecord {
        int playlist;
    };
    return inBlurayChild<SRecord>([&] {
               SRecord found{-1};
               BLURAY* disc = bd_open(root.c_str(), nullptr);
               if (!disc)
                   return found;
               if (bd_play(disc) > 0) {
                   std::vector<unsigned char> buffer(6144 * 10);
                   for (int i = 0; i < reads && found.playlist < 0; ++i) {
                       BD_EVENT event{};
                       if (bd_read_ext(disc, buffer.data(), int(buffer.size()), &event) < 0)
                           break;
                       if (event.event == BD_EVENT_PLAYLIST)
                           found.playlist = int(event.param);
                   }
               }
               bd_close(disc);
               return found;
           })
        .playlist;
}

/// What libbluray reports of a playlist (-1 for what it cannot read).
struct SBlurayPlaylist {
    double seconds = -1;  // OUT - IN of its play items
    int angles = -1;
};

inline SBlurayPlaylist readBlurayPlaylist(const std::string& root, uint32_t playlist) {
    return inBlurayChild<SBlurayPlaylist>([&] {
        SBlurayPlaylist found;
        if (BLURAY* disc = bd_open(root.c_str(), nullptr)) {
            if (BLURAY_TITLE_INFO* info = bd_get_playlist_info(disc, playlist, 0)) {
                found.seconds = double(info->duration) / 90000;
                found.angles = int(info->angle_count);
                bd_free_title_info(info);
            }
            bd_close(disc);
        }
        return found;
    });
}

inline double playlistSeconds(const std::string& root, uint32_t playlist) {
    return readBlurayPlaylist(root, playlist).seconds;
}

inline int playlistAngleCount(const std::string& root, uint32_t playlist) {
    return readBlurayPlaylist(root, playlist).angles;
}

}  // namespace lumi_test
