// Parameter records, extension lists and the plug-in host's error.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvr2/common/kvr_error.h"
#include "kvr2/common/kvr_plugin_params.h"
#include "kvr2/common/plugin_extensions.h"
#include "peru/remote_exception.h"
#include "peru/win32/debug_output.h"
#include "support/outside_tool.h"
#include "support/serialized_bytes.h"

namespace {

using kvr2::common::copyRecord;
using kvr2::common::CPluginExtensions;
using kvr2::common::SFormatParams;
using kvr2::common::SSourceParams;

// Pins the byte-level rules of the parameter records and extension lists that pass between a
// caller and a plug-in, and the tracing done by the error type. Records go through `copyRecord`,
// which trusts the caller's `nSize` only up to the record's real size. Lists are compared with
// hand-written byte strings in both directions. This helper fills the whole record, padding
// included, with a non-zero pattern before setting the fields, so bytes copied past the stated
// size show up in the copy.
SSourceParams filledSource(int32_t size) {
    SSourceParams record;
    std::memset(&record, 0x5A, sizeof record);
    record.nSize = size;
    record.bKeepOpen = true;
    record.nSampleRate = 44100;
    record.nChannels = 2;
    record.nBytesPerSample = 2;
    record.nReserved = 7;
    return record;
}

TEST(PluginRecordsTest, CopyRuleExtendsCutsAndRefuses) {
    struct SCase {
        const char* what;
        bool null;
        int32_t size;
        int32_t sampleRate, channels, bytesPerSample, reserved;
    };
    // The 24-byte record holds `nSize` in bytes 0 to 3, the flag and its padding in 4 to 7 and the
    // rate in 8 to 11. An `nSize` of 12 therefore ends just after the rate, and the later fields
    // become 0. With 1000 the copy stops at 24, and `nReserved` still arrives as 7.
    const SCase cases[] = {
        {"nSize 12 keeps the rate, zero-extends the rest", false, 12, 44100, 0, 0, 0},
        {"null record", true, 0, 0, 0, 0, 0},
        {"oversize record is cut", false, 1000, 44100, 2, 2, 7},
        {"negative size copies nothing", false, -5, 0, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        SSourceParams given = filledSource(c.size);
        SSourceParams copy = copyRecord<SSourceParams>(c.null ? nullptr : &given);
        SCOPED_TRACE(c.what);
        // The copy states its own full size, whatever size the caller gave, so it can be handed on
        // as a complete record.
        EXPECT_EQ(24, copy.nSize);
        EXPECT_EQ(c.sampleRate, copy.nSampleRate);
        EXPECT_EQ(c.channels, copy.nChannels);
        EXPECT_EQ(c.bytesPerSample, copy.nBytesPerSample);
        EXPECT_EQ(c.reserved, copy.nReserved);
        // Padding never carries the caller's bytes past its size.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&copy);
        if (c.size <= 4) {
            EXPECT_EQ(0, bytes[5] | bytes[6] | bytes[7]);
        }
    }
}

TEST(PluginRecordsTest, PythonStructReadsAWrittenSourceRecord) {
    SSourceParams record = copyRecord<SSourceParams>(nullptr);
    record.bKeepOpen = true;
    record.nSampleRate = 48000;
    record.nChannels = 6;
    record.nBytesPerSample = 3;
    std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
    // The `<` format has no implicit alignment, so the padding is spelled out as `3x`: 4 + 1 + 3 +
    // 16 = 24 bytes. `struct.unpack` raises an error for any other length, so a changed layout
    // fails here even when the fields keep their values.
    lumi_test::SToolResult result = lumi_test::runTool(
        "python3 -c \"import struct,sys; d=open(sys.argv[1],'rb').read(); "
        "print(len(d), struct.unpack('<i?3xiiii', d), d[5:8].hex())\" @FILE@",
        bytes);
    EXPECT_EQ("24 (24, True, 48000, 6, 3, 0) 000000\n", result.output);
}

TEST(PluginRecordsTest, FormatRecordKeepsAudioFieldsAtTheirOffsets) {
    SFormatParams given = copyRecord<SFormatParams>(nullptr);
    given.nSampleRate = 44100;
    given.nChannels = 2;
    given.nBytesPerSample = 2;
    // Byte 100 is the border between the sample rate, which survives, and the channel count, which
    // falls back to 0.
    given.nSize = 100;  // an older caller: the audio part after 100 is lost
    SFormatParams copy = copyRecord(&given);
    EXPECT_EQ(120, copy.nSize);
    EXPECT_EQ(44100, copy.nSampleRate);
    EXPECT_EQ(0, copy.nChannels);
}

TEST(PluginExtensionsTest, AddFoldsCaseAndRefusesDuplicates) {
    auto list = peru::newObject<CPluginExtensions>();
    EXPECT_TRUE(list->addExtension("JPG"));
    EXPECT_FALSE(list->addExtension("jpg"));
    EXPECT_TRUE(list->addExtension("Mp3"));
    ASSERT_EQ(2, list->getCount());
    EXPECT_EQ(peru::String("jpg"), list->getExtension(0));
    EXPECT_TRUE(list->contains("mp3"));
    // Only adding folds case. The lookup compares the text as given, so `MP3` misses the stored
    // `mp3`.
    EXPECT_FALSE(list->contains("MP3"));
}

TEST(PluginExtensionsTest, ReadKeepsDuplicatesAsSent) {
    auto sent = peru::newObject<CPluginExtensions>();
    sent->addExtension("wav");
    std::string bytes = lumi_test::serializedBytes(*sent);
    // A count of 1, a length of 3 and the three letters take 4 + 4 + 3 = 11 bytes. The length is
    // passed explicitly because the literal contains zero bytes, which would otherwise end it.
    EXPECT_EQ(std::string("\x01\0\0\0\x03\0\0\0wav", 11), bytes);
    std::string twice("\x02\0\0\0\x03\0\0\0WAV\x03\0\0\0WAV", 18);
    auto read = peru::newObject<CPluginExtensions>();
    read->read(lumi_test::dataStreamOver(twice).get());
    ASSERT_EQ(2, read->getCount());
    EXPECT_EQ(peru::String("WAV"), read->getExtension(1));
}

TEST(PluginExtensionsTest, CraftedCountsAndLengthsAreRefusedBeforeAllocating) {
    // Each stream ends right after the number under test, so there is no content behind the
    // claimed size.
    const std::string cases[] = {
        std::string("\xFF\xFF\xFF\xFF", 4),               // negative count
        std::string("\x01\0\x01\0", 4),                   // 65537 entries
        std::string("\x01\0\0\0\xFF\xFF\xFF\x7F", 8),     // a 2 GiB string
    };
    for (const std::string& bytes : cases) {
        auto list = peru::newObject<CPluginExtensions>();
        EXPECT_THROW(list->read(lumi_test::dataStreamOver(bytes).get()), peru::CRemoteException);
    }
}

TEST(KVRErrorTest, ConstructionTracesItsTextAndCopiesDoNot) {
    peru::win32::startDebugOutputCaptureForTesting();
    kvr2::common::CKVRError error("abc");
    EXPECT_EQ(peru::String("CKVRError"), error.getType());
    EXPECT_EQ(peru::String("abc"), error.getText());
    EXPECT_EQ("abc\n", peru::win32::stopDebugOutputCaptureForTesting());

    // A second capture begins after the first was stopped, so it holds only what copying and
    // cloning write, which must be nothing.
    peru::win32::startDebugOutputCaptureForTesting();
    kvr2::common::CKVRError copy(error);
    peru::P<peru::CException> clone = error.clone();
    EXPECT_EQ(peru::String("CKVRError"), clone->getType());
    EXPECT_EQ("", peru::win32::stopDebugOutputCaptureForTesting());
}

}  // namespace
