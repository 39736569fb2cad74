// Tests of chunk files: iteration, growth in place on every level, shrinking,
// refused lengths, and an independent python3 walker over a written file.
#include "images/chunk_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "images/base_stream.h"
#include "images/little_endian.h"
#include "images/peru_file_stream.h"
#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/memory_io_stream.h"
#include "peru/stream_error.h"
#include "peru/string.h"

namespace chf {
namespace {

// A stream over a byte vector that grows by writes and can also shrink.
class CVectorStream : public CBaseStream {
public:
    explicit CVectorStream(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    int64_t getPosition() override { return position; }
    int64_t getLength() override { return int64_t(bytes.size()); }
    void setPosition(int64_t p) override { position = p; }
    void write(const void* buffer, int32_t count) override {
        // Writes may append but never leave a gap.
        ASSERT_LE(position, int64_t(bytes.size())) << "write leaves a gap";
        // The check above returns on failure, so the position is at most the length here. Only the
        // part past the end adds bytes: with 16 bytes, writing 4 at position 14 overwrites 2 and
        // grows the vector to 18.
        if (position + count > int64_t(bytes.size()))
            bytes.resize(size_t(position + count));
        std::memcpy(bytes.data() + position, buffer, size_t(count));
        position += count;
    }
    void read(void* buffer, int32_t count) override {
        // Tested before copying, so a read that is too long changes neither the buffer nor the
        // position.
        if (position + count > int64_t(bytes.size()))
            throw peru::CEndOfStreamError();
        std::memcpy(buffer, bytes.data() + position, size_t(count));
        position += count;
    }
    void truncate(int64_t length) override { bytes.resize(size_t(length)); }
    void extend(int64_t length) override { bytes.resize(size_t(length), 0); }

    std::vector<uint8_t> bytes;
    int64_t position = 0;

protected:
    // Protected, so the stream cannot live on the stack or be deleted directly; the tests create
    // it with `new` and give it up with `release`.
    ~CVectorStream() override = default;
};

// Builds file bytes: type name, area length and the given area.
std::vector<uint8_t> fileOf(const std::string& area, const char* type = "URESFILE") {
    // The header takes 16 bytes: 8 for the type name, without a terminator, and 8 for the length
    // of the area that follows.
    std::vector<uint8_t> bytes(16);
    std::memcpy(bytes.data(), type, 8);
    storeInt64(bytes.data() + 8, int64_t(area.size()));
    bytes.insert(bytes.end(), area.begin(), area.end());
    return bytes;
}

// A chunk is a 4-byte id, an 8-byte length and the data, so an empty one takes 12 bytes. The id
// must have four characters, hence the space in "BIG ".
std::string chunk(const char* id, const std::string& data) {
    uint8_t length[8];
    storeInt64(length, int64_t(data.size()));
    return std::string(id, 4) + std::string(reinterpret_cast<char*>(length), 8) + data;
}

// Loads the four letters the way a stored id is loaded, so the result compares directly with
// `getCurrentId`.
uint32_t idOf(const char* text) { return loadUInt32(reinterpret_cast<const uint8_t*>(text)); }

std::vector<std::pair<uint32_t, int64_t>> listChunks(CChunkIterator* iterator) {
    std::vector<std::pair<uint32_t, int64_t>> chunks;
    // Lists from the first chunk wherever the iterator stood; afterwards it is at the end and has
    // no current chunk until it is moved again.
    iterator->rewind();
    while (iterator->next())
        chunks.emplace_back(iterator->getCurrentId(), iterator->getCurrentLength());
    return chunks;
}

TEST(CChunkFileTest, IteratesAreaBoundaries) {
    // Eleven bytes are one short of a chunk header, so such a rest ends the iteration quietly and
    // is not an error.
    struct {
        std::string area;
        std::vector<std::pair<uint32_t, int64_t>> chunks;
    } cases[] = {
        {"", {}},
        {std::string(11, 'x'), {}},
        {chunk("EMPT", ""), {{idOf("EMPT"), 0}}},
        {chunk("ABCD", "abc") + chunk("EFGH", "defgh"), {{idOf("ABCD"), 3}, {idOf("EFGH"), 5}}},
        {chunk("ABCD", "abc") + std::string(11, 'x'), {{idOf("ABCD"), 3}}},
    };
    for (const auto& c : cases) {
        auto* root = new CVectorStream(fileOf(c.area));
        CChunkFile* file = openChunkFile(root);
        // The file holds a reference of its own, so the test can drop its one at once and the
        // stream lives until the file is released.
        root->release();
        EXPECT_STREQ(file->getTypeName(), "URESFILE");
        EXPECT_EQ(listChunks(file), c.chunks) << c.area.size();
        file->release();
    }
}

TEST(CChunkFileTest, RefusesLengthsThatDoNotFit) {
    std::string negative = chunk("ABCD", "abc");
    // The length field starts right after the 4-byte id.
    storeInt64(reinterpret_cast<uint8_t*>(&negative[4]), -1);
    // Cut to 14 bytes, the chunk has its 12-byte header and 2 data bytes while the header promises
    // 3.
    const std::string areas[] = {negative, chunk("ABCD", "abc").substr(0, 14)};
    for (const auto& area : areas) {
        auto* root = new CVectorStream(fileOf(area));
        CChunkFile* file = openChunkFile(root);
        root->release();
        // Opening checks the area's length only; a bad chunk length comes to light when the
        // iterator reaches it.
        EXPECT_THROW(file->next(), peru::CFileCorruptedError);
        file->release();
    }
    // The area length itself: negative or beyond the stream.
    for (int64_t area : {int64_t(-5), int64_t(100)}) {
        auto bytes = fileOf(chunk("ABCD", "abc"));
        storeInt64(bytes.data() + 8, area);
        auto* root = new CVectorStream(bytes);
        EXPECT_THROW(openChunkFile(root), peru::CFileCorruptedError);
        // A failed open does not use up the caller's reference, so it still has to be released
        // here.
        root->release();
    }
    // Ten bytes cannot hold the 16-byte file header, so reading runs out before there is a length
    // to judge.
    auto* tiny = new CVectorStream(std::vector<uint8_t>(10));
    EXPECT_THROW(openChunkFile(tiny), peru::CEndOfStreamError);
    tiny->release();
}

TEST(CChunkFileTest, GrowthMovesFollowersAndFixesEveryHeader) {
    // 16 bytes for DATA and 13 for NEXT, so LIST starts with a length of 29.
    std::string inner = chunk("DATA", "0123") + chunk("NEXT", "n");
    auto* root = new CVectorStream(fileOf(chunk("LIST", inner) + chunk("TAIL", "t")));
    CChunkFile* file = openChunkFile(root);
    ASSERT_TRUE(file->next());
    CChunkIterator* list = file->openChunkIterator();
    ASSERT_TRUE(list->next());
    CChunkStream* data = list->openChunkStream();
    // From position 2 of 4, two of the four bytes overwrite and two extend the chunk. NEXT and
    // TAIL move back by 2, and the lengths of DATA, LIST and the file's area each rise by 2.
    data->setPosition(data->getLength() - 2);
    data->write("WXYZ", 4);
    EXPECT_EQ(data->getLength(), 6);
    // Before closing, the iterators already see the new lengths.
    EXPECT_EQ(list->getCurrentLength(), 6);
    EXPECT_EQ(listChunks(list),
              (std::vector<std::pair<uint32_t, int64_t>>{{idOf("DATA"), 6}, {idOf("NEXT"), 1}}));
    EXPECT_EQ(listChunks(file),
              (std::vector<std::pair<uint32_t, int64_t>>{{idOf("LIST"), 31}, {idOf("TAIL"), 1}}));
    data->release();
    list->release();
    file->release();
    std::string expected =
        chunk("LIST", chunk("DATA", "01WXYZ") + chunk("NEXT", "n")) + chunk("TAIL", "t");
    // Compares the whole file, headers included. The test kept its own reference to `root` so that
    // the bytes can still be read after the file is released.
    EXPECT_EQ(root->bytes, fileOf(expected));
    root->release();
}

TEST(CChunkFileTest, InsertAndRemoveSpaceInsideAChunk) {
    auto* root =
        new CVectorStream(fileOf(chunk("LIST", chunk("DATA", "abcdef")) + chunk("TAIL", "t")));
    CChunkFile* file = openChunkFile(root);
    file->next();
    CChunkIterator* list = file->openChunkIterator();
    list->next();
    CChunkStream* data = list->openChunkStream();
    // "abcdef" loses "cde" and becomes "abf"; one byte is then opened at position 1 and filled
    // with Q, giving "aQbf". `insertSpace` leaves the position at the gap, so the write fills it
    // and adds nothing.
    data->setPosition(2);
    data->removeSpace(3);
    data->setPosition(1);
    data->insertSpace(1);
    data->write("Q", 1);
    data->release();
    list->release();
    file->release();
    EXPECT_EQ(root->bytes, fileOf(chunk("LIST", chunk("DATA", "aQbf")) + chunk("TAIL", "t")));
    root->release();
}

TEST(CChunkFileTest, MovesTailsLongerThanOneBuffer) {
    // Three full buffers and a rest, so moving the tail takes several rounds and a shorter one.
    std::string big(3 * CBaseStream::kBufferSize + 123, '\0');
    // The pattern repeats only after 256 bytes, so a block that lands a few bytes off is noticed.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    auto* root = new CVectorStream(fileOf(chunk("HEAD", "h") + chunk("BIG ", big)));
    CChunkFile* file = openChunkFile(root);
    file->next();
    CChunkStream* head = file->openChunkStream();
    head->setPosition(1);
    // Moves the big chunk by just 3 bytes. Source and target overlap, so copying in the wrong
    // order would overwrite data not yet moved.
    head->write("+++", 3);
    head->release();
    file->release();
    EXPECT_EQ(root->bytes, fileOf(chunk("HEAD", "h+++") + chunk("BIG ", big)));
    root->release();
}

TEST(CPeruFileStreamTest, GrowsAMemoryStreamAndRefusesToShrinkIt) {
    auto memory = peru::newObject<peru::CMemoryIOStream>();
    auto bytes = fileOf(chunk("ABCD", "abc"));
    memory->write(bytes.data(), int32_t(bytes.size()));
    // Writing left the position at the end, but the header is at the start.
    memory->seek(0);
    auto* root = new CPeruFileStream(memory.get());
    CChunkFile* file = openChunkFile(root);
    root->release();
    file->next();
    CChunkStream* data = file->openChunkStream();
    data->setPosition(3);
    data->write("de", 2);
    EXPECT_THROW(data->removeSpace(1), peru::CError);
    data->release();
    file->release();
    std::vector<uint8_t> out(size_t(memory->getLength()));
    memory->seek(0);
    memory->readFully(out.data(), int32_t(out.size()));
    // The two bytes added are there, and the refused removal changed nothing.
    EXPECT_EQ(out, fileOf(chunk("ABCD", "abcde")));
}

TEST(CPeruFileStreamTest, ReadsAFileByURIAndRefusesToWriteIt) {
    std::string path =
        ::testing::TempDir() + "peru_file_stream_test_" + std::to_string(getpid()) + ".bin";
    auto bytes = fileOf(chunk("ABCD", "abc") + chunk("EFGH", ""));
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(out);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    auto* root = new CPeruFileStream(peru::String(("file://" + path).c_str()), 1);
    CChunkFile* file = openChunkFile(root);
    root->release();
    ASSERT_TRUE(file->next());
    CChunkStream* data = file->openChunkStream();
    char text[3];
    data->read(text, 3);
    EXPECT_EQ(std::string(text, 3), "abc");
    EXPECT_THROW(data->write("x", 1), std::exception);
    data->release();
    // The refused write leaves the file usable, and the empty chunk is listed too.
    EXPECT_EQ(listChunks(file).size(), 2u);
    file->release();
    std::remove(path.c_str());
    // The file is gone by now, so the constructor throws; `release` would only run, and free the
    // stream, if it did not.
    EXPECT_THROW((new CPeruFileStream(peru::String(("file://" + path).c_str()), 1))->release(),
                 peru::CFileNotFoundError);
}

// Builds a nested file only through the library's growth operations, then
// lets an independent walker read it.
TEST(CChunkFileTest, WrittenFileAgreesWithPythonWalker) {
    auto* root = new CVectorStream(fileOf(""));
    CChunkFile* file = openChunkFile(root);
    // Twelve bytes are a bare header with length 0. Each write leaves the position at the end, so
    // META lands behind LANG.
    file->write(chunk("LANG", "").data(), 12);
    file->write(chunk("META", "").data(), 12);
    // After the writes the iterator has to go back before `next` can find the first chunk.
    file->rewind();
    ASSERT_TRUE(file->next());
    CChunkIterator* lang = file->openChunkIterator();
    lang->write(chunk("STR1", "").data(), 12);
    lang->write(chunk("STR2", "").data(), 12);
    lang->rewind();
    const char* texts[] = {"hello", "world!"};
    for (const char* text : texts) {
        ASSERT_TRUE(lang->next());
        CChunkStream* s = lang->openChunkStream();
        // Written without the terminator. The empty chunk grows to fit, and so do LANG around it
        // and the file's area.
        s->write(text, int32_t(std::strlen(text)));
        s->release();
    }
    lang->release();
    // LANG has grown from 0 to 35 bytes since it became the current chunk, so this step has to use
    // the new length to arrive at META.
    ASSERT_TRUE(file->next());
    CChunkStream* meta = file->openChunkStream();
    meta->write("\x01\x02", 2);
    meta->release();
    file->release();

    // One name per process: test runs of other builds may share the folder.
    std::string path =
        ::testing::TempDir() + "chunk_walk_test_" + std::to_string(getpid()) + ".bin";
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(out);
    std::fwrite(root->bytes.data(), 1, root->bytes.size(), out);
    std::fclose(out);
    root->release();
    std::string command = "python3 " LUMI_TEST_DATA_DIR "/chunk_walk.py " + path + " LANG";
    FILE* walker = popen(command.c_str(), "r");
    ASSERT_TRUE(walker);
    std::string listing;
    char buffer[256];
    // `fread` answers 0 at the end of the output, which ends the loop.
    while (size_t n = std::fread(buffer, 1, sizeof buffer, walker))
        listing.append(buffer, n);
    // The script's exit status; anything but 0 means that it failed.
    EXPECT_EQ(pclose(walker), 0);
    // LANG's 35 bytes are two 12-byte headers with 5 and 6 bytes of text, which the walker prints
    // in hexadecimal.
    EXPECT_EQ(listing, "URESFILE\n  LANG 35\n    STR1 5 68656c6c6f\n    STR2 6 776f726c6421\n"
                       "  META 2 0102\n");
    std::remove(path.c_str());
}

}  // namespace
}  // namespace chf
