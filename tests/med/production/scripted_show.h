// A scripted slideshow for the movie description tests: three pictures with two
// crossfades, a blank slide, a subtitle, a recording, closing credits and music, walked
// into whatever writer asks, and the media files it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/richtext/richtextbuffer.h>

#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/credits/credits_wizard_result.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/production/timeline_writer_fixture.h"
#include "med/production/writers/i_movie_description_source.h"
#include "med/production/writers/tracklist_slideshow_xml_writer.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline_items/empty_item_data.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace med {

/// The show's length in seconds.
constexpr double kScriptedShowLength = 10.4;

/// The slideshow writer that also keeps the credits items it was given.
class CCreditsRecordingWriter : public CTracklistSlideshowXmlWriter {
public:
    using CTracklistSlideshowXmlWriter::CTracklistSlideshowXmlWriter;
    void setCreditsItems(const peru::P<CDynamicRowListBoxRowItem>& begin,
                         const peru::P<CDynamicRowListBoxRowItem>& end) override {
        credits = {begin, end};
        CTracklistSlideshowXmlWriter::setCreditsItems(begin, end);
    }
    std::vector<peru::P<CDynamicRowListBoxRowItem>> credits;
};

/// A timeline of three pictures with two crossfades, a blank slide, a subtitle, a
/// recording and closing credits; 2.5 s of music per title.
class CScriptedShow : public ISlideshowDescriptionSource {
public:
    CScriptedShow(const SMovieDiscWriterServices& services, const lumi_test::CTempFolder& files)
        : m_services(services), m_files(files) {}

    peru::P<ITracklistWriter> createMovieDescriptionWriter(bool) override {
        auto writer = peru::newObject<CCreditsRecordingWriter>(
            m_services, false, *wxBLACK, fadeInOut, markerParams("random", 0.0));
        writers.push_back(writer);
        return writer;
    }
    void writeTracks(ITracklistWriter& writer) override {
        if (empty)
            return;
        for (int i = 0; i < 3; ++i)
            writer.addPicture(wxFileName(m_files.path("p" + std::to_string(i) + ".jpg")), 3.0,
                              i * 2.5, 3.0, 0.0, *wxWHITE, i == 1, true, false, nullptr);
        for (double at : {2.5, 5.0})
            writer.addTransition(crossfade(), at, 0.5, false, false, -99999);
        writer.addBlankItem(CEmptyItemData(), 1.0, 7.5, 1.0, false);
        peru::P<graphics::CGraphicDocument> subtitle = graphics::CGraphicDocument::create();
        auto text = peru::newObject<graphics::CGraphicText>();
        wxRichTextBuffer buffer;
        buffer.AddParagraph("Hello");
        text->setRichTextBuffer(&buffer);
        subtitle->add(text);
        writer.addSubtitle(0, *subtitle, 1.0, 2.0, 0.5, 0);
        writer.addRecording(wxFileName(m_files.path("voice.wav")), 3.0, 2.0, false, 1.0);
        writer.addCredits(*credits(), 8.5, 1.9, 0);
    }
    CMusicManager& getMusicManager() override { return *music; }
    peru::P<CDynamicRowListBoxRowItem> getCreditsItem(int position) override {
        return position == 1 && !empty ? closing : nullptr;
    }
    bool isGlobalFadeInOut() override { return fadeInOut; }
    peru::P<CPluginManager> getPluginManager() override { return m_services.plugins; }

    peru::P<CPluginItem> crossfade() const {
        for (int i = 0; i < m_services.plugins->getItemCount(); ++i) {
            peru::P<CPluginItem> item = m_services.plugins->getItemAt(i);
            if (item->getFile().GetName().Contains("crossfade"))
                return item;
        }
        return nullptr;
    }
    static peru::P<CCreditsWizardResult> credits() {
        peru::P<CCreditsWizardResult> result;
        CCreditsWizardResult::create(result);
        result->setBackgroundColour(wxColour(20, 40, 80));
        result->setPosition(cp_end);
        result->setFadeInOut(false);
        return result;
    }

    bool empty = false;
    bool fadeInOut = true;
    peru::P<CMusicManager> music = peru::newObject<CMusicManager>();
    peru::P<CDynamicRowListBoxRowItem> closing =
        peru::newObject<CDynamicRowListBoxRowItem>(nullptr, 8.5, 10.4);
    std::vector<peru::P<CCreditsRecordingWriter>> writers;

private:
    SMovieDiscWriterServices m_services;
    const lumi_test::CTempFolder& m_files;
};

/// Makes the show's pictures (ffmpeg) and sounds (sox) in `files`; false on a failure.
inline bool makeScriptedShowFiles(const lumi_test::CTempFolder& files) {
    for (int i = 0; i < 3; ++i)
        if (lumi_test::runTool("ffmpeg -nostdin -v error -f lavfi -i testsrc=s=160x90 -frames:v 1 "
                               "-y '" +
                               files.path("p" + std::to_string(i) + ".jpg") + "'")
                .exitCode != 0)
            return false;
    for (const char* name : {"voice.wav", "song.wav"})
        if (lumi_test::runTool("sox -n -r 44100 -c 2 '" + files.path(name) + "' synth 2.5 sine 440")
                .exitCode != 0)
            return false;
    return true;
}

/// The application object over a private home with the movie engine, and the show's
/// media files.
class CScriptedShowFilesTest : public CTimelineWriterTest {
protected:
    void SetUp() override {
        CTimelineWriterTest::SetUp();
        for (const char* name : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            environment.set(name, home.path());
        registerMovieDiscHandler();
        ASSERT_TRUE(getMovieEditorApp());
        ASSERT_TRUE(makeScriptedShowFiles(files));
    }

    lumi_test::CTempFolder home, files;
    lumi_test::CPinnedEnvironment environment;
};

}  // namespace med
