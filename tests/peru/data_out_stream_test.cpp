// Tests of the data streams against the byte layouts that Python's struct
// module gives (fixture made by tests/data/peru/make_data_stream_layout.py),
// reading them back, and the refusals of bad counts and check values.
#include "peru/data_out_stream.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/data_in_stream.h"
#include "peru/memory_io_stream.h"
#include "peru/method_not_implemented_error.h"
#include "peru/stream_error.h"
#include "peru/uri.h"
#include "support/string_printer.h"
#include "support/trickle_in_stream.h"

namespace peru {
namespace {

/// Writes 4 fixed bytes and reads 4 bytes back.
class CFourBytes : public CObject, public virtual ISerializable {
public:
    // The bytes are fixed so that the layout can be compared with the fixture. Reading stores them
    // in the object, where the test can look at them, and takes exactly as many as were written.
    void write(IDataOutStream* out) override { out->write("\xde\xad\xbe\xef", 4); }
    bool read(IDataInStream* in) override {
        in->readFully(bytes, 4);
        return true;
    }
    char bytes[4] = {};
};

std::map<std::string, std::string> readLayouts() {
    std::ifstream in(LUMI_TEST_DATA_DIR "/data_stream_layout.tsv");
    EXPECT_TRUE(in.good()) << "missing fixture data_stream_layout.tsv";
    std::map<std::string, std::string> layouts;
    // Each entry is a name and its hex digits separated by white space. Reading with >> cannot
    // yield an empty field, so a dash stands for a layout without bytes.
    std::string name, hex;
    while (in >> name >> hex)
        layouts[name] = hex == "-" ? "" : hex;
    return layouts;
}

std::string hexOf(IMemoryBlock& block) {
    std::ostringstream out;
    for (int32_t i = 0; i < block.getSize(); ++i) {
        // Lowercase digits are needed because the result is compared as text with the fixture and
        // with literals in the tests.
        static const char digits[] = "0123456789abcdef";
        out << digits[block.getData()[i] >> 4] << digits[block.getData()[i] & 15];
    }
    return out.str();
}

// Reverses hexOf, two digits to a byte, so "c3a9" becomes the two bytes C3 A9. A single digit left
// at the end is dropped.
std::string bytesOf(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

P<CDataInStream> readerOver(const std::string& bytes) {
    P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
    memory->write(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Writing leaves the position behind the last byte, so without going back the reader would
    // find the stream at its end.
    memory->seek(0);
    return newObject<CDataInStream>(memory.get());
}

// The literal is split before the e because a hex escape takes every hex digit that follows;
// joined, \x9Fe would be read as one escape that is too large for a char.
const char* kMixed = "Gr\xC3\xBC\xC3\x9F" "e, \xE4\xB8\x96\xE7\x95\x8C";

TEST(CDataOutStreamTest, WritesThePythonStructLayoutOfEveryKind) {
    CURI uri(String("file:///x/%C3%A4%20y?q=1#f"));
    P<CFourBytes> object = newObject<CFourBytes>();
    String emoji = String::fromUTF8("\xF0\x9F\x98\x80", -1);
    // Each row names a fixture entry, writes one value and checks the value read back. The name
    // must match the fixture's spelling, since it is the key for the lookup below.
    struct SCase {
        const char* name;
        std::function<void(IDataOutStream&)> write;
        std::function<void(IDataInStream&)> check;
    } cases[] = {
        {"int8", [](auto& o) { o.writeInt8(-5); }, [](auto& i) { EXPECT_EQ(i.readInt8(), -5); }},
        {"int16", [](auto& o) { o.writeInt16(-2); }, [](auto& i) { EXPECT_EQ(i.readInt16(), -2); }},
        {"int32", [](auto& o) { o.writeInt32(1); }, [](auto& i) { EXPECT_EQ(i.readInt32(), 1); }},
        {"int32_negative", [](auto& o) { o.writeInt32(-123456789); },
         [](auto& i) { EXPECT_EQ(i.readInt32(), -123456789); }},
        {"int64", [](auto& o) { o.writeInt64(-(int64_t{1} << 40) - 7); },
         [](auto& i) { EXPECT_EQ(i.readInt64(), -(int64_t{1} << 40) - 7); }},
        {"uint8", [](auto& o) { o.writeUInt8(200); },
         [](auto& i) { EXPECT_EQ(i.readUInt8(), 200); }},
        {"uint16", [](auto& o) { o.writeUInt16(65535); },
         [](auto& i) { EXPECT_EQ(i.readUInt16(), 65535); }},
        {"uint32", [](auto& o) { o.writeUInt32(4000000000u); },
         [](auto& i) { EXPECT_EQ(i.readUInt32(), 4000000000u); }},
        {"uint64", [](auto& o) { o.writeUInt64(1); },
         [](auto& i) { EXPECT_EQ(i.readUInt64(), 1u); }},
        {"uint64_max", [](auto& o) { o.writeUInt64(UINT64_MAX); },
         [](auto& i) { EXPECT_EQ(i.readUInt64(), UINT64_MAX); }},
        {"int", [](auto& o) { o.writeInt(-7); }, [](auto& i) { EXPECT_EQ(i.readInt(), -7); }},
        {"uint", [](auto& o) { o.writeUInt(7); }, [](auto& i) { EXPECT_EQ(i.readUInt(), 7u); }},
        {"float", [](auto& o) { o.writeFloat(1.0f); },
         [](auto& i) { EXPECT_EQ(i.readFloat(), 1.0f); }},
        {"float_tenth", [](auto& o) { o.writeFloat(-0.1f); },
         [](auto& i) { EXPECT_EQ(i.readFloat(), -0.1f); }},
        {"double", [](auto& o) { o.writeDouble(1.0); },
         [](auto& i) { EXPECT_EQ(i.readDouble(), 1.0); }},
        {"double_pi", [](auto& o) { o.writeDouble(M_PI); },
         [](auto& i) { EXPECT_EQ(i.readDouble(), M_PI); }},
        {"bool_true", [](auto& o) { o.writeBool(true); },
         [](auto& i) { EXPECT_TRUE(i.readBool()); }},
        {"bool_false", [](auto& o) { o.writeBool(false); },
         [](auto& i) { EXPECT_FALSE(i.readBool()); }},
        {"string_empty", [](auto& o) { o.writeString(String(SNull())); },
         [](auto& i) {
             // A null string is written like an empty one, so the difference is lost: the reader
             // gets an empty string that is not null.
             String text = i.readString();
             EXPECT_FALSE(text->isNull());
             EXPECT_TRUE(text->isEmpty());
         }},
        {"string_e_acute", [](auto& o) { o.writeString(String(u"\u00e9")); },
         [](auto& i) { EXPECT_EQ(i.readString(), String(u"\u00e9")); }},
        {"string_mixed",
         [&](auto& o) { o.writeString(String::fromUTF8(kMixed, -1) + " " + emoji); },
         [&](auto& i) { EXPECT_EQ(i.readString(), String::fromUTF8(kMixed, -1) + " " + emoji); }},
        // A Latin-1 string travels as UTF-8 all the same.
        {"wide_e_acute", [](auto& o) { o.writeWideString(String::fromLatin1("\xe9", 1)); },
         [](auto& i) { EXPECT_EQ(i.readWideString(), String(u"\u00e9")); }},
        {"wide_emoji", [&](auto& o) { o.writeWideString(emoji); },
         [&](auto& i) { EXPECT_EQ(i.readWideString(), emoji); }},
        {"wide_mixed", [](auto& o) { o.writeWideString(String::fromUTF8(kMixed, -1)); },
         [](auto& i) { EXPECT_EQ(i.readWideString(), String::fromUTF8(kMixed, -1)); }},
        {"object_null", [](auto& o) { o.writeObject(nullptr); },
         [&](auto& i) {
             // A null object comes back as null even though an object was offered as the target.
             EXPECT_FALSE(i.readObject(object));
         }},
        {"object_four_bytes", [&](auto& o) { o.writeObject(object); },
         [&](auto& i) {
             // The target is filled in place and returned as its ISerializable part, so the
             // pointer has to be cast before the comparison. A new object, with its bytes still
             // zero, proves that they came from the stream.
             P<CFourBytes> target = newObject<CFourBytes>();
             EXPECT_EQ(i.readObject(target).get(), static_cast<ISerializable*>(target.get()));
             EXPECT_EQ(std::memcmp(target->bytes, "\xde\xad\xbe\xef", 4), 0);
         }},
        {"uri_null", [](auto& o) { o.writeURI(nullptr); },
         [](auto& i) { EXPECT_FALSE(i.readURI()); }},
        {"uri", [&](auto& o) { o.writeURI(&uri); },
         [&](auto& i) {
             P<IURI> read = i.readURI();
             // ASSERT leaves only this lambda, but that is enough to keep a null URI from being
             // used in the next lines.
             ASSERT_TRUE(read);
             EXPECT_EQ(read->getPath(), uri.getPath());
             EXPECT_EQ(read->getFragment(), String("f"));
         }},
    };
    std::map<std::string, std::string> layouts = readLayouts();
    // A case without a fixture entry would show up below as an empty layout, but a fixture entry
    // without a case would go unnoticed unless the counts are compared.
    ASSERT_EQ(layouts.size(), std::size(cases));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
        P<CDataOutStream> out = newObject<CDataOutStream>(memory.get());
        c.write(*out);
        // Reader and writer are both held against the fixture. The reader below gets the fixture's
        // bytes and not those just written, so the same mistake on both sides cannot pass.
        EXPECT_EQ(hexOf(*memory->getMemoryBlock()), layouts[c.name]);
        P<CDataInStream> in = readerOver(bytesOf(layouts[c.name]));
        c.check(*in);
        // The reader must take the whole layout, no byte less, or the next value in a real stream
        // would start at the wrong place.
        EXPECT_TRUE(in->isAtEnd());
    }
}

TEST(CDataInStreamTest, ReadsAnyNonzeroByteAsTrue) {
    EXPECT_TRUE(readerOver("\x02")->readBool());
}

TEST(CDataInStreamTest, RefusesAWrongCheckValue) {
    // One leading byte, the four bytes of the object and four bytes of check value. The object
    // reads its part without trouble, so only the check value can cause the error.
    P<CDataInStream> in = readerOver(bytesOf("00deadbeef41e20100"));
    try {
        in->readObject(newObject<CFourBytes>());
        FAIL() << "no error";
    } catch (const CException& error) {
        EXPECT_EQ(error.getText(), String("Error in object serialization.. write/read differ?"));
        // The check value has been consumed by the time the error is raised, so the stream stands
        // behind the object and not at its start.
        EXPECT_TRUE(in->isAtEnd());
    }
}

TEST(CDataInStreamTest, ReadsNullWhenNoCountIsLeft) {
    // A count takes four bytes and only two are there. The result is null, not an error, and the
    // two bytes are used up.
    P<CDataInStream> in = readerOver("ab");
    EXPECT_TRUE(in->readStringOrNull()->isNull());
    EXPECT_TRUE(in->isAtEnd());
    // The count 02 00 00 00 is 2, lowest byte first, and counts bytes: C3 A9 is a single
    // character.
    EXPECT_EQ(readerOver(bytesOf("02000000c3a9"))->readStringOrNull(), String(u"\u00e9"));
}

TEST(CDataInStreamTest, RefusesCountsBeyondTheDataBeforeAllocating) {
    // Counts are stored lowest byte first, so f0ffff7f is 0x7FFFFFF0. In the last row 5 wide units
    // need 10 bytes, but one is there.
    struct SCase {
        const char* hex;
        bool wide;
    } cases[] = {
        {"f0ffff7f6162", false},  // 2 GiB announced, 2 bytes there
        {"ffffffff6162", false},  // beyond what a string can hold
        {"0000008061", true},     // 2^31 units are 4 GiB
        {"0500000061", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.hex);
        // A memory stream knows its length, so the count can be checked against the bytes that are
        // left before any memory is taken.
        P<CDataInStream> known = readerOver(bytesOf(c.hex));
        EXPECT_THROW(c.wide ? known->readWideString() : known->readString(), CStreamError);
        // Without a known length the text is read piece by piece; the end
        // of the data comes before memory for the whole count is taken.
        P<lumi_test::CTrickleInStream> pipe =
            newObject<lumi_test::CTrickleInStream>(bytesOf(c.hex), 3);
        // The same bytes must fail with the same kind of error here, although the stream cannot
        // tell beforehand how much is left.
        P<CDataInStream> unknown = newObject<CDataInStream>(pipe.get());
        EXPECT_THROW(c.wide ? unknown->readWideString() : unknown->readString(), CStreamError);
    }
    // A whole text through a stream of unknown length.
    P<lumi_test::CTrickleInStream> pipe =
        newObject<lumi_test::CTrickleInStream>(bytesOf("02000000c3a9"), 1);
    EXPECT_EQ(newObject<CDataInStream>(pipe.get())->readString(), String(u"\u00e9"));
}

TEST(CDataInStreamTest, SeeksOnlyWhatTheWrappedStreamCan) {
    P<CDataInStream> overMemory = readerOver("abcdef");
    // The query starts from a plain IBase pointer, so the answer comes from the object at run time
    // and not from the type known to the compiler.
    IBase* base = static_cast<IDataInStream*>(overMemory.get());
    ISeekableInStream* seekable = query<ISeekableInStream>(base);
    ASSERT_NE(seekable, nullptr);
    // Seeking through the queried interface moves the reader itself: the next byte is the one at
    // offset 4.
    seekable->seek(4);
    EXPECT_EQ(overMemory->readInt8(), 'e');

    P<lumi_test::CTrickleInStream> pipe = newObject<lumi_test::CTrickleInStream>("abc", 1);
    P<CDataInStream> overPipe = newObject<CDataInStream>(pipe.get());
    base = static_cast<IDataInStream*>(overPipe.get());
    // The class is the same as above, but the wrapped stream cannot seek, so the interfaces that
    // promise it are refused.
    EXPECT_EQ(query<ISeekableInStream>(base), nullptr);
    EXPECT_EQ(query<ISeekableDataInStream>(base), nullptr);
    EXPECT_EQ(query<IResetableInStream>(base), nullptr);
    // This interface is granted all the same, and its methods raise when called. A pointer from
    // this query is therefore no proof that seeking works.
    ISeekableStream* anyDirection = query<ISeekableStream>(base);
    ASSERT_NE(anyDirection, nullptr);
    EXPECT_THROW(anyDirection->seek(1), CMethodNotImplementedError);
    EXPECT_THROW(anyDirection->createMarker(), CMethodNotImplementedError);
}

TEST(CDataOutStreamTest, MixesRawAndTypedBytes) {
    P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
    P<CDataOutStream> out = newObject<CDataOutStream>(memory.get());
    out->write("GIF", 3);
    // 320 is 0x0140 and is written lowest byte first, so 40 01 follows directly after the three
    // raw bytes, with no filler between them.
    out->writeUInt16(320);
    EXPECT_EQ(hexOf(*memory->getMemoryBlock()), "4749464001");
    IBase* base = static_cast<IDataOutStream*>(out.get());
    ISeekableOutStream* seekable = query<ISeekableOutStream>(base);
    ASSERT_NE(seekable, nullptr);
    // Going back and writing one byte replaces only the first, 47 by 67. The rest of the data
    // stays and is not cut off.
    seekable->seek(0);
    out->writeInt8('g');
    EXPECT_EQ(hexOf(*memory->getMemoryBlock()), "6749464001");
}

}  // namespace
}  // namespace peru
