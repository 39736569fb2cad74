// The editor's main window under Xvfb, over the process's application object
// as the editor makes it (the shipped catalogue, skin and layouts, a silent
// ALSA device): its construction from med.xrc, zoom, remembered geometry,
// the slideshow window's answers, the shared timeline operations and a
// screenshot against a reviewed reference.
#include "med/frame/slideshow_editor_frame.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/ctrlsub.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "frame_test_app.h"
#include "graphics/components/graphic_screen_button.h"
#include "graphics/components/view.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/graphic_text.h"
#include "med/app/main_window_width.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/dialogs/edit_title_dialog.h"
#include "med/effects/effect_hooks.h"
#include "med/effects/plugin_item.h"
#include "med/effects/plugin_manager.h"
#include "med/frame/frame_skin.h"
#include "med/frame/movie_editor_panel.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect_manager.h"
#include "med/production/wizard/encode_wizard.h"
#include "med/production/wizard/slideshow_encode_wizard.h"
#include "med/production/writers/tracklist_slideshow_xml_writer.h"
#include "med/recording/recording_manager.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/transitions/select_single_transitions_dialog.h"
#include "med/widgets/movie_editor_button.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "med/widgets/window_geometry.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/pinned_home.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"
#include "support/wx_pump.h"

namespace med {
namespace {

/// Answers the next modal dialog with the test's steps, which return its end
/// code.
class CDialogAnswer : public wxModalDialogHook {
public:
    // The hook is active from here to the destructor, and in that time each modal dialog is passed
    // to `steps`, not just one. Tests keep it in a narrow block so that two hooks are not active
    // together.
    explicit CDialogAnswer(std::function<int(wxDialog&)> steps) : m_steps(std::move(steps)) {
        Register();
    }
    ~CDialogAnswer() override { Unregister(); }
    // Lets a test prove that no dialog was opened at all, which the return value of the tested
    // method alone would not show.
    int shown = 0;

protected:
    // The value returned by the steps becomes the result of ShowModal, and the dialog is not
    // shown. With wxID_NONE it would open and wait for a person.
    int Enter(wxDialog* dialog) override {
        ++shown;
        return m_steps(*dialog);
    }
    void Exit(wxDialog*) override {}

private:
    std::function<int(wxDialog&)> m_steps;
};

/// The preview's options as the window asks for them.
int g_previewOptions = 0;
CSlideshowMovieEditorPreviewPanel* (*g_makePreview)(wxWindow*, wxWindowID, int) = nullptr;
// Notes the options and then makes the real preview, so the frame under test works as usual.
CSlideshowMovieEditorPreviewPanel* recordingPreview(wxWindow* parent, wxWindowID id, int options) {
    g_previewOptions = options;
    return g_makePreview(parent, id, options);
}

/// The slideshow window with its rotations recorded.
/// Announces the borders of a window manager's frame around `window`, as a
/// manager does once it has drawn one; the toolkit has read them on return.
void announceFrameBorders(wxTopLevelWindow& window, long left, long right, long top, long bottom) {
    // The GDK window exists only once the widget has been realized, so `window` must have been
    // shown before this is called.
    GdkWindow* shown = gtk_widget_get_window(static_cast<GtkWidget*>(window.GetHandle()));
    // The order left, right, top, bottom is the one the window manager standard lays down for this
    // property. The elements are long because GDK takes 32-bit property data as an array of C
    // longs, also where a long has 64 bits.
    const long borders[] = {left, right, top, bottom};
    gdk_property_change(shown, gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"),
                        gdk_atom_intern_static_string("CARDINAL"), 32, GDK_PROP_MODE_REPLACE,
                        reinterpret_cast<const guchar*>(borders), 4);
    // Waits until the X server has handled the change, so that its notice is already on the way
    // when the pump lets the toolkit read it. Without this the pump could run out before the
    // notice arrives.
    gdk_display_sync(gdk_window_get_display(shown));
    peru::testing::pump();
}

class CTestFrame : public CSlideshowEditorFrame {
public:
    using CSlideshowEditorFrame::CSlideshowEditorFrame;
    // Records the angle and does not call the base, so the key test needs no picture to turn.
    void rotatePicture(double angle) override { rotations.push_back(angle); }
    std::vector<double> rotations;
};

class CSlideshowEditorFrameTest : public lumi_test::CGuiTest {
protected:
    // The preview hook is swapped before any frame is made, since each frame asks it for a preview
    // as it is built.
    static void SetUpTestSuite() {
        s_home = med::testing::startFrameTestApp();
        ASSERT_TRUE(s_home);
        g_makePreview = getAppHooks().createPreviewPanel;
        getAppHooks().createPreviewPanel = &recordingPreview;
        ASSERT_TRUE(getMovieEditorApp()->onInit());
    }
    static void TearDownTestSuite() {
        med::testing::stopFrameTestApp();
    }

    // The options are reset before the frame is made, so that a value read later must come from
    // this frame. All tests start from the same place and size.
    void SetUp() override {
        g_previewOptions = 0;
        m_frame = new CTestFrame(nullptr);
        m_frame->SetSize(wxRect(0, 0, 1050, 720));
        m_frame->Show();
        pumpUntil([this] { return m_frame->IsShownOnScreen(); });
    }
    // Tests that look at what the destructor stores delete the frame themselves and set the
    // pointer to null. Otherwise the deletion is queued, and the pump carries it out before the
    // next test.
    void TearDown() override {
        if (m_frame)
            m_frame->Destroy();
        pump();
    }

    static bool pumpUntil(const std::function<bool()>& done, int seconds = 20) {
        return peru::testing::pumpUntil(done, seconds);
    }
    static void pump() { peru::testing::pump(); }

    // Gives null when no control has that name, which the tests use as the check itself.
    wxWindow* find(const char* name) const { return m_frame->FindWindow(XRCID(name)); }
    CSlideshowTrackListBox& timeline() const { return *m_frame->getTimeline(); }

    /// Three pictures (ImageMagick gradients) with their transitions, as the
    /// slideshow lays them out, thumbnails made.
    void addThreePictures() {
        // These pictures have to be real files, because the resolver reads them to make the
        // thumbnails that the screenshot shows.
        const char* colours[] = {"#c03030-#f0c040", "#3050c0-#60e0f0", "#30a050-#e0f080"};
        for (int i = 0; i < 3; ++i) {
            const std::string path = m_pictures.path("p" + std::to_string(i) + ".png");
            ASSERT_EQ(0, lumi_test::run(std::string("convert -size 320x240 gradient:'") +
                                        colours[i] + "' '" + path + "'"));
            timeline().addPicture(wxFileName(path), 4.0, -1, false);
        }
        // Gives each slide 4 s and each transition 1 s. With three pictures that makes two
        // transitions, a number a later test counts on.
        timeline().applyDurationValues(4.0, 1.0, 0, false);
        // Both conditions are needed: the count of pending items can reach 0 while the worker is
        // still busy ending. The pump afterwards handles what was left in the event queue.
        ASSERT_TRUE(pumpUntil([this] {
            return timeline().getItemResolver()->getPendingCount() == 0 &&
                   !timeline().getItemResolver()->isWorkerRunning();
        }));
        pump();
    }

    static lumi_test::CPinnedHome* s_home;
    // A member of the fixture, so the folder is new for each test and stays until after TearDown,
    // when the frame that shows its pictures is gone.
    lumi_test::CTempFolder m_pictures;
    CTestFrame* m_frame = nullptr;
};

lumi_test::CPinnedHome* CSlideshowEditorFrameTest::s_home = nullptr;

// Needs no window or application: it checks the data files with outside tools. xmllint only proves
// that the layout is well-formed XML, so wxrc compiles it too, into a folder that goes away with
// the test.
TEST(CSlideshowEditorFrameFilesTest, TheLayoutsParseAndTheArtIsSoundPng) {
    const std::string data = LUMI_PROGRAM_DATA_DIR;
    EXPECT_EQ(0, lumi_test::run("xmllint --noout '" + data + "/skins/default/med.xrc'"));
    lumi_test::CTempFolder folder;
    EXPECT_EQ(0, lumi_test::run("wxrc -c -o '" + folder.path("med_xrc.cpp") + "' '" + data +
                                "/skins/default/med.xrc'"));
    // Each path is put in quotes because some of the names contain spaces and brackets, which the
    // shell would otherwise take apart.
    std::string pictures;
    for (const char* name :
         {"title_fixed.png", "title.png", "moviebutton_blue_normal.png", "moviebutton_blue_hover.png",
          "moviebutton_blue_pressed.png", "moviebutton_blue_disabled.png", "16x16_close.png",
          "16x16_movieeditor_settings.png", "16x16_language_id_tool.png", "16x16_about.png",
          "16x16_video_add.png", "16x16_video_beginend.png", "16x16_transition_settings.png",
          "16x16_Remove (Delete).png", "16x16_edit_graphical_element.png",
          "32x32_produce_file.png", "32x32_burn_disc.png", "32x32_upload_portal.png"})
        pictures += " '" + data + "/skins/default/" + name + "'";
    // The menu bar takes these from the graphic editor's art.
    for (const char* name : {"16x16_New.png", "16x16_Open.png", "16x16_Save.png", "16x16_Save As.png"})
        pictures += " '" + data + "/skins/graphics/" + name + "'";
    // All pictures go to one call, and the error stream is joined to the output so that a failure
    // names the bad picture.
    lumi_test::SToolResult check = lumi_test::runTool("pngcheck -q" + pictures + " 2>&1");
    EXPECT_EQ(0, check.exitCode) << check.output;
}

// Covers both ways out of `frameSkinBitmap`: the requested size counts only when the picture is
// missing.
TEST_F(CSlideshowEditorFrameTest, AMissingSkinPictureGivesADrawnStandInOfTheLayoutsSize) {
    peru::P<CSkinManagerBitmap> picture =
        frameSkinBitmap(*getSkinManager(), "no_such_picture.png", wxSize(30, 20));
    ASSERT_TRUE(picture->getBitmap()->IsOk());
    EXPECT_EQ(wxSize(30, 20), picture->getBitmap()->GetSize());
    // Not an empty gap a person would take for a layout fault: the grey
    // stand-in the rest of the program draws, crossed out.
    const wxImage shown = picture->getBitmap()->ConvertToImage();
    // At 30 by 20 the diagonals of the cross pass column 5 at about rows 3 and 17, so row 10 is
    // plain background there. The second point lies on the left edge and has the lighter colour of
    // the lines.
    EXPECT_EQ(wxColour(90, 90, 90), wxColour(shown.GetRed(5, 10), shown.GetGreen(5, 10),
                                             shown.GetBlue(5, 10)));
    EXPECT_EQ(wxColour(208, 208, 208), wxColour(shown.GetRed(0, 10), shown.GetGreen(0, 10),
                                                shown.GetBlue(0, 10)));
    // A picture that exists keeps its own 180 by 40, although 1 by 1 was asked for.
    EXPECT_EQ(wxSize(180, 40),
              frameSkinBitmap(*getSkinManager(), "moviebutton_blue_normal.png", wxSize(1, 1))
                  ->getBitmap()
                  ->GetSize());
}

// Fixes the names and numbers that the rest of the program uses to find controls. A control
// renamed in the layout would go unnoticed by the compiler and is caught here.
TEST_F(CSlideshowEditorFrameTest, BuildsEveryNamedControlTheNotebookAndThePreview) {
    // Some of these are known by their layout id and others only by their window name, so either
    // way of finding them will do.
    for (const char* name :
         {"StatusBar", "VideoPanel", "PreviewPanel", "TracklistPanel", "MainSplitter",
          "ThemePanel", "EditorButtonPanel", "TopAreaPanel", "BottomAreaPanel",
          "med.MovieEditorPanel", "med.MovieEditorFooterPanel", "MovieAddButton",
          "EmptyItemButton", "MovieDeleteButton", "EditMovieButton", "MovieMusicButton",
          "ChangePictureDurationButton", "PropertiesButton", "CreditsButton", "EffectButton",
          "RecordButton", "SplitvideoButton", "CutAreasButton",
          "MovieEditorFooterPanel_HelpButton", "MovieEditorFooterPanel_EncodeButton"})
        EXPECT_TRUE(find(name) || m_frame->FindWindow(name)) << name;
    for (int id = 6207; id <= 6212; ++id)
        EXPECT_TRUE(m_frame->FindWindow(id)) << id;
    // These two buttons are built but hidden in the slideshow window; they must exist and yet not
    // be seen.
    EXPECT_FALSE(find("SplitvideoButton")->IsShown());
    EXPECT_FALSE(find("CutAreasButton")->IsShown());
    EXPECT_TRUE(find("EffectButton")->IsShown());
    EXPECT_EQ("Tolmerra Lumivista 3", m_frame->GetTitle());

    auto* status = dynamic_cast<wxStatusBar*>(find("StatusBar"));
    ASSERT_TRUE(status);
    ASSERT_EQ(4, status->GetFieldsCount());
    // The bar from the layout must also be the one the frame uses, or texts set through the frame
    // would go to another bar.
    EXPECT_EQ(m_frame->GetStatusBar(), status);
    EXPECT_TRUE(dynamic_cast<CMovieEditorPanel*>(find("med.MovieEditorFooterPanel")));
    EXPECT_EQ("&Produce slideshow", find("MovieEditorFooterPanel_EncodeButton")->GetLabel());
    EXPECT_EQ(200, find("TracklistPanel")->GetMinSize().y);

    wxNotebook* notebook = m_frame->getNotebook();
    ASSERT_TRUE(notebook);
    // Asserted because the loop below reads five page titles by index.
    ASSERT_EQ(5u, notebook->GetPageCount());
    const char* pages[] = {"Theme", "Logos", "Subtitle", "Music effect", "Recording"};
    for (size_t page = 0; page < 5; ++page)
        EXPECT_EQ(pages[page], notebook->GetPageText(page)) << page;
    // Only the first three pages have a delete button. They start hidden, and their ids follow the
    // page: 6224, 6225 and 6226.
    ASSERT_EQ(3u, m_frame->getDeleteThemeButtons().size());
    for (size_t page = 0; page < 3; ++page) {
        EXPECT_FALSE(m_frame->getDeleteThemeButtons()[page]->IsShown()) << page;
        EXPECT_EQ(6224 + int(page), m_frame->getDeleteThemeButtons()[page]->GetId());
    }
    EXPECT_TRUE(m_frame->FindWindow(6219));
    EXPECT_TRUE(dynamic_cast<wxListView*>(m_frame->FindWindow(6217)));
    EXPECT_TRUE(dynamic_cast<wxListView*>(m_frame->FindWindow(6218)));
    EXPECT_EQ(415, find("ThemePanel")->GetMinSize().x);

    ASSERT_TRUE(m_frame->getPreviewPanel());
    // SetUp set this to 0, so the value also proves that the preview came through the hook.
    EXPECT_EQ(-10, g_previewOptions);
    // The control bar exists once `createControls` ran.
    EXPECT_TRUE(m_frame->getPreviewPanel()->getPlayButtonForTesting());
    EXPECT_TRUE(m_frame->getTimeline() && m_frame->getClipEditor());
    EXPECT_EQ(m_frame, getMovieEditorApp()->getFocusWindow());
}

// Checks the layout after growing and again after going back, since a splitter can keep a position
// that fitted only the larger size.
TEST_F(CSlideshowEditorFrameTest, SashAndBottomAreaHoldWhenTheWindowGrows) {
    auto* splitter = dynamic_cast<wxSplitterWindow*>(find("MainSplitter"));
    ASSERT_TRUE(splitter);
    EXPECT_EQ(150, splitter->GetMinimumPaneSize());
    EXPECT_DOUBLE_EQ(0.6, splitter->GetSashGravity());
    // Without a window manager a maximize request is not honoured: the
    // window grows to the screen and hears the maximize event itself.
    const wxRect screen = wxGetClientDisplayRect();
    m_frame->SetSize(screen.GetSize());
    // The event is made by hand and carries no size, so the window is given the size of the screen
    // first.
    wxMaximizeEvent maximize(m_frame->GetId());
    m_frame->GetEventHandler()->ProcessEvent(maximize);
    pumpUntil([this, screen] { return m_frame->GetSize() == screen.GetSize(); });
    pump();
    EXPECT_GE(find("BottomAreaPanel")->GetSize().y, 300);
    const int sash = splitter->GetSashPosition();
    // Both panes must keep their minimum of 150: with a client width of 1000 the sash may stand
    // from 150 to 850.
    EXPECT_GE(sash, 150);
    EXPECT_LE(sash, splitter->GetClientSize().x - 150);
    m_frame->SetSize(wxSize(1050, 720));
    pumpUntil([this] { return m_frame->GetSize() == wxSize(1050, 720); });
    pump();
    EXPECT_GE(find("BottomAreaPanel")->GetSize().y, 300);
}

/// The slide editor's buttons a person sees over a picture, in the editor's
/// client coordinates.
std::vector<std::pair<int, wxRect>> shownOverlayButtons(CSlideshowVideoEditorPanelEditor& clip) {
    using C = CSlideshowVideoEditorPanelEditor;
    // The buttons are drawn in this view and are not windows of their own, so their places are
    // asked from the view and are relative to its corner.
    graphics::components::CView* view = clip.getEditorWindow();
    std::vector<std::pair<int, wxRect>> shown;
    for (int id : {C::kRotateLeftButton, C::kRotateRightButton, C::kNewTextButton,
                   C::kNewImageButton, C::kNewShapeButton, C::kKenBurnsButton}) {
        graphics::components::CGraphicScreenButton* button = clip.getButton(id);
        // Buttons that are missing or hidden are left out without complaint, so a caller has to
        // check how many came back.
        if (button && button->isVisible())
            shown.emplace_back(id, wxRect(view->getControlPosition(button),
                                          view->getControlSize(button)));
    }
    return shown;
}

// The smallest window is the hardest case for the layout. The menu bar is added first because it
// takes height away from the editor.
TEST_F(CSlideshowEditorFrameTest, AtItsMinimumSizeTheSlideEditorsButtonsNeitherOverlapNorLeaveIt) {
    // With its menu bar, as the program shows it, over a slide with a Ken
    // Burns effect to edit.
    m_frame->rebuildMenuBar();
    CSlideshowVideoEditorPanelEditor& clip = *m_frame->getClipEditor();
    const wxBitmap slide(640, 360, 24);
    clip.setBackgroundBitmap(&slide);
    // This button depends on the slide; it is turned on so that all six are present and none
    // escapes the comparison.
    clip.setKenBurnsButtonVisible(true);
    const wxSize minimum(kMainWindowDesignWidth, kMainWindowMinimumHeight);
    m_frame->SetSize(minimum);
    ASSERT_TRUE(pumpUntil([this, minimum] { return m_frame->GetSize() == minimum; }));
    pump();

    // Starts at 0,0, which makes it comparable with the button rectangles. The count that follows
    // keeps the loops from passing on an empty list.
    const wxRect editor(clip.getEditorWindow()->GetClientSize());
    const auto shown = shownOverlayButtons(clip);
    ASSERT_EQ(6u, shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(editor.Contains(shown[i].second)) << shown[i].first;
        // Starts at i + 1, so each pair is compared once and no button with itself: 15 pairs for
        // six buttons.
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].second.Intersects(shown[j].second))
                << shown[i].first << " over " << shown[j].first;
    }
}

// The tested levels lie on even steps of about 3.8667: 2 + 4 x 3.8667 is 17.4667 and 2 + 14 x
// 3.8667 is 56.1333. A new window starts at index 4.
TEST_F(CSlideshowEditorFrameTest, ZoomStepsStopAtTheEnds) {
    const std::vector<double>& levels = m_frame->getZoomLevels();
    ASSERT_EQ(15u, levels.size());
    EXPECT_DOUBLE_EQ(2.0, levels.front());
    EXPECT_NEAR(17.4667, levels[4], 1e-4);
    EXPECT_NEAR(56.1333, levels.back(), 1e-4);
    EXPECT_DOUBLE_EQ(levels[4], timeline().getZoom());

    struct SCase {
        int command;
        int steps;
        int index;
    };
    // From the start: 10 in reach the last level, 4 out the first; extra steps change nothing.
    const SCase cases[] = {{6555, 10, 14}, {6555, 12, 14}, {6556, 4, 0}, {6556, 6, 0}};
    for (const SCase& c : cases) {
        // The cases share one window, so it is first brought back to index 4, in whichever
        // direction that lies.
        while (m_frame->getZoomIndex() != 4) {
            wxCommandEvent step(wxEVT_MENU, m_frame->getZoomIndex() > 4 ? 6556 : 6555);
            m_frame->onZoom(step);
        }
        for (int i = 0; i < c.steps; ++i) {
            // Posted by the timeline's zoom buttons, heard by the window.
            wxCommandEvent event(wxEVT_MENU, c.command);
            // The event is given to the timeline and not to the frame. Command events travel up
            // through the parents, so this also tests that it gets from the timeline to the
            // window.
            event.SetEventObject(&timeline());
            timeline().GetEventHandler()->ProcessEvent(event);
        }
        EXPECT_EQ(c.index, m_frame->getZoomIndex()) << c.command << " x" << c.steps;
        EXPECT_DOUBLE_EQ(levels[size_t(c.index)], timeline().getZoom()) << c.command;
    }
}

// First puts chosen values into the application and applies them to the window, then goes the
// other way and reads what the window stored as it was deleted.
TEST_F(CSlideshowEditorFrameTest, RemembersSizeMaximizedAndSashButNotAPositionAtAnEdge) {
    CMovieEditorApp& app = *getMovieEditorApp();
    // The position before the settings are applied. The stored x of 0 lies at the screen's edge,
    // so the window must take the new size and sash but stay where it was.
    const wxPoint centred = m_frame->GetPosition();
    app.setLastWindowSize(wxSize(1100, 760));
    app.setLastWindowPosition(wxPoint(0, 100));
    app.setWindowMaximized(false);
    app.setLastSashPosition(333);
    applyWindowSettings(m_frame);
    pumpUntil([this] { return m_frame->GetSize() == wxSize(1100, 760); });
    EXPECT_EQ(wxSize(1100, 760), m_frame->GetSize());
    EXPECT_EQ(centred, m_frame->GetPosition());
    EXPECT_EQ(333, dynamic_cast<wxSplitterWindow*>(find("MainSplitter"))->GetSashPosition());

    app.setLastWindowPosition(wxPoint(40, 30));
    applyWindowSettings(m_frame);
    // A move takes effect only after the X server has answered, so the position is waited for. If
    // it never comes, the message shows where the window ended up.
    EXPECT_TRUE(pumpUntil([this] { return m_frame->GetPosition() == wxPoint(40, 30); }))
        << m_frame->GetPosition().x << "," << m_frame->GetPosition().y;

    // The destructor stores what the next start restores.
    m_frame->SetSize(wxRect(60, 50, 1080, 740));
    pumpUntil([this] { return m_frame->GetSize() == wxSize(1080, 740); });
    // Deleted directly, not through Destroy, so the destructor has run by the next line and the
    // stored values can be read. The pointer is cleared to keep TearDown off it.
    delete m_frame;
    m_frame = nullptr;
    EXPECT_EQ(wxSize(1080, 740), app.getLastWindowSize());
    EXPECT_EQ(wxPoint(60, 50), app.getLastWindowPosition());
    EXPECT_FALSE(app.isWindowMaximized());
    // The exact place of the sash depends on how the layout shared out the new width, so only a
    // stored value above 0 is asked for.
    EXPECT_GT(app.getLastSashPosition(), 0);
}

// The toolkit counts a window's place from the corner of the manager's frame
// once the manager has announced its borders, and from the window's own corner
// before: the place stored is where the window stands on the screen either way
// (here no manager draws the frame it announced).
TEST_F(CSlideshowEditorFrameTest, StoresWhereTheWindowStandsWhateverTheToolkitKnowsOfItsFrame) {
    // With borders of 1 on the left and 20 on top the toolkit counts from a corner that lies
    // further out: 60 - 1 and 50 - 20 give 59,30 for a window whose own corner is at 60,50.
    announceFrameBorders(*m_frame, 1, 1, 20, 4);
    m_frame->SetSize(wxRect(60, 50, 1080, 740));
    ASSERT_TRUE(pumpUntil([this] { return m_frame->GetPosition() == wxPoint(59, 30); }))
        << m_frame->GetPosition().x << "," << m_frame->GetPosition().y;
    // The destructor has to add the borders back: 59,30 becomes 60,50 again. If the toolkit's
    // number were stored as it is, the window would creep up and to the left with each start.
    delete m_frame;
    m_frame = nullptr;
    EXPECT_EQ(wxPoint(60, 50), getMovieEditorApp()->getLastWindowPosition());

    // The toolkit keeps the borders it learnt for the whole process: a window
    // takes them back, so that later cases meet a frame of none.
    m_frame = new CTestFrame(nullptr);
    m_frame->Show();
    pumpUntil([this] { return m_frame->IsShownOnScreen(); });
    announceFrameBorders(*m_frame, 0, 0, 0, 0);
    m_frame->SetSize(wxRect(70, 80, 1050, 720));
    gdk_display_sync(gdk_display_get_default());
    pump();
    // With borders of 0 both ways of counting agree, which shows that the earlier numbers are no
    // longer in use.
    EXPECT_EQ(wxPoint(70, 80), m_frame->GetPosition());
}

TEST_F(CSlideshowEditorFrameTest, AnswersTheWindowsQuestionsForSlideshows) {
    EXPECT_EQ("SlideshowEditor project", m_frame->getProjectFileTypeName());
    EXPECT_EQ(".sedprj", m_frame->getProjectFileExtension());
    const std::map<wxString, wxString> labels = m_frame->getProduceMenuLabels();
    ASSERT_EQ(1u, labels.size());
    EXPECT_EQ("Produce slideshow", labels.at("med.menu.produce"));
    // The starting values are the opposite of the expected ones, so the call has to write both.
    // The limits further down start from other values for the same reason.
    bool videos = true, pictures = false;
    m_frame->getAddableMediaKinds(videos, pictures);
    EXPECT_FALSE(videos);
    EXPECT_TRUE(pictures);
    // A find result of 0 means that the message begins with this text; what follows it is left
    // open.
    EXPECT_EQ(0u, m_frame->getNewProjectMessage().find("Currently there are no pictures"));

    // The three methods have the same signature, so a table of member pointers runs one check over
    // all of them.
    struct SMessage {
        void (CSlideshowEditorFrame::*get)(wxString&, wxString&);
        const char* start;
    };
    const SMessage messages[] = {
        {&CSlideshowEditorFrame::getThemeNoItemsMessage, "Adding themes is only possible if at least one picture"},
        {&CSlideshowEditorFrame::getMusicEffectNoItemsMessage, "Adding music effects is only possible if at least one picture"},
        {&CSlideshowEditorFrame::getRecordingNoItemsMessage, "Adding recording is only possible if at least one item"},
    };
    for (const SMessage& m : messages) {
        wxString title, message;
        (m_frame->*m.get)(title, message);
        EXPECT_EQ("Adding not possible", title);
        EXPECT_EQ(0u, message.find(m.start)) << message;
    }

    // Left and right arrow turn the picture a quarter each way; up and down do nothing.
    for (int key : {314, 315, 316, 317})
        m_frame->onRotateKey(key);
    ASSERT_EQ(2u, m_frame->rotations.size());
    EXPECT_DOUBLE_EQ(M_PI / 2, m_frame->rotations[0]);
    EXPECT_DOUBLE_EQ(-M_PI / 2, m_frame->rotations[1]);

    double minimum = -1, maximum = 5;
    m_frame->getResizeLimits(&timeline(), 1, 0, minimum, maximum);
    EXPECT_EQ(1.0, minimum);
    EXPECT_EQ(-1.0, maximum);
}

// The settings are changed before the writer is made, and the text it produces is searched for
// them, so the test follows the values from the settings into the XML.
TEST_F(CSlideshowEditorFrameTest, MakesTheSlideshowsWriterAndWizard) {
    CSlideDuration& settings = *m_frame->getSlideshowSettings();
    settings.setBackgroundAutomaticColour(false);
    // The three channels differ, so the text 123456 also shows that red, green and blue are
    // written in that order.
    settings.setBackgroundColour(wxColour(0x12, 0x34, 0x56));
    settings.setGlobalFadeInOut(true);
    EXPECT_TRUE(m_frame->isGlobalFadeInOut());
    peru::P<ITracklistWriter> writer = m_frame->createMovieDescriptionWriter(true);
    ASSERT_TRUE(dynamic_cast<CTracklistSlideshowXmlWriter*>(writer.get()));
    // The walk of a one-picture show carries the fixed colour and the fade.
    timeline().addPicture(wxFileName("/pictures/p.jpg"), 4, -1, true);
    // The picture's file need not exist; the background work on it is stopped before the tracks
    // are written.
    timeline().getItemResolver()->stop();
    timeline().writeTracks(*writer);
    const wxString text = writer->toXmlText();
    EXPECT_NE(wxNOT_FOUND, text.Lower().Find("123456")) << text;
    EXPECT_NE(wxNOT_FOUND, text.Lower().Find("fade")) << text;

    // The wizard is only made, never run, so it has to be destroyed by hand.
    CEncodeWizard* wizard = m_frame->createEncodeWizard(1);
    ASSERT_TRUE(dynamic_cast<CSlideshowEncodeWizard*>(wizard));
    EXPECT_EQ(m_frame, wizard->GetParent());
    wizard->Destroy();
}

TEST_F(CSlideshowEditorFrameTest, ConfirmTitleAsksOnlyWhenTheSettingsSayAndKeepsTheTitleOnCancel) {
    CSlideDuration& settings = *m_frame->getSlideshowSettings();
    settings.setTitle("Summer");
    settings.setAskForTitle(false);
    {
        // The answer would be OK, so a true result alone says little. The count of 0 is what shows
        // that no question was put.
        CDialogAnswer answer([](wxDialog&) { return wxID_OK; });
        EXPECT_TRUE(m_frame->confirmTitle());
        EXPECT_EQ(0, answer.shown);
    }
    settings.setAskForTitle(true);
    // Makes a handler that types the new title and then ends the dialog with the given code.
    // Cancel and OK thus differ in nothing but the code, and only OK may carry the text into the
    // settings.
    auto typeAndAnswer = [](int code) {
        return [code](wxDialog& dialog) {
            EXPECT_TRUE(dynamic_cast<CEditTitleDialog*>(&dialog));
            EXPECT_EQ("Edit slideshow title", dialog.GetTitle());
            for (wxWindow* child : dialog.GetChildren())
                if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                    text->SetValue("Winter");
            return code;
        };
    };
    {
        CDialogAnswer answer(typeAndAnswer(wxID_CANCEL));
        EXPECT_FALSE(m_frame->confirmTitle());
        EXPECT_EQ(1, answer.shown);
        EXPECT_EQ("Summer", settings.getTitle());
    }
    {
        CDialogAnswer answer(typeAndAnswer(wxID_OK));
        EXPECT_TRUE(m_frame->confirmTitle());
        EXPECT_EQ("Winter", settings.getTitle());
        // Accepting the dialog without touching its other controls must leave the question turned
        // on for the next time.
        EXPECT_TRUE(settings.isAskForTitle());
    }
}

TEST_F(CSlideshowEditorFrameTest, SyncPutsTheClipEditorInsideTheShowOrShowsTheHint) {
    // Empty: both markers hidden, the hint shown.
    timeline().setHintText("");
    timeline().setTimeMarker(0, 3);
    timeline().setTimeMarker(1, 3);
    m_frame->syncClipEditorPosition(true);
    EXPECT_EQ(-1.0, timeline().getTimeMarker(0));
    EXPECT_EQ(-1.0, timeline().getTimeMarker(1));
    EXPECT_EQ("Please add pictures", timeline().getHintText());

    addThreePictures();
    const double end = timeline().getTotalDuration();
    ASSERT_GT(end, 5.0);
    // Two seconds past the end must be pulled back to the end, give or take about a hundredth of a
    // second, while 2.5 s lies inside the show and must stay untouched.
    m_frame->getClipEditor()->setCurrentTime(end + 2);
    m_frame->syncClipEditorPosition(false);
    EXPECT_NEAR(end, m_frame->getClipEditor()->getCurrentTime(), 0.011);
    m_frame->getClipEditor()->setCurrentTime(2.5);
    m_frame->syncClipEditorPosition(true);
    EXPECT_DOUBLE_EQ(2.5, m_frame->getClipEditor()->getCurrentTime());
}

// The captions run from 1 to 4 s and from 2 to 5 s, so both cover 2.5 s. Each has one element, so
// a selection count of 1 means that the elements were replaced and not added up.
TEST_F(CSlideshowEditorFrameTest, SelectingASubtitleSelectsItsElementsInTheClipEditorOnly) {
    addThreePictures();
    auto subtitleAt = [this](double from) {
        peru::P<graphics::CGraphicText> text;
        graphics::CGraphicText::create(text);
        text->setPlainText("caption", false);
        return timeline().addSubtitleElements({text}, from, 3, false);
    };
    peru::P<CTrackListBoxSubtitleItem> first = subtitleAt(1);
    peru::P<CTrackListBoxSubtitleItem> second = subtitleAt(2);
    // Both captions are under the clip editor's time, so both are shown there.
    m_frame->showTime(2.5, false);
    CSlideshowVideoEditorPanelEditor& editor = *m_frame->getClipEditor();
    editor.selectElementsOfSubtitle(first.get());
    ASSERT_EQ(1, editor.getSelectionCount());

    // A picture leaves the editor's selection alone.
    timeline().addToSelection(timeline().getItemsSortedByStart().front().get(), true);
    ASSERT_EQ(1, editor.getSelectionCount());
    EXPECT_EQ(first, editor.getSelectedSubtitleItem(0));

    // A caption replaces it with its own elements.
    timeline().addToSelection(second.get(), true);
    ASSERT_EQ(1, editor.getSelectionCount());
    EXPECT_EQ(second, editor.getSelectedSubtitleItem(0));
}

TEST_F(CSlideshowEditorFrameTest, ChooseSingleTransitionMarksTheItemManualOnlyOnOk) {
    addThreePictures();
    std::vector<peru::P<CTrackListBoxVideoTransitionItem>> transitions;
    // The sorted items mix pictures and transitions; the conversion gives null for whatever is not
    // a transition, which leaves the two between the three slides.
    for (const auto& item : timeline().getItemsSortedByStart())
        if (CTrackListBoxVideoTransitionItem* transition =
                toTrackListBoxVideoTransitionItem(item.get()))
            transitions.push_back(transition);
    ASSERT_EQ(2u, transitions.size());
    peru::P<CAnimationItem> before = transitions[0]->getTransition();
    ASSERT_TRUE(before);

    peru::P<CPluginItem> offered;
    {
        CDialogAnswer answer([](wxDialog& dialog) {
            // Casting to a reference throws if some other dialog opened, so a wrong dialog can't
            // pass unnoticed.
            auto& chooser = dynamic_cast<CSelectSingleTransitionsDialog&>(dialog);
            // The chooser must open with a row already selected.
            EXPECT_NE(wxNOT_FOUND, chooser.getListControl()->GetSelection());
            return wxID_CANCEL;
        });
        // Set to false beforehand, so that a true value afterwards can only come from the choice.
        // The same is done for the second transition.
        transitions[0]->setManualTransition(false);
        m_frame->chooseSingleTransition(transitions[0].get());
        EXPECT_EQ(1, answer.shown);
    }
    EXPECT_EQ(before, transitions[0]->getTransition());
    EXPECT_FALSE(transitions[0]->isManualTransition());

    {
        CDialogAnswer answer([&offered](wxDialog& dialog) {
            auto& chooser = dynamic_cast<CSelectSingleTransitionsDialog&>(dialog);
            // Picks a row other than the selected one, 1 if that was 0 and 0 otherwise, so that
            // accepting really changes the transition. This needs at least two rows.
            const int row = chooser.getListControl()->GetSelection() == 0 ? 1 : 0;
            chooser.getListControl()->SetSelection(row);
            // Remembered while the dialog is still there, since the list belongs to the dialog.
            // The row is used as the index into the items, so the two must be in the same order.
            offered = chooser.getItems()[size_t(row)];
            return wxID_OK;
        });
        transitions[1]->setManualTransition(false);
        m_frame->chooseSingleTransition(transitions[1].get());
    }
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered.get(), static_cast<CPluginItem*>(transitions[1]->getTransition().get()));
    EXPECT_TRUE(transitions[1]->isManualTransition());
}

// Draws on a white bitmap and compares each pixel with the frame shape worked out by hand, so a
// gap between bands counts as much as paint in the wrong place.
TEST_F(CSlideshowEditorFrameTest, PaintOutsideBandsFillsTheOuterRectangleOutsideTheInner) {
    wxBitmap bitmap(100, 100, 24);
    {
        // The block ends before the bitmap is read: the drawing context goes first and then the
        // device context, which lets go of the bitmap with all drawing done.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        peru::P<graphics::TEffectGraphicsContext> context =
            graphics::TEffectGraphicsContext::create(dc);
        // Without a pen no outline is drawn, which could otherwise spread past the filled area and
        // upset the pixel count.
        context->setPen(*wxTRANSPARENT_PEN);
        context->setBrush(*wxRED_BRUSH);
        // The far corner is truncated as a sum, not as a size: 30.7 + 40.5 is 71.2 and gives 71,
        // where 30 + 40 would give 70. Downwards 30.9 + 40 is 70.9 and gives 70.
        CSlideshowMovieEditorFrame::paintOutsideBands(
            *context, wxRect2DDouble(10.6, 10.2, 80, 80), wxRect2DDouble(30.7, 30.9, 40.5, 40));
    }
    // Corners truncated: outer 10..90 by 10..90, inner 30..71 by 30..70.
    const wxImage image = bitmap.ConvertToImage();
    int wrong = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool outer = x >= 10 && x < 90 && y >= 10 && y < 90;
            const bool inner = x >= 30 && x < 71 && y >= 30 && y < 70;
            // White has a green value of 255 and red has 0, so one channel is enough to tell them
            // apart.
            const bool red = image.GetGreen(x, y) < 128;
            wrong += red != (outer && !inner) ? 1 : 0;
        }
    }
    EXPECT_EQ(0, wrong);
}

// Takes the picture from the screen and not from the window, so anything lying over the window
// would be in it. That is why the window is raised and painted before the grab.
TEST_F(CSlideshowEditorFrameTest, LooksAsReviewedWithThreePictures) {
    addThreePictures();
    // As adding files leaves it.
    timeline().setHintText("");
    m_frame->SetSize(wxRect(0, 0, 1050, 720));
    m_frame->Raise();
    pumpUntil([this] { return m_frame->GetScreenPosition() == wxPoint(0, 0); }, 5);
    m_frame->Refresh();
    // Update paints at once what Refresh only marked; the pump then handles the events that are
    // still waiting.
    m_frame->Update();
    pump();
    const wxRect client(m_frame->GetScreenPosition(), m_frame->GetClientSize());
    const std::string shot = m_pictures.path("frame.png");
    ASSERT_TRUE(lumi_test::grabScreen(client.x, client.y, client.width, client.height, shot));
    const std::string reference = std::string(LUMI_MED_DATA_DIR) + "/main_window.png";
    // With this variable set the new picture becomes the reference before the comparison, so that
    // run compares the picture with itself. It is meant for renewing the reference, which a person
    // then has to look at.
    if (getenv("LUMI_WRITE_REFERENCE"))
        std::filesystem::copy_file(shot, reference,
                                   std::filesystem::copy_options::overwrite_existing);
    // Text is judged by geometry elsewhere: a small share of glyph pixels may differ.
    const long differing = lumi_test::differingPixels(shot, reference, "10%");
    EXPECT_GE(differing, 0) << shot;
    // One fiftieth is 2 percent of the pixels: a client area of 1050 by 720 has 756000, so fewer
    // than 15120 may differ.
    EXPECT_LT(differing, client.width * client.height / 50) << shot;
}

}  // namespace
}  // namespace med
