// Adding media to the main window under Xvfb, over the application object as the editor
// makes it: the add-files dialog (wildcard, order dialog, positions), drops (folders, a
// video, bad pictures, the time under the pointer), remote entries, abort, and blank slides.
#include "med/frame/slideshow_editor_frame.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "frame_test_app.h"
#include "med/dialogs/edit_empty_item_dialog.h"
#include "med/effects/effect_hooks.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/select_file_order_dialog.h"
#include "med/music/music_effect_manager.h"
#include "med/recording/recording_manager.h"
#include "med/remote_test_files.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/status_frame.h"
#include "moviedisc/preview/skin_manager.h"
#include "peru/array.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/pinned_home.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "support/wx_pump.h"

namespace med {
namespace {

/// Answers the modal dialogs: the order dialog (optionally sorted by name, descending), the
/// blank-item dialog and message boxes, keeping each message's text.
class CDialogAnswers : public wxModalDialogHook {
public:
    // Registration is tied to the object's lifetime: dialogs are answered only while an instance
    // is in scope, and a failed ASSERT that leaves the test early still removes the hook.
    CDialogAnswers() { Register(); }
    ~CDialogAnswers() override { Unregister(); }
    int orderDialogs = 0;
    bool descending = false;
    // Returned for the order dialog only. wxID_CANCEL plays a user who backs out of the ordering
    // step.
    int orderAnswer = wxID_OK;
    std::vector<wxString> messages;

protected:
    // wxWidgets calls this before a modal dialog is shown. Any result other than wxID_NONE becomes
    // the result of ShowModal and the dialog never appears, so no test blocks waiting for input.
    // Dialogs that are neither the order dialog nor a message box, such as the one for blank
    // items, fall through to OK with their initial values.
    int Enter(wxDialog* dialog) override {
        if (auto* order = dynamic_cast<CSelectFileOrderDialog*>(dialog)) {
            ++orderDialogs;
            if (descending) {
                // Setting the selection from code sends no radio box event, so the list has to be
                // re-sorted by hand before the dialog is answered.
                XRCCTRL(*order, "SequenceRadioBox", wxRadioBox)->SetSelection(1);
                order->resort();
            }
            return orderAnswer;
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
            messages.push_back(box->GetMessage());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

/// The window, recording every file it is asked to add and optionally pressing the status
/// frame's abort button after a number of them.
class CTestFrame : public CSlideshowEditorFrame {
public:
    using CSlideshowEditorFrame::CSlideshowEditorFrame;
    struct SCall {
        wxString name;
        double position;
        bool resolverStopped;
    };
    std::vector<SCall> calls;
    // The default of -1 never equals a call count, so nothing is aborted unless a test sets a
    // number.
    int abortAfter = -1;

    bool addOneFile(const wxString& path, const wxArrayString& pictures,
                    const wxArrayString& videos, double duration, double position,
                    quorvane_decoder_progress* progress) override {
        // Recorded before the base class runs, so a file that fails to open is counted as well,
        // and the resolver's state is the one in force when the add begins.
        calls.push_back({wxFileName(path).GetFullName(), position,
                         getTimeline()->getItemResolver()->isStopped()});
        const bool added = CSlideshowEditorFrame::addOneFile(path, pictures, videos, duration,
                                                             position, progress);
        // The press comes after the base call has returned, so file number abortAfter is already
        // handled and the abort can only affect the files behind it.
        if (int(calls.size()) == abortAfter)
            pressAbort();
        return added;
    }

private:
    // Finds the status frame among the open top-level windows, since the adding code gives no
    // handle to it. The click is processed synchronously, so the abort has been requested by the
    // time addOneFile returns.
    static void pressAbort() {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* status = dynamic_cast<CStatusFrame*>(window)) {
                wxCommandEvent click(wxEVT_BUTTON, status->getAbortButtonForTesting()->GetId());
                click.SetEventObject(status->getAbortButtonForTesting());
                status->getAbortButtonForTesting()->ProcessWindowEvent(click);
            }
    }
};

// The application object and the media folder are shared by the whole suite, while each test gets
// a new window. Tests must therefore leave the files in the folder as they are.
class CFrameAddingTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        s_home = med::testing::startFrameTestApp();
        ASSERT_TRUE(s_home);
        ASSERT_TRUE(getMovieEditorApp()->onInit());
        // The toolkit's dialog, which the tests answer themselves.
        getMovieEditorApp()->setApplicationFileDialog(false);
        med::testing::usePreviewSkin();
        // Small pictures, good and bad, and a clip.
        s_media = new lumi_test::CTempFolder;
        // Three files in the folder are good: f1.png, f2.jpg and trailer.jpg, a whole photo with
        // text appended. Five are bad: mislabelled.jpg holds PNG data, truncated.png has only 20
        // bytes, cut.jpg is half a photo, unreadable.jpg is text and clip.jpg is a video. The
        // expected lists in the drop test depend on exactly this set.
        ASSERT_EQ(
            lumi_test::runTool(
                "cd '" + s_media->path() +
                "' && mkdir folder && for n in 1 2 3 4 5; do convert -size 16x12 "
                "xc:red p$n.jpg; done && convert -size 16x12 xc:blue folder/f1.png && "
                "cp p1.jpg folder/f2.jpg && convert -size 16x12 xc:green "
                "folder/mislabelled.jpg.png && mv folder/mislabelled.jpg.png "
                "folder/mislabelled.jpg && head -c 20 folder/f1.png > folder/truncated.png && "
                "convert -size 160x120 plasma: -quality 95 whole.jpg && head -c "
                "$(( $(stat -c %s whole.jpg) / 2 )) whole.jpg > folder/cut.jpg && cp whole.jpg "
                "folder/trailer.jpg && printf 'clip after the picture' >> folder/trailer.jpg "
                "&& printf 'not a picture' > folder/unreadable.jpg && ffmpeg -v error -y "
                "-f lavfi -i testsrc=duration=1:size=64x48:rate=5 -pix_fmt yuv420p clip.mp4 && "
                "cp clip.mp4 folder/clip.jpg")
                .exitCode,
            0);
    }

    static void TearDownTestSuite() {
        // The application stops first, so the media files still exist while it shuts down.
        med::testing::stopFrameTestApp();
        delete s_media;
    }

    void SetUp() override {
        getMovieEditorApp()->setFocusWindow(nullptr);
        m_frame = new CTestFrame(nullptr);
        m_frame->SetSize(wxRect(0, 0, 1050, 720));
        m_frame->Show();
        // Showing a window under X11 takes effect asynchronously, and the drop tests need real
        // screen coordinates.
        peru::testing::pumpUntil([this] { return m_frame->IsShownOnScreen(); });
        // Each test starts with the resolver stopped, so finding it running after an add shows
        // that the adding code started it.
        timeline().getItemResolver()->stop();
    }
    void TearDown() override {
        // The runner installed by chooseInDialog captures this fixture, so it must not outlive the
        // test.
        getMovieEditorApp()->setFileDialogRunnerForTesting(nullptr);
        timeline().getItemResolver()->stop();
        // Destroy only schedules a top-level window for deletion. The pump that follows lets the
        // event loop carry it out before the next test creates its window.
        m_frame->Destroy();
        peru::testing::pump();
    }

    CSlideshowTrackListBox& timeline() const { return *m_frame->getTimeline(); }
    static std::string media(const std::string& name) { return s_media->path(name); }

    /// The dialog answers OK with `paths`, keeping the wildcard it was given.
    void chooseInDialog(const std::vector<std::string>& paths) {
        // The paths are captured by value because the runner is called later, after the caller's
        // list is gone.
        getMovieEditorApp()->setFileDialogRunnerForTesting(
            [this, paths](wxFileDialog& dialog, wxArrayString& chosen, wxString& folder) {
                m_wildcard = dialog.GetWildcard();
                for (const std::string& path : paths)
                    chosen.Add(path);
                folder = s_media->path();
                return int(wxID_OK);
            });
    }

    void drop(const std::vector<std::string>& paths) {
        // The event deletes the array.
        auto* files = new wxString[paths.size()];
        for (size_t i = 0; i < paths.size(); ++i)
            files[i] = paths[i];
        // The event is given no position. Where the files land is steered by the real mouse
        // pointer, which the tests move beforehand.
        wxDropFilesEvent event(wxEVT_DROP_FILES, int(paths.size()), files);
        m_frame->ProcessWindowEvent(event);
    }

    /// The pictures' file names in the order of the slides.
    std::vector<wxString> slideNames() const {
        std::vector<wxString> names;
        // Blank slides and other items are skipped, so an index here counts pictures, not timeline
        // items.
        for (const auto& item : timeline().getItemsSortedByStart())
            if (auto* picture = toTrackListBoxPictureItem(item.get()))
                names.push_back(picture->getFileName().GetFullName());
        return names;
    }

    static lumi_test::CPinnedHome* s_home;
    static lumi_test::CTempFolder* s_media;
    CTestFrame* m_frame = nullptr;
    wxString m_wildcard;
};

lumi_test::CPinnedHome* CFrameAddingTest::s_home = nullptr;
lumi_test::CTempFolder* CFrameAddingTest::s_media = nullptr;

TEST_F(CFrameAddingTest, DialogAppendsInTheChosenOrderBehindTheSlides) {
    // Five slides of 4 seconds put the end of the timeline at 20, the base for the positions
    // checked below.
    for (int i = 0; i < 5; ++i)
        timeline().addPicture(wxFileName(media("p1.jpg")), 4, -1, true);
    ASSERT_DOUBLE_EQ(timeline().getTotalDuration(), 20);
    CDialogAnswers answers;
    answers.descending = true;
    chooseInDialog({media("p2.jpg"), media("p1.jpg"), media("p3.jpg")});
    wxCommandEvent click(wxEVT_BUTTON, XRCID("MovieAddButton"));
    m_frame->ProcessWindowEvent(click);

    // "All supported files |*.bmp;... |Image files |*.bmp;... |All files (*.*)|*.*"
    const wxArrayString fields = wxSplit(m_wildcard, '|', '\0');
    ASSERT_EQ(fields.size(), 6u) << m_wildcard;
    EXPECT_EQ(fields[0], "All supported files ");
    EXPECT_TRUE(fields[1].StartsWith("*.bmp;*.")) << fields[1];
    EXPECT_EQ(fields[2], "Image files ");
    EXPECT_EQ(fields[3], fields[1]);
    EXPECT_EQ(fields[4], "All files (*.*)");
    EXPECT_EQ(fields[5], "*.*");
    for (const wxString& pattern : wxSplit(fields[1], ';', '\0'))
        EXPECT_TRUE(pattern.StartsWith("*.") && pattern == pattern.Lower()) << pattern;

    EXPECT_EQ(answers.orderDialogs, 1);
    EXPECT_TRUE(answers.messages.empty());
    ASSERT_EQ(m_frame->calls.size(), 3u);
    const char* order[] = {"p3.jpg", "p2.jpg", "p1.jpg"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_frame->calls[i].name, order[i]) << i;
        // Each file is placed 0.002 behind the one before, at 20, 20.002 and 20.004, so that
        // sorting by start keeps the chosen order.
        EXPECT_NEAR(m_frame->calls[i].position, 20.0 + 0.002 * double(i), 1e-9) << i;
        EXPECT_TRUE(m_frame->calls[i].resolverStopped) << i;
    }
    // The resolver was stopped during every single add and runs again once the batch is done.
    EXPECT_FALSE(timeline().getItemResolver()->isStopped());
    const std::vector<wxString> names = slideNames();
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(std::vector<wxString>(names.begin() + 5, names.end()),
              (std::vector<wxString>{"p3.jpg", "p2.jpg", "p1.jpg"}));
    EXPECT_TRUE(m_frame->isModified());
    EXPECT_FALSE(m_frame->isAddingFiles());

    // One file needs no order; a cancelled order adds nothing.
    chooseInDialog({media("p4.jpg")});
    m_frame->addFilesWithDialog(-1);
    // The counter runs on from the first dialog, so an unchanged 1 means that the single file
    // raised no order dialog. The slides grow from 8 to 9.
    EXPECT_EQ(answers.orderDialogs, 1);
    EXPECT_EQ(timeline().countPictures(), 9);
    answers.orderAnswer = wxID_CANCEL;
    chooseInDialog({media("p4.jpg"), media("p5.jpg")});
    m_frame->addFilesWithDialog(-1);
    EXPECT_EQ(answers.orderDialogs, 2);
    EXPECT_EQ(timeline().countPictures(), 9);
}

TEST_F(CFrameAddingTest, DroppedFolderExpandsAndWhatCannotBeOpenedIsListed) {
    // The pointer away from the timeline: the files are appended.
    wxUIActionSimulator mouse;
    mouse.MouseMove(m_frame->GetScreenRect().GetTopLeft() + wxPoint(5, 5));
    peru::testing::pump();
    CDialogAnswers answers;
    drop({media("folder"), media("clip.mp4")});
    ASSERT_EQ(answers.messages.size(), 1u);
    const wxString& message = answers.messages[0];
    // The folder's bad pictures (a clip named like a picture among them) under the old
    // explanation; the video, which is no picture, under its own.
    const wxString notPictures = "The slideshow takes pictures only. Following files are not "
                                 "pictures (video clips, sound or other files) and were not "
                                 "added:\n\n";
    EXPECT_TRUE(message.StartsWith("Following files couldn't be opened. Either no codec is "
                                   "installed or the file is erroneous.\n\n"))
        << message;
    // The folder's bad files (a photo cut in half among them, whose header reads well,
    // and a clip named as a picture), each on its own line; then the video.
    ASSERT_NE(message.Find(notPictures), wxNOT_FOUND) << message;
    // Two AfterFirst calls drop the explanation and the empty line below it. BeforeFirst('T') then
    // cuts at "The slideshow", which works because no listed file name contains a capital T.
    wxArrayString listed =
        wxSplit(message.AfterFirst('\n').AfterFirst('\n').BeforeFirst('T'), '\n', '\0');
    // Folder enumeration has no fixed order, so the names are sorted. The two newlines that end
    // the list leave two empty entries, which sort first and give the leading commas.
    listed.Sort();
    EXPECT_EQ(wxJoin(listed, ','),
              ",,clip.jpg,cut.jpg,mislabelled.jpg,truncated.png,unreadable.jpg");
    EXPECT_TRUE(message.EndsWith(notPictures + "clip.mp4\n")) << message;
    std::vector<wxString> names = slideNames();
    std::sort(names.begin(), names.end());
    // Bytes after a whole picture, as some cameras append, are no damage.
    EXPECT_EQ(names, (std::vector<wxString>{"f1.png", "f2.jpg", "trailer.jpg"}));

    // A remote entry that cannot be copied is listed too; the local file is added.
    med_test::CRemoteFileSystem remote;
    peru::P<peru::IArray> files = peru::CArray::create();
    // gone.jpg is never created in the media folder, so copying it from the remote side has to
    // fail.
    files->add(med_test::CRemoteFileSystem::uriOf(media("gone.jpg")).get());
    files->add(s_media->uri("p5.jpg").get());
    wxArrayString pictures, videos;
    m_frame->getMediaExtensions(pictures, videos);
    // The window offers no video extensions, which is why clip.mp4 was listed as not being a
    // picture.
    EXPECT_TRUE(videos.empty());
    m_frame->addFiles(files, pictures, videos, 4, -1);
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_TRUE(answers.messages[1].EndsWith("\n\ngone.jpg\n")) << answers.messages[1];
    // Three good pictures came from the folder and p5.jpg is the fourth.
    EXPECT_EQ(timeline().countPictures(), 4);
}

TEST_F(CFrameAddingTest, DropOnTheTimelineInsertsAtTheTimeUnderThePointer) {
    for (int i = 0; i < 3; ++i)
        timeline().addPicture(wxFileName(media("p1.jpg")), 4, -1, true);
    timeline().Refresh();
    peru::testing::pump();
    // A point of the slides row that shows second 6.
    const std::vector<wxPoint> points = timeline().timeToPoints(6);
    ASSERT_FALSE(points.empty());
    const wxPoint target = timeline().ClientToScreen(points[0] + wxPoint(0, 20));
    ASSERT_TRUE(timeline().GetScreenRect().Contains(target));
    wxUIActionSimulator mouse;
    mouse.MouseMove(target);
    // The simulated move reaches the X server asynchronously. Dropping before the pointer has
    // arrived would use its old place.
    ASSERT_TRUE(peru::testing::pumpUntil([&] { return wxGetMousePosition() == target; }, 5));
    const wxPoint inside = timeline().ScreenToClient(target);
    // The expected time is read back from the pixel itself. A pixel covers a span of time, so it
    // may differ from 6, but the drop must give exactly this value.
    const double expected = timeline().timeAt(inside.x, inside.y);
    ASSERT_NEAR(expected, 6, 1);
    CDialogAnswers answers;
    drop({media("p2.jpg")});
    ASSERT_EQ(m_frame->calls.size(), 1u);
    EXPECT_DOUBLE_EQ(m_frame->calls[0].position, expected);
    EXPECT_EQ(timeline().countPictures(), 4);
    EXPECT_NE(slideNames().back(), "p2.jpg");
}

TEST_F(CFrameAddingTest, AbortAfterTwoOfFiveKeepsTwoAndListsNothing) {
    m_frame->abortAfter = 2;
    CDialogAnswers answers;
    chooseInDialog({media("p1.jpg"), media("p2.jpg"), media("p3.jpg"), media("p4.jpg"),
                    media("p5.jpg")});
    m_frame->addFilesWithDialog(-1);
    // The third file is never tried. The three files left over are not reported as failures, and
    // the resolver is running again although the batch was cut short.
    EXPECT_EQ(m_frame->calls.size(), 2u);
    EXPECT_EQ(timeline().countPictures(), 2);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_FALSE(timeline().getItemResolver()->isStopped());
}

TEST_F(CFrameAddingTest, BlankSlideGoesToTheEndWithTheCurrentDuration) {
    for (int i = 0; i < 2; ++i)
        timeline().addPicture(wxFileName(media("p1.jpg")), 4, -1, true);
    CDialogAnswers answers;
    // The click opens the dialog for blank items, which the hook answers with OK, so the slide
    // keeps the duration the dialog was opened with.
    wxCommandEvent click(wxEVT_BUTTON, XRCID("EmptyItemButton"));
    m_frame->ProcessWindowEvent(click);
    CTrackListBoxBlankItem* blank = nullptr;
    for (const auto& item : timeline().getItemsSortedByStart())
        if (auto* found = dynamic_cast<CTrackListBoxBlankItem*>(item.get()))
            blank = found;
    ASSERT_TRUE(blank);
    EXPECT_EQ(timeline().countPictures(), 2);
    EXPECT_NEAR(blank->getDuration(), m_frame->getCurrentPictureDuration(), 1e-6);
    // A slide whose end equals the total duration is the last one. The picture count stays at 2
    // because a blank slide is not counted as a picture.
    EXPECT_NEAR(blank->getTo(), timeline().getTotalDuration(), 1e-6);
    EXPECT_TRUE(m_frame->isModified());
}

}  // namespace
}  // namespace med
