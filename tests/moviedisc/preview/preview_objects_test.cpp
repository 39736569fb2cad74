// The preview's engine-side objects: the application object's texts, the buffered-extractor
// listener, the error's type names and engine-error form, and the handler over the real engine
// (UTF-8 texts, a missing sound file, the render-ahead extractor reporting to the listener).
#include "moviedisc/preview/app.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "moviedisc/preview/buffered_extractor_listener.h"
#include "moviedisc/preview/moviedisc_handler.h"
#include "moviedisc/preview/wx_preview_error.h"
#include "peru/wxutil/wx_string.h"
#include "support/temp_folder.h"

namespace moviedisc::wx::preview {
namespace {

TEST(CAppTest, TranslatesItsFourKeysOnly) {
    peru::P<CApp> app = getApp();
    ASSERT_TRUE(app);
    // Repeated calls return the same object, so its handler is shared by whoever asks for it.
    EXPECT_EQ(app.get(), getApp().get());
    // The match is exact and case-sensitive: "buffering" is known, "Buffering" is not. An unknown
    // or empty key gives the fixed text "untranslated!" and not an error. Placeholders such as
    // %ID% come back unfilled; the caller replaces them.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"moviedisc.wx.preview.menu.InfileEncodeProcessLabel", "Creating preview for: %ID%"},
        {"moviedisc.wx.preview.skip", "Skip to %time%"},
        {"moviedisc.wx.preview.volume", "Volume: %volume%%"},
        {"moviedisc.wx.preview.buffering", "Buffering..."},
        {"moviedisc.wx.preview.Buffering", "untranslated!"},
        {"", "untranslated!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxString(c.text), app->translate(c.key)) << c.key;
    EXPECT_TRUE(app->getHandler());
    // The handler is shared too, so its last error is common to its users; read it right after the
    // call that failed.
    EXPECT_EQ(app->getHandler().get(), getApp()->getHandler().get());
}

TEST(CBufferedExtractorListenerTest, ReportsTheStoredPairWhileEnabled) {
    peru::P<CBufferedExtractorListener> listener = peru::newObject<CBufferedExtractorListener>();
    // Starts at -1 so that an output left unwritten by getState would not pass for the 0 expected.
    int filled = -1, capacity = -1;
    listener->getState(filled, capacity);
    EXPECT_EQ(0, filled);
    EXPECT_EQ(0, capacity);
    // Neither this call nor setActive changes the stored numbers: the pair is still 2 and 5 after
    // both.
    listener->clearActive(0);
    // The 99 does not appear in what getState returns; only the last two arguments are stored, as
    // filled and capacity.
    listener->reportBufferState(99, 2, 5);
    listener->setActive(0);
    listener->getState(filled, capacity);
    EXPECT_EQ(2, filled);
    EXPECT_EQ(5, capacity);
    // While disabled the listener reports 20 of 20, a full buffer, so a reader comparing the two
    // sees nothing to wait for. The stored pair is kept and comes back when it is enabled again.
    listener->setEnabled(false);
    listener->getState(filled, capacity);
    EXPECT_EQ(20, filled);
    EXPECT_EQ(20, capacity);
    listener->setEnabled(true);
    listener->getState(filled, capacity);
    EXPECT_EQ(2, filled);
}

TEST(CwxPreviewErrorTest, TypeNamesByCode) {
    // 4 has no name although its neighbours do, even though the player raises it for a missing
    // wave format. 1 and 7 differ only in capitals and underlying code, so compare the names
    // case-sensitively. Negative and larger codes fall back to the numbered text.
    const struct {
        int code;
        const char* type;
    } cases[] = {{0, "undefinedError"},          {1, "moviediscerror"},
                 {2, "invalidSkinManagerPath"},  {3, "invalidSkinFile"},
                 {4, "undefined code 4"},        {5, "XMLError"},
                 {6, "CouldNotCreateExtractor"}, {7, "MoviediscError"},
                 {-3, "undefined code -3"},      {8, "undefined code 8"}};
    for (const auto& c : cases) {
        // The accented letter shows that the text survives the way into the engine's string type
        // and back as UTF-8.
        CwxPreviewError e(c.code, wxString::FromUTF8("text \xC3\xA9"));
        EXPECT_EQ(wxString(c.type), wxutil::toWxString(e.getType())) << c.code;
        EXPECT_EQ(wxString::FromUTF8("text \xC3\xA9"), wxutil::toWxString(e.getText())) << c.code;
        EXPECT_EQ(c.code, e.getCode());
        peru::P<peru::CException> copy = e.clone();
        // The clone comes back as the base exception. The cast proves that it is still a preview
        // error underneath and was not cut down to its base.
        ASSERT_NE(nullptr, dynamic_cast<IwxPreviewError*>(copy.get()));
    }
}

/// An engine error with fixed texts that counts its destruction.
class CFakeEngineError : public peru::CObject, public virtual moviedisc::IError {
public:
    // Keeps a reference to the caller's counter, which must outlive the error; the test therefore
    // declares it outside the block.
    explicit CFakeEngineError(int& destroyed) : m_destroyed(destroyed) {}
    ~CFakeEngineError() override { ++m_destroyed; }
    // Deliberately not 7: the preview error must report its own code for engine errors, and a 5
    // getting through would show up.
    int getCode() override { return 5; }
    peru::String getString() override { return peru::String("file \xC3\x9F missing"); }
    peru::String getWhat() override { return peru::String("quorvane"); }
    int getAdditionalCode() override { return 0; }
    peru::String getXML() override { return peru::String("<error/>"); }

private:
    int& m_destroyed;
};

TEST(CwxPreviewErrorTest, EngineErrorFormJoinsTheTextsAndReleasesTheErrorOnce) {
    int destroyed = 0;
    {
        peru::P<moviedisc::IError> error = peru::newObject<CFakeEngineError>(destroyed);
        // The move hands over the only reference. The count is already 1 when the constructor
        // returns, so the texts have been copied out and the preview error does not keep the
        // engine's object.
        CwxPreviewError e(std::move(error), "Could not create AudioExtractor");
        EXPECT_EQ(1, destroyed);
        EXPECT_EQ(wxString("MoviediscError"), wxutil::toWxString(e.getType()));
        EXPECT_EQ(wxString::FromUTF8("Message: Could not create AudioExtractor\nString: file "
                                     "\xC3\x9F missing\nWhat: quorvane\nXml: <error/>"),
                  wxutil::toWxString(e.getText()));
        EXPECT_EQ(7, e.getCode());
    }
    // Still 1 after the preview error has gone, so the engine's object was released once and not a
    // second time.
    EXPECT_EQ(1, destroyed);
    // Without an engine error the form stays the same: the labels are there with nothing behind
    // them, so code reading the text needs no special case.
    CwxPreviewError none(peru::P<moviedisc::IError>(), "Could not create VideoExtractor");
    EXPECT_EQ(wxString("Message: Could not create VideoExtractor\nString: \nWhat: \nXml: "),
              wxutil::toWxString(none.getText()));
}

/// A 1-s description of one sound file.
std::string soundInfile(const std::string& file) {
    // The file name goes in as the bytes it is given, so a UTF-8 name reaches the engine as UTF-8.
    return "<infile><audiotracklist duration=\"1\"><track start=\"0\" duration=\"1\"><audio "
           "src=\"" +
           file + "\" duration=\"1\" starttime=\"0\"/></track></audiotracklist></infile>";
}

TEST(CMoviediscHandlerTest, SoundOfAFileNamedInUtf8AndTheReasonForAMissingOne) {
    lumi_test::CTempFolder folder;
    const std::string dir = folder.path();
    const std::string tone = dir + "/Ton \xC3\x9F.wav";  // "ß"
    // The quotes keep the name together for the shell, since it contains a space.
    ASSERT_EQ(0, lumi_test::run("sox -n -r 44100 -c 2 -b 16 '" + tone + "' synth 1 sine 440"));
    peru::P<CMoviediscHandler> handler = getApp()->getHandler();
    const std::string infile = soundInfile(tone);
    // The parameters hold plain pointers into the strings, so infile has to stay alive and
    // unchanged while they are used.
    handler::SAudioExtractorParams params{44100, 0, infile.c_str(), "C:\\", "", "", ""};
    peru::P<moviedisc::IAudioExtractor> sound = handler->getAudioExtractor(params);
    ASSERT_TRUE(sound);
    sound->start();
    EXPECT_EQ(44100, sound->getSampleRate());
    EXPECT_DOUBLE_EQ(1.0, sound->getDuration());
    int samples = 0, loud = 0;
    while (sound->hasMore()) {
        peru::P<moviedisc::IAudioChunk> chunk = sound->nextChunk();
        ASSERT_TRUE(chunk);
        EXPECT_EQ(2, chunk->getChannelCount());
        // The sample count covers both channels together, at two bytes a sample. One second is
        // therefore 2 * 44100 = 88200 samples, the total checked after the loop.
        EXPECT_EQ(chunk->getSampleCount() * 2, chunk->getByteLength());
        const auto* data = static_cast<const int16_t*>(chunk->getData());
        // A full-scale sine is above 10000 of 32767 for about four fifths of the time, far more
        // than the 22050 samples asked for below, while silence gives none.
        for (int i = 0; i < chunk->getSampleCount(); ++i)
            loud += std::abs(data[i]) > 10000;
        samples += chunk->getSampleCount();
    }
    EXPECT_EQ(2 * 44100, samples);
    EXPECT_GT(loud, 44100 / 2);  // a tone, not silence
    // Past the end nextChunk returns null instead of failing.
    EXPECT_FALSE(sound->nextChunk());

    // Needs a named string: params.infile only points into it, and a temporary would be gone
    // before the call.
    const std::string missing = soundInfile(dir + "/gone \xC3\xA9.wav");
    params.infile = missing.c_str();
    EXPECT_FALSE(handler->getAudioExtractor(params));
    peru::P<moviedisc::IError> error = handler->getLastError();
    ASSERT_TRUE(error);
    // Passing the text through CError's what() yields the bytes to search. The path must be in
    // there unchanged, accent included, so that a user can tell which file is missing.
    EXPECT_NE(
        std::string::npos,
        std::string(peru::CError(error->getString()).what()).find(dir + "/gone \xC3\xA9.wav"));
}

TEST(CMoviediscHandlerTest, RenderAheadExtractorReportsToThePanelsListener) {
    lumi_test::CTempFolder folder;
    const std::string picture = folder.path() + "/Bild_\xC3\xA9.ppm";  // "é"
    {
        // The block closes the stream, so the whole picture is on disk before the engine opens it.
        std::ofstream out(picture, std::ios::binary);
        out << "P6 4 4 255\n";
        for (int i = 0; i < 16; ++i)
            out << char(0) << char(0) << char(255);  // blue
    }
    const std::string infile =
        "<infile><videotracklist duration=\"1\"><track start=\"0\" duration=\"1\"><filter "
        "duration=\"1\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" value=\"file://" +
        picture + "\"/></filter></track></videotracklist></infile>";
    // The braces zero the members that the test does not set.
    handler::SAnimationNodeParams params{};
    params.width = 32, params.height = 18, params.infile = infile.c_str(), params.baseUri = "C:\\";
    params.frameRateNum = 25, params.frameRateDen = 1;
    // The listener and the context are handed over as plain pointers below, so both are declared
    // before the extractor and have to outlive it.
    peru::P<CBufferedExtractorListener> listener = peru::newObject<CBufferedExtractorListener>();
    peru::P<CMoviediscHandler> handler = getApp()->getHandler();
    peru::P<handler::CEngineContext> context = handler->createContext();
    peru::P<moviedisc::IAnimationExtractor> pictures =
        handler->getAnimationExtractor(params, listener.get(), context.get(), 1, 0);
    ASSERT_TRUE(pictures) << peru::CError(handler->getLastError()->getString()).what();
    pictures->start();
    int filled = 0, capacity = 0;
    // Waits up to 500 * 10 ms = 5 s for a full buffer. The listener starts with 0 of 0, which
    // would look full at once, so a capacity of 0 is treated as no report yet.
    for (int i = 0; i < 500 && (capacity == 0 || filled < capacity); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        listener->getState(filled, capacity);
    }
    EXPECT_GE(capacity, 3);
    // Nothing has taken a picture so far, so the buffer fills up and stays full: the engine works
    // ahead by itself, without being asked for pictures.
    EXPECT_EQ(capacity, filled);
    ASSERT_TRUE(pictures->nextPicture());
    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_TRUE(pictures->lockPicture(&pixels, &pitch));
    // Four bytes a pixel and no padding: 32 * 4 = 128 bytes a row.
    EXPECT_EQ(32 * 4, pitch);
    // Row 9, column 16 of the 32 x 18 picture: byte 9 * 128 + 16 * 4 = 1216. The middle is away
    // from the borders, where scaling could mix in another colour.
    const auto* bgrx = static_cast<const uint8_t*>(pixels) + 9 * pitch + 16 * 4;
    EXPECT_EQ(255, bgrx[0]);  // the picture's blue in the middle
    // Read the pixels before this call; the pointer from lockPicture is meant for use only while
    // the lock is held.
    pictures->unlockPicture();
    EXPECT_EQ(0.0, pictures->getStartTime());
    peru::P<handler::CEngineMessage> reset = handler->createMessage(1);
    pictures->handleMessage(reset.get());
    pictures = nullptr;  // ends the engine's thread before the listener can go
}

}  // namespace
}  // namespace moviedisc::wx::preview
