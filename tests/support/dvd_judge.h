// support/dvd_judge.h: libdvdread as the outside judge of DVD video folders: the first-play
// commands, each title's pre and post commands, and the video manager's menus with their
// palettes, lengths, buttons and button colours (from the menus' NAV packets), as readable
// texts. Tests
// using it link libdvdread.
#pragma once

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <dvdread/nav_read.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace lumi_test {

/// A navigation command as text: "JumpTT 1", "JumpVTS_TT 2", "Exit", "JumpSS VMGM pgc 2",
/// "CallSS VMGM pgc 1", "SetHL_BTN 3", ...; other commands as their eight bytes in hex.
inline std::string dvdCommandText(const vm_cmd_t& command) {
    const uint8_t* b = command.bytes;
    if (b[0] == 0x56 && b[1] == 0 && b[2] == 0 && b[3] == 0)
        return "SetHL_BTN " + std::to_string(((b[4] << 8) | b[5]) >> 10);
    if (b[0] == 0x30) {
        const bool vmgmPgc = (b[5] & 0xc0) == 0xc0;
        switch (b[1] & 0x0f) {
        case 6:
            if (vmgmPgc)
                return "JumpSS VMGM pgc " + std::to_string((b[2] << 8) | b[3]);
            break;
        case 8:
            if (vmgmPgc)
                return "CallSS VMGM pgc " + std::to_string((b[2] << 8) | b[3]);
            break;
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

struct SDvdButton {
    std::string command;
    int up = 0, down = 0, left = 0, right = 0;  // 1-based button numbers
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;         // inclusive edges, as the NAV packet holds them
    bool autoAction = false;  // runs its command as soon as a key moves to it
};

struct SDvdMenu {
    int entry = 0;  // the menu's entry code (0x82: the title menu)
    std::vector<std::string> pre, post;
    std::vector<uint32_t> palette;  // sixteen 0x00YYCrCb entries
    /// The first button group's colours of a selected and of an activated button: per
    /// sub-picture index 0 to 3, its palette entry (0x00YYCrCb) and contrast (0..15).
    struct SButtonColours {
        std::vector<uint32_t> colours;
        std::vector<int> contrasts;
    } selectColours, actionColours;
    double seconds = 0;
    std::vector<SDvdButton> buttons;  // of the menu's first NAV packet
};

/// Seconds of a BCD play time.
inline double dvdSeconds(const dvd_time_t& t) {
    auto bcd = [](uint8_t v) { return (v >> 4) * 10 + (v & 0x0f); };
    const double rate = (t.frame_u >> 6) == 1 ? 25 : 30000.0 / 1001;
    return bcd(t.hour) * 3600 + bcd(t.minute) * 60 + bcd(t.second) + bcd(t.frame_u & 0x3f) / rate;
}

/// Reads the video manager's menus of the DVD video folder `folder`, in their order; false
/// when libdvdread cannot open it or a menu has no NAV packet at its start.
inline bool readDvdMenus(const std::string& folder, std::vector<SDvdMenu>& menus) {
    dvd_reader_t* dvd = DVDOpen(folder.c_str());
    if (!dvd)
        return false;
    ifo_handle_t* vmg = ifoOpen(dvd, 0);
    dvd_file_t* vob = DVDOpenFile(dvd, 0, DVD_READ_MENU_VOBS);
    bool ok = vmg && vob && vmg->pgci_ut && vmg->pgci_ut->nr_of_lus > 0;
    const pgcit_t* pgcit = ok ? vmg->pgci_ut->lu[0].pgcit : nullptr;
    for (int i = 0; ok && pgcit && i < pgcit->nr_of_pgci_srp; ++i) {
        const pgc_t* pgc = pgcit->pgci_srp[i].pgc;
        SDvdMenu menu;
        menu.entry = pgcit->pgci_srp[i].entry_id;
        menu.seconds = dvdSeconds(pgc->playback_time);
        for (int c = 0; c < 16; ++c)
            menu.palette.push_back(pgc->palette[c]);
        if (const pgc_command_tbl_t* t = pgc->command_tbl) {
            for (int c = 0; c < t->nr_of_pre; ++c)
                menu.pre.push_back(dvdCommandText(t->pre_cmds[c]));
            for (int c = 0; c < t->nr_of_post; ++c)
                menu.post.push_back(dvdCommandText(t->post_cmds[c]));
        }
        // The NAV pack starts the menu's first cell: pack header, system header, then the
        // PCI packet, whose data follow its one-byte sub-stream id at 0x2d.
        unsigned char block[DVD_VIDEO_LB_LEN];
        ok = pgc->nr_of_cells > 0 &&
             DVDReadBlocks(vob, int(pgc->cell_playback[0].first_sector), 1, block) == 1 &&
             block[0x26] == 0 && block[0x27] == 0 && block[0x28] == 1 && block[0x29] == 0xbf &&
             block[0x2c] == 0;
        if (ok) {
            pci_t pci;
            navRead_PCI(&pci, block + 0x2d);
            // Each colour word holds, from index 3 down to 0, four palette numbers in its
            // upper half and four contrasts in its lower half.
            for (int state = 0; state < 2; ++state) {
                const uint32_t word = pci.hli.btn_colit.btn_coli[0][state];
                SDvdMenu::SButtonColours& colours =
                    state == 0 ? menu.selectColours : menu.actionColours;
                for (int index = 0; index < 4; ++index) {
                    colours.colours.push_back(pgc->palette[(word >> (16 + 4 * index)) & 0xf]);
                    colours.contrasts.push_back(int((word >> (4 * index)) & 0xf));
                }
            }
            for (int b = 0; b < pci.hli.hl_gi.btn_ns && b < 36; ++b) {
                const btni_t& n = pci.hli.btnit[b];
                menu.buttons.push_back({dvdCommandText(n.cmd), int(n.up), int(n.down),
                                        int(n.left), int(n.right), int(n.x_start),
                                        int(n.y_start), int(n.x_end), int(n.y_end),
                                        n.auto_action_mode != 0});
            }
        }
        menus.push_back(menu);
    }
    if (vob)
        DVDCloseFile(vob);
    if (vmg)
        ifoClose(vmg);
    DVDClose(dvd);
    return ok;
}

}  // namespace lumi_test
