// Tests of the resetable stream emulator: replay after reset, recording
// boundaries, the temporary file's life, the kept replay after the last
// marker, and a real pipe as the source.
#include "peru/resetable_in_stream_emulator.h"

#include <string>
#include <sys/stat.h>
#include <thread>

#include <gtest/gtest.h>

#include "peru/memory_io_stream.h"
#include "peru/object_error.h"
#include "peru/pipe_manager.h"
#include "peru/stream_error.h"
#include "peru/uri_to_path.h"
#include "peru/win32/os/escaped_name.h"
#include "peru/win32/utf8_text.h"
#include "support/trickle_in_stream.h"

namespace peru {
namespace resetable_in_stream_emulator_test {
namespace {

using lumi_test::CTrickleInStream;

std::string pathOf(const P<IURI>& uri) {
    return win32::toUTF8Bytes(uriToPathViaSystem(uri.get(), 0));
}

bool fileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

std::string readString(IInStream& in, int32_t n) {
    std::string bytes(static_cast<size_t>(n), '\0');
    int32_t got = in.read(bytes.data(), n);
    bytes.resize(static_cast<size_t>(got));
    return bytes;
}

P<CResetableInStreamEmulator> over(const std::string& bytes) {
    return newObject<CResetableInStreamEmulator>(newObject<CTrickleInStream>(bytes, 1000).get());
}

TEST(CResetableInStreamEmulatorTest, ReplaysFromTheRecordingThenReadsOn) {
    P<CResetableInStreamEmulator> emulator = over("0123456789");
    P<IStreamMarker> marker = emulator->createMarker();
    EXPECT_EQ("012345", readString(*emulator, 6));
    emulator->reset(marker.get());
    EXPECT_EQ(0, emulator->getPosition());
    EXPECT_FALSE(emulator->isAtEnd());
    EXPECT_EQ("012345", readString(*emulator, 6));
    EXPECT_FALSE(emulator->isAtEnd());
    EXPECT_EQ("6789", readString(*emulator, 4));
    EXPECT_TRUE(emulator->isAtEnd());

    // One read across the recorded end: both parts count.
    emulator->reset(marker.get());
    EXPECT_EQ("0123456789", readString(*emulator, 10));
}

TEST(CResetableInStreamEmulatorTest, MarkerAfterEarlierReadsRecordsFromItsPosition) {
    P<CResetableInStreamEmulator> emulator = over("abcdefghij");
    EXPECT_EQ("abcd", readString(*emulator, 4));
    P<IStreamMarker> marker = emulator->createMarker();
    emulator->skip(3);  // skipped bytes are recorded too
    emulator->reset(marker.get());
    EXPECT_EQ("efg", readString(*emulator, 3));
    EXPECT_EQ(7, emulator->getPosition());
    emulator->skipFully(3);
    EXPECT_TRUE(emulator->isAtEnd());
    EXPECT_EQ(0, emulator->skip(5));
}

TEST(CResetableInStreamEmulatorTest, TemporaryFileLivesWithTheMarkers) {
    P<CResetableInStreamEmulator> emulator = over("0123456789");
    EXPECT_EQ(nullptr, emulator->getRecordingURIForTesting());
    P<IStreamMarker> first = emulator->createMarker();
    std::string path = pathOf(emulator->getRecordingURIForTesting());
    ASSERT_TRUE(fileExists(path));
    struct stat info;
    stat(path.c_str(), &info);
    EXPECT_EQ(0600u, info.st_mode & 0777);
    P<IStreamMarker> second = emulator->createMarker();
    EXPECT_EQ(path, pathOf(emulator->getRecordingURIForTesting()));
    readString(*emulator, 3);
    first = nullptr;
    EXPECT_TRUE(fileExists(path));
    second = nullptr;
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(nullptr, emulator->getRecordingURIForTesting());

    // A new marker opens a new recording.
    P<IStreamMarker> third = emulator->createMarker();
    EXPECT_NE(nullptr, emulator->getRecordingURIForTesting());
    std::string thirdPath = pathOf(emulator->getRecordingURIForTesting());
    emulator = nullptr;
    EXPECT_FALSE(fileExists(thirdPath));
}

TEST(CResetableInStreamEmulatorTest, LastMarkerGoneBeforeReplayEndLosesNoBytes) {
    P<CResetableInStreamEmulator> emulator = over("0123456789");
    P<IStreamMarker> marker = emulator->createMarker();
    readString(*emulator, 6);
    emulator->reset(marker.get());
    std::string path = pathOf(emulator->getRecordingURIForTesting());
    marker = nullptr;
    // The six recorded bytes are still replayed, then the file goes.
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ("0123", readString(*emulator, 4));
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ("456789", readString(*emulator, 6));
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(10, emulator->getPosition());
    EXPECT_TRUE(emulator->isAtEnd());
}

TEST(CResetableInStreamEmulatorTest, ForeignOrReleasedMarkersAreRefused) {
    P<CResetableInStreamEmulator> emulator = over("0123456789");
    P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
    P<IStreamMarker> foreign = memory->createMarker();
    EXPECT_THROW(emulator->reset(foreign.get()), CCastError);
    P<IStreamMarker> marker = emulator->createMarker();
    P<IStreamMarker> keep = emulator->createMarker();
    marker->detach();
    EXPECT_THROW(emulator->reset(marker.get()), CInvalidArgError);
}

TEST(CResetableInStreamEmulatorTest, ShortSourceRaisesEndAfterTheReplay) {
    P<CResetableInStreamEmulator> emulator = over("abc");
    P<IStreamMarker> marker = emulator->createMarker();
    readString(*emulator, 2);
    emulator->reset(marker.get());
    char bytes[5];
    EXPECT_THROW(emulator->readFully(bytes, 5), CEndOfStreamError);
    emulator->close();
    EXPECT_EQ(nullptr, emulator->getRecordingURIForTesting());
}

TEST(CResetableInStreamEmulatorTest, ReplaysARealPipe) {
    std::string name = "emulator-" + std::to_string(getpid());
    String pipeName = String::fromUTF8(name.c_str(), static_cast<int>(name.size()));
    P<IPipeServer> server = getPipeManager()->createPipeServer(pipeName);
    P<IPipeClient> writer = getPipeManager()->createPipeClient(pipeName);
    std::thread connector;
    class CConnect : public CObject, public virtual IPipeServer::IPipeCreatedListener {
    public:
        CConnect(IPipeClient& client, std::thread& thread) : m_client(client), m_thread(thread) {}
        bool onPipeCreated() override {
            m_thread = std::thread([this] { m_client.connect(); });
            return true;
        }
        IPipeClient& m_client;
        std::thread& m_thread;
    };
    P<CConnect> listener = newObject<CConnect>(*writer, connector);
    P<IPipeClient> reader = server->acceptClient(listener.get());
    connector.join();
    ASSERT_NE(nullptr, reader);

    writer->write("pipe data!", 10);
    P<CResetableInStreamEmulator> emulator =
        newObject<CResetableInStreamEmulator>(reader->getInStream().get());
    P<IStreamMarker> marker = emulator->createMarker();
    char bytes[10];
    emulator->readFully(bytes, 4);
    EXPECT_EQ("pipe", std::string(bytes, 4));
    emulator->reset(marker.get());
    marker = nullptr;
    emulator->readFully(bytes, 10);
    EXPECT_EQ("pipe data!", std::string(bytes, 10));
    EXPECT_EQ(nullptr, emulator->getRecordingURIForTesting());
}

}  // namespace
}  // namespace resetable_in_stream_emulator_test
}  // namespace peru
