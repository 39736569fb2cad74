// brm/ffmpeg05_meta/ffmpeg05_metadata.cpp
#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <tinyxml.h>

#include "peru/guarded_xml.h"

namespace ffmpeg05_meta {

namespace {

/// The order the writer emits the ten values in.
const char* const kKeys[] = {"ts_recording_rate", "last_pts",     "number_of_stream_packets_0",
                             "number_of_source_packets_0", "width_0", "height_0",
                             "samplerate_0",      "channel_0",    "framerate_num",
                             "framerate_den"};

// Closes the file on each return path of `read` and `write`; `unique_ptr` skips the deleter for a
// null pointer, so a failed open needs no special case.
struct SFileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, SFileCloser>;

/// The wide (UTF-32) path as the UTF-8 bytes the file system takes.
std::string pathBytes(const wchar_t* path) {
    std::string bytes;
    for (; *path; ++path) {
        // Unsigned, so that the range tests and shifts below work on the plain code value even
        // where `wchar_t` is signed.
        const uint32_t c = uint32_t(*path);
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            // Two bytes carry 5 + 6 bits: U+00E9 becomes C3 A9.
            bytes += char(0xC0 | c >> 6);
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes carry 4 + 6 + 6 bits: U+20AC becomes E2 82 AC.
            bytes += char(0xE0 | c >> 12);
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | c >> 18);
            bytes += char(0x80 | ((c >> 12) & 0x3F));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// Widens byte by byte without decoding. The step through `unsigned char` keeps bytes from 0x80 up
// from being sign-extended into huge wide characters.
std::wstring wideOf(const char* text) {
    std::wstring wide;
    for (; *text; ++text)
        wide += wchar_t(static_cast<unsigned char>(*text));
    return wide;
}

/// A strict signed decimal: an optional "-" and at least one digit, nothing
/// else, within 64 bits.
bool parseNumber(const char* text, int64_t& value) {
    if (!text)
        return false;
    const bool negative = *text == '-';
    if (negative)
        ++text;
    // Refuses both "" and a lone "-". A "+" or a blank falls to the digit test in the loop.
    if (*text == '\0')
        return false;
    uint64_t magnitude = 0;
    // The negative side reaches one further, so that -9223372036854775808 is accepted while the
    // same digits without the sign are not.
    const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    for (; *text; ++text) {
        if (*text < '0' || *text > '9')
            return false;
        const uint64_t digit = uint64_t(*text - '0');
        // Tests before multiplying, so the sum can't pass the limit. With the positive limit and
        // 922337203685477580 read so far, a 7 still fits, but an 8 lowers the quotient to
        // 922337203685477579 and is refused.
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    // Negates in unsigned arithmetic, since the magnitude 2^63 has no positive `int64_t`. `value`
    // is written only here, so a refused text leaves the caller's number as it was.
    value = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    return true;
}

// An absent attribute comes back from TinyXML as null, which `parseNumber` refuses, so missing and
// malformed values fail alike.
bool attributeNumber(const TiXmlElement& element, const char* name, int64_t& value) {
    return parseNumber(element.Attribute(name), value);
}

}  // namespace

CFfmpeg05MetadataBase::CFfmpeg05MetadataBase() = default;
CFfmpeg05MetadataBase::~CFfmpeg05MetadataBase() = default;

CFfmpeg05Metadata::CFfmpeg05Metadata() = default;
CFfmpeg05Metadata::~CFfmpeg05Metadata() = default;

Keyframe CFfmpeg05Metadata::getKeyframe(size_t index) const {
    if (index >= m_keyframes.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return m_keyframes[index];
}

// The parameters follow the order of `kKeys`, with the sample rate before the channels, whereas
// the base class declares the channels first. All ten share one type, so the compiler won't notice
// swapped arguments.
void CFfmpeg05Metadata::setValues(int64_t tsRecordingRate, int64_t lastPts,
                                  int64_t streamPackets, int64_t sourcePackets, int64_t width,
                                  int64_t height, int64_t sampleRate, int64_t channels,
                                  int64_t framerateNum, int64_t framerateDen) {
    m_tsRecordingRate = tsRecordingRate;
    m_lastPts = lastPts;
    m_streamPackets = streamPackets;
    m_sourcePackets = sourcePackets;
    m_width = width;
    m_height = height;
    m_sampleRate = sampleRate;
    m_channels = channels;
    m_framerateNum = framerateNum;
    m_framerateDen = framerateDen;
}

// Loads the whole file, parses it, then walks the root's children and stores each value as it is
// met. Only failures to open or read the file set the error text; faults in the XML or its content
// just return false.
bool CFfmpeg05Metadata::read(const wchar_t* path) {
    std::string bytes;
    {
        // The inner block closes the file before parsing starts; only `bytes` is needed from there
        // on.
        FilePtr file(std::fopen(pathBytes(path).c_str(), "rb"));
        if (!file) {
            m_errorText = wideOf(std::strerror(errno));
            return false;
        }
        char buffer[65536];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
            bytes.append(buffer, got);
        // `fread` returns 0 at the end of the file and on an error alike, so the stream has to be
        // asked which it was.
        if (std::ferror(file.get())) {
            m_errorText = wideOf(std::strerror(errno));
            return false;
        }
    }
    TiXmlDocument document;
    int errorRow = 0;
    if (!peru::parseXmlGuarded(document, bytes, TIXML_DEFAULT_ENCODING, errorRow))
        return false;
    const TiXmlElement* root = document.FirstChildElement();
    if (!root)
        return false;
    // Must match `kKeys` index for index, as must `values` in `write`; a key added to or moved in
    // one of them has to change in all three.
    int64_t* const members[] = {&m_tsRecordingRate, &m_lastPts,    &m_streamPackets,
                                &m_sourcePackets,   &m_width,      &m_height,
                                &m_sampleRate,      &m_channels,   &m_framerateNum,
                                &m_framerateDen};
    for (const TiXmlElement* child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (child->ValueStr() == "int") {
            const char* key = child->Attribute("key");
            if (!key)
                return false;
            int64_t* member = nullptr;
            // Order in the file doesn't matter, since the key picks the member. When a key occurs
            // twice, the later value wins.
            for (size_t i = 0; i < std::size(kKeys); ++i)
                if (std::strcmp(key, kKeys[i]) == 0)
                    member = members[i];
            if (!member || !attributeNumber(*child, "val", *member))
                return false;
        } else if (child->ValueStr() == "keyframes_0") {
            for (const TiXmlElement* entry = child->FirstChildElement(); entry;
                 entry = entry->NextSiblingElement()) {
                // Filled completely before it is appended, so an entry with a bad attribute never
                // enters the list, though the entries before it stay.
                Keyframe keyframe{};
                if (!attributeNumber(*entry, "pts", keyframe.pts) ||
                    !attributeNumber(*entry, "pkt", keyframe.pkt) ||
                    !attributeNumber(*entry, "srcpkt", keyframe.srcpkt) ||
                    !attributeNumber(*entry, "dstpacket", keyframe.dstpacket))
                    return false;
                m_keyframes.push_back(keyframe);
            }
        } else {
            return false;
        }
    }
    return true;
}

// Builds the whole document in memory before opening the target, so an existing file is not
// truncated until there is something to save.
bool CFfmpeg05Metadata::write(const wchar_t* path) {
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "utf-8", ""));
    TiXmlElement root("muxer-metadata");
    const int64_t values[] = {m_tsRecordingRate, m_lastPts, m_streamPackets, m_sourcePackets,
                              m_width,           m_height,  m_sampleRate,    m_channels,
                              m_framerateNum,    m_framerateDen};
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        TiXmlElement value("int");
        value.SetAttribute("key", kKeys[i]);
        // Passed as text because TinyXML's integer overload takes an `int`: at 90 kHz a time stamp
        // outgrows 31 bits after about 23860 seconds.
        value.SetAttribute("val", std::to_string(values[i]));
        root.InsertEndChild(value);
    }
    TiXmlElement keyframes("keyframes_0");
    for (const Keyframe& keyframe : m_keyframes) {
        TiXmlElement entry("keyframe");
        entry.SetAttribute("pts", std::to_string(keyframe.pts));
        entry.SetAttribute("pkt", std::to_string(keyframe.pkt));
        entry.SetAttribute("srcpkt", std::to_string(keyframe.srcpkt));
        entry.SetAttribute("dstpacket", std::to_string(keyframe.dstpacket));
        keyframes.InsertEndChild(entry);
    }
    // `InsertEndChild` stores a copy, so an element must have its attributes and children before
    // it is inserted; the root therefore goes into the document last. The list element is written
    // even when there are no key frames.
    root.InsertEndChild(keyframes);
    document.InsertEndChild(root);
    FilePtr file(std::fopen(pathBytes(path).c_str(), "wb"));
    if (!file)
        return false;
    if (!document.SaveFile(file.get()))
        return false;
    // Pushes out buffered bytes while the result can still be reported; the closer ignores what
    // `fclose` returns, so a full disk might otherwise pass as success.
    return std::fflush(file.get()) == 0;
}

}  // namespace ffmpeg05_meta
