// Tests of the audio chunks: the pipe form's bytes, reading it back, and the
// refusal of counts a peer must not send.
#include "kvr2/audio/audio_chunk_remote.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "kvr2/audio/audio_chunk.h"
#include "peru/file_error.h"
#include "peru/memory_block.h"
#include "peru/memory_manager.h"
#include "peru/stream_error.h"
#include "support/outside_tool.h"
#include "support/serialized_bytes.h"

namespace kvr2::audio {
namespace {

using lumi_test::dataStreamOver;
using lumi_test::serializedBytes;
using peru::P;

// Builds audio chunks from a time and a byte string, serializes them, and checks the bytes of both
// the remote form and the chunk's own form. The remote form starts with a presence byte, so a null
// chunk travels as a single 0; otherwise the time, a 32-bit count and the data follow. Reading
// goes through a memory manager, and a bad count must raise an error and leave the remote without
// a chunk.
P<IAudioChunk> chunkOf(double time, const std::string& bytes) {
    P<peru::CMemoryBlock> block = peru::makeMemoryBlock(static_cast<int32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(block->getData(), bytes.data(), bytes.size());
    return CAudioChunk::create(time, block);
}

std::string remoteBytes(const P<IAudioChunk>& chunk) {
    // The remote only writes here, so it gets by without a memory manager.
    auto remote = peru::newObject<CAudioChunkRemote>(chunk, nullptr);
    return serializedBytes(*remote);
}

TEST(CAudioChunkRemoteTest, WireFormAgreesWithPythonStruct) {
    EXPECT_EQ(remoteBytes(nullptr), std::string(1, '\0'));
    const std::string empty = remoteBytes(chunkOf(0.25, ""));
    // 1 byte for presence, 8 for the time and 4 for the count 0.
    EXPECT_EQ(empty.size(), 13u);
    const std::string chunk = remoteBytes(chunkOf(1.5, "\x01\x02\x03\x04"));
    // The < in the format turns off padding, so the data starts at byte 13, and its 4 bytes make
    // 17 in all.
    auto decoded = lumi_test::runTool(
        "python3 -c \"import struct,sys; b=open(sys.argv[1],'rb').read(); "
        "p,t,n=struct.unpack_from('<?di',b); print(p,t,n,b[13:].hex(),len(b))\" @FILE@",
        chunk);
    EXPECT_EQ(decoded.output, "True 1.5 4 01020304 17\n");
    decoded = lumi_test::runTool("python3 -c \"import struct,sys; print(struct.unpack('<?di', "
                                 "open(sys.argv[1],'rb').read()))\" "
                                 "@FILE@",
                                 empty);
    EXPECT_EQ(decoded.output, "(True, 0.25, 0)\n");
}

TEST(CAudioChunkRemoteTest, ReadsWhatItWroteFromItsMemoryManager) {
    auto manager = peru::CMemoryManager::create();
    auto remote = peru::newObject<CAudioChunkRemote>(nullptr, manager);
    EXPECT_TRUE(remote->read(dataStreamOver(remoteBytes(chunkOf(2.0, "abcdef"))).get()));
    ASSERT_TRUE(remote->getChunk());
    EXPECT_EQ(remote->getTime(), 2.0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(remote->getData()), remote->getSize()),
              "abcdef");
    // The single byte 0 empties it again.
    EXPECT_TRUE(remote->read(dataStreamOver(std::string(1, '\0')).get()));
    EXPECT_FALSE(remote->getChunk());
}

TEST(CAudioChunkRemoteTest, RefusesBadCountsBeforeAllocating) {
    auto manager = peru::CMemoryManager::create();
    struct {
        int32_t count;
        const char* what;
    } cases[] = {{-1, "negative"},
                 {INT32_MIN, "most negative"},
                 {CAudioChunkRemote::kMaxBytes + 1, "over 16 MiB"},
                 {100, "more than the stream holds"}};
    for (const auto& c : cases) {
        std::string bytes("\x01", 1);
        // The time is 0.0, eight zero bytes. The count under test and three bytes of data follow,
        // so a count of 100 is within the size limit and is wrong only because the stream is too
        // short.
        bytes += std::string(8, '\0');
        // The count is copied in host byte order, which matches the wire form on a little-endian
        // machine.
        bytes.append(reinterpret_cast<const char*>(&c.count), 4);
        bytes += "abc";
        auto remote = peru::newObject<CAudioChunkRemote>(nullptr, manager);
        EXPECT_THROW(remote->read(dataStreamOver(bytes).get()), peru::CFileCorruptedError)
            << c.what;
        EXPECT_FALSE(remote->getChunk()) << c.what;
    }
    EXPECT_EQ(manager->getCachedSize(), 0);
    auto remote = peru::newObject<CAudioChunkRemote>(nullptr, manager);
    // Here the stream ends inside the time, after three of its eight bytes, so the error is the
    // end of the stream and not a corrupt count.
    EXPECT_THROW(remote->read(dataStreamOver(std::string("\x01\0\0\0", 4)).get()),
                 peru::CEndOfStreamError);
}

TEST(CAudioChunkTest, PlainFormIsTimeThenBlock) {
    P<IAudioChunk> chunk = chunkOf(0.5, "xy");
    const std::string bytes = serializedBytes(*chunk);
    // The plain form has no presence byte: time, count and data make 14 bytes.
    EXPECT_EQ(bytes.size(), 8u + 4u + 2u);
    P<IAudioChunk> target = chunkOf(0, "");
    target->read(dataStreamOver(bytes).get());
    EXPECT_EQ(target->getTime(), 0.5);
    EXPECT_EQ(target->getSize(), 2);
    // A chunk created with a null block must refuse to read, unlike the target above, which began
    // with an empty block and ended with two bytes.
    EXPECT_THROW(CAudioChunk::create(0, nullptr)->read(dataStreamOver(bytes).get()), peru::CError);
}

}  // namespace
}  // namespace kvr2::audio
