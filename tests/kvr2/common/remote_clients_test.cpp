// The remote plug-in, source and format clients against a scripted host on
// a real pipe: the bytes each call sends, the replies it reads, and hostile
// replies, after which the connection refuses further calls at once.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "kvr2/common/format_client.h"
#include "kvr2/common/kvr_plugin_client.h"
#include "kvr2/common/remote_calls.h"
#include "kvr2/common/scripted_peer.h"
#include "kvr2/common/source_client.h"
#include "peru/cast.h"
#include "peru/memory_manager.h"
#include "peru/object_error.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace kvr2::common {
namespace remote_clients_test {
namespace {

using namespace kvr2_test;
using peru::P;

// Drives the three clients on one thread against a pipe whose other end the test holds. A test
// queues the reply first, then makes the call, then compares the bytes that arrived with the
// expected ones; without a queued reply a function call would wait for good. The clients share one
// pipe, and reading the sent bytes drains it, so a comparison covers whatever was sent since the
// last drain. The peer is declared before the clients because their initialisers take its streams.
class RemoteClientsTest : public ::testing::Test {
protected:
    P<peru::IMemoryManager> m_memory = peru::CMemoryManager::create();
    CScriptedPeer m_peer;
    P<CKVRPluginClient> m_plugin =
        peru::newObject<CKVRPluginClient>(m_peer.in(), m_peer.out(), m_memory);
    P<CSourceClient> m_source = peru::newObject<CSourceClient>(m_peer.in(), m_peer.out(), m_memory);
    P<CFormatClient> m_format = peru::newObject<CFormatClient>(m_peer.in(), m_peer.out(), m_memory);
};

// The full request of a function without arguments.
std::string call(const char* name) { return word("function") + word(name) + word("execute"); }

TEST_F(RemoteClientsTest, SimpleCallsSendTheirWordsAndReadTheirResult) {
    m_peer.script(reply() + i32(24));
    EXPECT_EQ(24, m_plugin->getValidTypes());
    EXPECT_EQ(call("getValidTypes"), m_peer.sent());

    m_peer.script(reply() + i32(640));
    EXPECT_EQ(640, m_source->getWidth());
    const std::string widthCall = m_peer.sent();
    // Each word has a 4-byte length in front: 12 for `function`, 12 for `getWidth` and 11 for
    // `execute` make 35.
    EXPECT_EQ(35u, widthCall.size());
    EXPECT_EQ(call("getWidth"), widthCall);

    // Void calls read no answer, so nothing is scripted for them.
    m_source->open();
    m_source->close();
    EXPECT_EQ(word("void") + word("open") + word("execute") + word("void") + word("close") +
                  word("execute"),
              m_peer.sent());

    m_source->setMaxSize(640, 480);
    EXPECT_EQ(word("void") + word("setMaxSize") + word("nWidth") + i32(640) + word("nHeight") +
                  i32(480) + word("execute"),
              m_peer.sent());

    m_format->setAudioBitRate(128, 64, 192);
    EXPECT_EQ(word("void") + word("setAudioBitRate") + word("nNominal") + i32(128) + word("nMin") +
                  i32(64) + word("nMax") + i32(192) + word("execute"),
              m_peer.sent());

    // 5 << 31 is 10737418240, too large for 32 bits, so a result cut to an `int32_t` would be
    // noticed.
    m_peer.script(reply() + i64(int64_t(5) << 31));
    EXPECT_EQ(int64_t(5) << 31, m_format->getEstimatedSizeBytes(10.0));
    EXPECT_EQ(word("function") + word("getEstimatedSizeBytes") + word("fDuration") + f64(10.0) +
                  word("execute"),
              m_peer.sent());

    m_peer.script(word("return") + byte(1));  // a URI carries no name
    EXPECT_EQ(nullptr, m_source->getURI().get());
    // Drains the request so that the comparison at the end of the test sees only the later calls.
    m_peer.sent();
    m_peer.script(word("return") + byte(0) + word("file:///tmp/a.mp3"));
    EXPECT_EQ(peru::String("/tmp/a.mp3"), m_source->getURI()->getPath());
    m_peer.sent();

    m_peer.script(word("notfound"));
    try {
        m_source->getChannelConfiguration();
        ADD_FAILURE() << "answered";
    } catch (const peru::CRemoteException& error) {
        EXPECT_EQ(peru::String("Remote Procedure not found on host: getChannelConfiguration"),
                  error.getText());
    }
    // The refusal was read completely, so both sides are still in step and the connection stays
    // usable.
    EXPECT_FALSE(m_source->isBroken());
    // This call is answered locally: the comparison that follows finds only the bytes of
    // `getChannelConfiguration`.
    EXPECT_EQ(nullptr, m_plugin->tryCreateImageSource(nullptr, nullptr).get());
    EXPECT_EQ(call("getChannelConfiguration"), m_peer.sent());
}

TEST_F(RemoteClientsTest, CreationCallsSendFullRecordsAndReadOnlyTheFraming) {
    P<peru::IURI> uri = peru::makeURI(peru::String("file:///tmp/a.tpv"));
    const std::string uriBytes = byte(0) + word("file:///tmp/a.tpv");
    m_peer.script(reply() + byte(1));
    // A null record still goes out at full length, as 24 zero bytes, and here even the size field
    // inside it is 0.
    EXPECT_EQ(nullptr, m_plugin->tryCreateSource(uri, 3, true, nullptr).get());
    EXPECT_EQ(word("function") + word("tryCreateSource") + uriBytes + word("nTypes") + i32(3) +
                  word("bDontCloseAfterTesting") + byte(1) + u32(24) + std::string(24, '\0') +
                  word("execute"),
              m_peer.sent());

    SFormatParams record;
    // The pattern marks the caller's bytes. With `nSize` 100 the sent record is a rewritten size
    // of 120, the caller's 96 bytes after the size field, and 20 zero bytes.
    std::memset(&record, 0xab, sizeof record);
    record.nSize = 100;
    // A created format has no content of its own in the reply, just the flag for a present object
    // and the check value. The client object is made on this side.
    m_peer.script(reply() + byte(0) + checkValue());
    P<IFormat> format = m_plugin->tryCreateFormat(uri, 16, false, &record);
    ASSERT_TRUE(format);
    EXPECT_NE(nullptr, peru::query<CFormatClient>(format.get()));
    std::string expectedRecord = i32(120) + std::string(96, '\xab') + std::string(20, '\0');
    EXPECT_EQ(word("function") + word("tryCreateFormat") + uriBytes + word("nTypes") + i32(16) +
                  word("bDontCloseAfterTesting") + byte(0) + u32(120) + expectedRecord +
                  word("execute"),
              m_peer.sent());
    record.nSize = 4000;  // larger than a record: cut at 120
    m_peer.script(reply() + byte(1));
    EXPECT_EQ(nullptr, m_plugin->tryCreateFormat(uri, 16, false, &record).get());
    EXPECT_NE(std::string::npos, m_peer.sent().find(u32(120) + i32(120) + std::string(116, '\xab')));

    m_peer.script(reply() + byte(1));
    EXPECT_EQ(nullptr, m_plugin->getValidExtensions(1).get());
    // `MKV` keeps its capitals, since reading a list takes the entries as sent.
    m_peer.script(reply() + byte(0) + i32(2) + word("avi") + word("MKV") + checkValue());
    P<IPluginExtensions> list = m_plugin->getValidExtensions(1);
    ASSERT_TRUE(list);
    EXPECT_EQ(2, list->getCount());
    EXPECT_EQ(peru::String("MKV"), list->getExtension(1));
}

// The default arguments build a valid reply, and each hostile case spoils one number. A negative
// `count` is still sent as it is, but the filler is clamped to empty, because -5 converted to
// `size_t` would ask for an enormous string.
std::string yuy2Picture(int32_t width, int32_t height, int32_t count, int32_t check = 123456) {
    return reply() + byte(0) + i32(2) + f64(0.5) + i32(width) + i32(height) + byte(0) + i32(count) +
           std::string(static_cast<size_t>(std::max(count, 0)), '\x10') + i32(check);
}

TEST_F(RemoteClientsTest, PicturesAndChunksArriveInTheirOwnForm) {
    // 4 by 2 pixels at 2 bytes each need exactly 16 bytes.
    m_peer.script(yuy2Picture(4, 2, 16));
    P<IKVRPicture> picture = m_source->getNextPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(IKVRPicture::TYPE_YUY2, picture->getType());
    EXPECT_EQ(4, picture->getWidth());
    EXPECT_DOUBLE_EQ(0.5, picture->getTimestamp());
    m_peer.script(reply() + byte(1));
    EXPECT_FALSE(m_source->getNextPicture());
    // The first flag says that an object follows, the second that it holds no chunk; the caller
    // gets null just as for a null object.
    m_peer.script(reply() + byte(0) + byte(0) + checkValue());  // an empty chunk
    EXPECT_FALSE(m_source->getNextAudioChunk());
    m_peer.script(reply() + byte(0) + byte(1) + f64(1.5) + i32(4) + "abcd" + checkValue());
    P<audio::IAudioChunk> chunk = m_source->getNextAudioChunk();
    ASSERT_TRUE(chunk);
    EXPECT_DOUBLE_EQ(1.5, chunk->getTime());
    EXPECT_EQ("abcd", std::string(reinterpret_cast<char*>(chunk->getData()), 4));
    m_peer.script(reply() + byte(1));
    EXPECT_FALSE(m_source->getAudioStreamInfos());
    EXPECT_FALSE(m_source->isBroken());
}

TEST_F(RemoteClientsTest, AWronglyBuiltCallRaisesTheCastError) {
    // The variable reads an Integer "Result", so the reply is in step; the
    // caller then finds no URI variable.
    m_peer.script(reply() + i32(7));
    auto wrong = makeCall("getURI", peru::newObject<peru::CRemoteVarInteger>("Result", 0));
    EXPECT_THROW(callURINamed(*m_format, wrong), peru::CCastError);
    // The cast fails after the whole reply was read, so it is an error of the caller and not of
    // the connection.
    EXPECT_FALSE(m_format->isBroken());
}

TEST_F(RemoteClientsTest, HostileRepliesBreakTheConnectionWithoutHanging) {
    struct SCase {
        const char* what;
        std::string reply;
        std::function<void(CSourceClient&)> call;
    };
    auto width = [](CSourceClient& source) { source.getWidth(); };
    auto picture = [](CSourceClient& source) { source.getNextPicture(); };
    // The cases fail at different depths: in a word's length, in the expected names, in the
    // picture's numbers and in the closing check. In the garbage case the first four 0xff bytes
    // are taken as a word length. The huge picture would need 100000 * 100000 * 2 bytes, far
    // beyond 32 bits, while announcing 16.
    const SCase cases[] = {
        {"huge word", u32(0xfffffff0u) + "return", width},
        {"wrong name", word("return") + word("Width") + i32(1), width},
        {"garbage after return", word("return") + std::string(12, '\xff'), width},
        {"unexpected word", word("maybe"), width},
        {"wrong check value", yuy2Picture(4, 2, 16, 99), picture},
        {"huge picture", yuy2Picture(100000, 100000, 16), picture},
        {"negative count", yuy2Picture(4, 2, -5), picture},
        {"stream information", reply() + byte(0) + i32(1) + checkValue(),
         [](CSourceClient& source) { source.getAudioStreamInfos(); }},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        // A broken connection stays broken, so each case needs its own pipe and client.
        CScriptedPeer peer;
        auto source = peru::newObject<CSourceClient>(peer.in(), peer.out(), m_memory);
        peer.script(entry.reply);
        EXPECT_THROW(entry.call(*source), peru::CRemoteException);
        EXPECT_TRUE(source->isBroken());
        // No reply is queued for this call. It can only return because the client refuses before
        // reading; otherwise the test would hang here.
        EXPECT_THROW(source->getWidth(), peru::CRemoteException);  // at once
    }
    // A host that dies in the middle of its reply.
    CScriptedPeer peer;
    m_source = peru::newObject<CSourceClient>(peer.in(), peer.out(), m_memory);
    // Announces six bytes and delivers three, so the client is inside a word when the pipe closes.
    peer.script(word("return") + u32(6) + "Res");
    peer.hangUp();
    // The broken read may surface as any `peru::CException`; the next call has to be the client's
    // own refusal.
    EXPECT_THROW(m_source->getWidth(), peru::CException);
    EXPECT_THROW(m_source->getWidth(), peru::CRemoteException);
}

}  // namespace
}  // namespace remote_clients_test
}  // namespace kvr2::common
