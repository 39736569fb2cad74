// brm/structs/bdjo_parts.cpp
#include "brm/structs/bdjo_parts.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

// ---- TerminalInfoBDJ

TerminalInfoBDJ::TerminalInfoBDJ() = default;
TerminalInfoBDJ::~TerminalInfoBDJ() = default;

void TerminalInfoBDJ::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length, not needed
    default_font_file_name = readFixedText(*in, 5);
    // The high half is the configuration id and the low four bits are the flags: 0x1A gives id 1
    // with menu_call_mask and mouse_supported set.
    const uint8_t byte = readUint8(*in);
    if (!isValidHaviConfiguration(byte >> 4))
        raiseStructError("TeminalInfoBDJ: unknown initial_HAVI_configuration_id");
    initial_HAVI_configuration_id = byte >> 4;
    menu_call_mask = byte & 8;
    title_search_mask = byte & 4;
    mouse_supported = byte & 2;
    mouse_interest = byte & 1;
    skipBytes(*in, 4);
}

// The length is fixed: 5 bytes of font name, 1 packed byte and 4 zeros make 10. Another field in
// this block would have to raise it. The output goes out directly, so an undefined id raises after
// the length and the font name are written; BDJO passes a memory block here.
void TerminalInfoBDJ::writeBinary(peru::IOutStream* out) const {
    writeUint32(*out, 10);
    writeFixedText(*out, default_font_file_name, 5, "TerminalInfoBDJ", "default_font_file_name");
    if (initial_HAVI_configuration_id == kUndefined)
        raiseStructError("TerminalInfoBDJ: initial_HAVI_configuration_id is undefined");
    // The id is masked to 4 bits, and a flag that is set contributes exactly its own bit, so the
    // parts cannot overlap.
    writeUint8(*out, uint8_t((initial_HAVI_configuration_id & 0xF) << 4 | (menu_call_mask ? 8 : 0) |
                             (title_search_mask ? 4 : 0) | (mouse_supported ? 2 : 0) |
                             (mouse_interest ? 1 : 0)));
    writeZeros(*out, 4);
}

void TerminalInfoBDJ::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("TerminalInfo");
    setTextAttribute(element, "default_font_file_name", default_font_file_name);
    element.SetAttribute("initial_HAVI_configuration_idA",
                         haviConfigurationName(initial_HAVI_configuration_id));
    setFlagAttribute(element, "menu_call_mask", menu_call_mask);
    setFlagAttribute(element, "Title_search_mask", title_search_mask);
    setFlagAttribute(element, "mouse_supported", mouse_supported);
    setFlagAttribute(element, "mouse_interest", mouse_interest);
    appendCopy(parent, element);
}

// ---- AppCacheInfoEntry

AppCacheInfoEntry::AppCacheInfoEntry() = default;
AppCacheInfoEntry::~AppCacheInfoEntry() = default;

// An entry has a fixed size of 1 + 5 + 3 + 3 = 12 bytes, so the list needs neither entry lengths
// nor padding. The type is checked before the remaining fields are read.
void AppCacheInfoEntry::readBinary(peru::IInStream* in) {
    const uint8_t type = readUint8(*in);
    if (!isValidCode1or2(type))
        raiseStructError("unknown entry type");
    entry_type = type;
    ref_to_name = readFixedText(*in, 5);
    language_code = readFixedText(*in, 3);
    skipBytes(*in, 3);
}

void AppCacheInfoEntry::writeBinary(peru::IOutStream* out) const {
    // Checked before the cast, which would turn the undefined value into an ordinary byte.
    if (entry_type == kUndefined)
        raiseStructError("entry_type is undefined");
    writeUint8(*out, uint8_t(entry_type));
    writeFixedText(*out, ref_to_name, 5, "AppCacheInfoEntry", "ref_to_name");
    writeFixedText(*out, language_code, 3, "AppCacheInfoEntry", "language_code");
    writeZeros(*out, 3);
}

void AppCacheInfoEntry::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("AppCacheInfoEntry");
    element.SetAttribute("entry_typeA", appCacheEntryTypeName(entry_type));
    setTextAttribute(element, "ref_to_name", ref_to_name);
    setTextAttribute(element, "language_code", language_code);
    appendCopy(parent, element);
}

// ---- AppCacheInfo

AppCacheInfo::AppCacheInfo() = default;
AppCacheInfo::~AppCacheInfo() = default;

void AppCacheInfo::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length, not needed
    // The entry count alone ends the loop; zero gives no entries. New entries go behind those
    // already in the list.
    uint8_t count = readUint8(*in);
    skipBytes(*in, 1);
    for (; count > 0; --count) {
        peru::P<AppCacheInfoEntry> entry = peru::newObject<AppCacheInfoEntry>();
        entry->readBinary(in);
        entries.push_back(entry);
    }
}

void AppCacheInfo::writeBinary(peru::IOutStream* out) const {
    const uint8_t count = checkedCount8(entries.size());
    // Collected in memory to get the length: two entries give a body of 2 + 2 * 12 = 26 bytes. An
    // entry that raises leaves `out` without any of this block.
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint8(*body, count);
    writeUint8(*body, 0);
    for (const peru::P<AppCacheInfoEntry>& entry : entries)
        entry->writeBinary(body);
    writeLengthAndBody(*out, *body);
}

void AppCacheInfo::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("AppCacheInfo");
    for (const peru::P<AppCacheInfoEntry>& entry : entries)
        entry->writeXml(&element);
    appendCopy(parent, element);
}

// ---- TableOfAccessiblePlayLists

TableOfAccessiblePlayLists::TableOfAccessiblePlayLists() = default;
TableOfAccessiblePlayLists::~TableOfAccessiblePlayLists() = default;

void TableOfAccessiblePlayLists::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length, not needed
    // The count is in bits 31-21, the two flags in bits 20 and 19, and the rest is ignored.
    // 0x00500000 gives two playlists with access_to_all_flag set.
    const uint32_t word = readUint32(*in);
    access_to_all_flag = word >> 20 & 1;
    autostart_first_playlist_flag = word >> 19 & 1;
    for (uint32_t count = word >> 21; count > 0; --count) {
        playlists.push_back(readFixedText(*in, 5));
        // Steps over the zero after the 5-byte name, which makes a record 6 bytes long.
        skipBytes(*in, 1);
    }
}

void TableOfAccessiblePlayLists::writeBinary(peru::IOutStream* out) const {
    checkedCount16(playlists.size());
    // The count field has 11 bits: more names would spill into the flags.
    const uint32_t count = checkedCountBits(playlists.size(), 11);
    peru::P<peru::CMemoryIOStream> body = newBody();
    // Two names with access_to_all_flag set give 0x400000 | 0x100000 = 0x500000. The count is
    // unsigned and at most 2047, so the shift by 21 loses no bits.
    writeUint32(*body, count << 21 | (access_to_all_flag ? 1u << 20 : 0) |
                           (autostart_first_playlist_flag ? 1u << 19 : 0));
    for (const peru::String& name : playlists) {
        const std::string bytes = codePageBytes(name);
        // The length is counted in encoded bytes, not characters, because the reader takes exactly
        // 5 bytes per name. The names before a bad one are in `body` by then, but not in `out`.
        if (bytes.size() != 5)
            raiseStructError("TableOfAccessiblePlaylists length of entry != 5");
        writeBytes(*body, bytes);
        writeUint8(*body, 0);
    }
    writeLengthAndBody(*out, *body);
}

void TableOfAccessiblePlayLists::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("TableOfAccessiblePlayLists");
    setFlagAttribute(element, "access_to_all_flag", access_to_all_flag);
    setFlagAttribute(element, "autostart_first_playlist_flag", autostart_first_playlist_flag);
    for (const peru::String& name : playlists) {
        TiXmlElement playlist("PlayList");
        setTextAttribute(playlist, "name", name);
        element.InsertEndChild(playlist);
    }
    appendCopy(parent, element);
}

// ---- KeyInterestTable

namespace {
// Ordered from bit 31 down to bit 21, so an entry's index is 31 minus its bit. Inserting or moving
// a name shifts the meaning of the bits below it.
const char* const kKeyNames[] = {"VK_PLAY",
                                 "VK_STOP",
                                 "VK_FAST_FWD",
                                 "VK_REWIND",
                                 "VK_TRACK_NEXT",
                                 "VK_TRACK_PREV",
                                 "VK_PAUSE",
                                 "VK_STILL_OFF",
                                 "VK_SECONDARY_AUDIO_ENABLE_DISABLE",
                                 "VK_SECONDARY_VIDEO_ENABLE_DISABLE",
                                 "VK_PG_TESTST_ENABLE_DISABLE"};
}  // namespace

// Bit 31 gives index 0, VK_PLAY, and bit 21 gives index 10, the last name. The range test keeps
// other bits from indexing outside the array; they get an empty text.
const char* keyInterestName(int bit) { return bit >= 21 && bit <= 31 ? kKeyNames[31 - bit] : ""; }

KeyInterestTable::KeyInterestTable() = default;
KeyInterestTable::~KeyInterestTable() = default;

// This block is a bare 32-bit word without a length. The whole mask is kept, so bits without a
// name also survive reading and writing.
void KeyInterestTable::readBinary(peru::IInStream* in) { key_mask = readUint32(*in); }

void KeyInterestTable::writeBinary(peru::IOutStream* out) const { writeUint32(*out, key_mask); }

void KeyInterestTable::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("KeyInterestTable");
    // Covers the named bits, highest first; set bits below 21 do not appear in the dump. A mask of
    // 0xC0000000 lists VK_PLAY and VK_STOP.
    for (int bit = 31; bit >= 21; --bit) {
        if (key_mask >> bit & 1) {
            TiXmlElement key("key");
            key.SetAttribute("value", keyInterestName(bit));
            element.InsertEndChild(key);
        }
    }
    appendCopy(parent, element);
}

// ---- FileAccessInfo

FileAccessInfo::FileAccessInfo() = default;
FileAccessInfo::~FileAccessInfo() = default;

void FileAccessInfo::readBinary(peru::IInStream* in) {
    // The length counts the text without its padding. As the length field itself takes 2 bytes,
    // the parity of the text alone decides whether a byte follows: 3 bytes of text are followed by
    // one, 4 by none.
    const uint16_t length = readUint16(*in);
    directory_paths = readFixedText(*in, length);
    if (length % 2)
        skipBytes(*in, 1);
}

void FileAccessInfo::writeBinary(peru::IOutStream* out) const {
    const std::string bytes = codePageBytes(directory_paths);
    // Tested before the first write and before the cast, which would turn 65536 into a length of
    // 0.
    if (bytes.size() > 0xFFFF)
        raiseInvalidCast("invalid cast from int32 to uint16");
    writeUint16(*out, uint16_t(bytes.size()));
    writeBytes(*out, bytes);
    if (bytes.size() % 2)
        writeUint8(*out, 0);
}

void FileAccessInfo::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("FileAccessInfo");
    setTextAttribute(element, "directory_paths", directory_paths);
    appendCopy(parent, element);
}

}  // namespace brm::structs
