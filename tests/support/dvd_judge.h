// support/dvd_judge.h: libdvdread as the outside judge of DVD video folders: the first-play
// commands and each title's pre and post commands, as readable texts. Tests using it link
// libdvdread.
#pragma once

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace lumi_test {

/// A navigation command as text: "JumpTT 1", "JumpVTS_TT 2", "Exit", ...; other commands
/// as their eight bytes in hex.
inline std::string dvdCommandText(const vm_cmd_t& command) {
    const uint8_t* b = command.bytes;
    if (b[0] == 0x30) {
        switch (b[1] & 0x0f) {
        case 1:
            return "Exit";
        case 2:
            return "JumpTT " + std::to_string(b[5]);
        case 3:
            return "JumpVTS_TT " + std::to_string(b[5]);
        case 5:
            return "JumpVTS_PTT " + std::to_string(b[5]) + " " +
                   std::to_string(((b[2] & 3) << 8) | b[3]);
        default:
            break;
        }
    }
    char hex[24];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x %02x%02x%02x%02x", b[0], b[1], b[2], b[3],
                  b[4], b[5], b[6], b[7]);
    return hex;
}

struct SDvdTitleCommands {
    int titleSet = 0;
    std::vector<std::string> pre;
    std::vector<std::string> post;
};

struct SDvdNavigation {
    std::vector<std::string> firstPlay;
    std::vector<SDvdTitleCommands> titles;  // in the disc's title table order
};

/// Reads the navigation of the DVD video folder `folder` (holding VIDEO_TS); false when
/// libdvdread cannot open it or its information files.
inline bool readDvdNavigation(const std::string& folder, SDvdNavigation& navigation) {
    dvd_reader_t* dvd = DVDOpen(folder.c_str());
    if (!dvd)
        return false;
    ifo_handle_t* vmg = ifoOpen(dvd, 0);
    bool ok = vmg && vmg->tt_srpt;
    if (ok && vmg->first_play_pgc && vmg->first_play_pgc->command_tbl) {
        const pgc_command_tbl_t* t = vmg->first_play_pgc->command_tbl;
        for (int i = 0; i < t->nr_of_pre; ++i)
            navigation.firstPlay.push_back(dvdCommandText(t->pre_cmds[i]));
    }
    for (int i = 0; ok && i < vmg->tt_srpt->nr_of_srpts; ++i) {
        const title_info_t& info = vmg->tt_srpt->title[i];
        SDvdTitleCommands title;
        title.titleSet = info.title_set_nr;
        ifo_handle_t* vts = ifoOpen(dvd, info.title_set_nr);
        ok = vts && vts->vts_ptt_srpt && vts->vts_pgcit &&
             info.vts_ttn <= vts->vts_ptt_srpt->nr_of_srpts;
        if (ok) {
            const int pgcn = vts->vts_ptt_srpt->title[info.vts_ttn - 1].ptt[0].pgcn;
            ok = pgcn >= 1 && pgcn <= vts->vts_pgcit->nr_of_pgci_srp;
            const pgc_command_tbl_t* t =
                ok ? vts->vts_pgcit->pgci_srp[pgcn - 1].pgc->command_tbl : nullptr;
            for (int c = 0; t && c < t->nr_of_pre; ++c)
                title.pre.push_back(dvdCommandText(t->pre_cmds[c]));
            for (int c = 0; t && c < t->nr_of_post; ++c)
                title.post.push_back(dvdCommandText(t->post_cmds[c]));
        }
        if (vts)
            ifoClose(vts);
        navigation.titles.push_back(title);
    }
    if (vmg)
        ifoClose(vmg);
    DVDClose(dvd);
    return ok;
}

}  // namespace lumi_test
