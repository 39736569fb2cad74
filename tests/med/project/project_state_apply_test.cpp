// Applying a read project to a timeline under Xvfb: the items arrive in the
// file's order with their values, and a project that fails while its toolkit
// parts are made leaves the open timeline as it was.
#include "med/project_state_apply.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "med/dynamic_row_list_box_row_impl.h"
#include "med/error.h"
#include "med/project_xml_writer.h"
#include "med/recording_manager.h"
#include "med/slide_duration.h"
#include "med/slideshow_track_list_box.h"
#include "med/music_manager.h"
#include "med/project_settings_reader.h"
#include "med/text_effect.h"
#include "med/timeline/track_list_box_fixture.h"
#include "med/track_list_box_music_item.h"
#include "med/track_list_box_picture_item.h"
#include "med/track_list_box_picture_missing_item.h"
#include "med/track_list_box_video_transition_item.h"
#include "peru/wxutil/path_texts.h"
#include "support/temp_folder.h"
#include "support/wx_string_printer.h"

namespace med {
namespace {

const char* const kPicture = LUMI_PROJECT_DATA_DIR "/picture.png";

class CProjectStateApplyTest : public test::CTrackListBoxTest {
protected:
    void SetUp() override {
        const SAppHooks saved = getAppHooks();
        registerRecordingManager();
        CTrackListBoxTest::SetUp();
        m_savedHooks = saved;
    }

    /// The state of `text`; every named file is the fixture picture.
    SProjectState read(const std::string& text, bool replaceMissing = false) {
        auto reader =
            peru::newObject<CSettingsReader>(wxFileName("/projects/Show.sedprj"), replaceMissing);
        reader->setBytes(text);
        reader->setFileResolver([](const wxString& path) {
            return path.StartsWith("/missing/") ? wxString() : wxString(kPicture);
        });
        EXPECT_TRUE(reader->loadState());
        return reader->getState();
    }

    SProjectTargets targets() {
        SProjectTargets result;
        result.trackList = m_box;
        result.musicList = m_music.get();
        result.textEffect = m_effect.get();
        result.recordings = m_app->getRecordingManager();
        result.recordingCopyFolder = wxFileName::DirName(m_folders->folder.path("temp/Recording"));
        result.findTransition = [this](const wxString& textId) -> peru::P<CAnimationItem> {
            CPluginManager* plugins = m_app->getPluginManager();
            for (int i = 0; i < plugins->getItemCount(); ++i)
                if (auto item = plugins->getItemAt(i); item && item->getTextId() == textId)
                    return peru::P<CAnimationItem>(dynamic_cast<CAnimationItem*>(item.get()));
            return nullptr;
        };
        return result;
    }

    peru::P<CMusicManager> m_music = peru::newObject<CMusicManager>();
    peru::P<CTextEffect> m_effect = peru::newObject<CTextEffect>();
};

std::string project(const std::string& tracks, const std::string& subtitles = "") {
    return "<?xml version=\"1.0\"?><movieeditor slideshow=\"true\" version=\"2\"><tracks>" +
           tracks + "</tracks><effects><setting showTextEffect=\"true\" textPosition=\"tp_center\"/>"
           "</effects><subtitles>" + subtitles +
           "</subtitles><display-system norm=\"ntsc\" aspect-ratio=\"4:3\"/>"
           "<title name=\"\" default=\"Untitled\"/></movieeditor>";
}

TEST_F(CProjectStateApplyTest, ItemsArriveInTheFilesOrderWithTheirValues) {
    m_app->getPluginManager()->load();
    const SProjectState state = read(project(
        "<picture filename=\"file:///p/a.png\" duration=\"4\" rotation=\"1.5\" "
        "autoresizable=\"false\"><kenburns><float name=\"startx\" value=\"0.25\"/></kenburns>"
        "</picture><transition name=\"med.plugins.transition.crossfade\" duration=\"1\" "
        "manualtransition=\"true\"/><picture filename=\"file:///missing/b.png\" duration=\"3\"/>"
        "<emptyitem duration=\"2\" type=\"bt_gradient\" color=\"#0000FF\"/>"),
        true);
    SProjectTargets target = targets();
    const SAppliedProject applied = applyProjectState(state, target);

    CDynamicRowListBoxRowImpl& slides = m_box->getSlidesRow();
    ASSERT_EQ(slides.getItemCount(), 4);
    auto* first = toTrackListBoxPictureItem(slides.getItem(0).get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getRotation(), 1.5);
    EXPECT_FALSE(first->isAutoresizable());
    ASSERT_TRUE(first->getKenBurnsEffect());
    EXPECT_EQ(first->getKenBurnsEffect()->getStartX(), 0.25);
    auto* transition = toTrackListBoxVideoTransitionItem(slides.getItem(1).get());
    ASSERT_TRUE(transition && transition->getTransition());
    EXPECT_EQ(transition->getTransition()->getTextId(), "med.plugins.transition.crossfade");
    EXPECT_TRUE(transition->isManualTransition());
    EXPECT_TRUE(dynamic_cast<CTrackListBoxPictureMissingItem*>(slides.getItem(2).get()));
    EXPECT_EQ(applied.missingPictures, std::vector<wxString>{"/missing/b.png"});
    EXPECT_TRUE(applied.askForTitle);
    EXPECT_EQ(applied.title, "Untitled");
    EXPECT_EQ(applied.videoNorm, 2);
    EXPECT_TRUE(m_effect->isShown());
    EXPECT_EQ(m_effect->getPosition(), 4);
}

TEST_F(CProjectStateApplyTest, FailureWhileMakingTheToolkitPartsChangesNothing) {
    layOutSlides(3);
    const int before = m_box->getSlidesRow().getItemCount();
    const SProjectState state = read(project(
        "<picture filename=\"file:///p/a.png\"/><credits duration=\"3\"/>"));
    SProjectTargets target = targets();
    EXPECT_THROW(applyProjectState(state, target), CError);
    EXPECT_EQ(m_box->getSlidesRow().getItemCount(), before);
    EXPECT_EQ(toTrackListBoxPictureItem(m_box->getSlidesRow().getItem(0).get())->getFileName(),
              wxFileName("/pictures/p0.jpg"));
}

/// The project text of a slideshow timeline with the music list.
std::string saveTimeline(CSlideshowTrackListBox& show, const wxString& title) {
    peru::P<CXmlWriter> writer = createXmlWriter(true, 2);
    writer->setLog([](const wxString&) {});
    writeProjectSettings(*writer, SProjectSettings());
    writer->setTitle(title);
    show.writeTracks(*writer);
    show.getMusicManager().write(*writer);
    const wxString text = writer->toXmlText();
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

TEST_F(CProjectStateApplyTest, SavedShowReadIntoAFreshTimelineSavesTheSameText) {
    ASSERT_TRUE(m_app->getPluginManager()->load());
    lumi_test::CTempFolder folder;
    const std::string projectFile = folder.path() + "/Show.sedprj";
    std::filesystem::copy_file(kPicture, folder.path() + "/Фото 1.png");
    const std::string pictureUri =
        std::string(wxutil::pathToURIText(wxString::FromUTF8(folder.path() + "/Фото 1.png"))
                        .utf8_str());
    const std::string pictureTwo = std::string(wxutil::pathToURIText(kPicture).utf8_str());
    const std::string source = project(
        "<picture filename=\"" + pictureUri + "\" duration=\"4\" rotation=\"1.5\">"
        "<kenburns><float name=\"startx\" value=\"0.25\"/><float name=\"endz\" value=\"0.5\"/>"
        "</kenburns></picture><transition name=\"med.plugins.transition.crossfade\" "
        "duration=\"1\" manualtransition=\"true\"/><picture filename=\"" + pictureTwo +
        "\" duration=\"5\" autoresizable=\"false\"/><emptyitem duration=\"2\" "
        "type=\"bt_gradient\" color=\"#0000FF\"/>",
        "<subtitle fromposition=\"1\" duration=\"2\" fadeduration=\"0.5\" order=\"0\">"
        "<documentdata/></subtitle>");

    auto showOf = [this](const std::string& text, const std::string& file) {
        auto reader = peru::newObject<CSettingsReader>(wxFileName(wxString::FromUTF8(file)), false);
        reader->setBytes(text);
        EXPECT_TRUE(reader->loadState());
        auto music = peru::newObject<CMusicManager>();
        auto* show = new CSlideshowTrackListBox(m_frame, nullptr, CSlideDuration::create(*m_app),
                                                music, m_app, m_skin);
        show->getItemResolver()->stop();
        SProjectTargets target = targets();
        target.trackList = show;
        target.musicList = music.get();
        applyProjectState(reader->getState(), target);
        return show;
    };
    const std::string first = saveTimeline(*showOf(source, projectFile), "Tom & Jerry <1>");
    const std::string second = saveTimeline(*showOf(first, projectFile), "Tom & Jerry <1>");
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("<kenburns>"), std::string::npos) << first;
    for (const std::string& part : {std::string("med.plugins.transition.crossfade"),
                                    std::string("<emptyitem"), std::string("<subtitle"),
                                    pictureUri, std::string("Tom &amp; Jerry &lt;1&gt;")})
        EXPECT_NE(first.find(part), std::string::npos) << part << "\n" << first;
}

}  // namespace
}  // namespace med
