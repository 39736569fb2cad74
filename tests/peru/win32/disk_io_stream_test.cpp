// Tests of the disk streams: modes, transfers, positions, markers, closing,
// share locks and delete-on-close, over files in a fresh folder.
#include "peru/win32/disk_io_stream.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/memory_io_stream.h"
#include "peru/object_error.h"
#include "peru/stream_error.h"
#include "peru/uri.h"
#include "peru/win32/disk_in_stream.h"
#include "peru/win32/disk_out_stream.h"
#include "peru/win32/os/escaped_name.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace {

// Access values combine as bits: 1 | 2 = 3.
constexpr int kRead = 1, kWrite = 2, kReadWrite = 3;

class CDiskIOStreamTest : public ::testing::Test {
protected:
    // Makes a single read of at most 64 bytes from the current position and trims the buffer to
    // the count returned. That suffices for the tiny files here; a longer file would be cut off.
    std::string readAll(IInStream& in) {
        std::string bytes(64, '\0');
        int32_t n = in.read(bytes.data(), static_cast<int32_t>(bytes.size()));
        bytes.resize(static_cast<size_t>(n));
        return bytes;
    }
    // The framework builds a new fixture for each test, so no files carry over from one test to
    // another.
    lumi_test::CTempFolder m_folder;
};

TEST_F(CDiskIOStreamTest, CreationModesTreatExistingAndMissingFiles) {
    struct SCase {
        int creationMode;
        bool exists;
        const char* expectedContents;  // null: opening fails with CFileNotFoundError
    };
    // Mode 1 opens only what exists, mode 2 creates or empties, and mode 3 creates or keeps. Thus
    // "old" survives modes 1 and 3 but reads as empty after mode 2.
    const SCase cases[] = {
        {1, true, "old"}, {1, false, nullptr}, {2, true, ""},
        {2, false, ""},   {3, true, "old"},    {3, false, ""},
    };
    int index = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(index++);
        if (c.exists)
            m_folder.write("f", "old");
        if (!c.expectedContents) {
            EXPECT_THROW(
                makeDiskIOStream(m_folder.uri("f").get(), 0, c.creationMode, kReadWrite, false),
                CFileNotFoundError);
        } else {
            // The stream lives only in this block, so it is gone before the file is removed below.
            P<CDiskIOStream> stream =
                makeDiskIOStream(m_folder.uri("f").get(), 0, c.creationMode, kReadWrite, false);
            EXPECT_EQ(c.expectedContents, readAll(*stream));
        }
        // Lets the next case start without the file. After the failing case there is nothing to
        // remove, and the result is ignored.
        std::remove(m_folder.path("f").c_str());
    }
}

TEST_F(CDiskIOStreamTest, ReadsWritesSeeksAndExtendsTheFile) {
    P<CDiskIOStream> stream = makeDiskIOStream(m_folder.uri("f").get(), 0, 3, kReadWrite, false);
    stream->write("0123456789", 10);
    EXPECT_EQ(10, stream->getPosition());
    EXPECT_TRUE(stream->isAtEnd());
    stream->seek(4);
    char pair[2];
    stream->readFully(pair, 2);
    EXPECT_EQ("45", std::string(pair, 2));
    stream->seekFromEnd(0);
    EXPECT_EQ(stream->getLength(), stream->getPosition());
    // From the end at 10, three back is 7, so the read yields "789".
    stream->seekFromCurrent(-3);
    EXPECT_EQ("789", readAll(*stream));
    // Writing past the end extends the file.
    stream->seek(12);
    // Position 12 lies two bytes past the end at 10, so the length becomes 13 and bytes 10 and 11
    // read as zeros.
    stream->write("x", 1);
    EXPECT_EQ(13, stream->getLength());
    stream->close();
    // The explicit length is needed: without it the string would stop at the first zero byte,
    // after ten characters.
    EXPECT_EQ(std::string("0123456789\0\0x", 13), m_folder.read("f"));
}

TEST_F(CDiskIOStreamTest, ShortFilesEndReadsAndSkips) {
    m_folder.write("f", std::string(30, 'a'));
    P<CDiskInStream> in = makeDiskInStream(m_folder.uri("f").get(), 1);
    in->seek(26);
    char buffer[10];
    // Only 4 of the 10 bytes remain after 26. The call raises but has consumed them, which leaves
    // the position at 30, not back at 26.
    EXPECT_THROW(in->readFully(buffer, 10), CEndOfStreamError);
    EXPECT_EQ(30, in->getPosition());
    EXPECT_EQ(0, in->read(buffer, 10));

    in->seek(0);
    // skip stops at the end and returns the distance actually moved, here 30 of 100.
    EXPECT_EQ(30, in->skip(100));
    EXPECT_TRUE(in->isAtEnd());
    EXPECT_EQ(0, in->skip(5));

    // skipFully moves without looking at the length; a later skip never
    // goes backwards.
    in->seek(0);
    in->skipFully(100);
    EXPECT_EQ(100, in->getPosition());
    EXPECT_EQ(0, in->read(buffer, 10));
    // The end at 30 is behind the position at 100. The distance is held at 0 instead of becoming
    // -70, so the position stays put.
    EXPECT_EQ(0, in->skip(10));
    EXPECT_EQ(100, in->getPosition());
}

TEST_F(CDiskIOStreamTest, NegativeSeekRaisesTheSystemError) {
    m_folder.write("f", "abc");
    P<CDiskInStream> in = makeDiskInStream(m_folder.uri("f").get(), 1);
    // Written out as try and catch because the message of the error is examined, not just its
    // type.
    try {
        in->seek(-1);
        FAIL() << "no error";
    } catch (const CError& error) {
        EXPECT_NE(std::string::npos, os::utf8Of(error.getText()).find("Invalid argument"));
    }
    // The refused seek leaves the position where it was.
    EXPECT_EQ(0, in->getPosition());
}

TEST_F(CDiskIOStreamTest, MarkersResetAnyDiskStreamAndRefuseForeignOnes) {
    m_folder.write("f", "0123456789");
    P<CDiskInStream> first = makeDiskInStream(m_folder.uri("f").get(), 1);
    first->seek(5);
    // Captures position 5; the later seek to 8 does not alter the marker.
    P<IStreamMarker> marker = first->createMarker();
    first->seek(8);
    first->reset(marker.get());
    EXPECT_EQ(5, first->getPosition());

    // A marker carries only its position: another stream accepts it, also
    // after its maker is gone.
    first = nullptr;
    P<CDiskInStream> second = makeDiskInStream(m_folder.uri("f").get(), 1);
    second->reset(marker.get());
    EXPECT_EQ("56789", readAll(*second));

    // A memory stream's marker is of another type, so the disk stream rejects it by a failed cast
    // instead of using its position.
    P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
    P<IStreamMarker> foreign = memory->createMarker();
    EXPECT_THROW(second->reset(foreign.get()), CCastError);

    second->close();
    // This marker was accepted just before, so the error comes from the closed stream alone.
    EXPECT_THROW(second->reset(marker.get()), CStreamClosedError);
}

TEST_F(CDiskIOStreamTest, ClosedStreamRaisesForEveryTransfer) {
    P<CDiskIOStream> stream = makeDiskIOStream(m_folder.uri("f").get(), 0, 2, kReadWrite, false);
    stream->close();
    char byte;
    EXPECT_THROW(stream->read(&byte, 1), CStreamClosedError);
    EXPECT_THROW(stream->write("x", 1), CStreamClosedError);
    EXPECT_THROW(stream->getLength(), CStreamClosedError);
    EXPECT_THROW(stream->seek(0), CStreamClosedError);
    EXPECT_THROW(stream->flush(), CStreamClosedError);
    EXPECT_THROW(stream->createMarker(), CStreamClosedError);
    EXPECT_TRUE(stream->isClosed());
    // Closing twice is allowed, and the URI below stays available after closing.
    EXPECT_NO_THROW(stream->close());
    EXPECT_NE(nullptr, stream->getURI());
}

TEST_F(CDiskIOStreamTest, BadArgumentsRaiseBeforeAnyFileIsTouched) {
    // Creation mode 2 would create the file, so its absence afterwards shows that the share mode 5
    // is rejected before opening. The next call does the same for creation mode 4.
    EXPECT_THROW(makeDiskIOStream(m_folder.uri("f").get(), 5, 2, kWrite, false), CInvalidArgError);
    EXPECT_THROW(makeDiskIOStream(m_folder.uri("f").get(), 0, 4, kWrite, false), CInvalidArgError);
    EXPECT_FALSE(m_folder.exists("f"));
    // Other schemes and missing folders are missing files.
    EXPECT_THROW(makeDiskInStream(makeURI(String("registry:HKEY_CURRENT_USER/x")).get(), 1),
                 CFileNotFoundError);
    // Mode 2 creates a missing file but not its missing parent folders.
    EXPECT_THROW(makeDiskOutStream(m_folder.uri("no/such/f").get(), 0, 2, false),
                 CFileNotFoundError);
}

TEST_F(CDiskIOStreamTest, RefusedAccessAndFoldersRaiseAccessDenied) {
    m_folder.write("locked", "x");
    chmod(m_folder.path("locked").c_str(), 0);
    // Root bypasses permission bits and could open the file despite mode 0, so the check applies
    // to other users only.
    if (geteuid() != 0) {
        EXPECT_THROW(makeDiskInStream(m_folder.uri("locked").get(), 1), CFileAccessDeniedError);
    }
    mkdir(m_folder.path("folder").c_str(), 0700);
    // The 0700 mode grants the owner access, so the refusal is due to the path being a folder.
    EXPECT_THROW(makeDiskInStream(m_folder.uri("folder").get(), 1), CFileAccessDeniedError);
}

TEST_F(CDiskIOStreamTest, ShareModesAreAdvisoryLocks) {
    m_folder.write("f", "keep");
    struct SCase {
        int heldMode;
        int secondMode;
        bool secondOpens;
    };
    // Share mode 0 conflicts with 0 and 1, mode 1 coexists with 1, and mode 2 gets along with
    // every mode, even when the holder has 0. The opener's own mode therefore matters as much as
    // the holder's.
    const SCase cases[] = {{0, 0, false}, {0, 1, false}, {0, 2, true}, {1, 1, true},
                           {1, 0, false}, {2, 0, true},  {2, 1, true}};
    int index = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(index++);
        // Released at the end of each round, so no lock leaks into the next case.
        P<CDiskInStream> held = makeDiskInStream(m_folder.uri("f").get(), c.heldMode);
        if (c.secondOpens) {
            EXPECT_NO_THROW(makeDiskInStream(m_folder.uri("f").get(), c.secondMode));
        } else {
            // Creation mode 2 empties an existing file, so the lock has to be obtained before
            // truncating. Otherwise a refused opener would already have destroyed "keep".
            EXPECT_THROW(makeDiskOutStream(m_folder.uri("f").get(), c.secondMode, 2, false),
                         CError);
            // The refused opener emptied nothing.
            EXPECT_EQ("keep", m_folder.read("f"));
        }
    }
    // The lock goes with the stream.
    P<CDiskInStream> held = makeDiskInStream(m_folder.uri("f").get(), 0);
    // The variable still holds the stream object, so it is close() that frees the lock, not
    // destruction.
    held->close();
    EXPECT_NO_THROW(makeDiskInStream(m_folder.uri("f").get(), 0));
}

TEST_F(CDiskIOStreamTest, DeleteOnCloseRemovesTheFileWhenClosedOrDestroyed) {
    P<CDiskOutStream> out = makeDiskOutStream(m_folder.uri("a").get(), 0, 2, true);
    out->write("data", 4);
    // The file stays visible under its name while the stream is open.
    EXPECT_TRUE(m_folder.exists("a"));
    out->close();
    EXPECT_FALSE(m_folder.exists("a"));

    // The returned stream is not kept and dies at the end of this statement, so the file goes
    // without any call to close().
    makeDiskOutStream(m_folder.uri("b").get(), 0, 2, true);
    EXPECT_FALSE(m_folder.exists("b"));
}

TEST_F(CDiskIOStreamTest, WrappersOpenWithTheirDirection) {
    m_folder.write("f", "abc");
    P<CDiskOutStream> out = makeDiskOutStream(m_folder.uri("f").get(), 2, 3, false);
    // Mode 3 keeps the contents and starts at position 0; without this seek the "d" would
    // overwrite the "a" and give "dbc".
    out->seekFromEnd(0);
    out->write("d", 1);
    out->close();
    P<CDiskInStream> in = makeDiskInStream(m_folder.uri("f").get(), 1);
    EXPECT_EQ("abcd", readAll(*in));
    // The file exists, so mode 1 finds it; read-only access is what makes the write raise.
    EXPECT_THROW(makeDiskIOStream(m_folder.uri("f").get(), 1, 1, kRead, false)->write("x", 1),
                 CError);
}

}  // namespace
}  // namespace peru::win32
