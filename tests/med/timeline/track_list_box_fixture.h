// med/timeline/track_list_box_fixture.h: a track list box in a frame on the X
// server over an application object of the test (the shipped catalogue, the
// engine stand-in, a recording log, the generator seeded with 1), with the
// thumbnail worker held back unless a test lets it run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "graphics/graphic_text.h"
#include "med/app_test_folders.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/plugin_item.h"
#include "med/effects/plugin_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/recording_log_manager.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/track_list_box.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/widgets/skin_manager.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/wx_pump.h"

namespace med::test {

/// The timeline without the slideshow's walk into a writer.
class CTestTrackListBox : public CTrackListBox {
public:
    using CTrackListBox::CTrackListBox;
    void writeTracks(ITracklistWriter&) override {}
};

/// Credits of the wizard, transparent or on blue, at `position` (cp_...).
inline peru::P<CCreditsWizardResult> creditsResult(bool transparent, int position) {
    peru::P<CCreditsWizardResult> result;
    CCreditsWizardResult::create(result);
    if (transparent)
        result->setTransparent();
    else
        result->setBackgroundColour(*wxBLUE);
    result->setPosition(position);
    return result;
}

/// An empty text element, for subtitles.
inline peru::P<graphics::CGraphicElement> textElement() {
    peru::P<graphics::CGraphicText> text;
    graphics::CGraphicText::create(text);
    return text;
}

/// The shipped catalogue, read on `load` only.
inline THeld<CPluginManager> createTestPluginManager() {
    return THeld<CPluginManager>::of(
        CPluginManager::create(wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/animations"),
                               wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/filter")));
}

class CTrackListBoxTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_savedHooks = getAppHooks();
        registerMovieDiscHandler();
        getAppHooks().createPluginManager = &createTestPluginManager;
        m_folders = std::make_unique<med_test::CAppTestFolders>();
        m_app = peru::newObject<CMovieEditorApp>(m_folders->roots);
        m_app->setLogManager(m_log.get());
        m_app->getRandomGenerator()->seed(1);
        m_skin = peru::newObject<CSkinManager>(
            wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
        m_frame = new wxFrame(nullptr, wxID_ANY, "timeline", wxPoint(0, 0), wxSize(800, 300));
        m_box = createBox();
        m_box->SetSize(m_frame->GetClientSize());
        m_box->getItemResolver()->stop();
        m_frame->Show();
    }
    void TearDown() override {
        m_frame->Destroy();
        pump();
        m_app = nullptr;
        m_folders.reset();
        getAppHooks() = m_savedHooks;
    }

    /// The timeline of the test, made on `m_frame` over `m_app` and `m_skin`.
    virtual CTestTrackListBox* createBox() {
        return new CTestTrackListBox(m_frame, nullptr, m_app, m_skin);
    }

    static bool pumpUntil(const std::function<bool()>& done, int seconds = 20) {
        return peru::testing::pumpUntil(done, seconds);
    }
    static void pump() { peru::testing::pump(); }

    /// Picture, transition, picture, ... of `slide` and `fade` seconds, as
    /// the slideshow lays them out.
    void layOutSlides(int pictures, double slide = 4, double fade = 1) {
        for (int i = 0; i < pictures; ++i) {
            if (i > 0)
                m_box->addTransition(nullptr, fade);
            m_box->addPicture(wxFileName("/pictures/p" + std::to_string(i) + ".jpg"), slide, -1,
                              false);
        }
    }

    SAppHooks m_savedHooks;
    std::unique_ptr<med_test::CAppTestFolders> m_folders;
    peru::P<med_test::CRecordingLogManager> m_log =
        peru::newObject<med_test::CRecordingLogManager>();
    peru::P<CMovieEditorApp> m_app;
    peru::P<CSkinManager> m_skin;
    wxFrame* m_frame = nullptr;
    CTestTrackListBox* m_box = nullptr;
};

}  // namespace med::test
