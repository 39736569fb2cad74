// The produce command's file road end to end under Xvfb: a short three-picture show with
// music, a picture with a Cyrillic name and a CJK subtitle, written by the slideshow writer,
// through the real render worker in every file format (ffprobe and ffmpeg judge the file);
// the encoder records in their wire form (xmllint); the portal road with a fake portal and
// the finished dialog's steps with a recording launcher.
#include "med/production/produce_driver.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/xrc/xmlres.h>

#include "catalogue_choice.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/dynamic_row_list_box_row_item.h"
#include "med/modal_dialogs.h"
#include "med/movie_editor_app.h"
#include "med/music_item.h"
#include "med/music_manager.h"
#include "med/production/finished_encoding_dialog.h"
#include "med/production/i_movie_description_source.h"
#include "med/production/i_portal_uploader.h"
#include "med/production/movie_description.h"
#include "med/production/timeline_writer_fixture.h"
#include "med/production/tracklist_slideshow_xml_writer.h"
#include "med/profile/i_audio.h"
#include "med/profile/i_media_format.h"
#include "mge/moviedisc/graph_builder_factory.h"
#include "mge/slv/encoder_info_writer.h"
#include "peru/win32/utf8_text.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using profile::IMediaFormat;

constexpr double kPictureSeconds = 0.8;
constexpr double kShowSeconds = 3 * kPictureSeconds;
const char* const kCyrillicPicture = "\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe.jpg";  // "фото.jpg"
const char* const kCjkSubtitle = "\xe5\xa4\x8f\xe3\x81\xae\xe6\x80\x9d\xe3\x81\x84\xe5\x87\xba";

/// Forwards to the real builder and keeps the records it was given.
class CRecordingBuilder : public peru::CObject, public virtual mge::IGraphBuilder {
public:
    explicit CRecordingBuilder(peru::P<mge::IGraphBuilder> real) : m_real(real) {}
    void setMetadataFile(const peru::IURI* uri) override { m_real->setMetadataFile(uri); }
    void setLogFile(const peru::IURI* uri) override { m_real->setLogFile(uri); }
    peru::P<mge::IEncoder> buildEncoder(std::vector<mge::SVideoEncoderInfo> video,
                                        std::vector<mge::SAudioEncoderInfo> audio,
                                        mge::IMovieEngineContext* context) override {
        mge::slv::TListenerMap listeners;
        videoWire = peru::win32::toUTF8Bytes(mge::slv::writeVideoEncoderInfo(video, listeners));
        audioWire =
            peru::win32::toUTF8Bytes(mge::slv::writeAudioEncoderInfo(audio, 1, listeners));
        return m_real->buildEncoder(video, audio, context);
    }
    void deleteFirstPassFiles() override { m_real->deleteFirstPassFiles(); }
    void deleteOutputFiles() override { m_real->deleteOutputFiles(); }
    void setEncoderType(int32_t type) override { m_real->setEncoderType(type); }

    std::string videoWire, audioWire;

private:
    peru::P<mge::IGraphBuilder> m_real;
};

/// The real factory, with the builder it made and how it was asked.
class CRecordingFactory : public peru::CObject, public virtual mge::IGraphBuilderFactory {
public:
    explicit CRecordingFactory(peru::P<mge::IGraphBuilderFactory> real) : m_real(real) {}
    peru::P<mge::IGraphBuilder> createWmfGraphBuilder(bool outOfProcess, const peru::IURI* output,
                                                      bool twoPass) override {
        note("wmf", outOfProcess, twoPass);
        return keep(m_real->createWmfGraphBuilder(outOfProcess, output, twoPass));
    }
    peru::P<mge::IGraphBuilder> createFfmpegGraphBuilder(bool outOfProcess,
                                                         const peru::IURI* output,
                                                         const char* format,
                                                         const peru::IURI* temp,
                                                         bool twoPass) override {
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
    peru::P<mge::IGraphBuilder> createBlurayM2TSH264GraphBuilder(bool, const peru::IURI*,
                                                                 const peru::IURI*,
                                                                 bool) override {
        ADD_FAILURE() << "no format makes H.264";
        return nullptr;
    }
    void setFocusWindow(void* window) override { m_real->setFocusWindow(window); }

    std::string request;
    peru::P<CRecordingBuilder> builder;

private:
    void note(const std::string& kind, bool outOfProcess, bool twoPass) {
        request = kind + (outOfProcess ? " worker" : " here") + (twoPass ? " 2" : " 1");
    }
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
    CShowHost(wxWindow* window, const SMovieDiscWriterServices& services,
              const lumi_test::CTempFolder& files)
        : m_window(window), m_services(services), m_files(files) {
        music->addItem(
            peru::newObject<CMusicItem>(wxFileName(files.path("song.wav")), nullptr, 1.0));
    }

    wxWindow* getWindow() override { return m_window; }
    void stopAutosaveTimer() override { calls.push_back("stopAutosave"); }
    void restartAutosaveTimer() override { calls.push_back("restartAutosave"); }
    void stopPreview() override { calls.push_back("stopPreview"); }
    CEncodeWizard* createEncodeWizard(int) override { return nullptr; }
    void makeMovieDescription(bool isPreview, wxString& video, wxString& audio) override {
        med::makeMovieDescription(*this, isPreview, video, audio);
        videoText = video;
    }
    double getMovieDuration() override { return kShowSeconds; }
    void resetForNewProject() override { calls.push_back("resetForNewProject"); }
    void openProject() override { calls.push_back("openProject"); }

    peru::P<ITracklistWriter> createMovieDescriptionWriter(bool) override {
        return peru::newObject<CTracklistSlideshowXmlWriter>(m_services, false, *wxBLACK, false,
                                                              markerParams("random", 0.0));
    }
    void writeTracks(ITracklistWriter& writer) override {
        const std::string names[3] = {"p0.jpg", kCyrillicPicture, "p2.jpg"};
        for (int i = 0; i < 3; ++i)
            writer.addPicture(wxFileName(wxString::FromUTF8(m_files.path(names[i]))),
                              kPictureSeconds, i * kPictureSeconds, kPictureSeconds, 0.0,
                              *wxWHITE, false, true, false, nullptr);
        peru::P<graphics::CGraphicDocument> subtitle = graphics::CGraphicDocument::create();
        auto text = peru::newObject<graphics::CGraphicText>();
        wxRichTextBuffer buffer;
        buffer.AddParagraph(wxString::FromUTF8(kCjkSubtitle));
        text->setRichTextBuffer(&buffer);
        subtitle->add(text);
        writer.addSubtitle(0, *subtitle, 0.2, 1.5, 0.5, 0);
    }
    CMusicManager& getMusicManager() override { return *music; }
    peru::P<CDynamicRowListBoxRowItem> getCreditsItem(int) override { return nullptr; }
    bool isGlobalFadeInOut() override { return false; }
    peru::P<CPluginManager> getPluginManager() override { return m_services.plugins; }

    peru::P<CMusicManager> music = peru::newObject<CMusicManager>();
    std::vector<std::string> calls;
    wxString videoText;

private:
    wxWindow* m_window;
    SMovieDiscWriterServices m_services;
    const lumi_test::CTempFolder& m_files;
};

/// A portal that takes the file at once and answers `address`.
class CInstantPortal : public peru::CObject, public virtual IPortalUploader {
public:
    explicit CInstantPortal(wxString address) : m_address(address) {}
    void setCallbackValue(int32_t, const wxString&) override {}
    bool authorize(int32_t) override { return true; }
    void addListener(const peru::P<IPortalUploadListener>&) override {}
    wxString upload(const peru::IURI&, const wxString& title, const wxString&,
                    const std::vector<wxString>&) override {
        uploadedTitle = title;
        return m_address;
    }
    wxString uploadedTitle;

private:
    wxString m_address;
};

class CProduceDriverTest : public CTimelineWriterTest {
protected:
    static void SetUpTestSuite() {
        CTimelineWriterTest::SetUpTestSuite();
        // The application keeps its temporary folder for the whole program: made now, it
        // lies in a folder of this program's own.
        static lumi_test::CTempFolder programTemp;
        lumi_test::CPinnedEnvironment environment;
        environment.set("TMPDIR", programTemp.path());
        getMovieEditorApp();
    }
    void SetUp() override {
        CTimelineWriterTest::SetUp();
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            m_environment.set(name, m_home.path());
        ASSERT_TRUE(getMovieEditorApp());
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc"));
        for (const std::string& name : {std::string("p0.jpg"), std::string(kCyrillicPicture),
                                        std::string("p2.jpg")})
            ASSERT_EQ(0, lumi_test::runTool("ffmpeg -nostdin -v error -f lavfi -i "
                                            "testsrc=s=160x90 -frames:v 1 -y '" +
                                            m_files.path(name) + "'")
                             .exitCode);
        ASSERT_EQ(0, lumi_test::runTool("sox -n -r 44100 -c 2 '" + m_files.path("song.wav") +
                                        "' synth 3 sine 440")
                         .exitCode);
        m_formats = med_test::shippedCatalogue();
        ASSERT_TRUE(m_formats);
        m_frame = new wxFrame(nullptr, wxID_ANY, "editor");
        m_host = std::make_unique<CShowHost>(m_frame, m_services, m_files);

        m_services_.createFactory = [this](kvr_context context) {
            m_factory = peru::newObject<CRecordingFactory>(
                mge::moviedisc::createGraphBuilderFactory(context, nullptr));
            return peru::P<mge::IGraphBuilderFactory>(m_factory);
        };
        m_services_.launcher = [this](const std::vector<std::string>& arguments) {
            m_launches.push_back(arguments);
            return true;
        };
        m_services_.finishedDialog = [this](wxWindow*, const wxString& address) {
            m_finishedAddress = address;
            return m_finishedAction;
        };
        getModalDialogs().messageBox = [this](const wxString& message, const wxString&, long,
                                              wxWindow*) {
            m_messages.push_back(message.utf8_string());
            return wxOK;
        };
    }
    void TearDown() override {
        getModalDialogs().messageBox = nullptr;
        m_host.reset();
        m_frame->Destroy();
    }

    std::string target(const std::string& name) const { return m_files.path("out/" + name); }

    /// The choice of a format, its file in the output folder.
    SFileChoice choice(int32_t type, int32_t audioType, const std::string& file) {
        SFileChoice made = med_test::catalogueChoice(*m_formats, type, audioType, 600);
        made.targetFile = wxFileName(wxString::FromUTF8(target(file)));
        made.quality = 0.4;
        made.estimatedSize = 200000;
        return made;
    }

    lumi_test::CTempFolder m_home, m_files;
    lumi_test::CPinnedEnvironment m_environment;
    peru::P<profile::IMediaFormats> m_formats;
    wxFrame* m_frame = nullptr;
    std::unique_ptr<CShowHost> m_host;
    SProduceServices m_services_;
    peru::P<CRecordingFactory> m_factory;
    std::vector<std::vector<std::string>> m_launches;
    std::vector<std::string> m_messages;
    int32_t m_finishedAction = CFinishedEncodingDialog::kNone;
    wxString m_finishedAddress;
};

std::string probe(const std::string& path, const std::string& entries) {
    return lumi_test::runTool("ffprobe -v error -show_entries " + entries +
                              " -of default=nw=1 '" + path + "'")
        .output;
}

TEST_F(CProduceDriverTest, TheFileIsMadeByTheWorkerWithItsRecords) {
    std::filesystem::create_directories(m_files.path("out"));
    struct SCase {
        int32_t type, audio;
        const char* file;
        const char* request;
        const char* container;
        const char* videoCodec;
        const char* audioCodec;
        const char* qRange;
    } cases[] = {
        {IMediaFormat::mf_mpeg, 0, "show1.mpg", "ffmpeg mux.mpeg1 worker 2", "mpeg",
         "mpeg1video", "mp2", "0 0"},
        {IMediaFormat::mf_mpeg2, 0, "show2.mpg", "ffmpeg mux.mpeg2 worker 2", "mpeg",
         "mpeg2video", "mp2", "5 16"},
        {IMediaFormat::mf_avi, 0, "show3.avi", "ffmpeg mux.avi worker 2", "avi", "mpeg4", "mp3",
         "5 16"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        const SFileChoice made = choice(c.type, c.audio, c.file);
        ASSERT_TRUE(made.rates);
        bool produced = false;
        try {
            produced = produceFile(*m_host, made, m_services_);
        } catch (const std::exception& error) {
            ADD_FAILURE() << std::string(error.what()).substr(0, 300);
        }
        if (!produced)
            continue;
        EXPECT_EQ(c.request, m_factory->request);

        const std::string out = target(c.file);
        const std::string format = probe(out, "format=format_name");
        EXPECT_NE(std::string::npos, format.find(c.container)) << format;
        const std::string video = probe(out, "stream=codec_name,width,height,r_frame_rate:"
                                             "stream_tags=:format=");
        EXPECT_NE(std::string::npos, video.find(std::string("codec_name=") + c.videoCodec))
            << video;
        EXPECT_NE(std::string::npos, video.find(std::string("codec_name=") + c.audioCodec))
            << video;
        const int width = made.rates->getVideoQuality()->getWidth();
        const int height = made.rates->getVideoQuality()->getHeight();
        EXPECT_NE(std::string::npos, video.find("width=" + std::to_string(width))) << video;
        EXPECT_NE(std::string::npos, video.find("height=" + std::to_string(height))) << video;
        EXPECT_NE(std::string::npos, video.find("r_frame_rate=25/1")) << video;
        EXPECT_EQ("", lumi_test::runTool("ffmpeg -nostdin -v error -i '" + out +
                                         "' -f null - 2>&1")
                          .output);

        // The records as they go to the worker.
        const std::string& wire = m_factory->builder->videoWire;
        auto field = [&](const char* name) {
            std::string value =
                lumi_test::runTool(std::string("xmllint --xpath 'string(//entry/@") + name +
                                       ")' @FILE@",
                                   wire)
                    .output;
            while (!value.empty() && value.back() == '\n')
                value.pop_back();
            return value;
        };
        EXPECT_EQ(std::to_string(600 * 1024), field("bitrate"));
        EXPECT_EQ(std::to_string(int(600 * 1024 * 0.7)), field("maxbitrate"));
        EXPECT_EQ(std::to_string(600 * 2048), field("minbitrate"));
        EXPECT_EQ(c.qRange, field("qmin") + " " + field("qmax"));
        EXPECT_EQ("file:///", field("baseuri"));
    }
    EXPECT_TRUE(m_launches.empty());
}

TEST_F(CProduceDriverTest, NonLatinNamesAndSubtitlesSurviveTheIsoTexts) {
    std::filesystem::create_directories(m_files.path("out"));
    const SFileChoice made = choice(IMediaFormat::mf_mpeg, 0, "names.mpg");
    ASSERT_TRUE(produceFile(*m_host, made, m_services_));
    const std::string wire = m_factory->builder->videoWire;
    const std::string infile =
        lumi_test::runTool("xmllint --xpath 'string(//entry/@infile)' @FILE@", wire).output;
    // The text on the pipe is ASCII, so it reads the same as ISO-8859-1 and as UTF-8.
    for (char ch : infile)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80);
    const std::string utf8 =
        lumi_test::runTool("iconv -f ISO-8859-1 -t UTF-8 @FILE@", infile).output;
    EXPECT_EQ(0, lumi_test::runTool("xmllint --noout @FILE@", utf8).exitCode);
    // The Cyrillic file name, percent-encoded, names the file.
    const std::string values =
        lumi_test::runTool("xmllint --xpath '//uri/@value' @FILE@", utf8).output;
    EXPECT_NE(std::string::npos, values.find("%D1%84%D0%BE%D1%82%D0%BE.jpg")) << values;
    // Read back, the description is the writer's, character for character.
    auto canonical = [](const std::string& xml) {
        return lumi_test::runTool("xmllint --c14n @FILE@", xml).output;
    };
    const std::string original = m_host->videoText.utf8_string();
    EXPECT_NE("", canonical(original));
    EXPECT_EQ(canonical(original), canonical(utf8));
    if (original.find(kCjkSubtitle) != std::string::npos)
        EXPECT_NE(std::string::npos, infile.find("&#22799;"));
}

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
        m_launches.clear();
        m_messages.clear();
        auto portal = peru::newObject<CInstantPortal>(c.address);
        m_services_.portalFactory = [portal] { return peru::P<IPortalUploader>(portal); };
        m_finishedAction = CFinishedEncodingDialog::kOpenBrowser;
        SFileChoice made = choice(IMediaFormat::mf_avi, 0, "portal.avi");
        made.upload = true;
        made.title = "Holiday";
        ASSERT_TRUE(produceFile(*m_host, made, m_services_));
        EXPECT_EQ("Holiday", portal->uploadedTitle);
        EXPECT_EQ(c.address, m_finishedAddress);
        ASSERT_EQ(c.launches, m_launches.size());
        if (c.launches)
            EXPECT_EQ((std::vector<std::string>{"xdg-open", c.address}), m_launches[0]);
        ASSERT_EQ(c.messages, m_messages.size());
        if (c.messages)
            EXPECT_EQ(c.address, m_messages[0]);
    }
}

TEST_F(CProduceDriverTest, FinishedStepsActOnTheProducedFile) {
    const wxFileName output(wxString::FromUTF8("/videos/a b/show.avi"));
    for (int32_t action : {1, 2, 3, 4, 5, 0})
        actOnFinishedStep(action, *m_host, output, wxString(), m_services_.launcher);
    const std::vector<std::vector<std::string>> expected = {
        {"xdg-open", "/videos/a b"}, {"xdg-open", "/videos/a b/show.avi"}};
    EXPECT_EQ(expected, m_launches);
    EXPECT_EQ((std::vector<std::string>{"resetForNewProject", "openProject"}), m_host->calls);
    // Without an upload the address step has nothing to open and shows the empty text.
    EXPECT_EQ(1u, m_messages.size());
}

}  // namespace
}  // namespace med
