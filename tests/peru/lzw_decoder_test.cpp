// Tests of the LZW decoder: GIF image data made by ImageMagick against the
// palette indices Pillow reads (fixtures made by
// tests/data/peru/make_lzw_fixtures.py), the code-width rules, a stream
// built by hand, and corrupt codes.
#include "peru/lzw_decoder.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/object_error.h"

namespace peru {
namespace {

std::vector<uint8_t> readFile(const std::string& name) {
    std::ifstream in(std::string(LUMI_TEST_DATA_DIR "/") + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct SGifData {
    int minimumCodeSize = 0;
    std::vector<uint8_t> codes;           // the sub-blocks joined
    std::vector<size_t> subBlockEnds;     // where each sub-block ends in `codes`
};

SGifData readGifData(const std::string& name) {
    std::vector<uint8_t> file = readFile(name);
    SGifData data;
    if (file.empty())
        return data;
    data.minimumCodeSize = file[0];
    for (size_t pos = 1; pos < file.size() && file[pos] != 0; pos += file[pos] + 1u) {
        data.codes.insert(data.codes.end(), file.begin() + static_cast<long>(pos) + 1,
                          file.begin() + static_cast<long>(pos) + 1 + file[pos]);
        data.subBlockEnds.push_back(data.codes.size());
    }
    return data;
}

std::vector<uint8_t> writtenBytes(const CBitWriter& writer) {
    return std::vector<uint8_t>(writer.getData(), writer.getData() + writer.getByteLength());
}

/// A decoder set up as the GIF loader sets it up, writing one byte per pixel.
struct SGifDecoder {
    explicit SGifDecoder(int minimumCodeSize)
        : decoder(12, (1 << minimumCodeSize) - 1, -1, 8),
          writer(newObject<CBitWriter>(CBitReader::kLeastSignificantFirst, 8192)) {
        decoder.setWriter(writer);
    }
    CLZWDecoder decoder;
    P<CBitWriter> writer;
};

TEST(CLZWDecoderTest, DecodesImageMagickGifDataAsPillowReadsIt) {
    for (const char* name : {"lzw_noise", "lzw_four", "lzw_flat"}) {
        SCOPED_TRACE(name);
        SGifData data = readGifData(std::string(name) + ".lzw");
        std::vector<uint8_t> indices = readFile(std::string(name) + ".indices");
        ASSERT_FALSE(data.codes.empty());

        // At once.
        SGifDecoder whole(data.minimumCodeSize);
        auto length = static_cast<int32_t>(data.codes.size());
        whole.decoder.getReader().init(data.codes.data(), length,
                                       CBitReader::kLeastSignificantFirst, 0);
        EXPECT_EQ(whole.decoder.decode(length), static_cast<int32_t>(indices.size()));
        EXPECT_EQ(writtenBytes(*whole.writer), indices);

        // Sub-block by sub-block, as the data arrives from a file.
        SGifDecoder pieces(data.minimumCodeSize);
        int64_t bit = 0;
        int32_t total = 0;
        for (size_t end : data.subBlockEnds) {
            pieces.decoder.getReader().init(data.codes.data(), static_cast<int32_t>(end),
                                            CBitReader::kLeastSignificantFirst, bit);
            total += pieces.decoder.decode(static_cast<int32_t>(end));
            bit = pieces.decoder.getReader().getBitPosition();
        }
        EXPECT_EQ(total, static_cast<int32_t>(indices.size()));
        EXPECT_EQ(writtenBytes(*pieces.writer), indices);
    }
}

TEST(CLZWDecoderTest, DerivesCodesAndWidths) {
    struct SCase {
        int32_t maxLiteral;
        int32_t literalBits, clearCode, endCode, firstFree, initialWidth;
    } cases[] = {
        {255, 8, 256, 257, 258, 9},
        {3, 2, 4, 5, 6, 3},
        {1, 1, 2, 3, 4, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.maxLiteral);
        CLZWDecoder decoder(12, c.maxLiteral, -1, -1);
        EXPECT_EQ(decoder.getLiteralBits(), c.literalBits);
        EXPECT_EQ(decoder.getClearCode(), c.clearCode);
        EXPECT_EQ(decoder.getEndCode(), c.endCode);
        EXPECT_EQ(decoder.getFirstFree(), c.firstFree);
        EXPECT_EQ(decoder.getInitialWidth(), c.initialWidth);
    }
    EXPECT_THROW(CLZWDecoder(12, 5000, -1, -1), CInvalidArgError);
    EXPECT_THROW(CLZWDecoder(40, 255, -1, -1), CInvalidArgError);
}

/// Codes written at the widths the decoder expects.
struct SCodeStream {
    P<CBitWriter> bits = newObject<CBitWriter>(CBitReader::kLeastSignificantFirst, 16);
    void add(uint32_t code, int32_t width) { bits->writeBits(code, width); }
};

struct SDecoded {
    std::vector<uint8_t> values;
    int32_t count = 0;
};

SDecoded decodeAll(CLZWDecoder& decoder, const SCodeStream& stream) {
    P<CBitWriter> out = newObject<CBitWriter>(CBitReader::kLeastSignificantFirst, 64);
    decoder.setWriter(out);
    int32_t length = stream.bits->getByteLength();
    decoder.getReader().init(stream.bits->getData(), length, CBitReader::kLeastSignificantFirst,
                             0);
    SDecoded result;
    result.count = decoder.decode(length);
    result.values = writtenBytes(*out);
    return result;
}

TEST(CLZWDecoderTest, DecodesTheCodeBeingDefined) {
    SCodeStream stream;
    for (uint32_t code : {256u, 65u, 66u, 258u, 260u, 257u})
        stream.add(code, 9);
    CLZWDecoder decoder(12, 255, -1, 8);
    SDecoded decoded = decodeAll(decoder, stream);
    EXPECT_EQ(decoded.count, 7);
    EXPECT_EQ(decoded.values, (std::vector<uint8_t>{65, 66, 65, 66, 65, 66, 65}));
}

TEST(CLZWDecoderTest, GrowsTheWidthAndResetsItAtAClear) {
    // 255 literals after a clear define codes 258..511; the next entry
    // makes the width 10. A clear then goes back to 9 bits and forgets.
    SCodeStream stream;
    stream.add(256, 9);
    for (uint32_t value = 0; value < 255; ++value)
        stream.add(value, 9);
    stream.add(255, 10);  // defines 512: the width grows to 10
    stream.add(256, 10);  // clear
    stream.add(7, 9);
    stream.add(258, 9);   // the code being defined after the clear: 7 7
    stream.add(257, 9);
    CLZWDecoder decoder(12, 255, -1, 8);
    SDecoded decoded = decodeAll(decoder, stream);
    ASSERT_EQ(decoded.count, 256 + 3);
    EXPECT_EQ(decoded.values[255], 255);
    EXPECT_EQ(std::vector<uint8_t>(decoded.values.end() - 3, decoded.values.end()),
              (std::vector<uint8_t>{7, 7, 7}));
    EXPECT_EQ(decoder.getWidth(), 9);
}

TEST(CLZWDecoderTest, RefusesCorruptCodes) {
    struct SCase {
        const char* what;
        std::vector<uint32_t> codes;
        size_t valuesBefore;
    } cases[] = {
        {"a code beyond the next free code", {256, 65, 300}, 1},
        {"the next free code right after a clear", {256, 258}, 0},
        {"the next free code as the first code", {258}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SCodeStream stream;
        for (uint32_t code : c.codes)
            stream.add(code, 9);
        CLZWDecoder decoder(12, 255, -1, 8);
        P<CBitWriter> out = newObject<CBitWriter>(CBitReader::kLeastSignificantFirst, 64);
        decoder.setWriter(out);
        int32_t length = stream.bits->getByteLength();
        decoder.getReader().init(stream.bits->getData(), length,
                                 CBitReader::kLeastSignificantFirst, 0);
        EXPECT_THROW(decoder.decode(length), CFileCorruptedError);
        EXPECT_EQ(static_cast<size_t>(out->getByteLength()), c.valuesBefore);
    }
}

TEST(CLZWDecoderTest, WaitsForAWholeCode) {
    SCodeStream stream;
    stream.add(256, 9);
    stream.add(65, 9);
    CLZWDecoder decoder(12, 255, -1, 8);
    P<CBitWriter> out = newObject<CBitWriter>(CBitReader::kLeastSignificantFirst, 64);
    decoder.setWriter(out);
    decoder.getReader().init(stream.bits->getData(), stream.bits->getByteLength(),
                             CBitReader::kLeastSignificantFirst, 0);
    // One byte holds no whole 9-bit code.
    EXPECT_EQ(decoder.decode(1), 0);
    EXPECT_EQ(decoder.getReader().getBitPosition(), 0);
    EXPECT_EQ(decoder.decode(3), 1);
}

}  // namespace
}  // namespace peru
