// support/dvd_player.h: a small DVD player over libdvdnav for tests: it runs a VIDEO_TS folder
// block by block as a player does (stills and waits skipped), follows the domains, keeps the
// current NAV packet's PCI and the colour table, and gathers from the blocks the sub-picture
// of the menu (decoded to its 2-bit pixel codes) and its first picture's luma (ffmpeg decodes
// the MPEG-2 elementary stream). Tests using it link libdvdnav.
#pragma once

#include <dvdnav/dvdnav.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/outside_tool.h"

namespace lumi_test {

/// A decoded sub-picture unit: its area and the pixel code (0..3) of each of its pixels, with
/// the colour-table numbers and contrasts (0..15) it shows them in by itself.
struct SDvdSubPicture {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive edges
    std::vector<uint8_t> codes;            // (x1 - x0 + 1) per line, top line first
    int colours[4] = {0, 0, 0, 0}, contrasts[4] = {0, 0, 0, 0};

    bool valid() const { return x1 >= x0 && y1 >= y0; }
    int width() const { return x1 - x0 + 1; }
    /// The code of screen pixel (x, y); -1 outside the area.
    int code(int x, int y) const {
        if (x < x0 || x > x1 || y < y0 || y > y1)
            return -1;
        return codes[size_t(y - y0) * size_t(width()) + size_t(x - x0)];
    }
};

/// Decodes one whole sub-picture unit (its two size bytes first); an invalid result when it
/// is cut short or holds no display area.
inline SDvdSubPicture decodeDvdSubPicture(const std::vector<uint8_t>& unit) {
    SDvdSubPicture spu;
    if (unit.size() < 4)
        return spu;
    const size_t size = std::min<size_t>(unit.size(), size_t(unit[0] << 8 | unit[1]));
    size_t at = size_t(unit[2] << 8 | unit[3]);
    size_t fieldStart[2] = {0, 0};
    bool area = false, offsets = false;
    // The first control sequence holds what a menu's unit needs; a nibble pair or byte pair
    // is a colour or contrast per code, code 3 in the highest nibble.
    if (at + 4 <= size) {
        for (at += 4; at < size && unit[at] != 0xff;) {
            const uint8_t command = unit[at++];
            if ((command == 3 || command == 4) && at + 2 <= size) {
                int* into = command == 3 ? spu.colours : spu.contrasts;
                into[3] = unit[at] >> 4, into[2] = unit[at] & 15;
                into[1] = unit[at + 1] >> 4, into[0] = unit[at + 1] & 15;
                at += 2;
            } else if (command == 5 && at + 6 <= size) {
                spu.x0 = unit[at] << 4 | unit[at + 1] >> 4;
                spu.x1 = (unit[at + 1] & 15) << 8 | unit[at + 2];
                spu.y0 = unit[at + 3] << 4 | unit[at + 4] >> 4;
                spu.y1 = (unit[at + 4] & 15) << 8 | unit[at + 5];
                area = true;
                at += 6;
            } else if (command == 6 && at + 4 <= size) {
                fieldStart[0] = size_t(unit[at] << 8 | unit[at + 1]);
                fieldStart[1] = size_t(unit[at + 2] << 8 | unit[at + 3]);
                offsets = true;
                at += 4;
            } else if (command <= 2) {
                continue;
            } else {
                break;  // a change of colours within lines: not in the units tests make
            }
        }
    }
    if (!area || !offsets || !spu.valid())
        return SDvdSubPicture{};
    spu.codes.assign(size_t(spu.width()) * size_t(spu.y1 - spu.y0 + 1), 0);
    // Run lengths in nibbles, the top field's lines from the first offset, the bottom
    // field's from the second; each line ends on a whole byte.
    for (int field = 0; field < 2; ++field) {
        size_t nibble = fieldStart[field] * 2;
        auto next = [&]() -> int {
            const size_t byte = nibble / 2;
            if (byte >= size)
                return -1;
            const int value = nibble % 2 == 0 ? unit[byte] >> 4 : unit[byte] & 15;
            ++nibble;
            return value;
        };
        for (int y = field; y <= spu.y1 - spu.y0; y += 2) {
            int x = 0;
            while (x < spu.width()) {
                // One nibble holds a run of 1 to 3, two of 4 to 15, three of 16 to 63,
                // four of 64 to 255 or 0, the rest of the line.
                int value = next();
                for (int limit : {0x4, 0x10, 0x40}) {
                    if (value < 0 || value >= limit)
                        break;
                    const int more = next();
                    value = more < 0 ? -1 : value << 4 | more;
                }
                if (value < 0)
                    return SDvdSubPicture{};
                int run = value >> 2;
                if (run == 0)
                    run = spu.width() - x;
                for (int i = 0; i < run && x < spu.width(); ++i, ++x)
                    spu.codes[size_t(y) * size_t(spu.width()) + size_t(x)] = uint8_t(value & 3);
            }
            nibble += nibble % 2;
        }
    }
    return spu;
}

/// The luma plane of a picture, studio range as the colour table's entries.
struct SDvdLuma {
    int width = 0, height = 0;
    std::vector<uint8_t> y;
    uint8_t at(int x, int row) const { return y[size_t(row) * size_t(width) + size_t(x)]; }
};

/// The first picture of an MPEG-2 elementary stream of `width` x `height`, by ffmpeg.
inline SDvdLuma decodeFirstPicture(const std::string& stream, int width, int height) {
    SDvdLuma luma;
    const SToolResult decoded =
        runTool("ffmpeg -v error -f mpegvideo -i @FILE@ -frames:v 1 -pix_fmt yuv420p -f rawvideo -",
                stream);
    const size_t plane = size_t(width) * size_t(height);
    if (decoded.exitCode != 0 || decoded.output.size() < plane * 3 / 2)
        return luma;
    luma.width = width;
    luma.height = height;
    luma.y.assign(decoded.output.begin(), decoded.output.begin() + long(plane));
    return luma;
}

/// Runs a DVD video folder in libdvdnav. Confined to its creator's thread.
class CDvdPlayer {
public:
    explicit CDvdPlayer(const std::string& folder) {
        if (dvdnav_open(&m_nav, folder.c_str()) != DVDNAV_STATUS_OK) {
            m_nav = nullptr;
            return;
        }
        dvdnav_set_readahead_flag(m_nav, 0);
        dvdnav_set_PGC_positioning_flag(m_nav, 1);
    }
    ~CDvdPlayer() {
        if (m_nav)
            dvdnav_close(m_nav);
    }
    CDvdPlayer(const CDvdPlayer&) = delete;
    CDvdPlayer& operator=(const CDvdPlayer&) = delete;

    bool opened() const { return m_nav != nullptr; }
    dvdnav_t* handle() const { return m_nav; }
    bool stopped() const { return m_stopped; }
    /// libdvdnav's text of its last failure.
    std::string error() const { return m_nav ? dvdnav_err_to_string(m_nav) : "not opened"; }

    bool inTitle() const { return dvdnav_is_domain_vts(m_nav) != 0; }
    bool inMenu() const { return dvdnav_is_domain_vmgm(m_nav) || dvdnav_is_domain_vtsm(m_nav); }
    bool inVideoManagerMenu() const { return dvdnav_is_domain_vmgm(m_nav) != 0; }
    /// The PCI of the last NAV packet played, or null before one.
    pci_t* pci() { return m_seenNav ? &m_pci : nullptr; }
    int buttonCount() const { return m_seenNav ? m_pci.hli.hl_gi.btn_ns : 0; }
    const uint32_t* colourTable() const { return m_clut; }
    /// How many NAV packets have been played, so that a caller can wait for a fresh one.
    uint64_t navPackets() const { return m_navPackets; }

    /// Plays one block; false once the disc stopped or a block could not be read.
    bool step() {
        if (!m_nav || m_stopped)
            return false;
        int event = 0, length = 0;
        if (dvdnav_get_next_block(m_nav, m_block, &event, &length) != DVDNAV_STATUS_OK) {
            m_stopped = true;
            return false;
        }
        switch (event) {
        case DVDNAV_BLOCK_OK:
            if (m_gather)
                gather(m_block, size_t(length));
            break;
        case DVDNAV_NAV_PACKET:
            if (pci_t* pci = dvdnav_get_current_nav_pci(m_nav)) {
                m_pci = *pci;
                m_seenNav = true;
                ++m_navPackets;
            }
            break;
        case DVDNAV_SPU_CLUT_CHANGE:
            std::memcpy(m_clut, m_block, sizeof m_clut);
            break;
        case DVDNAV_STILL_FRAME:
            dvdnav_still_skip(m_nav);
            break;
        case DVDNAV_WAIT:
            dvdnav_wait_skip(m_nav);
            break;
        case DVDNAV_STOP:
            m_stopped = true;
            return false;
        default:
            break;
        }
        return true;
    }

    /// Plays until `done` holds after a block, at most `blocks` blocks; true when it held.
    bool runUntil(const std::function<bool()>& done, int blocks) {
        for (int i = 0; i < blocks; ++i)
            if (!step())
                return false;
            else if (done())
                return true;
        return false;
    }

    /// From now on keeps the video and the first sub-picture unit of the blocks played.
    void startGathering() {
        m_gather = true;
        m_video.clear();
        m_unit.clear();
        m_unitSize = 0;
    }
    void stopGathering() { m_gather = false; }
    const std::string& gatheredVideo() const { return m_video; }
    /// The first complete sub-picture unit gathered, empty until there is one.
    std::vector<uint8_t> gatheredSubPicture() const {
        return m_unitSize && m_unit.size() >= m_unitSize ? m_unit : std::vector<uint8_t>{};
    }

private:
    /// The PES payloads of an MPEG program stream pack: video stream 0xE0 and the first
    /// sub-picture stream (private stream 1, sub-stream 0x20).
    void gather(const uint8_t* pack, size_t length) {
        if (length < 14 || pack[0] || pack[1] || pack[2] != 1 || pack[3] != 0xba)
            return;
        size_t at = 14 + (pack[13] & 7);
        while (at + 6 <= length && !pack[at] && !pack[at + 1] && pack[at + 2] == 1) {
            const uint8_t id = pack[at + 3];
            const size_t end = std::min(length, at + 6 + size_t(pack[at + 4] << 8 | pack[at + 5]));
            if ((id == 0xe0 || id == 0xbd) && at + 9 <= end) {
                size_t payload = at + 9 + pack[at + 8];
                if (id == 0xe0 && payload <= end)
                    m_video.append(reinterpret_cast<const char*>(pack + payload), end - payload);
                else if (id == 0xbd && payload < end && pack[payload] == 0x20)
                    addSubPicture(pack + payload + 1, end - payload - 1);
            }
            at = end;
        }
    }

    void addSubPicture(const uint8_t* data, size_t length) {
        if (m_unitSize && m_unit.size() >= m_unitSize)
            return;  // the first unit is complete
        m_unit.insert(m_unit.end(), data, data + length);
        if (!m_unitSize && m_unit.size() >= 2)
            m_unitSize = size_t(m_unit[0] << 8 | m_unit[1]);
    }

    dvdnav_t* m_nav = nullptr;
    uint8_t m_block[DVD_VIDEO_LB_LEN];
    bool m_stopped = false;
    bool m_seenNav = false;
    uint64_t m_navPackets = 0;
    pci_t m_pci{};
    uint32_t m_clut[16] = {};
    bool m_gather = false;
    std::string m_video;
    std::vector<uint8_t> m_unit;
    size_t m_unitSize = 0;
};

}  // namespace lumi_test
