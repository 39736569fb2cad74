// The editor's engine binding against scripted engine libraries built beside the tests.
#include "med/media/movie_disc_handler.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/log.h>

#include "images/freeimage/error.h"
#include "images/freeimage/free_image_reader.h"
#include "med/core/byte_size.h"
#include "med/core/error.h"
#include "med/media/movie_disc_error.h"
#include "med/media/movie_disc_handler_display_system_info.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "med/shell/app_hooks.h"
#include "peru/dynamic_library_loader.h"
#include "peru/wxutil/wx_string.h"

namespace {

using med::CMovieDiscHandler;
using med::CMovieDiscHandlerMovieInfo;

// Checks med::CMovieDiscHandler against engine libraries loaded by name: the media information,
// extension lists, display data and errors that come back through it. Most tests make a handler
// over the fake library, set that library's behaviour through a function pointer from fakeSwitch,
// then call the handler and compare. A switch changes state inside the library, not in the
// handler, so a test sets the one it depends on before its call. The parser tests need no engine
// and feed XML straight to CMovieDiscHandlerMovieInfo. The last two handler tests use the hook
// that registerMovieDiscHandler installs and files written by sox and ImageMagick.
peru::P<CMovieDiscHandler> fakeHandler() {
    return peru::newObject<CMovieDiscHandler>(wxString("med_fake_media_engine.dll"));
}

/// The scripted library's own switches, reached through a second reference to it.
template <class F> F fakeSwitch(const char* name) {
    // This reference ends with the function, so the returned pointer relies on the library staying
    // loaded. The callers here make their handler first and keep it in scope while they use the
    // switch.
    auto library =
        peru::getDynamicLibraryLoader()->loadLibrary(peru::String("med_fake_media_engine.dll"));
    // Nothing checks the cast: F has to match the signature of the exported function, for example
    // void (*)(const char*, int) for fake_setMediaInfoXml.
    return reinterpret_cast<F>(library->getSymbol(peru::String(name)));
}

// Gives a standard vector, which gtest can compare with a braced list in one expectation and print
// in full when they differ.
std::vector<std::string> strings(const wxArrayString& array) {
    std::vector<std::string> result;
    for (const wxString& text : array)
        result.push_back(text.ToStdString());
    return result;
}

// The requested size of 64 by 48 appears in none of the XML texts, so a fallback to it is easy to
// tell from a parsed size. Row 0 gives 640 by 360 from its video element; row 5 has zeros there
// and gives 64 by 48, yet keeps its duration of 1.
TEST(CMovieDiscHandlerMovieInfoTest, ReadsTheEngineXml) {
    struct Case {
        const char* xml;
        int width, height;  // picture size
        double videoDuration, audioDuration;
        // One seek answer covers both streams: row 2 allows seeking for the video only and expects
        // false. mediaObject needs the decoder name as well as the dmoused key: rows 3 and 4 both
        // carry the key with value 1, and only row 3 expects true.
        bool seek, mediaObject;
        const char* audioDecoder;
    };
    // Keep the full text in row 0, because the checks after the loop parse it again. Failure
    // messages give the row index.
    const Case cases[] = {
        // 0: everything
        {"<media-info><video width='640' height='360' duration='12.5'/><audio duration='12.48'/>"
         "<decodeinfo-video decoder='ffmpeg.h264' seek-supported='1' dll='tlm_ffmpeg05.dll' "
         "width='640' height='368' aspect-ratio='16:9' licensefree='1'/>"
         "<decodeinfo-audio decoder='ffmpeg.aac' seek-supported='1' dll='x' licensefree='0'/>"
         "</media-info>",
         640, 360, 12.5, 12.48, true, false, "ffmpeg.aac"},
        // 1: another root: all defaults, the requested size as picture size
        {"<other><video width='640' height='360' duration='3'/></other>", 64, 48, 0, 0, false,
         false, ""},
        // 2: a sound element without seek-supported overrides the video's
        {"<media-info><decodeinfo-video seek-supported='1'/><decodeinfo-audio decoder='a'/>"
         "</media-info>",
         64, 48, 0, 0, false, false, "a"},
        // 3: metadata only for the system decoder
        {"<media-info><decodeinfo-audio decoder='customds.decoder'><metadata>"
         "<bool key='other' value='0'/><bool key='dmoused' value='1'/></metadata>"
         "</decodeinfo-audio></media-info>",
         64, 48, 0, 0, false, true, "customds.decoder"},
        {"<media-info><decodeinfo-audio decoder='ffmpeg.mp3'><metadata>"
         "<bool key='dmoused' value='1'/></metadata></decodeinfo-audio></media-info>",
         64, 48, 0, 0, false, false, "ffmpeg.mp3"},
        // 5: zero picture size
        {"<media-info><video width='0' height='0' duration='1'/></media-info>", 64, 48, 1, 0, false,
         false, ""},
        // 6: text that does not parse, cut-off UTF-8 and an empty text
        {"<media-info><video width='5'", 64, 48, 0, 0, false, false, ""},
        {"<media-info><video x='\xC3", 64, 48, 0, 0, false, false, ""},
        {"", 64, 48, 0, 0, false, false, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The constructor does the parsing and must not throw, even for the broken texts of the
        // last rows. With null as the second argument there is no thumbnail in any row.
        CMovieDiscHandlerMovieInfo info(c.xml, nullptr, 64, 48);
        EXPECT_EQ(wxSize(c.width, c.height), info.getPictureSize()) << "case " << i;
        EXPECT_DOUBLE_EQ(c.videoDuration, info.getVideoDuration()) << "case " << i;
        EXPECT_DOUBLE_EQ(c.audioDuration, info.getAudioDuration()) << "case " << i;
        EXPECT_EQ(c.seek, info.isSeekSupported()) << "case " << i;
        EXPECT_EQ(c.mediaObject, info.isMediaObjectDecoderUsed()) << "case " << i;
        EXPECT_EQ(c.audioDecoder, info.getAudioDecoder()) << "case " << i;
        EXPECT_EQ(nullptr, info.getThumbnail()) << "case " << i;
    }
    // Covers the getters that have no column in the table. The decoded size is 640 by 368 while
    // the picture is 640 by 360, so taking one for the other would show.
    CMovieDiscHandlerMovieInfo full(cases[0].xml, nullptr, 0, 0);
    EXPECT_EQ("ffmpeg.h264", full.getVideoDecoder());
    EXPECT_EQ("tlm_ffmpeg05.dll", full.getVideoDecoderDll());
    EXPECT_EQ(wxSize(640, 368), full.getDecodedSize());
    EXPECT_EQ("16:9", full.getAspectRatioText());
    EXPECT_TRUE(full.isVideoLicenseFree());
    EXPECT_FALSE(full.isAudioLicenseFree());
}

/// The debug texts logged while it lives.
class CDebugLogRecorder : public wxLog {
public:
    // SetActiveTarget hands back the target it replaces and deletes neither. The recorder lives on
    // the stack, so the destructor has to put the old target back before the object is gone.
    CDebugLogRecorder() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~CDebugLogRecorder() override { wxLog::SetActiveTarget(m_previous); }
    std::vector<std::string> texts;

protected:
    // Takes messages of every level, since the level is ignored. wxLog may already have put a
    // prefix such as a time stamp before the text, so look for a part of it instead of comparing
    // the whole.
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override {
        texts.push_back(std::string(text.utf8_str()));
    }

private:
    wxLog* m_previous;
};

TEST(CMovieDiscHandlerMovieInfoTest, TheDecoderLineSaysWhatItsFlagIs) {
    // Must stand before info, because the line is logged while info is being constructed.
    CDebugLogRecorder log;
    CMovieDiscHandlerMovieInfo info(
        "<media-info><decodeinfo-audio decoder='ffmpeg.aac' licensefree='1'/></media-info>",
        nullptr, 64, 48);
    // The XML names one decoder, so one text is expected. The assertion also stops the test before
    // texts[0] is read from an empty vector.
    ASSERT_EQ(1u, log.texts.size());
    const std::string& text = log.texts[0];
    EXPECT_NE(std::string::npos, text.find("Used decoder: ffmpeg.aac (licence-free: yes)")) << text;
    EXPECT_EQ(std::string::npos, text.find('\n')) << "one line: " << text;
}

TEST(CMovieDiscHandlerTest, ReadsMediaInfoThroughTheEngine) {
    auto handler = fakeHandler();
    // The second argument of this switch selects the outcome: with 0 the handler returns
    // information parsed from the given text, with 1 it returns null and does not throw. The last
    // setting may stay in the library, so another test that reads media information from it should
    // set its own.
    auto setXml = fakeSwitch<void (*)(const char*, int)>("fake_setMediaInfoXml");
    setXml("<media-info><audio duration='4.25'/></media-info>", 0);
    auto info = handler->readMediaInfoEx("/music/a.mp3", 0, 0, 0, 2, nullptr);
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(4.25, info->getAudioDuration());
    setXml("", 1);
    EXPECT_FALSE(handler->readMediaInfoEx("/music/a.mp3", 0, 0, 0, 2, nullptr));
}

// The list starts with the built-in extensions, their number comes back in defaults, and the
// engine's additions follow. Kind 0 has four defaults, so .flac at index 4 comes from the engine;
// kind 2 has eleven entries and eleven defaults, so the engine adds nothing new there.
TEST(CMovieDiscHandlerTest, ValidExtensionsAreDefaultsThenTheEnginesOfTheKind) {
    auto handler = fakeHandler();
    fakeSwitch<void (*)(int)>("fake_setFileTypesThrowAfter")(-1);
    struct Case {
        int kind;
        int defaults;
        std::vector<std::string> extensions;
    };
    const Case cases[] = {
        {0, 4, {".mp3", ".wma", ".wav", ".tlmaudio", ".flac"}},
        {1, 6, {".wmv", ".avi", ".mpeg", ".mpg", ".vob", ".asf", ".mkv"}},
        {2,
         11,
         {".bmp", ".ico", ".jpg", ".jif", ".jpeg", ".jpe", ".png", ".tga", ".tif", ".tiff",
          ".gif"}},
        {7, 0, {}},
    };
    for (const Case& c : cases) {
        wxArrayString extensions;
        // The old entry and the -1 below show that both outputs are overwritten and not added to.
        // Kind 7 has no extensions and must still end with an empty list and 0.
        extensions.Add("stale");
        int defaults = -1;
        handler->getValidExtensions(c.kind, defaults, extensions);
        EXPECT_EQ(c.defaults, defaults) << "kind " << c.kind;
        EXPECT_EQ(c.extensions, strings(extensions)) << "kind " << c.kind;
    }
}

TEST(CMovieDiscHandlerTest, FailingEnumeratorKeepsWhatItHad) {
    auto handler = fakeHandler();
    // Makes the engine's enumeration fail part of the way through. The call must still return
    // normally, with the six defaults and the .mkv received before the failure.
    fakeSwitch<void (*)(int)>("fake_setFileTypesThrowAfter")(3);
    wxArrayString extensions;
    int defaults = 0;
    handler->getValidExtensions(1, defaults, extensions);
    // Put back at once, because the switch belongs to the library and a later test may get the
    // same loaded copy. The value -1 is the one used above for a complete enumeration.
    fakeSwitch<void (*)(int)>("fake_setFileTypesThrowAfter")(-1);
    EXPECT_EQ(6, defaults);
    EXPECT_EQ((std::vector<std::string>{".wmv", ".avi", ".mpeg", ".mpg", ".vob", ".asf", ".mkv"}),
              strings(extensions));
}

TEST(CMovieDiscHandlerTest, RefusedDisplayRaisesTheEnginesError) {
    auto handler = fakeHandler();
    try {
        // Display 99 is the one the fake engine refuses. The call has to throw, otherwise the FAIL
        // below is reached.
        handler->queryDisplayInfo(0, 99, 0);
        FAIL() << "no error";
    } catch (const med::CMovieDiscError& e) {
        EXPECT_EQ(77, e.getCode());
        EXPECT_STREQ("no such display", e.getString());
        EXPECT_STREQ("fake media engine", e.getWhat());
        // Reads the XML through a copy, so the copy constructor has to carry that text over too.
        med::CMovieDiscError copy(e);
        EXPECT_STREQ("<error code=\"77\"/>", copy.getXML());
    }
}

TEST(CMovieDiscHandlerTest, LoadAndLookupFailuresAreEditorErrors) {
    // A missing library already fails in the constructor, whereas a missing function fails only in
    // the call that needs it. Both give code 9 and differ in their text.
    try {
        CMovieDiscHandler handler(wxString("quorvane_missing.dll"));
        FAIL() << "loaded";
    } catch (const med::CError& e) {
        EXPECT_EQ(9, e.getCode());
        EXPECT_STREQ("Could not load quorvane_missing.dll", e.getString());
    }
    // The binding tests' engine has no media information.
    auto handler = peru::newObject<CMovieDiscHandler>(wxString("quorvane_fake.dll"));
    // The constructor above succeeded although this library lacks the function, so the handler is
    // usable until readMediaInfoEx looks the function up.
    try {
        handler->readMediaInfoEx("/a.avi", 0, 0, 0, 1, nullptr);
        FAIL() << "found";
    } catch (const med::CError& e) {
        EXPECT_EQ(9, e.getCode());
        EXPECT_STREQ("Could not find function in dll: Functionname: MovieDisc_readMediaInfoEx",
                     e.getString());
    }
}

}  // namespace

namespace {

// A larger unit starts only above its boundary, and the number is then cut to a whole one: 1024
// stays in bytes, 1025 becomes 1 KB, and 1572864, which is 1.5 MB, gives 1 MB. A negative count
// stays in bytes.
TEST(FormatFileSizeTest, WholeUnitsAboveEachBoundary) {
    struct Case {
        int64_t bytes;
        // Whether the GB unit may be used. Without it 3221225472 bytes stay at 3072 MB instead of
        // 3 GB.
        bool gigabytes;
        const char* text;
    };
    const Case cases[] = {
        {0, true, "0 Bytes"},          {1023, true, "1023 Bytes"}, {1024, true, "1024 Bytes"},
        {1025, true, "1 KB"},          {1048576, true, "1024 KB"}, {1572864, true, "1 MB"},
        {1073741824, true, "1024 MB"}, {3221225472, true, "3 GB"}, {3221225472, false, "3072 MB"},
        {5368709120, true, "5 GB"},    {1048577, false, "1 MB"},   {-5, true, "-5 Bytes"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(std::string(cases[i].text),
                  wxutil::toWxString(med::formatFileSize(cases[i].bytes, cases[i].gigabytes))
                      .ToStdString())
            << "case " << i;
}

}  // namespace

namespace {

TEST(CMovieDiscHandlerTest, HookMakesAHandlerOverTheRealEngine) {
    med::registerMovieDiscHandler();
    auto create = med::getAppHooks().createMovieDiscHandler;
    ASSERT_TRUE(create);
    // The handler pointer below is borrowed from held, which therefore has to stay in scope to the
    // end of the test.
    med::THeld<CMovieDiscHandler> held = create();
    CMovieDiscHandler* handler = held.get();
    ASSERT_TRUE(handler);
    EXPECT_EQ(1, handler->checkGraphicsAdapter());
    EXPECT_TRUE(handler->getGraphicsInfo().Contains("software"));

    const std::string file = ::testing::TempDir() + "/handler_tone.wav";
    // Writes a stereo tone of 2.5 seconds. Without a working sox the test stops here and not at a
    // puzzling engine result.
    ASSERT_EQ(0,
              system(("sox -n -r 44100 -c 2 '" + file + "' synth 2.5 sine 440 vol 0.3").c_str()));
    auto info = handler->readMediaInfoEx(wxString::FromUTF8(file.c_str()), 0, 0, 0, 2, nullptr);
    ASSERT_TRUE(info);
    // Leaves 10 milliseconds of room, as the engine's figure need not be exactly 2.5.
    EXPECT_NEAR(2.5, info->getAudioDuration(), 0.01);
    EXPECT_TRUE(info->getAudioDecoder().Contains("ffmpeg"));
    // A file that does not exist gives null, not an exception.
    EXPECT_FALSE(handler->readMediaInfoEx("/nonexistent/x.wav", 0, 0, 0, 2, nullptr));

    auto display = handler->queryDisplayInfo(0, 0, 2);
    EXPECT_EQ(768, display->getWidth());
    // A frame duration of 0.04 means 25 frames a second.
    EXPECT_DOUBLE_EQ(0.04, display->getFrameDuration());
    EXPECT_DOUBLE_EQ(4.0 / 3.0, display->getAspectRatio());
}

// Every picture extension the editor offers, given a small picture of its format made by
// ImageMagick: the editor's picture reader and the real engine both read it.
TEST(CMovieDiscHandlerTest, EveryPictureExtensionOfferedCanBeRead) {
    // Registered here as well, so that the test does not depend on the one above having run.
    med::registerMovieDiscHandler();
    med::THeld<CMovieDiscHandler> held = med::getAppHooks().createMovieDiscHandler();
    ASSERT_TRUE(held.get());
    wxArrayString extensions;
    int defaults = 0;
    held.get()->getValidExtensions(2, defaults, extensions);
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(extensions.empty());
    for (const wxString& offered : extensions) {
        // Drops the leading dot, so .jpg becomes jpg. Each offered extension must therefore begin
        // with one.
        const std::string extension = offered.Lower().ToStdString().substr(1);
        SCOPED_TRACE(extension);
        // ImageMagick's names of the formats the other extensions stand for; BMP in
        // the Windows 3 form of most files (FreeImage 3.18 reads no V5 header).
        const std::string format = extension == "jif" || extension == "jpe" ? "jpg"
                                   : extension == "tif"                     ? "tiff"
                                   : extension == "bmp"                     ? "bmp3"
                                                                            : extension;
        // The file keeps the offered extension while the prefix in the convert command sets the
        // real format: offered.jif is written as jpg:. This way the readers meet the very
        // extension a user would pick.
        const std::string file = ::testing::TempDir() + "/offered." + extension;
        ASSERT_EQ(0, system(("convert -size 8x6 xc:red '" + format + ":" + file + "'").c_str()));
        auto reader = freeimage::createFreeImageReader(std::u16string(file.begin(), file.end()));
        EXPECT_TRUE(reader->probe());
        EXPECT_NO_THROW(reader->load());
        EXPECT_EQ(reader->getWidth(), 8);
        auto info =
            held.get()->readMediaInfoEx(wxString::FromUTF8(file.c_str()), 0, 0, 0, 1, nullptr);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->getPictureSize(), wxSize(8, 6));
    }
}

}  // namespace
