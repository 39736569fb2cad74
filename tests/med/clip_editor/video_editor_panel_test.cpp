// The clip editor panel under Xvfb with the real graphic editor: the shown time and document,
// rendering through a recording renderer, the listener bridge's mapping, and the scene-cut
// search driven as the main window drives it (start, progress pictures while the GUI thread
// stalls, abort, found time, destruction during a search) over clips made by FFmpeg.
#include "med/clip_editor/video_editor_panel_editor.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/editor.h"
#include "graphics/components/graphic_screen_button.h"
#include "graphics/components/operation.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/clip_editor/i_video_editor_panel_editor_listener_bridge.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/clip_editor/video_editor_panel_editor_listener_bridge.h"
#include "med/media/movie_disc_handler.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/timeline/test_item_host.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/widgets/skin_manager.h"
#include "support/gui_app.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace med {
namespace {

/// Records which of its operations ran, by slot.
class CRecordingBridgeListener : public IVideoEditorPanelEditorListenerBridge {
public:
    // The numbers the overrides push are the slots that the bridge test's table compares. Slot 0,
    // the overlay painting, has no row there.
    void paintEditorOverlay(graphics::components::CView&, graphics::SPaintContext&) override {
        slots.push_back(0);
    }
    void onEditorElementAdded(graphics::CGraphicElement*) override { slots.push_back(1); }
    bool allowEditorOperation(graphics::components::COperation*, bool undo, bool redo) override {
        slots.push_back(2);
        // Refusing undo and redo but allowing a plain operation lets the bridge test see that the
        // flags arrive and that the answer travels back. The panel tests use the same listener, so
        // undo and redo are refused there too.
        return !undo && !redo;
    }
    void onEditorOperation(graphics::components::COperation*, bool, bool) override {
        slots.push_back(3);
    }
    /// Answers an empty edit, so that new elements are added without the editor's dialogs.
    void editEditorElement(peru::P<graphics::components::COperation>& operation,
                           graphics::CGraphicElement*, bool& handled) override {
        slots.push_back(4);
        operation = peru::newObject<graphics::components::COperationStack>("edit");
        handled = true;
    }
    void extendEditorMenu(wxMenu*) override { slots.push_back(5); }
    void extendEditorElementMenu(wxMenu*) override { slots.push_back(6); }
    void onEditorDocumentChanged() override { slots.push_back(7); }
    void onEditorFolderChosen(int32_t, const wxFileName&) override { slots.push_back(8); }
    std::vector<int> slots;
};

TEST(CVideoEditorPanelEditorListenerBridgeTest, EachEditorCallReachesItsListenerSlot) {
    CRecordingBridgeListener listener;
    auto bridge = peru::newObject<CVideoEditorPanelEditorListenerBridge>(&listener);
    // The calls go through the editor's interface, as the editor makes them. The names on both
    // sides differ, for example selectionChanged arrives as onEditorDocumentChanged, so the table
    // is what pins the mapping.
    graphics::components::IEditorListener& editor = *bridge;
    peru::P<graphics::components::COperation> operation;
    bool handled = false;
    struct SCase {
        const char* call;
        std::function<void()> run;
        std::vector<int> slots;
    } const cases[] = {
        {"context menu", [&] { editor.extendMenu(nullptr); }, {5}},
        {"element menu", [&] { editor.extendElementMenu(nullptr); }, {6}},
        {"element added", [&] { editor.elementAdded(nullptr); }, {1}},
        {"operation allowed", [&] { EXPECT_TRUE(editor.allowOperation(nullptr, false, false)); }, {2}},
        {"undo refused", [&] { EXPECT_FALSE(editor.allowOperation(nullptr, true, false)); }, {2}},
        {"operation done", [&] { editor.operationDone(nullptr, false, true); }, {3}},
        {"edit element", [&] { editor.editElement(operation, nullptr, handled); }, {4}},
        {"document changed", [&] { editor.selectionChanged(); }, {7}},
        {"drag started", [&] { editor.dragStarted(); }, {}},
        {"folder chosen", [&] { editor.folderChosen(1, wxFileName("/pictures")); }, {8}},
    };
    for (const SCase& c : cases) {
        // Clearing first makes the comparison cover this one call. "drag started" expects an empty
        // list, so the bridge has to swallow that call instead of passing it on.
        listener.slots.clear();
        c.run();
        EXPECT_EQ(c.slots, listener.slots) << c.call;
    }
    // `handled` starts as false and is passed in the "edit element" case alone, so true here means
    // the bridge hands the listener the editor's own variable, not a copy.
    EXPECT_TRUE(handled);
}

/// Counts the found times it hears.
class CFinishRecorder : public IVideoCutDetectorFinishListener {
public:
    void onCutFound(double time) override { times.push_back(time); }
    std::vector<double> times;
};

/// A frame holding the panel, with a red-to-blue clip (cut at 3.0 s of 6 s) and a test pattern
/// without a cut, made once by FFmpeg.
class CVideoEditorPanelTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
        wxXmlResource::Get()->InitAllHandlers();
        // An assertion that fails here returns before s_folder is made. TearDownTestSuite then
        // deletes a null pointer, which does nothing.
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_MED_XRC));
        s_folder = new lumi_test::CTempFolder;
        const std::string x264 = " -c:v libx264 -pix_fmt yuv420p '";
        // Three seconds at 25 frames per second are 75 red frames, numbered 0 to 74, so the first
        // blue frame is number 75 at 75 / 25 = 3.0 s.
        ASSERT_EQ(0, lumi_test::run("ffmpeg -v error -y -f lavfi -i color=c=red:s=320x180:r=25:d=3 "
                                    "-f lavfi -i color=c=blue:s=320x180:r=25:d=3 "
                                    "-filter_complex '[0][1]concat=n=2'" + x264 +
                                    s_folder->path("colours.mp4") + "'"));
        ASSERT_EQ(0, lumi_test::run("ffmpeg -v error -y -f lavfi -i testsrc=s=320x180:r=25:d=6" +
                                    x264 + s_folder->path("plain.mp4") + "'"));
    }
    static void TearDownTestSuite() {
        delete s_folder;
        // CSlideshowPanelTest inherits both suite functions and shares this static pointer.
        // GoogleTest runs them again for that suite, which makes its own folder and clips anew.
        s_folder = nullptr;
    }

    void SetUp() override {
        m_host.engine = peru::newObject<CMovieDiscHandler>();
        m_frame = new wxFrame(nullptr, wxID_ANY, "clip editor", wxDefaultPosition, wxSize(480, 320));
        m_panel = new CVideoEditorPanelEditor(m_frame, &m_listener);
        m_panel->setCutFinishListener(&m_finished);
        // The renderer notes the asked time, so a test can tell how often and for which times the
        // panel rendered. The bitmap's content does not matter here.
        m_panel->setRenderer([this](const STimelinePictureRequest& request) {
            m_renderedTimes.push_back(request.time);
            return std::make_unique<wxBitmap>(64, 36, 24);
        });
        // The opener holds a raw pointer, while m_host holds the counted reference. That suffices
        // because TearDown deletes the panel before the fixture's members, m_host among them, are
        // destroyed.
        CMovieDiscHandler* engine = m_host.engine.get();
        m_panel->setVideoOpener([engine](const wxFileName& file) {
            return peru::newObject<CKVRVideo>(file, CVideoCutDetector::kVideoSizeMode, *engine, 640,
                                              16.0 / 9.0, nullptr);
        });
        m_frame->Show();
    }
    /// At once: the panel's listener goes with the fixture.
    void TearDown() override { delete m_frame; }

    // This runs in m_host's member initializer, before the members declared after it exist. Being
    // static, it cannot touch them by mistake.
    static CTrackListBoxVideoItemResolver::SSources idleSources() {
        CTrackListBoxVideoItemResolver::SSources sources;
        sources.displayAspect = [] { return 16.0 / 9.0; };
        return sources;
    }
    // `from` and `to` are the item's place on the timeline in seconds, not a part of the file:
    // with 10 and 16 the file's 3.0 s lies at 13.0.
    peru::P<CTrackListBoxCommonItem> clipItem(const std::string& name, double from, double to) {
        return peru::newObject<CTrackListBoxVideoClipItem>(
            &m_host, &m_row, wxFileName(s_folder->path(name)), from, to);
    }
    /// Runs the toolkit until `done`, with a generous bound.
    template <class F> bool pumpUntil(F done) {
        // At 10 ms a round the bound is at least 30 s. A condition that already holds skips the
        // loop, and done() is asked once more at the end, so a time-out comes back as false and
        // the caller's assertion reports it.
        for (int i = 0; i < 3000 && !done(); ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        return done();
    }
    // Both halves are needed: the search may have ended while its found time still waits in the
    // event queue. Clear m_finished.times before a second search, or the old result satisfies the
    // second half.
    bool searchDone() { return !m_panel->isSearchRunning() && !m_finished.times.empty(); }
    int documentElementCount() const {
        peru::P<graphics::CGraphicContainer> document = m_panel->getEditor()->getDocument();
        // The -1 keeps "no document" apart from an empty document, which counts 0.
        return document ? document->getCount() : -1;
    }

    static lumi_test::CTempFolder* s_folder;
    test::CTestItemHost m_host{idleSources()};
    CDynamicRowListBoxRowImpl m_row;
    CRecordingBridgeListener m_listener;
    CFinishRecorder m_finished;
    std::vector<double> m_renderedTimes;
    wxFrame* m_frame = nullptr;
    // m_frame owns the panel as its child window, so this pointer must not be used once the frame
    // is gone.
    CVideoEditorPanelEditor* m_panel = nullptr;
};

lumi_test::CTempFolder* CVideoEditorPanelTest::s_folder = nullptr;

// One frame, 0.04 s, is the tolerance for a found cut; the tests add 1e-6 for rounding.
constexpr double kFrame = 1.0 / 25;

TEST_F(CVideoEditorPanelTest, TimeItemsAndRendering) {
    // No items: an empty document and nothing rendered; a negative time shows 0.
    m_panel->setCurrentTime(-3);
    EXPECT_EQ(0.0, m_panel->getCurrentTime());
    EXPECT_EQ(0, documentElementCount());
    EXPECT_TRUE(m_renderedTimes.empty());

    m_panel->setItems({clipItem("plain.mp4", 0, 6)});
    m_panel->setCurrentTime(2.5);
    // The list holds 2.5 and nothing before it, so setItems must not render by itself, although
    // the new clip covers the time 0 shown at that moment.
    EXPECT_EQ(std::vector<double>{2.5}, m_renderedTimes);
    // The picture lies under the overlay layer; the editor shows an empty document over it.
    const auto& layers = m_panel->getEditor()->getLayers();
    EXPECT_EQ(0, documentElementCount());
    EXPECT_GE(layers.size(), 2u);
    // A render without a picture leaves the view as it was.
    m_panel->setRenderer([](const STimelinePictureRequest&) { return nullptr; });
    const size_t before = layers.size();
    m_panel->refreshView();
    EXPECT_EQ(before, m_panel->getEditor()->getLayers().size());
    // The editor's inserts come through the bridge's listener.
    ASSERT_TRUE(m_panel->newText());
    // The listener answers editEditorElement with `handled` set and an empty operation, so no
    // dialog blocks the test. The new text then lands in the document and is selected at once.
    EXPECT_EQ(1, documentElementCount());
    EXPECT_EQ(1, m_panel->getSelectionCount());
    m_panel->clearSelection();
    EXPECT_EQ(0, m_panel->getSelectionCount());
}

TEST_F(CVideoEditorPanelTest, EditedSubtitleElementsUpdateTheirSubtitle) {
    // The subtitle's text element, shown in the editor as the main window shows it.
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    auto text = peru::newObject<graphics::CGraphicText>();
    text->setPlainText("before", false);
    document->add(text.get());
    auto subtitle = peru::newObject<CTrackListBoxSubtitleItem>(&m_host, &m_row, document, 0, 4, false);
    subtitle->updateText();
    auto other = peru::newObject<CTrackListBoxSubtitleItem>(
        &m_host, &m_row, graphics::CGraphicDocument::create(), 0, 4, false);
    // `other` comes first and has a document of its own, so the panel has to find the subtitle
    // through the element's document; taking the first item would fail the checks below.
    m_panel->setItems({other, subtitle});
    m_panel->setDocument(document.get());

    m_panel->selectElementsOfSubtitle(subtitle.get());
    ASSERT_EQ(1, m_panel->getSelectionCount());
    EXPECT_EQ(subtitle, m_panel->getSelectedSubtitleItem(0));
    // One element is selected, so index 1 lies past the end and must give null instead of another
    // subtitle.
    EXPECT_EQ(nullptr, m_panel->getSelectedSubtitleItem(1));
    EXPECT_EQ(1, m_panel->refreshSelectedSubtitles());

    // The text goes straight into the graphic element. The notification then makes the panel bring
    // the owning subtitle up to date, while the other one keeps its empty text.
    text->setPlainText("after", false);
    m_panel->getEditor()->notifyElementsChanged();
    EXPECT_EQ("after", subtitle->getText());
    EXPECT_EQ("", other->getText());
}

TEST_F(CVideoEditorPanelTest, SearchFindsTheCutAndShowsItsTime) {
    // The clip starts at 10 on the timeline, so the search from 11.0 begins 1.0 s into the file
    // and the cut at 3.0 s is reported as 10 + 3.0 = 13.0.
    m_panel->setItems({clipItem("colours.mp4", 10, 16)});
    m_panel->setCurrentTime(11.0);
    m_panel->searchNextCut();
    // searchNextCut returns while the search thread works. Timer and caption are checked before
    // any event is dispatched, so the call itself must have switched them on; the found time's
    // arrival switches them off.
    EXPECT_TRUE(m_panel->isProgressTimerRunning());
    EXPECT_TRUE(m_panel->getEditor()->isCaptionShown());
    ASSERT_TRUE(pumpUntil([&] { return searchDone(); }));
    ASSERT_EQ(1u, m_finished.times.size());
    EXPECT_NEAR(13.0, m_finished.times[0], kFrame + 1e-6);
    // The comparison has no frame tolerance: the panel must show the very time it reports to the
    // listener.
    EXPECT_DOUBLE_EQ(m_finished.times[0], m_panel->getCurrentTime());
    EXPECT_FALSE(m_panel->isProgressTimerRunning());
    EXPECT_FALSE(m_panel->getEditor()->isCaptionShown());

    // Without this, searchDone() could answer true with the first search's 13.0 as soon as the
    // second thread ended, before its own event was delivered.
    m_finished.times.clear();
    m_panel->setCurrentTime(15.0);
    m_panel->searchPreviousCut();
    ASSERT_TRUE(pumpUntil([&] { return searchDone(); }));
    EXPECT_NEAR(13.0, m_finished.times[0], kFrame + 1e-6);
}

TEST_F(CVideoEditorPanelTest, SearchNeverWaitsForTheStalledGuiThread) {
    m_panel->setItems({clipItem("plain.mp4", 0, 6)});
    m_panel->setCurrentTime(0.5);
    m_panel->searchNextCut();
    // The GUI thread dispatches nothing for a second, then waits without dispatching: the
    // search still runs to its end, leaving one pending progress picture.
    wxMilliSleep(1000);
    // This loop polls without dispatching events. A search thread that waited for the GUI thread
    // to take a picture would still be running after the 30 s and fail the next check.
    for (int i = 0; i < 3000 && m_panel->isSearchRunning(); ++i)
        wxMilliSleep(10);
    EXPECT_FALSE(m_panel->isSearchRunning());
    EXPECT_TRUE(m_panel->hasPendingProgressPicture());
    // The found time was posted while nothing was dispatched, so it arrives only now. With no cut
    // in the clip it is the clip's end, 6.0.
    ASSERT_TRUE(pumpUntil([&] { return !m_finished.times.empty(); }));
    EXPECT_DOUBLE_EQ(6.0, m_finished.times[0]);
    // A picture left over after the found time could be drawn over the final view, so none may
    // remain. However many pictures the search offered, at most one was shown.
    EXPECT_FALSE(m_panel->hasPendingProgressPicture());
    EXPECT_LE(m_panel->getProgressPicturesShownForTesting(), 1);
}

TEST_F(CVideoEditorPanelTest, BackwardWithoutACutShowsTheClipStart) {
    m_panel->setItems({clipItem("plain.mp4", 0, 6)});
    // 6.0 is the clip's very end and must still count as on the clip. Otherwise no search would
    // start and pumpUntil would run into its time limit.
    m_panel->setCurrentTime(6.0);
    m_panel->searchPreviousCut();
    ASSERT_TRUE(pumpUntil([&] { return searchDone(); }));
    EXPECT_DOUBLE_EQ(0.0, m_finished.times[0]);
}

TEST_F(CVideoEditorPanelTest, AbortGivesTheStartAndOnlyClipsAreSearched) {
    m_panel->setItems({clipItem("plain.mp4", 0, 6)});
    m_panel->setCurrentTime(1.0);
    m_panel->searchNextCut();
    // True means that a search was running and has been told to stop. The result still comes as an
    // event, here with the start time 1.0, so the test has to pump for it.
    EXPECT_TRUE(m_panel->cancelWork());
    EXPECT_FALSE(m_panel->isProgressTimerRunning());
    ASSERT_TRUE(pumpUntil([&] { return searchDone(); }));
    EXPECT_DOUBLE_EQ(1.0, m_finished.times[0]);
    // Nothing runs: cancelling only drops the timer.
    EXPECT_FALSE(m_panel->cancelWork());

    // A picture (or nothing) under the time starts no search.
    m_panel->setItems({peru::newObject<CTrackListBoxPictureItem>(&m_host, &m_row,
                                                                 wxFileName("/p/a.jpg"), 0, 4, false)});
    // The check follows directly, without pumping: the panel must decide from the item's kind,
    // before it starts a thread or the timer.
    m_panel->searchNextCut();
    EXPECT_FALSE(m_panel->isSearchRunning());
    EXPECT_FALSE(m_panel->isProgressTimerRunning());
    m_panel->setItems({});
    m_panel->searchPreviousCut();
    EXPECT_FALSE(m_panel->isSearchRunning());
}

TEST_F(CVideoEditorPanelTest, DestroyingThePanelDuringASearchWaitsForIt) {
    m_panel->setItems({clipItem("plain.mp4", 0, 6)});
    m_panel->setCurrentTime(0.5);
    m_panel->searchNextCut();
    ASSERT_TRUE(m_panel->isSearchRunning());
    // The destructor must wait for the search thread, which would otherwise go on working for a
    // freed panel. A deleted child window leaves its parent's list, so TearDown can still delete
    // the frame.
    delete m_panel;
    m_panel = nullptr;
    // No event reaches the freed panel.
    for (int i = 0; i < 20; ++i) {
        // Twenty rounds of 10 ms give an event posted late about 0.2 s to show up; the recorder
        // must still be empty afterwards.
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(10);
    }
    EXPECT_TRUE(m_finished.times.empty());
}

/// The slideshow's panel over the program's skin, in its own frame at a fixed place.
class CSlideshowPanelTest : public CVideoEditorPanelTest {
protected:
    using CPanel = CSlideshowVideoEditorPanelEditor;

    void SetUp() override {
        CVideoEditorPanelTest::SetUp();
        // The screen origin is asked for because grabEditor reads the pixels by screen
        // coordinates.
        m_slideFrame = new wxFrame(nullptr, wxID_ANY, "slideshow", wxPoint(0, 0), wxSize(480, 300));
        m_slides = new CPanel(m_slideFrame, &m_listener,
                              peru::newObject<CSkinManager>(
                                  wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default")));
        m_slides->setRenderer([](const STimelinePictureRequest&) {
            // A deterministic slide: blue with a white square.
            wxImage image(640, 360, false);
            image.SetRGB(wxRect(0, 0, 640, 360), 40, 80, 160);
            image.SetRGB(wxRect(240, 100, 160, 160), 255, 255, 255);
            return std::make_unique<wxBitmap>(image);
        });
        // Command events travel up from a window to its parents, so the frame hears the panel's
        // buttons without knowing them.
        m_slideFrame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { m_clicked.push_back(e.GetId()); });
        m_slideFrame->Show();
    }
    void TearDown() override {
        // This frame goes while m_listener and m_host, which the slideshow panel and its items
        // were given, still exist. The base class then deletes the other frame.
        delete m_slideFrame;
        CVideoEditorPanelTest::TearDown();
    }
    bool shown(int id) const {
        graphics::components::CGraphicScreenButton* button = m_slides->getButton(id);
        // A button that has not been created yet counts as not shown, so the missing case needs a
        // separate null check.
        return button && button->isVisible();
    }
    /// The editor's pixels as the X server shows them, after the toolkit has painted.
    std::string grabEditor(const std::string& name) {
        graphics::components::CEditor* editor = m_slides->getEditor();
        // Fifty rounds of 10 ms repaint for at least half a second, so that layout and late paint
        // events have reached the X server before the grab.
        for (int i = 0; i < 50; ++i) {
            editor->Refresh(false);
            editor->Update();
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        const wxRect rect = editor->GetScreenRect();
        const std::string path = s_folder->path(name);
        // GoogleTest's ASSERT macros work only in functions returning void, so a failed grab is
        // recorded here and the path is returned all the same.
        EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, path));
        return path;
    }

    wxFrame* m_slideFrame = nullptr;
    CPanel* m_slides = nullptr;
    std::vector<int> m_clicked;
};

TEST_F(CSlideshowPanelTest, OverlayButtonsComeWithTheFirstPictureAndFollowThePanelsState) {
    EXPECT_EQ(nullptr, m_slides->getButton(CPanel::kRotateLeftButton));
    m_slides->setItems({clipItem("plain.mp4", 0, 6)});
    m_slides->setCurrentTime(1.0);
    for (int id : {CPanel::kRotateLeftButton, CPanel::kRotateRightButton, CPanel::kNewTextButton,
                   CPanel::kNewImageButton, CPanel::kNewShapeButton})
        EXPECT_TRUE(shown(id)) << id;
    for (int id : {CPanel::kTransitionButton, CPanel::kThemeButton, CPanel::kKenBurnsButton})
        EXPECT_FALSE(shown(id)) << id;

    const wxBitmap icon(16, 16);
    // The steps run in order on one panel and build on each other: "new text" adds the element
    // that "empty document" takes away again, and "rotation on" needs the step before it.
    struct SCase {
        const char* step;
        std::function<void()> run;
        int id;
        bool visible;
    } const cases[] = {
        {"transition icon", [&] { m_slides->setTransitionIcon(&icon); }, CPanel::kTransitionButton, true},
        {"no transition icon", [&] { m_slides->setTransitionIcon(nullptr); }, CPanel::kTransitionButton, false},
        {"new text", [&] { EXPECT_TRUE(m_slides->newText()); }, CPanel::kThemeButton, true},
        {"empty document", [&] { m_slides->setDocument(graphics::CGraphicDocument::create().get()); },
         CPanel::kThemeButton, false},
        {"rotation off", [&] { m_slides->setRotationButtonsVisible(false); }, CPanel::kRotateLeftButton, false},
        {"rotation on", [&] { m_slides->setRotationButtonsVisible(true); }, CPanel::kRotateRightButton, true},
        {"Ken Burns on", [&] { m_slides->setKenBurnsButtonVisible(true); }, CPanel::kKenBurnsButton, true},
    };
    for (const SCase& c : cases) {
        c.run();
        EXPECT_EQ(c.visible, shown(c.id)) << c.step;
    }
    // A click sends the button's id to the main window.
    m_slides->getButton(CPanel::kNewImageButton)->onClick(m_slides->getEditor());
    // Nothing is pumped after onClick, so the event must have been handled by the time that call
    // returns.
    EXPECT_EQ(std::vector<int>{CPanel::kNewImageButton}, m_clicked);
    // The transition menu opens under its button at the view's right edge.
    m_slides->setTransitionIcon(&icon);
    const wxPoint corner = m_slides->getTransitionButtonPosition();
    const wxSize size = m_slides->getEditor()->getControlSize(m_slides->getButton(CPanel::kTransitionButton));
    EXPECT_GT(corner.x, m_slides->getEditor()->GetClientSize().x / 2);
    // The returned position is the button's lower edge: its y less the button's top must equal the
    // button's height.
    EXPECT_EQ(size.y, corner.y - m_slides->getEditor()->getControlPosition(
                                     m_slides->getButton(CPanel::kTransitionButton)).y);
}

TEST_F(CSlideshowPanelTest, ScreenshotsMatchTheReviewedPictures) {
    // A picture slide with its overlay buttons.
    m_slides->setItems({clipItem("plain.mp4", 0, 6)});
    m_slides->setCurrentTime(1.0);
    const std::string picture = grabEditor("picture.png");
    // A clip frame through the timeline's renderer: blue after the cut, no rotation buttons.
    m_slides->setRenderer(&renderTimelinePictureAt);
    m_slides->setItems({clipItem("colours.mp4", 0, 6)});
    m_slides->setRotationButtonsVisible(false);
    m_slides->setCurrentTime(4.5);
    const std::string frame = grabEditor("frame.png");
    // Labels differ by font between machines: a few percent of the 480 x ~270 pixels. With
    // LUMI_WRITE_REFERENCES=1 the grabs become the references, to be reviewed.
    const bool write = std::getenv("LUMI_WRITE_REFERENCES") != nullptr;
    for (const auto& [grabbed, reference] :
         {std::pair{picture, "clip_editor_picture.png"}, std::pair{frame, "clip_editor_frame.png"}}) {
        // In writing mode the grab is stored before the comparison, so each picture is then
        // compared with itself. The variable's presence decides, not its value.
        if (write)
            lumi_test::writeBytes(std::string(LUMI_MED_DATA_DIR "/") + reference,
                                  lumi_test::readBytes(grabbed));
        const long differing =
            lumi_test::differingPixels(grabbed, std::string(LUMI_MED_DATA_DIR "/") + reference, "10%");
        // A negative count would slip through the upper limit below, so it is refused here first.
        // That limit, 4000 of about 129600 pixels, is roughly 3 percent.
        EXPECT_GE(differing, 0) << reference;
        EXPECT_LT(differing, 4000) << reference << ": " << grabbed;
    }
}

}  // namespace
}  // namespace med
