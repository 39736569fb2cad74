// brm/structs/cpi.cpp
#include "brm/structs/cpi.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/enumerations.h"
#include "brm/structs/struct_lists.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

// ---- EP_coarse and EP_fine

EP_coarse::EP_coarse() = default;
EP_coarse::~EP_coarse() = default;

namespace {

// The entries' words; the map packs whole tables with them in one write.
uint32_t coarseWord(const EP_coarse& coarse) {
    return (coarse.ref_to_EP_fine_id & 0x3FFFF) << 14 | (coarse.PTS_EP_coarse & 0x3FFFu);
}

void setCoarse(EP_coarse& coarse, uint32_t word, uint32_t spn) {
    coarse.ref_to_EP_fine_id = word >> 14;
    coarse.PTS_EP_coarse = uint16_t(word & 0x3FFF);
    coarse.SPN_EP_coarse = spn;
}

uint32_t fineWord(const EP_fine& fine) {
    return (fine.is_angle_change_point ? 1u << 31 : 0u) |
           uint32_t(fine.I_end_position_offset & 0x7) << 28 |
           uint32_t(fine.PTS_EP_fine & 0x7FF) << 17 | (fine.SPN_EP_fine & 0x1FFFF);
}

void setFine(EP_fine& fine, uint32_t word) {
    fine.is_angle_change_point = word >> 31;
    fine.I_end_position_offset = uint8_t((word >> 28) & 0x7);
    fine.PTS_EP_fine = uint16_t((word >> 17) & 0x7FF);
    fine.SPN_EP_fine = word & 0x1FFFF;
}

void putWord(std::vector<uint8_t>& bytes, uint32_t word) {
    const uint8_t big[4] = {uint8_t(word >> 24), uint8_t(word >> 16), uint8_t(word >> 8),
                            uint8_t(word)};
    bytes.insert(bytes.end(), big, big + 4);
}

uint32_t wordAt(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 |
           bytes[3];
}

void writeBytes(peru::IOutStream& out, const std::vector<uint8_t>& bytes) {
    if (!bytes.empty())
        out.write(bytes.data(), int32_t(bytes.size()));
}

/// Reads `count` entries of `wordsEach` words in chunks, so that a crafted
/// count ends at the stream's end without a large buffer, and hands each
/// entry's words to `take`.
template <class TTake>
void readEntryWords(peru::IInStream& in, uint32_t count, int wordsEach, TTake&& take) {
    constexpr uint32_t kChunk = 4096;
    std::vector<uint8_t> buffer;
    while (count > 0) {
        const uint32_t entries = count < kChunk ? count : kChunk;
        buffer.resize(size_t(entries) * 4 * size_t(wordsEach));
        in.readFully(buffer.data(), int32_t(buffer.size()));
        for (uint32_t i = 0; i < entries; ++i)
            take(buffer.data() + size_t(i) * 4 * size_t(wordsEach));
        count -= entries;
    }
}

}  // namespace

void EP_coarse::readBinary(peru::IInStream* in) {
    const uint32_t word = readUint32(*in);
    setCoarse(*this, word, readUint32(*in));
}

void EP_coarse::writeBinary(peru::IOutStream* out) const {
    writeUint32(*out, coarseWord(*this));
    writeUint32(*out, SPN_EP_coarse);
}

void EP_coarse::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("EP_coarse");
    setNumberAttribute(element, "ref_to_EP_fine_id", ref_to_EP_fine_id);
    setNumberAttribute(element, "PTS_EP_coarse", PTS_EP_coarse);
    setNumberAttribute(element, "SPN_EP_coarse", SPN_EP_coarse);
    appendCopy(parent, element);
}

EP_fine::EP_fine() = default;
EP_fine::~EP_fine() = default;

void EP_fine::readBinary(peru::IInStream* in) { setFine(*this, readUint32(*in)); }

void EP_fine::writeBinary(peru::IOutStream* out) const { writeUint32(*out, fineWord(*this)); }

void EP_fine::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("EP_fine");
    setFlagAttribute(element, "is_angle_change_point", is_angle_change_point);
    setNumberAttribute(element, "I_end_position_offset", I_end_position_offset);
    setNumberAttribute(element, "PTS_EP_fine", PTS_EP_fine);
    setNumberAttribute(element, "SPN_EP_fine", SPN_EP_fine);
    appendCopy(parent, element);
}

EP_map_for_one_stream_PID::EP_map_for_one_stream_PID() = default;
EP_map_for_one_stream_PID::~EP_map_for_one_stream_PID() = default;

// ---- EP_map

namespace {

constexpr int kFineCountBits = 18;

/// Overwrites the 32-bit word at `at` of a memory stream, keeping its end.
void patchUint32(peru::CMemoryIOStream& stream, int64_t at, uint32_t value) {
    const int64_t end = stream.getPosition();
    stream.seek(at);
    writeUint32(stream, value);
    stream.seek(end);
}

}  // namespace

EP_map::EP_map() = default;
EP_map::~EP_map() = default;

void EP_map::readBinary(peru::IInStream* in) {
    const int64_t mapStart = in->getPosition();
    skipBytes(*in, 1);
    const uint8_t count = readUint8(*in);
    struct SCounts {
        uint32_t coarse, fine, start;
    };
    std::vector<SCounts> counts;
    for (uint8_t k = 0; k < count; ++k) {
        peru::P<EP_map_for_one_stream_PID> stream = peru::newObject<EP_map_for_one_stream_PID>();
        streams.push_back(stream);
        const uint32_t high = readUint32(*in);
        const uint32_t low = readUint32(*in);
        stream->stream_PID = uint16_t(high >> 16);
        const int32_t type = int32_t((high >> 2) & 0x0F);
        if (!isValidEpStreamType(type))
            raiseStructError("EP_map: invalid EP_stream_type");
        stream->EP_stream_type = type;
        const uint32_t coarse = (high & 0x3) << 14 | low >> 18;
        const uint32_t fine = low & 0x3FFFF;
        counts.push_back({coarse, fine, readUint32(*in)});
    }
    // Entries are made as they are read, so a crafted count ends at the
    // stream's end instead of in a huge allocation.
    for (size_t k = 0; k < streams.size(); ++k) {
        if (in->getPosition() - mapStart != int64_t(counts[k].start))
            raiseStructError("EP_map: EP_map_for_one_stream_PID_start_Address not valid");
        readUint32(*in);  // fine table start
        EP_map_for_one_stream_PID& stream = *streams[k];
        readEntryWords(*in, counts[k].coarse, 2, [&](const uint8_t* words) {
            peru::P<EP_coarse> coarse = peru::newObject<EP_coarse>();
            setCoarse(*coarse, wordAt(words), wordAt(words + 4));
            stream.coarses.push_back(std::move(coarse));
        });
        readEntryWords(*in, counts[k].fine, 1, [&](const uint8_t* word) {
            peru::P<EP_fine> fine = peru::newObject<EP_fine>();
            setFine(*fine, wordAt(word));
            stream.fines.push_back(std::move(fine));
        });
    }
}

void EP_map::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> map = newBody();
    writeUint8(*map, 0);
    writeUint8(*map, checkedCount8(streams.size()));
    std::vector<int64_t> placeholders;
    for (const peru::P<EP_map_for_one_stream_PID>& stream : streams) {
        if (stream->EP_stream_type == kUndefined)
            raiseStructError("EP_map: EP_stream_type is undefined");
        const uint32_t coarse = checkedCount16(stream->coarses.size());
        const uint32_t fine = checkedCountBits(stream->fines.size(), kFineCountBits);
        writeUint32(*map, uint32_t(stream->stream_PID) << 16 |
                              uint32_t(stream->EP_stream_type & 0x0F) << 2 | coarse >> 14);
        writeUint32(*map, (coarse & 0x3FFF) << 18 | fine);
        placeholders.push_back(map->getPosition());
        writeUint32(*map, 0);
    }
    for (size_t k = 0; k < streams.size(); ++k) {
        patchUint32(*map, placeholders[k], checkedUint32(map->getPosition()));
        // Each table is packed in memory and written at once.
        std::vector<uint8_t> table;
        table.reserve(streams[k]->coarses.size() * 8);
        for (const peru::P<EP_coarse>& coarse : streams[k]->coarses) {
            putWord(table, coarseWord(*coarse));
            putWord(table, coarse->SPN_EP_coarse);
        }
        writeUint32(*map, checkedUint32(4 + int64_t(table.size())));
        writeBytes(*map, table);
        table.clear();
        table.reserve(streams[k]->fines.size() * 4);
        for (const peru::P<EP_fine>& fine : streams[k]->fines)
            putWord(table, fineWord(*fine));
        writeBytes(*map, table);
    }
    writeBody(*out, *map);
}

void EP_map::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("EP_map");
    TiXmlElement all("map_for_one_stream");
    for (const peru::P<EP_map_for_one_stream_PID>& stream : streams) {
        TiXmlElement one("stream");
        setNumberAttribute(one, "stream_PID", stream->stream_PID);
        one.SetAttribute("EP_stream_typeA", epStreamTypeName(stream->EP_stream_type));
        TiXmlElement coarses("EP_coarses");
        dumpEntries(&coarses, stream->coarses);
        one.InsertEndChild(coarses);
        TiXmlElement fines("EP_fines");
        for (size_t i = 0; i < stream->fines.size(); ++i)
            appendPart(&fines, *stream->fines[i])->SetAttribute("index", int(i));
        one.InsertEndChild(fines);
        all.InsertEndChild(one);
    }
    element.InsertEndChild(all);
    appendCopy(parent, element);
}

// ---- CPI

CPI::CPI() : EP_map(peru::newObject<structs::EP_map>()) {}
CPI::~CPI() = default;

void CPI::readBinary(peru::IInStream* in) {
    if (readUint32(*in) == 0)
        return;
    skipBytes(*in, 1);
    if ((readUint8(*in) & 0x0F) != cpit_EP_map)
        raiseStructError("CPI: unknown CPI_type");
    CPI_type = cpit_EP_map;
    EP_map->readBinary(in);
}

void CPI::writeBinary(peru::IOutStream* out) const {
    if (CPI_type == kUndefined) {
        writeUint32(*out, 0);
        return;
    }
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint8(*body, 0);
    writeUint8(*body, uint8_t(CPI_type & 0x0F));
    EP_map->writeBinary(body);
    writeLengthAndBody(*out, *body);
}

void CPI::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("CPI");
    element.SetAttribute("CPI_typeA", cpiTypeName(CPI_type));
    EP_map->writeXml(&element);
    appendCopy(parent, element);
}

}  // namespace brm::structs
