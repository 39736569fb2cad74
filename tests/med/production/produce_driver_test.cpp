// The produce command's file road end to end under Xvfb: a short three-picture show with
// music, a picture with a Cyrillic name and a CJK subtitle, written by the slideshow writer,
// through the real render worker in every file format (ffprobe and ffmpeg judge the file);
// the encoder records in their wire form (xmllint); the portal road with a fake portal and
// with the real portal client against the loopback portal of tests/web (in a private keyring,
// support/with_keyring.sh); a whole produce through the production wizard; the finished
// dialog's steps with a recording launcher; the lowest and the default quality of every
// shipped profile for a five-second show; the DVD authoring file authored by dvdauthor for
// a PAL and an NTSC disc (lsdvd judges).
#include "med/production/produce_driver.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "catalogue_choice.h"
#include "encode_wizard_fixture.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/core/error.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/production/status/finished_encoding_dialog.h"
#include "med/production/status/i_portal_uploader.h"
#include "med/production/status/youtube_portal_uploader.h"
#include "med/production/timeline_writer_fixture.h"
#include "med/production/wizard/quality_estimate.h"
#include "med/production/writers/i_movie_description_source.h"
#include "med/production/writers/movie_description.h"
#include "med/production/writers/tracklist_slideshow_xml_writer.h"
#include "med/profile/i_audio.h"
#include "med/profile/i_media_format.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/modal_dialogs.h"
#include "mge/moviedisc/graph_builder_factory.h"
#include "mge/slv/encoder_info_writer.h"
#include "peru/win32/utf8_text.h"
#include "status_dialog_driver.h"
#include "support/keyring_session.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"
#include "web/scripted_browser.h"
#include "web/web_peers.h"
#include "web/youtube.h"

namespace med {
namespace {

using profile::IMediaFormat;

constexpr double kPictureSeconds = 0.8;
// 2.4 seconds, which fits into the three seconds of music that SetUp makes.
constexpr double kShowSeconds = 3 * kPictureSeconds;
// Written as UTF-8 bytes, so the name does not depend on the encoding in which the compiler reads
// the source.
const char* const kCyrillicPicture = "\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe.jpg";  // "фото.jpg"
const char* const kCjkSubtitle = "\xe5\xa4\x8f\xe3\x81\xae\xe6\x80\x9d\xe3\x81\x84\xe5\x87\xba";

/// Forwards to the real builder and keeps the records it was given.
class CRecordingBuilder : public peru::CObject, public virtual mge::IGraphBuilder {
public:
    // Stands between the produce code and the real builder. Each call goes on unchanged; only
    // buildEncoder also leaves a trace.
    explicit CRecordingBuilder(peru::P<mge::IGraphBuilder> real) : m_real(real) {}
    void setMetadataFile(const peru::IURI* uri) override { m_real->setMetadataFile(uri); }
    void setLogFile(const peru::IURI* uri) override { m_real->setLogFile(uri); }
    peru::P<mge::IEncoder> buildEncoder(std::vector<mge::SVideoEncoderInfo> video,
                                        std::vector<mge::SAudioEncoderInfo> audio,
                                        mge::IMovieEngineContext* context) override {
        // One map serves both records and ends with this call. Only the texts are kept, as they
        // are what the tests examine.
        mge::slv::TListenerMap listeners;
        videoWire = peru::win32::toUTF8Bytes(mge::slv::writeVideoEncoderInfo(video, listeners));
        audioWire = peru::win32::toUTF8Bytes(mge::slv::writeAudioEncoderInfo(audio, 1, listeners));
        // The real builder gets the same records that were just written out, so the kept texts
        // describe the actual run.
        return m_real->buildEncoder(video, audio, context);
    }
    void deleteFirstPassFiles() override { m_real->deleteFirstPassFiles(); }
    void deleteOutputFiles() override { m_real->deleteOutputFiles(); }
    void setEncoderType(int32_t type) override { m_real->setEncoderType(type); }

    // Empty until buildEncoder is called; a further build overwrites them.
    std::string videoWire, audioWire;

private:
    peru::P<mge::IGraphBuilder> m_real;
};

/// The real factory, with the builder it made and how it was asked.
class CRecordingFactory : public peru::CObject, public virtual mge::IGraphBuilderFactory {
public:
    // Each create method notes the request, lets the real factory make the builder and returns it
    // wrapped. The produce code thus works with the recording builder without knowing it.
    explicit CRecordingFactory(peru::P<mge::IGraphBuilderFactory> real) : m_real(real) {}
    peru::P<mge::IGraphBuilder> createWmfGraphBuilder(bool outOfProcess, const peru::IURI* output,
                                                      bool twoPass) override {
        // Noted before the real call, so the request is known even if making the builder fails.
        note("wmf", outOfProcess, twoPass);
        return keep(m_real->createWmfGraphBuilder(outOfProcess, output, twoPass));
    }
    peru::P<mge::IGraphBuilder> createFfmpegGraphBuilder(bool outOfProcess,
                                                         const peru::IURI* output,
                                                         const char* format, const peru::IURI* temp,
                                                         bool twoPass) override {
        // The format name becomes part of the request, as in "ffmpeg mux.avi worker 2", and
        // therefore must not be null.
        note(std::string("ffmpeg ") + format, outOfProcess, twoPass);
        return keep(m_real->createFfmpegGraphBuilder(outOfProcess, output, format, temp, twoPass));
    }
    peru::P<mge::IGraphBuilder> createBlurayM2TSGraphBuilder(bool outOfProcess,
                                                             const peru::IURI* output,
                                                             const peru::IURI* temp,
                                                             bool twoPass) override {
        note("m2ts", outOfProcess, twoPass);
        return keep(m_real->createBlurayM2TSGraphBuilder(outOfProcess, output, temp, twoPass));
    }
    peru::P<mge::IGraphBuilder> createBlurayM2TSH264GraphBuilder(bool outOfProcess,
                                                                 const peru::IURI* output,
                                                                 const peru::IURI* temp,
                                                                 bool twoPass) override {
        note("m2ts h264", outOfProcess, twoPass);
        return keep(m_real->createBlurayM2TSH264GraphBuilder(outOfProcess, output, temp, twoPass));
    }
    void setFocusWindow(void* window) override { m_real->setFocusWindow(window); }

    // Holds the latest request only; a test with several runs checks it after each one.
    std::string request;
    // The wrapper of the latest builder. It is shared with the produce code and stays readable
    // here after the run is over.
    peru::P<CRecordingBuilder> builder;

private:
    // Puts the choice of builder into one comparable text: the kind, "worker" or "here" for the
    // process, and 2 or 1 for the passes. A WMF file made out of process in two passes gives "wmf
    // worker 2".
    void note(const std::string& kind, bool outOfProcess, bool twoPass) {
        request = kind + (outOfProcess ? " worker" : " here") + (twoPass ? " 2" : " 1");
    }
    // Keeps the wrapper in a member and returns the same object, so what the encoder build records
    // can be found through builder.
    peru::P<mge::IGraphBuilder> keep(peru::P<mge::IGraphBuilder> real) {
        builder = peru::newObject<CRecordingBuilder>(real);
        return builder;
    }
    peru::P<mge::IGraphBuilderFactory> m_real;
};

/// A window host over a small show: three pictures (the second named in Cyrillic), a CJK
/// subtitle and music, through the slideshow writer.
class CShowHost : public IProduceHost, public ISlideshowDescriptionSource {
public:
    // The services are copied, but the folder is held by reference and must outlive the host.
    CShowHost(wxWindow* window, const SMovieDiscWriterServices& services,
              const lumi_test::CTempFolder& files)
        : m_window(window), m_services(services), m_files(files) {
        // The music manager exists already, since member initialisers run before the constructor's
        // body.
        music->addItem(
            peru::newObject<CMusicItem>(wxFileName(files.path("song.wav")), nullptr, 1.0));
    }

    wxWindow* getWindow() override { return m_window; }
    // The calls that a test checks are logged by name into one list, so their order can be
    // compared as well.
    void stopAutosaveTimer() override { calls.push_back("stopAutosave"); }
    void restartAutosaveTimer() override { calls.push_back("restartAutosave"); }
    void stopPreview() override { calls.push_back("stopPreview"); }
    // Null unless a test sets makeWizard; the tests that call produceFile directly need no wizard.
    CEncodeWizard* createEncodeWizard(int target) override {
        return makeWizard ? makeWizard(target) : nullptr;
    }
    void makeMovieDescription(bool isPreview, wxString& video, wxString& audio) override {
        // The qualification is needed: inside the class the plain name means this method, which
        // hides the free function. The host passes itself as the source of the tracks, the music
        // and the writer.
        med::makeMovieDescription(*this, isPreview, video, audio);
        // A copy for the test that compares the worker's text with the writer's.
        videoText = video;
    }
    // Follows pictureSeconds instead of kShowSeconds, so a test that changes the picture time gets
    // the matching length: 5.0/3 a picture makes 5 seconds.
    double getMovieDuration() override { return 3 * pictureSeconds; }
    void resetForNewProject() override { calls.push_back("resetForNewProject"); }
    void openProject() override { calls.push_back("openProject"); }

    // Preview and final run get the same kind of writer, a new one at each call.
    peru::P<ITracklistWriter> createMovieDescriptionWriter(bool) override {
        return peru::newObject<CTracklistSlideshowXmlWriter>(m_services, false, *wxBLACK, false,
                                                             markerParams("random", 0.0));
    }
    void writeTracks(ITracklistWriter& writer) override {
        // The same names under which SetUp creates the pictures; a change here needs one there.
        const std::string names[3] = {"p0.jpg", kCyrillicPicture, "p2.jpg"};
        // The pictures follow one another without overlap. At 0.8 seconds each they start at 0,
        // 0.8 and 1.6.
        for (int i = 0; i < 3; ++i)
            writer.addPicture(wxFileName(wxString::FromUTF8(m_files.path(names[i]))),
                              pictureSeconds, i * pictureSeconds, pictureSeconds, 0.0,
                              *wxWHITE, false, true, false, nullptr);
        peru::P<graphics::CGraphicDocument> subtitle = graphics::CGraphicDocument::create();
        auto text = peru::newObject<graphics::CGraphicText>();
        // The buffer is passed by address. It lives until the function returns, which is after
        // addSubtitle has used the text.
        wxRichTextBuffer buffer;
        buffer.AddParagraph(wxString::FromUTF8(kCjkSubtitle));
        text->setRichTextBuffer(&buffer);
        subtitle->add(text);
        writer.addSubtitle(0, *subtitle, 0.2, 1.5, 0.5, 0);
    }
    CMusicManager& getMusicManager() override { return *music; }
    // The show has no credits, so any credits index gets null.
    peru::P<CDynamicRowListBoxRowItem> getCreditsItem(int) override { return nullptr; }
    bool isGlobalFadeInOut() override { return false; }
    peru::P<CPluginManager> getPluginManager() override { return m_services.plugins; }

    peru::P<CMusicManager> music = peru::newObject<CMusicManager>();
    // A test may change it before it produces; the tracks and the duration are both derived from
    // it.
    double pictureSeconds = kPictureSeconds;
    // Lets a test build the wizard with its own services when produce() asks the host for one.
    std::function<CEncodeWizard*(int target)> makeWizard;
    std::vector<std::string> calls;
    wxString videoText;

private:
    // Not owned; the fixture destroys the frame after the host.
    wxWindow* m_window;
    SMovieDiscWriterServices m_services;
    const lumi_test::CTempFolder& m_files;
};

/// A portal that takes the file at once and answers `address`.
class CInstantPortal : public peru::CObject, public virtual IPortalUploader {
public:
    // Login always succeeds and the upload reads no file, which leaves the handling of the
    // returned address as the thing under test.
    explicit CInstantPortal(wxString address) : m_address(address) {}
    void setCallbackValue(int32_t, const wxString&) override {}
    bool authorize(int32_t) override { return true; }
    void addListener(const peru::P<IPortalUploadListener>&) override {}
    wxString upload(const peru::IURI&, const wxString& title, const wxString&,
                    const std::vector<wxString>&) override {
        // Kept so that the test can see that the title of the choice reaches the portal.
        uploadedTitle = title;
        return m_address;
    }
    wxString uploadedTitle;

private:
    wxString m_address;
};

/// The real portal client with the test's OAuth2 client: the shipped machine settings name
/// none, and the upload hands their empty values on, which are dropped here.
class CTestClientPortal : public peru::CObject, public virtual IPortalUploader {
public:
    // The test's values are set in the constructor, before the upload code can reach the client,
    // so the filter below decides whether they stay.
    explicit CTestClientPortal(peru::P<IPortalUploader> real) : m_real(real) {
        m_real->setCallbackValue(103, "upload");
        m_real->setCallbackValue(100, "lumi-client");
        m_real->setCallbackValue(101, "secret-setting");
    }
    void setCallbackValue(int32_t key, const wxString& value) override {
        // An empty value for key 100 leaves "lumi-client" in place, while a value with text would
        // replace it.
        if (!value.empty())
            m_real->setCallbackValue(key, value);
    }
    bool authorize(int32_t flags) override { return m_real->authorize(flags); }
    void addListener(const peru::P<IPortalUploadListener>& listener) override {
        m_real->addListener(listener);
    }
    wxString upload(const peru::IURI& file, const wxString& title, const wxString& description,
                    const std::vector<wxString>& keywords) override {
        return m_real->upload(file, title, description, keywords);
    }

private:
    peru::P<IPortalUploader> m_real;
};

// Runs the real produce code on a small show and replaces only its outer ends: the finished
// dialog, the launcher and the message boxes record what they are asked. The real graph factory is
// wrapped, so a test can compare the file on disk with the request that led to it.
class CProduceDriverTest : public CTimelineWriterTest {
protected:
    static void SetUpTestSuite() {
        // A static method of this name hides the base class's, so the base version has to be
        // called by hand.
        CTimelineWriterTest::SetUpTestSuite();
        // The application keeps its temporary folder for the whole program: made now, it
        // lies in a folder of this program's own.
        static lumi_test::CTempFolder programTemp;
        lumi_test::CPinnedEnvironment environment;
        // TMPDIR has to be set before the first getMovieEditorApp(), which makes the application.
        environment.set("TMPDIR", programTemp.path());
        getMovieEditorApp();
    }
    void SetUp() override {
        CTimelineWriterTest::SetUp();
        // Settings and data are kept away from the home folder of the user who runs the tests.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            m_environment.set(name, m_home.path());
        ASSERT_TRUE(getMovieEditorApp());
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc"));
        // Each picture is one frame of ffmpeg's test pattern at 160x90. The names are quoted for
        // the shell, and a tool that fails stops the setup at once.
        for (const std::string& name :
             {std::string("p0.jpg"), std::string(kCyrillicPicture), std::string("p2.jpg")})
            ASSERT_EQ(0, lumi_test::runTool("ffmpeg -nostdin -v error -f lavfi -i "
                                            "testsrc=s=160x90 -frames:v 1 -y '" +
                                            m_files.path(name) + "'")
                             .exitCode);
        // Three seconds of a 440 Hz tone in stereo at 44100 Hz. That covers the default show of
        // 2.4 seconds, while a five-second show is longer than its music.
        ASSERT_EQ(0, lumi_test::runTool("sox -n -r 44100 -c 2 '" + m_files.path("song.wav") +
                                        "' synth 3 sine 440")
                         .exitCode);
        m_formats = med_test::shippedCatalogue();
        ASSERT_TRUE(m_formats);
        m_frame = new wxFrame(nullptr, wxID_ANY, "editor");
        // Made after the pictures and the sound, since the host refers to them by path.
        m_host = std::make_unique<CShowHost>(m_frame, m_services, m_files);

        // Called by the produce code for its graph factory. Each call replaces m_factory, which is
        // null until the first run.
        m_services_.createFactory = [this](kvr_context context) {
            m_factory = peru::newObject<CRecordingFactory>(
                mge::moviedisc::createGraphBuilderFactory(context, nullptr));
            return peru::P<mge::IGraphBuilderFactory>(m_factory);
        };
        // Nothing is started; the answer true stands for a program that was launched.
        m_services_.launcher = [this](const std::vector<std::string>& arguments) {
            m_launches.push_back(arguments);
            return true;
        };
        // Takes the place of the modal dialog. The action is read when the dialog would appear, so
        // a test sets m_finishedAction before it produces.
        m_services_.finishedDialog = [this](wxWindow*, const wxString& address) {
            m_finishedAddress = address;
            return m_finishedAction;
        };
        // This hook is shared by the whole program and captures the fixture, so TearDown has to
        // remove it. Only the message text is kept, not the caption.
        getModalDialogs().messageBox = [this](const wxString& message, const wxString&, long,
                                              wxWindow*) {
            m_messages.push_back(message.utf8_string());
            return wxOK;
        };
    }
    void TearDown() override {
        getModalDialogs().messageBox = nullptr;
        // The host holds the frame as a plain pointer and therefore goes first.
        m_host.reset();
        m_frame->Destroy();
    }

    // The folder "out" is not made here; a test that produces creates it first.
    std::string target(const std::string& name) const { return m_files.path("out/" + name); }

    /// Produces `choice`; an error that leaves the road fails the test with its text.
    bool produceReporting(const SFileChoice& choice) {
        // Returns the result of the run, or false after an error. The failure is recorded without
        // leaving the test, so a loop over several files can go on to the next one.
        try {
            return produceFile(*m_host, choice, m_services_);
        } catch (const std::exception& error) {
            // Only the first 300 characters are printed, so a long error text does not bury the
            // report.
            ADD_FAILURE() << std::string(error.what()).substr(0, 300);
        }
        return false;
    }

    /// The choice of a format, its file in the output folder.
    SFileChoice choice(int32_t type, int32_t audioType, const std::string& file,
                       int32_t videoRate = 600) {
        // The rates come ready from the catalogue helper for the wanted video rate, so no slider
        // or quality estimate takes part.
        SFileChoice made = med_test::catalogueChoice(*m_formats, type, audioType, videoRate);
        made.targetFile = wxFileName(wxString::FromUTF8(target(file)));
        made.quality = 0.4;
        made.estimatedSize = 200000;
        return made;
    }

    // Declared before m_host, which refers to m_files, so the folders also outlive it if TearDown
    // is not reached.
    lumi_test::CTempFolder m_home, m_files;
    lumi_test::CPinnedEnvironment m_environment;
    peru::P<profile::IMediaFormats> m_formats;
    wxFrame* m_frame = nullptr;
    std::unique_ptr<CShowHost> m_host;
    SProduceServices m_services_;
    peru::P<CRecordingFactory> m_factory;
    std::vector<std::vector<std::string>> m_launches;
    std::vector<std::string> m_messages;
    // By default the finished dialog is left without a further step, so a plain run launches
    // nothing.
    int32_t m_finishedAction = CFinishedEncodingDialog::kNone;
    wxString m_finishedAddress;
};

// Prints one key=value line for each entry, without section headings, for example
// "format_name=avi". Tests can therefore search for whole pairs.
std::string probe(const std::string& path, const std::string& entries) {
    return lumi_test::runTool("ffprobe -v error -show_entries " + entries + " -of default=nw=1 '" +
                              path + "'")
        .output;
}

// Each row gives the type to produce, the builder it must lead to and what ffprobe must find in
// the file. The request tells which road was taken, the file whether that road worked.
TEST_F(CProduceDriverTest, TheFileIsMadeByTheWorkerWithItsRecords) {
    std::filesystem::create_directories(m_files.path("out"));
    struct SCase {
        int32_t type, audio;
        const char* file;
        const char* request;
        const char* container;
        const char* videoCodec;
        const char* audioCodec;
        // The lower and the upper quantiser bound joined by a space, as the check below puts them
        // together.
        const char* qRange;
        int32_t rate = 600;
    } cases[] = {
        {IMediaFormat::mf_mpeg, 0, "show1.mpg", "ffmpeg mux.mpeg1 worker 2", "mpeg", "mpeg1video",
         "mp2", "0 0"},
        // For DVD authoring programs: AC-3 sound, the profile's first.
        {IMediaFormat::mf_mpeg2, 0, "show2.mpg", "ffmpeg mux.mpeg2.ac3 worker 2", "mpeg",
         "mpeg2video", "ac3", "5 16"},
        {IMediaFormat::mf_avi, 0, "show3.avi", "ffmpeg mux.avi worker 2", "avi", "mpeg4", "mp3",
         "5 16"},
        {IMediaFormat::mf_wmv, 0, "show4.wmv", "wmf worker 2", "asf", "wmv2", "wmav2", "0 0"},
        // The entry is "H.264 video (M2TS)": H.264 with the Blu-ray's LPCM sound.
        {IMediaFormat::mf_m2ts, 0, "show5.m2ts", "m2ts h264 worker 2", "mpegts", "h264",
         "pcm_bluray", "0 0"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        const SFileChoice made = choice(c.type, c.audio, c.file, c.rate);
        // The expected width and height are read from the rates, so they must exist.
        ASSERT_TRUE(made.rates);
        const bool produced = produceReporting(made);
        // The failure is already reported. Without a finished run the request and the file would
        // say nothing about this case, so the loop goes on with the next.
        if (!produced)
            continue;
        EXPECT_EQ(c.request, m_factory->request);

        const std::string out = target(c.file);
        const std::string format = probe(out, "format=format_name");
        EXPECT_NE(std::string::npos, format.find(c.container)) << format;
        // The empty lists for the tags and the format keep those sections out, which leaves the
        // stream fields alone.
        const std::string video = probe(out, "stream=codec_name,width,height,r_frame_rate:"
                                             "stream_tags=:format=");
        EXPECT_NE(std::string::npos, video.find(std::string("codec_name=") + c.videoCodec))
            << video;
        EXPECT_NE(std::string::npos, video.find(std::string("codec_name=") + c.audioCodec))
            << video;
        // Taken from the choice instead of a fixed number, so the check holds for whatever size
        // the catalogue gives.
        const int width = made.rates->getVideoQuality()->getWidth();
        const int height = made.rates->getVideoQuality()->getHeight();
        EXPECT_NE(std::string::npos, video.find("width=" + std::to_string(width))) << video;
        EXPECT_NE(std::string::npos, video.find("height=" + std::to_string(height))) << video;
        EXPECT_NE(std::string::npos, video.find("r_frame_rate=25/1")) << video;
        // Decodes the whole file and discards the result. At this log level ffmpeg prints errors
        // only, so any output means that a part could not be decoded.
        EXPECT_EQ(
            "",
            lumi_test::runTool("ffmpeg -nostdin -v error -i '" + out + "' -f null - 2>&1").output);

        // The records as they go to the worker.
        const std::string& wire = m_factory->builder->videoWire;
        // Reads one attribute of the recorded video entry. The record is handed to xmllint as the
        // input that @FILE@ stands for, and the closing line break is removed so that the value
        // compares exactly.
        auto field = [&](const char* name) {
            std::string value =
                lumi_test::runTool(
                    std::string("xmllint --xpath 'string(//entry/@") + name + ")' @FILE@", wire)
                    .output;
            while (!value.empty() && value.back() == '\n')
                value.pop_back();
            return value;
        };
        // The record counts in bits and the choice in units of 1024: a rate of 600 becomes 614400.
        EXPECT_EQ(std::to_string(c.rate * 1024), field("bitrate"));
        EXPECT_EQ(std::to_string(int(c.rate * 1024 * 0.7)), field("maxbitrate"));
        EXPECT_EQ(std::to_string(c.rate * 2048), field("minbitrate"));
        EXPECT_EQ(c.qRange, field("qmin") + " " + field("qmax"));
        EXPECT_EQ("file:///", field("baseuri"));
    }
    // Checked once after all formats: none of these runs may have opened a program.
    EXPECT_TRUE(m_launches.empty());
}

// The description travels as an XML text inside an attribute of another XML text. The test takes
// it out of the outer one, checks its bytes, and then compares it with what the writer made.
TEST_F(CProduceDriverTest, NonLatinNamesAndSubtitlesSurviveTheIsoTexts) {
    std::filesystem::create_directories(m_files.path("out"));
    const SFileChoice made = choice(IMediaFormat::mf_mpeg, 0, "names.mpg");
    ASSERT_TRUE(produceFile(*m_host, made, m_services_));
    const std::string wire = m_factory->builder->videoWire;
    // Reading the attribute undoes one level of escaping. What is still escaped in the result
    // belongs to the inner description.
    const std::string infile =
        lumi_test::runTool("xmllint --xpath 'string(//entry/@infile)' @FILE@", wire).output;
    // The text on the pipe is ASCII, so it reads the same as ISO-8859-1 and as UTF-8.
    for (char ch : infile)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80);
    // If the text held a byte above 0x7F, this conversion would change it and the comparison below
    // would fail.
    const std::string utf8 =
        lumi_test::runTool("iconv -f ISO-8859-1 -t UTF-8 @FILE@", infile).output;
    EXPECT_EQ(0, lumi_test::runTool("xmllint --noout @FILE@", utf8).exitCode);
    // The Cyrillic file name, percent-encoded, names the file.
    const std::string values =
        lumi_test::runTool("xmllint --xpath '//uri/@value' @FILE@", utf8).output;
    // Each UTF-8 byte of the name becomes one %XX group, so the four Cyrillic letters give eight
    // groups.
    EXPECT_NE(std::string::npos, values.find("%D1%84%D0%BE%D1%82%D0%BE.jpg")) << values;
    // Read back, the description is the writer's, character for character.
    auto canonical = [](const std::string& xml) {
        // The canonical form has one encoding, fixed quotes and sorted attributes, and it replaces
        // character references by the characters. Two texts that differ only in such spelling
        // compare equal.
        return lumi_test::runTool("xmllint --c14n @FILE@", xml).output;
    };
    const std::string original = m_host->videoText.utf8_string();
    // Guards the next line: if xmllint refused both texts, two empty results would count as equal.
    EXPECT_NE("", canonical(original));
    EXPECT_EQ(canonical(original), canonical(utf8));
    // Applies only when the writer put the subtitle into the description as plain text.
    if (original.find(kCjkSubtitle) != std::string::npos) {
        // The characters lie outside ISO-8859-1, so they can cross only as numeric references like
        // this one.
        EXPECT_NE(std::string::npos, infile.find("&#22799;"));
    }
}

// The dialog's answer is "open the browser" in both rows, so the address alone decides. An https
// address is launched and shows no message; an http address is shown as text and launches nothing.
TEST_F(CProduceDriverTest, PortalRoadUploadsAndOpensOnlyAnHttpsAddress) {
    std::filesystem::create_directories(m_files.path("out"));
    struct SCase {
        const char* address;
        size_t launches;
        size_t messages;
    } cases[] = {{"https://videos.example/watch?v=1", 1, 0},
                 {"http://videos.example/watch?v=2", 0, 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.address);
        // The rows share one fixture, so what the previous row recorded must go.
        m_launches.clear();
        m_messages.clear();
        auto portal = peru::newObject<CInstantPortal>(c.address);
        // The factory hands out this very object, which lets the test read the title afterwards.
        m_services_.portalFactory = [portal] { return peru::P<IPortalUploader>(portal); };
        m_finishedAction = CFinishedEncodingDialog::kOpenBrowser;
        SFileChoice made = choice(IMediaFormat::mf_avi, 0, "portal.avi");
        made.upload = true;
        made.title = "Holiday";
        ASSERT_TRUE(produceFile(*m_host, made, m_services_));
        EXPECT_EQ("Holiday", portal->uploadedTitle);
        EXPECT_EQ(c.address, m_finishedAddress);
        // An assertion, because the next check reads the first element.
        ASSERT_EQ(c.launches, m_launches.size());
        if (c.launches) {
            // The address is an argument of its own, so its question mark never meets a shell.
            EXPECT_EQ((std::vector<std::string>{"xdg-open", c.address}), m_launches[0]);
        }
        ASSERT_EQ(c.messages, m_messages.size());
        if (c.messages) {
            EXPECT_EQ(c.address, m_messages[0]);
        }
    }
}

// The real portal client logs in and uploads, but each address it uses points to a server on this
// machine. What those servers logged is then compared with the file on disk.
TEST_F(CProduceDriverTest, PortalRoadUploadsTheFileToTheLoopbackPortal) {
    // Comes first, so that a machine without a keyring skips the test before any server is
    // started.
    LUMI_SKIP_WITHOUT_KEYRING();
    std::filesystem::create_directories(m_files.path("out"));
    lumi_test::CWebPeers peers;
    lumi_test::CWebPeer oauth(
        peers.folder.path(), "oauth",
        std::vector<std::string>{"/usr/bin/python3", LUMI_WEB_TEST_DIR "/oauth_peer.py"});
    // The addresses below are asked from the running servers, so both must be up by now.
    ASSERT_TRUE(oauth.waitUntilListening() && peers.isReady())
        << "the loopback peers did not start";
    using peru::win32::fromUTF8Bytes;
    portal::youtube::SYoutubeSettings settings;
    settings.webHost = peru::String(u"127.0.0.1");
    settings.accountsServer = fromUTF8Bytes(oauth.url("/"));
    settings.authorizationEndpoint = fromUTF8Bytes(oauth.url("/auth"));
    settings.redirectPage = fromUTF8Bytes(oauth.url("/callback"));
    settings.uploadEndpoint =
        fromUTF8Bytes(peers.tls->url("/portal/open?uploadType=resumable&part=snippet,status"));
    // The upload goes over TLS to the test server, whose certificate is checked against this
    // authority file.
    settings.certificateAuthorityFile = fromUTF8Bytes(peers.caFile());
    // The login page goes to a scripted browser, so the authorisation needs no person and no
    // window.
    settings.oauthHooks.makeBrowser = [](void*) {
        return peru::P<siec2::IWebBrowser>(peru::newObject<lumi_test::CScriptedBrowser>().get());
    };
    // The settings are captured by value, and each call builds a new client inside the wrapper
    // that keeps the test's login values.
    m_services_.portalFactory = [settings] {
        return peru::P<IPortalUploader>(
            peru::newObject<CTestClientPortal>(peru::newObject<CYoutubePortalUploader>(
                peru::newObject<portal::youtube::CYoutube>(settings))));
    };
    m_finishedAction = CFinishedEncodingDialog::kOpenBrowser;
    SFileChoice made = choice(IMediaFormat::mf_avi, 0, "loopback.avi");
    made.upload = true;
    made.title = "Holiday";
    // One text with a comma between the words; the portal has to receive it as a list of two tags.
    made.keywords = "sea,sun";
    ASSERT_TRUE(produceFile(*m_host, made, m_services_));

    // The loopback portal answers an http: address: shown as text, never opened.
    const std::string address = "http://127.0.0.1/watch?v=vid42";
    // This server answers over plain http, so although the browser was asked for, the address ends
    // up in a message box.
    EXPECT_EQ(address, m_finishedAddress.utf8_string());
    EXPECT_TRUE(m_launches.empty());
    EXPECT_EQ(std::vector<std::string>{address}, m_messages);

    // The whole file arrived, with its title and keywords.
    const std::string out = target("loopback.avi");
    // sha256sum prints 64 hexadecimal digits and then the file name; only the digits are wanted.
    const std::string sum = lumi_test::runTool("sha256sum '" + out + "'").output.substr(0, 64);
    const std::string body = sum + " " + std::to_string(std::filesystem::file_size(out));
    // Comparing the whole list also proves that the file was sent exactly once. The entry consists
    // of the checksum, a space and the size in bytes.
    EXPECT_EQ(std::vector<std::string>{body}, peers.tls->logged("sha256 "));
    const std::vector<std::string> json = peers.tls->logged("json ");
    ASSERT_EQ(1u, json.size());
    // The tags and the title are picked out, so other fields of the request do not matter here.
    // With -c jq prints one line, followed by a line break.
    EXPECT_EQ("{\"tags\":[\"sea\",\"sun\"],\"title\":\"Holiday\"}\n",
              lumi_test::runTool("jq -c '.snippet | {tags, title}' @FILE@", json[0]).output);
}

// Covers the road from the host's wizard to the finished file. The steps are queued first and then
// run inside the wizard's own modal loop, each checking which page it is on.
TEST_F(CProduceDriverTest, AWholeProduceThroughTheWizardWritesTheChosenFile) {
    std::filesystem::create_directories(m_files.path("out"));
    getMovieEditorApp()->setAspectRatio(1);
    auto skins =
        peru::newObject<CSkinManager>(wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
    auto anvil = peru::newObject<med_test::CFakeAnvilHandler>();
    // Filled when the host makes the wizard, so its message list can be read later.
    med_test::CTestEncodeWizard* shown = nullptr;
    // Captures local variables by reference; that holds because produce() is called further down
    // in this same test.
    m_host->makeWizard = [&](int target) {
        SEncodeWizardServices services;
        services.skins = skins.get();
        services.formats = m_formats;
        services.anvilHandler = anvil;
        shown = new med_test::CTestEncodeWizard(m_frame, kShowSeconds, target, services);
        return shown;
    };
    const std::string out = target("wizard.avi");
    int width = 0, height = 0;
    // The real wizard, run modally; its pages are answered as a person clicks through them.
    m_services_.runWizard = [&](CEncodeWizard& wizard) {
        wizard.createPages();
        // Queued, not called: runWizard() below blocks, and its event loop then runs this function
        // with the wizard on the screen. The wizard and the path are captured by reference and
        // outlive that loop.
        wizard.CallAfter([&wizard, &out] {
            // Sends the event that a click would cause straight to the button, without moving a
            // pointer.
            auto press = [&wizard](wxWindowID id) {
                wxWindow* button = wizard.FindWindow(id);
                wxCommandEvent click(wxEVT_BUTTON, id);
                click.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(click);
            };
            // Reports whether the named page is the current one. On a wrong page it records the
            // failure and presses Cancel; otherwise the modal loop would wait for a person and the
            // test would never end.
            auto on = [&](const char* page) {
                auto* current = dynamic_cast<CXrcHelpWizardPage*>(wizard.GetCurrentPage());
                const bool there = current && current->getPageName() == page;
                EXPECT_TRUE(there) << page;
                if (!there)
                    press(wxID_CANCEL);
                return there;
            };
            if (!on(CEncodeWizard::kFormatPage))
                return;
            // If no entry had this key, the preselected format would stay, and the checks for an
            // AVI file at the end would fail.
            for (CProfileFormatSelectionPanelBase* entry : wizard.getFormatPanelsForTesting()) {
                if (entry->getKey() != "med.mediaformats.avi")
                    continue;
                wxCommandEvent click(wxEVT_RADIOBUTTON, XRCID("RadioButton"));
                click.SetEventObject(entry->getRadio());
                entry->getRadio()->GetEventHandler()->ProcessEvent(click);
                // The selection arrives as a posted event. It has to be handled before Forward is
                // pressed, or the page would still hold the old format.
                wxTheApp->ProcessPendingEvents();
            }
            press(wxID_FORWARD);
            if (!on(CEncodeWizard::kProfilePage))
                return;
            press(wxID_FORWARD);
            if (!on(CEncodeWizard::kQualityPage))
                return;
            dynamic_cast<wxSlider*>(wizard.FindWindow(XRCID("QualitySlider")))->SetValue(40);
            press(wxID_FORWARD);
            if (!on(CEncodeWizard::kTargetFilePage))
                return;
            dynamic_cast<wxTextCtrl*>(wizard.FindWindow(XRCID("FileEdit")))
                ->SetValue(wxString::FromUTF8(out));
            // On the last page the same button finishes the wizard, which ends the modal loop.
            press(wxID_FORWARD);
        });
        const bool finished = wizard.runWizard();
        // The size is copied while the wizard is at hand and compared with the file later. Without
        // a result both numbers stay 0.
        if (peru::P<CBitrateCalculatorResult> rates = wizard.getBitrateResult()) {
            width = rates->getVideoQuality()->getWidth();
            height = rates->getVideoQuality()->getHeight();
        }
        return finished;
    };
    try {
        // An error of this kind carries its text in its own methods, so it is caught here to show
        // both parts in the report.
        produce(1, *m_host, m_services_);
    } catch (const IError& error) {
        FAIL() << error.getString() << ": " << error.getWhat();
    }
    ASSERT_TRUE(shown);
    // The first message is read only when the check fails, which means that there is one.
    EXPECT_TRUE(shown->messages.empty()) << shown->messages[0];
    // The equality covers the order and the absence of other calls: after the run the host was
    // asked neither to reset nor to open a project.
    EXPECT_EQ((std::vector<std::string>{"stopAutosave", "stopPreview", "restartAutosave"}),
              m_host->calls);
    ASSERT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ("ffmpeg mux.avi worker 2", m_factory->request);
    EXPECT_EQ("format_name=avi\n", probe(out, "format=format_name"));
    const std::string streams =
        probe(out, "stream=codec_type,codec_name,width,height,r_frame_rate");
    // Shows that the wizard gave a result. Otherwise the search below would look for a width of 0.
    EXPECT_GT(width, 0);
    // The expected texts span several lines, so the fields must stand together in ffprobe's order
    // and belong to the same stream.
    for (const std::string& expected :
         {"codec_name=mpeg4\ncodec_type=video\nwidth=" + std::to_string(width) +
              "\nheight=" + std::to_string(height) + "\nr_frame_rate=25/1\n",
          std::string("codec_name=mp3\ncodec_type=audio\n")})
        EXPECT_NE(std::string::npos, streams.find(expected)) << streams;
    EXPECT_EQ(
        "", lumi_test::runTool("ffmpeg -nostdin -v error -i '" + out + "' -f null - 2>&1").output);
}

TEST_F(CProduceDriverTest, EveryShippedProfileProducesAtItsLowestAndDefaultQuality) {
    // The rates the wizard asks at the ends of its slider used to fall below what the
    // MPEG encoders accept with their quantiser bounds ("bitrate too low").
    std::filesystem::create_directories(m_files.path("out"));
    // Three times 5/3 gives the five seconds that the quality estimate below is told.
    m_host->pictureSeconds = 5.0 / 3;
    // A refused run ends in the status dialog's modal wait for "&Close": pressed at once,
    // the run fails here instead of waiting for a person.
    m_services_.onStatusDialog = [](CEncodeStatusDialog& dialog) {
        // Shared with the dialog's destroy handler below, which keeps the timer alive after this
        // function has returned.
        auto timer = std::make_shared<wxTimer>();
        timer->Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
            // The same button stops a run while it is going on. Only the "&Close" label shows that
            // the run is over, so pressing it earlier would abort a good one.
            if (dialog.IsModal() &&
                dialog.FindWindow(XRCID("AbortButton"))->GetLabel() == "&Close")
                lumi_test::pressStatusDialogButton(dialog);
        });
        // The timer's handler refers to the dialog, so it must not fire once the dialog is being
        // destroyed. Skip() lets other handlers see the event too.
        dialog.Bind(wxEVT_DESTROY, [timer](wxWindowDestroyEvent& event) {
            timer->Stop();
            event.Skip();
        });
        timer->Start(20);
    };
    int made = 0;
    for (int32_t f = 0; f < m_formats->getFormatCount(); ++f) {
        peru::P<profile::IMediaFormat> format = m_formats->getFormat(f);
        // Only formats that export a file are tried; discs and portals have other roads.
        if (format->getSubtype() != IMediaFormat::mfs_fileexport)
            continue;
        for (int32_t p = 0; p < format->getProfileCount(); ++p)
            for (double quality : {0.0, 0.5}) {
                SFileChoice choice;
                choice.format = format;
                choice.profile = format->getProfile(p);
                // The two qualities give the rates of the slider's lower end and of its default
                // position for this profile.
                choice.rates = CQualityEstimate(choice.profile.get(), 1, 5.0, 1)
                                   .computeBitrate(quality);
                ASSERT_TRUE(choice.rates);
                // Format, profile and quality make the name unique: the second profile of the
                // first format at 0.5 is "profile0_1_50" plus its extension.
                const std::string file = "profile" + std::to_string(f) + "_" +
                                         std::to_string(p) + "_" +
                                         std::to_string(int(quality * 100)) + "." +
                                         choice.profile->getExtension();
                // Names the profile's file and its rate in any failure, which the loop counters
                // alone would not tell.
                SCOPED_TRACE(file + " at " + std::to_string(choice.rates->getVideoBitrate()) +
                             " kbit/s");
                choice.targetFile = wxFileName(wxString::FromUTF8(target(file)));
                choice.quality = quality;
                const bool produced = produceReporting(choice);
                // The first profile that fails ends the test, and the trace above says which one
                // it was.
                ASSERT_TRUE(produced);
                ++made;
                const std::string out = target(file);
                const std::string streams = probe(out, "stream=codec_type");
                EXPECT_NE(std::string::npos, streams.find("codec_type=video")) << streams;
                EXPECT_NE(std::string::npos, streams.find("codec_type=audio")) << streams;
                // The probe prints "duration=" and the seconds; the first nine characters are that
                // label. The tolerance of 0.3 allows for whole frames and for audio padding.
                EXPECT_NEAR(5.0, std::atof(probe(out, "format=duration").substr(9).c_str()), 0.3);
                // With -xerror ffmpeg stops with a failing exit code at the first error, so code
                // and output are both checked.
                const lumi_test::SToolResult decoded = lumi_test::runTool(
                    "ffmpeg -nostdin -v error -xerror -i '" + out + "' -f null - 2>&1");
                EXPECT_EQ(0, decoded.exitCode);
                EXPECT_EQ("", decoded.output);
            }
    }
    // Each profile counts twice, so this asks for at least five. It keeps the test from passing
    // when the loops find nothing to produce.
    EXPECT_GE(made, 10);
}

TEST_F(CProduceDriverTest, TheDvdAuthoringFileGoesOntoAPalAndAnNtscDvd) {
    // "MPEG-2 video for DVD authoring programs" at the wizard's default quality, in the TV
    // system of the show: dvdauthor authors it as it is, and the disc holds its AC-3 sound.
    std::filesystem::create_directories(m_files.path("out"));
    // Three pictures make 1.5 seconds, the duration given to the quality estimate below.
    m_host->pictureSeconds = 0.5;
    CMovieEditorApp& app = *getMovieEditorApp();
    // The application object is shared by all tests of the program, so its norm is put back at the
    // end.
    const int savedNorm = app.getVideoNorm();
    struct SCase {
        int norm;
        const char* name;
        const char* system;
        const char* rate;
        int lines;
        // On a 720 pixel line, 64:45 gives 1024 by 576 and 32:27 gives about 853 by 480; both are
        // 16:9.
        const char* pixels;  // the 16:9 show's pixel shape at those lines
    } cases[] = {{1, "pal", "PAL", "25/1", 576, "64:45"},
                 {2, "ntsc", "NTSC", "30000/1001", 480, "32:27"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        app.setVideoNorm(c.norm);
        // Only the format and the profile of this choice are kept; its rates are replaced by
        // computed ones.
        SFileChoice choice = med_test::catalogueChoice(*m_formats, IMediaFormat::mf_mpeg2, 0, 0);
        ASSERT_TRUE(choice.profile);
        choice.rates = CQualityEstimate(choice.profile.get(), 2, 1.5, c.norm).computeBitrate(0.5);
        ASSERT_TRUE(choice.rates);
        // The estimate gives 576 lines for both norms. The 480 lines of the NTSC file therefore
        // come from the produce run, which is what the check on the streams proves.
        ASSERT_EQ(576, choice.rates->getVideoQuality()->getHeight());
        const std::string out = target(std::string(c.name) + ".mpg");
        choice.targetFile = wxFileName(wxString::FromUTF8(out));
        choice.quality = 0.5;
        const bool produced = produceReporting(choice);
        ASSERT_TRUE(produced);
        const std::string streams =
            probe(out, "stream=codec_name,height,r_frame_rate,sample_rate:stream_tags=:format=");
        // One text across three lines, so codec, height and rate must belong to the same stream.
        EXPECT_NE(std::string::npos,
                  streams.find("codec_name=mpeg2video\nheight=" + std::to_string(c.lines) +
                               "\nr_frame_rate=" + c.rate))
            << streams;
        EXPECT_NE(std::string::npos, streams.find("codec_name=ac3\nsample_rate=48000")) << streams;
        // The show's stereo stays stereo: no 5.1 made up of two channels.
        EXPECT_EQ("channels=2\nchannel_layout=stereo\n",
                  probe(out, "stream=channels,channel_layout -select_streams a"));
        const std::string shape = probe(out, "stream=sample_aspect_ratio:stream_tags=:format=");
        EXPECT_NE(std::string::npos, shape.find(std::string("sample_aspect_ratio=") + c.pixels))
            << shape;

        // Each system gets a folder of its own, since dvdauthor writes a whole disc structure into
        // it.
        const std::string disc = m_files.path(std::string("disc_") + c.name);
        // dvdauthor takes the TV system from this environment variable, so it stands before both
        // commands.
        const std::string authoring = "VIDEO_FORMAT=" + std::string(c.system) +
                                      " dvdauthor -o '" + disc + "' ";
        // The first command adds the file as a title set, the second writes the disc's table of
        // contents. It runs only if the first succeeded, and the messages of both are collected.
        const lumi_test::SToolResult authored =
            lumi_test::runTool(authoring + "-t '" + out + "' 2>&1 && " + authoring + "-T 2>&1");
        EXPECT_EQ(0, authored.exitCode) << authored.output;
        // Lines marked as errors count as failures even when the exit code is 0.
        EXPECT_EQ(std::string::npos, authored.output.find("ERR:")) << authored.output;
        const std::string listed =
            lumi_test::runTool("lsdvd -a -v '" + disc + "' 2>/dev/null").output;
        // Read from the finished disc, so this proves that the system and the shape survived the
        // authoring.
        EXPECT_NE(std::string::npos, listed.find(std::string("Format: ") + c.system +
                                                 ", Aspect ratio: 16/9, Width: 720, Height: " +
                                                 std::to_string(c.lines)))
            << listed;
        EXPECT_NE(std::string::npos, listed.find("Format: ac3, Frequency: 48000")) << listed;
    }
    app.setVideoNorm(savedNorm);
}

// All steps run in a row against one host, so the lists show what each one did and in which order.
// The output need not exist, as the recording launcher starts nothing.
TEST_F(CProduceDriverTest, FinishedStepsActOnTheProducedFile) {
    const wxFileName output(wxString::FromUTF8("/videos/a b/show.avi"));
    for (int32_t action : {1, 2, 3, 4, 5, 0})
        actOnFinishedStep(action, *m_host, output, wxString(), m_services_.launcher);
    // The folder comes first, then the file. A path with a space stays one argument, because the
    // launcher takes a list and not a command line.
    const std::vector<std::vector<std::string>> expected = {{"xdg-open", "/videos/a b"},
                                                            {"xdg-open", "/videos/a b/show.avi"}};
    EXPECT_EQ(expected, m_launches);
    EXPECT_EQ((std::vector<std::string>{"resetForNewProject", "openProject"}), m_host->calls);
    // Without an upload the address step has nothing to open and shows the empty text.
    EXPECT_EQ(1u, m_messages.size());
}

// With no desktop program for the file, the machine settings' media player
// (the program folder's "wmplayer") gets "/play" and the path as arguments.
TEST_F(CProduceDriverTest, PlayingFallsBackToTheMediaPlayerWhenTheDesktopCannot) {
    lumi_test::CTempFolder folder;
    const std::string movie = folder.path("my show.avi");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the step looks for it.
    std::ofstream(movie) << "movie";
    std::vector<std::vector<std::string>> launches;
    // Refuses the desktop opener alone and accepts any other program, which makes the fallback the
    // second and last launch.
    auto desktopRefuses = [&](const std::vector<std::string>& arguments) {
        launches.push_back(arguments);
        return arguments[0] != "xdg-open";
    };
    actOnFinishedStep(4, *m_host, wxFileName(wxString::FromUTF8(movie)), wxString(),
                      desktopRefuses);
    // The counts are asserted before the elements are read: the refused opener, then the player
    // with its two arguments.
    ASSERT_EQ(2u, launches.size());
    ASSERT_EQ(3u, launches[1].size());
    EXPECT_EQ("wmplayer", wxFileName(wxString::FromUTF8(launches[1][0])).GetFullName());
    // The player is a real program file with the right to run, not just a name from the settings.
    EXPECT_TRUE(wxFileName::IsFileExecutable(wxString::FromUTF8(launches[1][0])));
    EXPECT_EQ((std::vector<std::string>{"/play", movie}),
              std::vector<std::string>(launches[1].begin() + 1, launches[1].end()));
    // A file that is gone is not handed to the player.
    launches.clear();
    actOnFinishedStep(4, *m_host, wxFileName(wxString::FromUTF8(folder.path("gone.avi"))),
                      wxString(), desktopRefuses);
    // Only the desktop opener was tried.
    EXPECT_EQ(1u, launches.size());
}

// Each of the first three cases leaves out one file and expects its full path; the last has them
// all and expects an empty name.
TEST(ProduceDriverFilesTest, TheFirstMissingProgramFileIsNamed) {
    struct SCase {
        std::vector<const char*> present;
        const char* missing;
    };
    const SCase cases[] = {
        {{"libquorvane.so", "libtlm_ffmpeg05.so"}, "vornexa"},
        {{"vornexa", "libtlm_ffmpeg05.so"}, "libquorvane.so"},
        {{"vornexa", "libquorvane.so"}, "libtlm_ffmpeg05.so"},
        {{"vornexa", "libquorvane.so", "libtlm_ffmpeg05.so"}, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A new folder for each case, so files of the previous one cannot count as present.
        lumi_test::CTempFolder folder;
        for (const char* name : cases[i].present)
            lumi_test::writeBytes(folder.path(name), "");
        // An empty string stands for "nothing missing". It must not be joined to the folder, or
        // the folder's own path would be expected.
        const wxString expected =
            *cases[i].missing ? wxString::FromUTF8(folder.path(cases[i].missing)) : wxString();
        EXPECT_EQ(expected, findMissingProductionFile(wxFileName::DirName(folder.path())))
            << "case " << i;
    }
}

}  // namespace
}  // namespace med
