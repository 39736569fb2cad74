// The serving side of a plug-in host over memory streams: calls that carry
// the null flag for a picture, a chunk or a URI are answered with an error
// and the host serves the next call; a raw keep-open byte reaches the plug-in
// as 0 or 1.
#include "kvr2/common/plugin_server.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "kvr2/audio/audio_chunk.h"
#include "kvr2/audio/audio_chunk_remote.h"
#include "kvr2/common/i_kvr_plugin.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/kvr_picture_remote.h"
#include "kvr2/common/rgb_picture.h"
#include "peru/data_out_stream.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/memory_manager.h"
#include "peru/remote_var.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace kvr2::common {
namespace {

using peru::newObject;
using peru::P;

/// Counts what reaches it.
class CCountingFormat : public peru::CObject, public virtual IVideoFormat, public virtual IAudioFormat {
public:
    bool isOpened() override { return true; }
    void open() override {}
    void close() override {}
    P<peru::IURI> getURI() override { return nullptr; }
    bool isLicenceFree() override { return true; }
    peru::String getPluginName() override { return "counting"; }
    int64_t getEstimatedSizeBytes(double) override { return 0; }
    const SFormatParams* getVideoParameter() override { return nullptr; }
    // A real picture adds 1 and a null one 100, so the sum tells them apart: one good call gives
    // 1, and a null that slipped through as well would give 101.
    void writeFrame(const P<IKVRPicture>& picture) override { frames += picture ? 1 : 100; }
    // This value travels back as the last reply of the null-object test, which expects it there as
    // the number 1.
    int32_t getWantedImageType() override { return IKVRPicture::TYPE_RGB; }
    int32_t getSampleRate() override { return 0; }
    int32_t getChannelCount() override { return 0; }
    int32_t getBytesPerSample() override { return 0; }
    void setAudioQuality(double) override {}
    void setAudioBitRate(int32_t, int32_t, int32_t) override {}
    void writeAudioChunk(const P<audio::IAudioChunk>& chunk) override { chunks += chunk ? 1 : 100; }

    int frames = 0;
    int chunks = 0;
};

/// Makes one counting format and keeps the keep-open byte of the last
/// source request.
class CRecordingPlugin : public peru::CObject, public virtual IKVRPlugin {
public:
    peru::String getPluginName() override { return "recording"; }
    int32_t getValidTypes() override { return TYPE_VIDEO_FORMAT | TYPE_AUDIO_SOURCE; }
    P<IPluginExtensions> getValidExtensions(int32_t) override { return nullptr; }
    P<ISource> tryCreateSource(const P<peru::IURI>&, int32_t, bool,
                               const SSourceParams* params) override {
        // The byte is copied rather than read as a `bool`, because reading a `bool` that holds
        // anything but 0 or 1 is undefined and could hide the real value. `params` must not be
        // null here.
        std::memcpy(&keepOpenByte, &params->bKeepOpen, 1);
        return nullptr;
    }
    P<IFormat> tryCreateFormat(const P<peru::IURI>&, int32_t, bool, const SFormatParams*) override {
        // Every request gets the same object, so a test can read its counters through the plug-in
        // after the host has used it.
        return format;
    }
    P<peru::IBase> tryCreateImageSource(const P<peru::IURI>&, const SImageParams*) override {
        return nullptr;
    }

    P<CCountingFormat> format = newObject<CCountingFormat>();
    // Starts as neither 0 nor 1, so a value that no request has overwritten cannot pass for a
    // flag.
    unsigned char keepOpenByte = 0xEE;
};

/// The bytes of one call as a client sends them.
std::string callBytes(bool isVoid, const char* name,
                      std::initializer_list<P<peru::CRemoteVar>> arguments) {
    // The order is the call's protocol: the kind, the procedure name, the arguments in sequence,
    // then `execute` as the end mark.
    auto memory = newObject<peru::CMemoryIOStream>();
    auto out = newObject<peru::CDataOutStream>(memory.get());
    out->writeString(isVoid ? "void" : "function");
    out->writeString(name);
    for (const P<peru::CRemoteVar>& argument : arguments)
        argument->write(out.get());
    out->writeString("execute");
    // Writing left the position at the end; without going back to the start there would be nothing
    // to read.
    memory->seek(0);
    std::string bytes(size_t(memory->getLength()), '\0');
    memory->readFully(bytes.data(), int32_t(bytes.size()));
    return bytes;
}

// A null `uri` still produces a URI variable, only with its null flag set, so the call stays well
// formed. `params` has to be the record type that the named procedure reads, since its bytes go
// out unchecked.
std::string createCall(const char* name, const char* uri, const P<peru::CRemoteVar>& params) {
    P<peru::IURI> target = uri ? peru::makeURI(peru::String(uri)) : nullptr;
    return callBytes(false, name,
                     {newObject<peru::CRemoteVarURI>("uri", target.get()),
                      newObject<peru::CRemoteVarInteger>("nTypes", 8),
                      newObject<peru::CRemoteVarBool>("bDontCloseAfterTesting", true), params});
}

class PluginServerTest : public ::testing::Test {
protected:
    /// Serves every call in `bytes`; answers the error texts of the calls
    /// without reply, and leaves the replies in `m_replies`.
    std::vector<std::string> serve(const std::string& bytes) {
        // The calls are copied into a block of their own, which becomes the input stream; replies
        // go to a separate stream, so the two never mix.
        P<peru::CMemoryBlock> block = peru::makeMemoryBlock(int32_t(bytes.size()));
        std::memcpy(block->getData(), bytes.data(), bytes.size());
        auto in = newObject<peru::CMemoryIOStream>(block.get());
        auto remote = newObject<peru::CRemoteStreamClient>(in, m_replies);
        // The loop below names only `remote`. The server is built on that same stream, and this
        // local keeps it alive while the calls are served.
        auto server = newObject<CPluginServer>(*remote, m_plugin, peru::CMemoryManager::create(),
                                               [] { return peru::String(); });
        std::vector<std::string> errors;
        // A failed call does not end the loop, so it must have consumed all its bytes before
        // raising. Otherwise the next round would start in the middle of a call and read its words
        // out of step. Errors other than `CKVRError` leave the loop and fail the test.
        while (in->getPosition() < in->getLength()) {
            try {
                remote->serveOnce();
            } catch (const CKVRError& error) {
                errors.push_back(peru::win32::toUTF8Bytes(error.getText()));
            }
        }
        return errors;
    }
    std::string replies() {
        // Reads from the very start, so the result covers the replies of each `serve` call made in
        // the test so far.
        m_replies->seek(0);
        std::string bytes(size_t(m_replies->getLength()), '\0');
        m_replies->readFully(bytes.data(), int32_t(bytes.size()));
        return bytes;
    }

    P<CRecordingPlugin> m_plugin = newObject<CRecordingPlugin>();
    P<peru::CMemoryIOStream> m_replies = newObject<peru::CMemoryIOStream>();
};

TEST_F(PluginServerTest, NullRemoteObjectsAreRefusedAndServingGoesOn) {
    auto formatParams = [] {
        return newObject<peru::CRemoteVarStruct<SFormatParams>>("pParams", makeRecord<SFormatParams>());
    };
    auto nullObject = [](const char* name) { return newObject<peru::CRemoteVarObject>(name, nullptr); };
    // Four bytes are enough for both uses: the chunk's data and a 1 by 1 RGB picture at 4 bytes
    // per pixel.
    P<peru::CMemoryBlock> bytes = peru::makeMemoryBlock(4);
    auto chunk = newObject<audio::CAudioChunkRemote>(audio::CAudioChunk::create(0, bytes), nullptr);
    auto picture = newObject<CKVRPictureRemote>(
        newObject<CRGBPicture>(nullptr, 0.0, peru::makeMemoryBlock(4), 1, 1, false), nullptr);

    // The order matters. The first creation lacks its URI and makes no format; the second makes
    // the one that the write calls then reach. Each write goes first with a null object and then
    // with a real one, so the real one proves that the refusal did no lasting harm.
    const std::vector<std::string> errors = serve(
        createCall("tryCreateFormat", nullptr, formatParams()) +
        createCall("tryCreateFormat", "file:///out.pcm", formatParams()) +
        callBytes(true, "writeFrame", {nullObject("pPicture")}) +
        callBytes(true, "writeAudioChunk", {nullObject("pAudioChunk")}) +
        callBytes(true, "writeFrame", {newObject<peru::CRemoteVarObject>("pPicture", picture)}) +
        callBytes(true, "writeAudioChunk", {newObject<peru::CRemoteVarObject>("pAudioChunk", chunk)}) +
        callBytes(false, "getWantedImageType", {}));

    // Only the two void calls appear here, because they have no reply to carry an error. The
    // creation without a URI is a function, so its error text is looked for in the reply bytes
    // instead.
    const std::vector<std::string> expected = {"No object was sent for pPicture",
                                               "No object was sent for pAudioChunk"};
    EXPECT_EQ(expected, errors);
    EXPECT_EQ(1, m_plugin->format->frames);
    EXPECT_EQ(1, m_plugin->format->chunks);
    const std::string sent = replies();
    EXPECT_NE(std::string::npos, sent.find("Error: No URI was sent for uri")) << sent;
    // The last call still got its answer.
    const std::string lastReply = std::string("\x06\0\0\0return\x06\0\0\0Result", 20) +
                                  std::string("\x01\0\0\0", 4);
    // Checked first because the subtraction below would wrap around for a shorter string. The
    // expected tail is 24 bytes: two words of 4 + 6 bytes and a 4-byte value.
    ASSERT_GE(sent.size(), lastReply.size());
    EXPECT_EQ(lastReply, sent.substr(sent.size() - lastReply.size()));
}

TEST_F(PluginServerTest, TheKeepOpenByteReachesThePluginAsAFlag) {
    for (unsigned char raw : {0, 1, 2, 0x80, 0xFF}) {
        SSourceParams record = makeRecord<SSourceParams>();
        // Assigning to the `bool` would turn each non-zero value into 1 before it was sent.
        // Copying the byte keeps 2, 0x80 and 0xFF as they are, so turning them into a flag is left
        // to the serving side.
        std::memcpy(&record.bKeepOpen, &raw, 1);
        serve(createCall("tryCreateSource", "file:///in.tone",
                         newObject<peru::CRemoteVarStruct<SSourceParams>>("pParams", record)));
        EXPECT_EQ(raw ? 1 : 0, m_plugin->keepOpenByte) << int(raw);
    }
}

}  // namespace
}  // namespace kvr2::common
