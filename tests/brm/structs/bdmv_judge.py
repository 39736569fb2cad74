#!/usr/bin/env python3
"""Reads index.bdmv, MovieObject.bdmv or a .bdjo file with Python's struct
module, as a player lays them out, checks that every length field and start
address matches where the next part really begins, and prints what it found
as JSON (for playlists and clips a summary of what a player looks at). Exit status 1 with a message on stderr when the file does not hold
together. Usage: bdmv_judge.py index|mobj|bdjo|mpls|clpi FILE"""
import json
import struct
import sys


class Bad(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, n):
        if self.at + n > len(self.data):
            raise Bad("cut off at %d (wanted %d bytes)" % (self.at, n))
        chunk = self.data[self.at:self.at + n]
        self.at += n
        return chunk

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack(">H", self.take(2))[0]

    def u32(self):
        return struct.unpack(">I", self.take(4))[0]

    def text(self, n):
        return self.take(n).decode("latin-1")

    def expect_at(self, where, what):
        if self.at != where:
            raise Bad("%s starts at %d, header says %d" % (what, self.at, where))

    def block(self, what):
        """A 32-bit length and the end offset it announces."""
        length = self.u32()
        return self.at + length, what

    def end_block(self, end):
        if self.at != end[0]:
            raise Bad("%s ends at %d, its length says %d" % (end[1], self.at, end[0]))


def entry(r, with_access):
    word = r.u32()
    kind, access = word >> 30, word >> 28 & 3
    if word & (0x0FFFFFFF if with_access else 0x3FFFFFFF):
        raise Bad("reserved bits set in an index entry")
    result = {"object_type": kind}
    if with_access:
        result["access_type"] = access
    playback = r.u16()
    if playback & 0x3FFF:
        raise Bad("reserved playback bits")
    result["playback_type"] = playback >> 14
    if kind == 1:
        result["mobj"] = r.u16()
        if r.u32():
            raise Bad("reserved bytes after a movie object reference")
    elif kind == 2:
        result["bdjo"] = r.text(5)
        r.u8()
    else:
        raise Bad("object type %d" % kind)
    return result


def index(r):
    if r.text(8) != "INDX0200":
        raise Bad("not an INDX 0200 file")
    indexes_start, extension_start = r.u32(), r.u32()
    r.take(24)
    r.expect_at(40, "AppInfoBDMV")
    end = r.block("AppInfoBDMV")
    r.take(end[0] - r.at)
    r.expect_at(indexes_start, "Indexes")
    end = r.block("Indexes")
    first, top = entry(r, False), entry(r, False)
    titles = [entry(r, True) for _ in range(r.u16())]
    r.end_block(end)
    if extension_start:
        raise Bad("extension data announced")
    return {"first_play": first, "top_menu": top, "titles": titles}


def movie_objects(r):
    if r.text(8) != "MOBJ0200":
        raise Bad("not a MOBJ 0200 file")
    if r.u32():
        raise Bad("extension data announced")
    r.take(28)
    end = r.block("MovieObjects")
    r.u32()
    objects = []
    for _ in range(r.u16()):
        flags = r.u16()
        commands = [["%08X" % r.u32(), r.u32(), r.u32()] for _ in range(r.u16())]
        objects.append({"resume": bool(flags & 0x8000), "menu_call_mask": bool(flags & 0x4000),
                        "title_search_mask": bool(flags & 0x2000), "commands": commands})
    r.end_block(end)
    return {"objects": objects}


def padded_text(r):
    start = r.at
    text = r.text(r.u8())
    if (r.at - start) % 2:
        r.u8()
    return text


def application(r):
    app = {"control_code": r.u8(), "type": r.u8() >> 4, "organization_id": r.u32(),
           "application_id": r.u16(), "descriptor_tag": r.u8()}
    r.u8()
    end = r.block("application descriptor")
    r.u32()
    profiles = []
    for _ in range(r.u16() >> 12):
        profiles.append([r.u16(), r.u8(), r.u8(), r.u8()])
        r.u8()
    app["profiles"] = profiles
    app["priority"] = r.u8()
    byte = r.u8()
    app["binding"], app["visibility"] = byte >> 6, byte >> 4 & 3
    names_length = r.u16()  # a player reads this field as a byte length
    r.take(names_length)
    if names_length % 2:
        r.u8()
    app["icon_locator"] = padded_text(r)
    app["icon_flags"] = r.u16()
    app["base_directory"] = padded_text(r)
    app["classpath_extension"] = padded_text(r)
    app["initial_class"] = padded_text(r)
    parameters_length = r.u8()  # a byte length for a player as well
    r.take(parameters_length)
    if (1 + parameters_length) % 2:
        r.u8()
    r.end_block(end)
    return app


def bdjo(r):
    if r.text(8) != "BDJO0200":
        raise Bad("not a BDJO 0200 file")
    starts = [r.u32() for _ in range(6)]
    r.take(16)
    result = {}
    r.expect_at(starts[0], "TerminalInfo")
    end = r.block("TerminalInfo")
    result["font"] = r.text(5)
    byte = r.u8()
    result["havi"], result["terminal_flags"] = byte >> 4, byte & 15
    r.u32()
    r.end_block(end)
    r.expect_at(starts[1], "AppCacheInfo")
    end = r.block("AppCacheInfo")
    count = r.u8()
    r.u8()
    result["cache"] = []
    for _ in range(count):
        result["cache"].append([r.u8(), r.text(5), r.text(3)])
        r.take(3)
    r.end_block(end)
    r.expect_at(starts[2], "TableOfAccessiblePlayLists")
    end = r.block("TableOfAccessiblePlayLists")
    word = r.u32()
    result["access_to_all"] = bool(word >> 20 & 1)
    result["autostart_first_playlist"] = bool(word >> 19 & 1)
    result["playlists"] = []
    for _ in range(word >> 21):
        result["playlists"].append(r.text(5))
        r.u8()
    r.end_block(end)
    r.expect_at(starts[3], "ApplicationManagementTable")
    end = r.block("ApplicationManagementTable")
    count = r.u8()
    r.u8()
    result["applications"] = [application(r) for _ in range(count)]
    r.end_block(end)
    r.expect_at(starts[4], "KeyInterestTable")
    result["key_mask"] = r.u32()
    r.expect_at(starts[5], "FileAccessInfo")
    length = r.u16()
    result["directory_paths"] = r.text(length)
    if length % 2:
        r.u8()
    return result


def header(r, indicator, count):
    if r.text(4) != indicator or r.text(4) != "0200":
        raise Bad("not an %s 0200 file" % indicator)
    return [r.u32() for _ in range(count)]


def stream_entry(r):
    length = r.u8()
    end = r.at + length
    kind = r.u8()
    if kind == 1:
        pid = r.u16()
    elif kind == 2:
        r.u8(), r.u8()
        pid = r.u16()
    else:
        r.u8()
        pid = r.u16()
    r.take(end - r.at)
    attributes = r.u8()
    coding = r.u8()
    r.take(attributes - 1)
    return [kind, pid, coding]


def play_item(r):
    end = r.u16() + r.at
    clip, codec = r.text(5), r.text(4)
    r.u8()
    flags = r.u8()
    r.u8()
    in_time, out_time = r.u32(), r.u32()
    r.take(8 + 4)
    angles = 1
    if flags & 0x10:
        angles = r.u8()
        r.u8()
        r.take(10 * (angles - 1))
    stn_end = r.u16() + r.at
    r.u16()
    counts = list(r.take(7))
    r.take(5)
    streams = []
    while r.at < stn_end:
        streams.append(stream_entry(r))
    if r.at != stn_end:
        raise Bad("the stream table ends at %d, its length says %d" % (r.at, stn_end))
    r.take(end - r.at) if r.at < end else None
    if r.at != end:
        raise Bad("a play item ends at %d, its length says %d" % (r.at, end))
    return {"clip": clip, "codec": codec, "condition": flags & 15, "in": in_time,
            "out": out_time, "angles": angles, "counts": counts, "streams": streams}


def playlist(r):
    playlist_start, mark_start, extension_start = header(r, "MPLS", 3)
    r.take(20)
    end = r.block("AppInfoPlayList")
    r.u8()
    playback_type = r.u8()
    r.take(end[0] - r.at)
    r.expect_at(playlist_start, "PlayList")
    end = r.block("PlayList")
    r.u16()
    item_count, sub_path_count = r.u16(), r.u16()
    items = [play_item(r) for _ in range(item_count)]
    r.take(end[0] - r.at)  # sub-paths are not looked at
    r.end_block(end)
    r.expect_at(mark_start, "PlayListMark")
    end = r.block("PlayListMark")
    marks = []
    for _ in range(r.u16()):
        r.u8()
        marks.append([r.u8(), r.u16(), r.u32(), r.u16(), r.u32()])
    r.end_block(end)
    return {"playback_type": playback_type, "items": items, "sub_paths": sub_path_count,
            "marks": marks, "extension": extension_start}


def ep_map(r):
    start = r.at
    r.u8()
    streams = []
    for _ in range(r.u8()):
        high, low, address = r.u32(), r.u32(), r.u32()
        streams.append({"pid": high >> 16, "type": high >> 2 & 15,
                        "coarse": (high & 3) << 14 | low >> 18, "fine": low & 0x3FFFF,
                        "address": address})
    for stream in streams:
        if r.at - start != stream.pop("address"):
            raise Bad("a stream's EP map is not where its start address says")
        fine_start = r.at + r.u32()
        stream["coarses"] = [[w >> 14, w & 0x3FFF, spn] for w, spn in
                             (struct.unpack(">II", r.take(8)) for _ in range(stream["coarse"]))]
        r.expect_at(fine_start, "the fine table")
        stream["fines"] = [[w >> 28 & 7, w >> 17 & 0x7FF, w & 0x1FFFF] for (w,) in
                           (struct.unpack(">I", r.take(4)) for _ in range(stream["fine"]))]
    return streams


def clip(r):
    starts = header(r, "HDMV", 5)
    r.take(12)
    end = r.block("ClipInfo")
    r.u16()
    stream_type, application_type = r.u8(), r.u8()
    r.take(4)
    rate, packets = r.u32(), r.u32()
    r.take(128)
    if r.u16() != 30 or r.u8() != 0x80 or r.text(4) != "HDMV":
        raise Bad("a bad TS type info block")
    r.take(25)
    r.take(end[0] - r.at)
    r.end_block(end)
    r.expect_at(starts[0], "SequenceInfo")
    end = r.block("SequenceInfo")
    r.u8()
    sequences = []
    for _ in range(r.u8()):
        r.u32()
        count = r.u8()
        r.u8()
        sequences.append([list(struct.unpack(">HIII", r.take(14))) for _ in range(count)])
    r.end_block(end)
    r.expect_at(starts[1], "ProgramInfo")
    end = r.block("ProgramInfo")
    r.u8()
    programs = []
    for _ in range(r.u8()):
        r.u32()
        pmt, count = r.u16(), r.u8()
        r.u8()
        streams = []
        for _ in range(count):
            pid, length = r.u16(), r.u8()
            info = r.take(length)
            streams.append([pid] + list(info[:3]) + [info[-16:-4].decode("latin-1")])
        programs.append({"pmt": pmt, "streams": streams})
    r.end_block(end)
    r.expect_at(starts[2], "CPI")
    end = r.block("CPI")
    cpi_type = None
    maps = []
    if end[0] > r.at:
        r.u8()
        cpi_type = r.u8() & 15
        maps = ep_map(r)
    r.end_block(end)
    r.expect_at(starts[3], "ClipMark")
    if r.u32() != 0:
        raise Bad("clip marks are not empty")
    return {"stream_type": stream_type, "application_type": application_type,
            "rate": rate, "packets": packets, "sequences": sequences, "programs": programs,
            "cpi_type": cpi_type, "ep_maps": maps, "extension": starts[4]}


def main():
    kind, path = sys.argv[1], sys.argv[2]
    with open(path, "rb") as file:
        r = Reader(file.read())
    try:
        result = {"index": index, "mobj": movie_objects, "bdjo": bdjo,
                  "mpls": playlist, "clpi": clip}[kind](r)
        if r.at != len(r.data):
            raise Bad("%d bytes after the last part" % (len(r.data) - r.at))
    except Bad as fault:
        sys.stderr.write("%s: %s\n" % (kind, fault))
        return 1
    print(json.dumps(result, sort_keys=True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
