// Editor themes in the main window under Xvfb, over fixture archives in the program and user
// themes folders: the filtered theme lists, the category choice, applying a theme with undo,
// saving and deleting user themes (unzip judges the archives), and the failures that show an
// error box and leave the lists and the slide as they were.
#include "med/frame/slideshow_editor_frame.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/editor.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "graphics/simple_figures.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/dialogs/edit_title_dialog.h"
#include "med/frame/frame_test_app.h"
#include "med/main_window/theme_list.h"
#include "med/main_window/theme_manager.h"
#include "med/media/kvr_video_manager.h"
#include "med/music/music_effect_list.h"
#include "med/music/music_effect_manager.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/theme/theme.h"
#include "med/theme/theme_names.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline/track_list_box.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/movie_editor_button.h"
#include "moviedisc/preview/skin_manager.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "support/wx_pump.h"

namespace med {
namespace {

namespace fs = std::filesystem;

/// Answers every modal dialog: message boxes with `answer` (their texts kept), the name
/// dialog with OK and `name` typed in.
class CDialogAnswers : public wxModalDialogHook {
public:
    // An empty name means that the name dialog is cancelled. The hook works from here until the
    // object is destroyed, so tests use inner blocks to change the answers between steps.
    explicit CDialogAnswers(int answer, const wxString& name = wxString())
        : m_answer(answer), m_name(name) {
        Register();
    }
    ~CDialogAnswers() override { Unregister(); }
    std::vector<wxString> messages;
    int nameDialogs = 0;

protected:
    // Message boxes are recognised by type, the name dialog by its TitleEdit control. Any other
    // dialog is cancelled, so an unexpected one cannot block the test.
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            messages.push_back(box->GetMessage());
            return m_answer;
        }
        if (auto* edit = XRCCTRL(*dialog, "TitleEdit", wxTextCtrl)) {
            ++nameDialogs;
            edit->SetValue(m_name);
            // The text is set in both cases; the end code alone decides whether the name is used.
            return m_name.empty() ? wxID_CANCEL : wxID_OK;
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
    wxString m_name;
};

/// A fixture theme: its formats hold a rectangle tagged `marker` and the element tag of
/// `elementTag` (one of the list tags, in any case, or empty).
struct SFixtureTheme {
    // Becomes the file name, the marker on the rectangle and the name the lists are expected to
    // show.
    std::string name;
    // Compared with the category given to the list filter, where 0 lets every category through.
    int category;
    bool has43;
    bool has169;
    wxString elementTag;
};

// Tells the markers apart from the element tags on the same rectangle, so slideMarkers can pick
// them out.
const wxString kMarkerPrefix = "fixture.";

// Builds a theme in memory and saves it as an archive through the product's own code, so the scan
// reads real files. The folder must exist already.
void writeFixture(const fs::path& folder, const SFixtureTheme& fixture) {
    peru::P<theme::CTheme> theme = peru::newObject<theme::CTheme>();
    theme->setCategory(fixture.category);
    theme->setDuration(4.0);
    // The order matches the format index: 0 is 4:3 and 1 is 16:9. A format that is skipped gets no
    // document, which keeps a theme such as "narrow" out of the 16:9 lists.
    const bool formats[] = {fixture.has43, fixture.has169};
    for (int index = 0; index < 2; ++index) {
        if (!formats[index])
            continue;
        peru::P<theme::CThemeFormat> format = theme->getFormatAt(index);
        peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
        document->setContentBox(format->getRect());
        auto box = peru::newObject<graphics::CGraphicRectangle>(graphics::SRect(10, 10, 40, 20),
                                                                wxPen(*wxBLUE), wxBrush(*wxBLUE));
        // Theme "romance" is tagged "fixture.romance"; the tag goes with the element onto the
        // slide and shows there which theme it came from.
        box->addTag(kMarkerPrefix + fixture.name);
        if (!fixture.elementTag.empty())
            box->addTag(fixture.elementTag);
        document->add(box.get());
        format->setDocument(document);
    }
    theme->save(wxFileName((folder / (fixture.name + ".medtheme")).string()));
}

/// The names a list shows, in its order.
std::vector<std::string> shownNames(CThemeList& list) {
    // Reads the visible rows, so comparing the result checks the filter and the order together.
    std::vector<std::string> names;
    for (long row = 0; row < list.GetItemCount(); ++row)
        names.push_back(list.GetItemText(row).ToStdString());
    return names;
}

using TNames = std::vector<std::string>;

// Runs the main window over theme archives written anew for each test. The application is shared
// by the suite; the folders, the scan and the window are renewed in SetUp.
class CFrameThemesTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        s_home = med::testing::startFrameTestApp();
        ASSERT_TRUE(s_home);
        // wxWidgets has only the BMP handler registered by default; the other image formats need
        // this call.
        wxInitAllImageHandlers();
        // Comes before onInit, so the theme manager is registered when the application
        // initialises.
        registerThemeManager();
        getAppHooks().setApplicationErrorText = [](const wxString&) {};
        ASSERT_TRUE(getMovieEditorApp()->onInit());
        med::testing::usePreviewSkin();
    }

    static void TearDownTestSuite() {
        med::testing::stopFrameTestApp();
    }

    void SetUp() override {
        CMovieEditorApp& app = *getMovieEditorApp();
        // The filter test leaves the aspect at 2, and the aspect decides which themes the lists
        // show.
        app.setAspectRatio(1);
        // Fresh fixtures each test: the program's themes in a folder of the test's own.
        m_programFolder = fs::path(m_folder.path("program-themes"));
        fs::create_directories(m_programFolder / "sub");
        m_userFolder = fs::path(app.getUserThemesFolder().GetPath().ToStdString());
        // The user folder belongs to the suite's home, so themes saved by an earlier test would
        // still be listed. remove_all also copes with a plain file at that path.
        fs::remove_all(m_userFolder);
        fs::create_directories(m_userFolder);
        // The four themes differ where the filters look: romance has a logo tag, travel a subtitle
        // tag in lower case, narrow just a 4:3 format, and mine sits in the user folder with
        // category 1.
        writeFixture(m_programFolder, {"romance", 2, true, true, "med.CThemeCategory.logo"});
        writeFixture(m_programFolder / "sub",
                     {"travel", 3, true, true, "med.cthemecategory.tc_subtitle"});
        writeFixture(m_programFolder, {"narrow", 2, true, false, ""});
        writeFixture(m_userFolder, {"mine", 1, true, true, ""});
        lumi_test::writeBytes((m_userFolder / "broken.medtheme").string(), "not a zip archive");
        // The folder has to be replaced before the refresh, which does the scan. Both scans finish
        // before the window is created, because its lists are expected to be filled from the
        // start.
        app.getThemeManager()->setFolderForTesting(wxFileName::DirName(m_programFolder.string()));
        m_scanLog.clear();
        // Both managers write into one log, so its size counts the rejected archives of the two
        // folders together.
        app.getThemeManager()->refresh([this](const wxString& line) { m_scanLog.push_back(line); });
        app.getUserThemeManager()->refresh(
            [this](const wxString& line) { m_scanLog.push_back(line); });

        app.setFocusWindow(nullptr);
        m_frame = new CSlideshowEditorFrame(nullptr);
        m_frame->SetSize(wxRect(0, 0, 1050, 720));
        m_frame->Show();
        pumpUntil([this] { return m_frame->IsShownOnScreen(); });
        m_frame->getTimeline()->getItemResolver()->stop();
    }
    void TearDown() override {
        if (m_frame)
            m_frame->Destroy();
        pump();
    }

    static bool pumpUntil(const std::function<bool()>& done, int seconds = 20) {
        return peru::testing::pumpUntil(done, seconds);
    }
    static void pump() { peru::testing::pump(); }

    // List 0 shows themes of any kind, 1 those with logos and 2 those with subtitles. at() throws
    // for an index without a list.
    CThemeList& list(int index) const { return *m_frame->getThemeLists().at(size_t(index)); }
    graphics::components::CEditor& editor() const { return *m_frame->getClipEditor()->getEditor(); }
    CSlideshowTrackListBox& timeline() const { return *m_frame->getTimeline(); }

    // Appends pictures of the given length and shows time 1. That lies within the first picture
    // for the lengths used here, so the clip editor has a slide to work on.
    void addPictures(int count, double seconds) {
        for (int i = 0; i < count; ++i)
            timeline().addPicture(wxFileName("/pictures/p" + std::to_string(i) + ".jpg"), seconds,
                                  -1, true);
        m_frame->showTime(1, false);
        pump();
    }

    // The notebook page is set first because it decides what the choice applies to: on page 3 it
    // filters the jingles, on page 0 the themes.
    void chooseCategory(int category, int page = 0) {
        m_frame->getNotebook()->SetSelection(size_t(page));
        wxChoice* choice = nullptr;
        // The choice control is a sibling of the notebook, not one of its pages, so the search
        // goes through the children of their common parent.
        for (wxWindow* child : m_frame->getNotebook()->GetParent()->GetChildren())
            if (auto* found = dynamic_cast<wxChoice*>(child))
                choice = found;
        ASSERT_TRUE(choice);
        // SetSelection sends no event, so the handler has to be triggered by the event built
        // below.
        choice->SetSelection(category);
        wxCommandEvent event(wxEVT_CHOICE, CSlideshowMovieEditorFrame::kCategoryChoiceId);
        event.SetEventObject(choice);
        m_frame->ProcessWindowEvent(event);
    }

    /// Activates the row of `name` in list `index`, as a double click would.
    void activate(int index, const std::string& name) {
        CThemeList& themes = list(index);
        const TNames names = shownNames(themes);
        const auto found = std::find(names.begin(), names.end(), name);
        // Ends this helper when the name is not listed; the calling test is marked failed but goes
        // on.
        ASSERT_NE(found, names.end()) << name;
        const long row = long(found - names.begin());
        // Clears every earlier selection first, so that the handler finds exactly the wanted row
        // selected.
        for (long other = themes.GetFirstSelected(); other >= 0;
             other = themes.GetNextSelected(other))
            themes.Select(other, false);
        themes.Select(row);
        // The same id is sent whichever list is meant; the event object tells the handler which
        // one it was.
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, CSlideshowMovieEditorFrame::kThemeListId);
        event.SetEventObject(&themes);
        m_frame->ProcessWindowEvent(event);
    }

    void press(int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        m_frame->ProcessWindowEvent(event);
    }

    /// The fixture markers of the elements of the slide the clip editor shows, in order.
    TNames slideMarkers() const {
        // Goes through the elements in slide order and strips the prefix, so "fixture.travel"
        // becomes "travel". Tags without the prefix are skipped, and a missing slide gives an
        // empty result.
        TNames markers;
        peru::P<graphics::CGraphicContainer> slide = editor().getDocument();
        for (int index = 0; slide && index < slide->getCount(); ++index)
            for (const wxString& tag : slide->getElement(index)->getTags())
                if (tag.StartsWith(kMarkerPrefix))
                    markers.push_back(tag.Mid(kMarkerPrefix.length()).ToStdString());
        return markers;
    }

    // Set once for the suite and kept for all of its tests.
    static lumi_test::CPinnedHome* s_home;
    lumi_test::CTempFolder m_folder;
    fs::path m_programFolder;
    fs::path m_userFolder;
    // Filled by the callbacks given to the two refresh calls in SetUp.
    std::vector<wxString> m_scanLog;
    CSlideshowEditorFrame* m_frame = nullptr;
};

lumi_test::CPinnedHome* CFrameThemesTest::s_home = nullptr;

TEST_F(CFrameThemesTest, ListsFilterByCategoryAspectAndTagIgnoringCase) {
    // The damaged archive was left out with a line in the log.
    ASSERT_EQ(m_scanLog.size(), 1u);
    EXPECT_NE(m_scanLog[0].Find("broken.medtheme"), wxNOT_FOUND) << m_scanLog[0];
    // The user folder holds two archives, but the damaged one must not become a theme.
    ASSERT_EQ(getMovieEditorApp()->getUserThemeManager()->getThemes().size(), 1u);

    // Aspect 1 leaves out "narrow", which has no 16:9 format, and aspect 2 brings it in. Category
    // 3 with list 1 is empty because travel, the one theme of that category, has a subtitle tag
    // and no logo.
    struct Case {
        int aspect, category, listIndex;
        TNames expected;
    } cases[] = {
        {1, 0, 0, {"romance", "travel", "mine"}},  // program first, subfolders included
        {1, 2, 0, {"romance"}},
        {1, 1, 0, {"mine"}},
        {1, 0, 1, {"romance"}},
        {1, 0, 2, {"travel"}},  // subtitles: the tag in another case
        {1, 3, 1, {}},
        {2, 0, 0, {"narrow", "romance", "travel", "mine"}},  // only 4:3 themes join for 4:3
        {2, 2, 0, {"narrow", "romance"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Set before fill(), which picks the themes for the aspect that is current at that moment.
        getMovieEditorApp()->setAspectRatio(cases[i].aspect);
        CThemeList& themes = list(cases[i].listIndex);
        themes.fill(cases[i].category, cases[i].listIndex);
        EXPECT_EQ(shownNames(themes), cases[i].expected) << i;
        // One picture per theme shown. The same list is filled several times in this loop, so the
        // count would grow past the rows if old pictures were kept.
        EXPECT_EQ(themes.GetImageList(wxIMAGE_LIST_NORMAL)->GetImageCount(),
                  int(cases[i].expected.size()))
            << i;
        EXPECT_EQ(themes.getListIndex(), cases[i].listIndex);
    }
}

TEST_F(CFrameThemesTest, TheCategoryChoiceRefillsTheListsAndShowsTheDeleteButtons) {
    EXPECT_EQ(shownNames(list(0)), (TNames{"romance", "travel", "mine"}));
    // Category 1 is where the user's own themes are, and the delete buttons appear for it alone
    // among the categories tried here.
    chooseCategory(1);
    EXPECT_EQ(m_frame->getNotebook()->GetSelection(), 0);
    EXPECT_EQ(shownNames(list(0)), TNames{"mine"});
    // "mine" carries no element tag, so the logo list has nothing to show for this category.
    EXPECT_EQ(shownNames(list(1)), TNames{});
    for (CMovieEditorButton* button : m_frame->getDeleteThemeButtons())
        EXPECT_TRUE(button->IsShown());
    chooseCategory(2);
    EXPECT_EQ(shownNames(list(0)), TNames{"romance"});
    EXPECT_EQ(shownNames(list(1)), TNames{"romance"});
    for (CMovieEditorButton* button : m_frame->getDeleteThemeButtons())
        EXPECT_FALSE(button->IsShown());

    // On the music-effect page the choice picks the jingles' category; the themes stay.
    CMusicEffectManager& effects = *getMovieEditorApp()->getMusicEffectManager();
    // Without any effect the first item could not supply a category to filter by.
    ASSERT_GT(effects.getItemCount(), 0);
    const int category = effects.getItem(0)->getCategory();
    int expected = 0;
    // The comparison adds 1 for each effect of the category and 0 for the others.
    for (int i = 0; i < effects.getItemCount(); ++i)
        expected += effects.getItem(i)->getCategory() == category;
    chooseCategory(category, 3);
    auto* jingles = dynamic_cast<CMusicEffectList*>(
        m_frame->FindWindow(CSlideshowMovieEditorFrame::kMusicEffectListId));
    ASSERT_TRUE(jingles);
    EXPECT_EQ(jingles->getShownCount(), expected);
    // Strictly fewer, so the check above cannot pass with a list that ignored the category.
    EXPECT_LT(expected, effects.getItemCount());
    // Still the result of category 2: the choice made on the music page did not refill the themes.
    EXPECT_EQ(shownNames(list(0)), TNames{"romance"});
}

TEST_F(CFrameThemesTest, ApplyingTwiceReplacesTheThemeAndOneUndoRestoresIt) {
    // Nothing to lay a theme on: the message, and nothing changes.
    {
        CDialogAnswers answers(wxID_OK);
        // No picture has been added yet, so activating the theme has to end in the message box.
        activate(0, "romance");
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0], "Adding themes is only possible if at least one picture "
                                       "is added to the tracklist.");
    }
    addPictures(2, 8);
    CDialogAnswers answers(wxID_OK);
    activate(0, "romance");
    pump();
    EXPECT_EQ(slideMarkers(), TNames{"romance"});
    // Applying a theme also puts one item into the subtitle row, which stands for the theme on the
    // timeline.
    ASSERT_EQ(timeline().getSubtitleRow().getItemCount(), 1);
    // The theme's own duration (4 s) times its element.
    EXPECT_DOUBLE_EQ(timeline().getSubtitleRow().getItem(0)->getDuration(), 4.0);
    EXPECT_TRUE(m_frame->isModified());

    activate(0, "travel");
    EXPECT_EQ(slideMarkers(), TNames{"travel"});
    // Still one item: the second theme took over the place of the first and did not add to it.
    EXPECT_EQ(timeline().getSubtitleRow().getItemCount(), 1);
    // A logo list replaces only the logo elements of a theme, and adds only logos.
    activate(1, "romance");
    pump();
    // Travel's rectangle is tagged as a subtitle, so laying on a logo leaves it alone and romance
    // is added behind it.
    EXPECT_EQ(slideMarkers(), (TNames{"travel", "romance"}));

    // The slide went from romance to travel to travel with the romance logo. Each undo takes back
    // one whole application, so two of them lead to romance again.
    editor().undo();
    EXPECT_EQ(slideMarkers(), TNames{"travel"});
    editor().undo();
    EXPECT_EQ(slideMarkers(), TNames{"romance"});
    EXPECT_EQ(timeline().getSubtitleRow().getItemCount(), 1);
    // Redo repeats just the step from romance to travel; the logo would need a second redo.
    editor().redo();
    EXPECT_EQ(slideMarkers(), TNames{"travel"});
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(CFrameThemesTest, ACorruptArchiveShowsTheMessageAndChangesNothing) {
    addPictures(1, 8);
    activate(0, "romance");
    // The archive broke after the scan.
    lumi_test::writeBytes((m_programFolder / "sub" / "travel.medtheme").string(), "PK garbage");
    {
        CDialogAnswers answers(wxID_OK);
        // Travel is still listed from the scan in SetUp, so the damage shows up when the theme is
        // applied.
        activate(0, "travel");
        ASSERT_EQ(answers.messages.size(), 1u);
        // Only the fixed first part is compared; the reason that follows the blank line is left
        // open.
        EXPECT_TRUE(answers.messages[0].StartsWith("The theme could not be applied.\n\n"))
            << answers.messages[0];
    }
    EXPECT_EQ(slideMarkers(), TNames{"romance"});
    // The broken theme keeps its row: a failed application does not scan the folders again.
    EXPECT_EQ(shownNames(list(0)), (TNames{"romance", "travel", "mine"}));
    EXPECT_TRUE(m_frame->IsShown());
    // wxWidgets can store an exception that leaves an event handler and throw it again here, so
    // this shows that none escaped.
    EXPECT_NO_THROW(wxTheApp->RethrowStoredException());
}

TEST_F(CFrameThemesTest, SavingNamesTheFileSafelyAndNeverOverwrites) {
    addPictures(1, 8);
    activate(0, "romance");
    // A picture-information text stays out of the saved theme.
    peru::P<graphics::CGraphicText> info;
    graphics::CGraphicText::create(info);
    // The tag is what marks the text for exclusion, so it is set before the element joins the
    // slide.
    info->addTag(CTrackListBox::kPictureInformationTag);
    editor().getDocument()->add(info.get());

    // The slash in "a/b" becomes an underscore and gives a_b. The second name is a_b already,
    // meets the existing file and gets the suffix " (1)".
    for (const char* name : {"a/b", "a_b"}) {
        CDialogAnswers answers(wxID_OK, name);
        press(CSlideshowVideoEditorPanelEditor::kThemeButton);
        EXPECT_EQ(answers.nameDialogs, 1);
        // The streamed message is evaluated on failure alone, when there is at least one element
        // to read.
        EXPECT_TRUE(answers.messages.empty()) << answers.messages[0];
    }
    const fs::path first = m_userFolder / "a_b.medtheme";
    const fs::path second = m_userFolder / "a_b (1).medtheme";
    for (const fs::path& file : {first, second}) {
        ASSERT_TRUE(fs::exists(file)) << file;
        // unzip -t checks the stored checksums and its exit code is 0 for an intact archive.
        EXPECT_EQ(lumi_test::run("unzip -tq '" + file.string() + "' > /dev/null"), 0) << file;
        // The exit code is that of xmllint, the last command of the pipe. If theme.xml were
        // missing it would get empty input and fail as well.
        EXPECT_EQ(lumi_test::run("unzip -p '" + file.string() + "' theme.xml | xmllint --noout -"),
                  0);
    }
    const std::string xml =
        lumi_test::runTool("unzip -p '" + first.string() + "' theme.xml").output;
    // The marker proves that the slide's element was saved, so the missing information text below
    // is not due to an empty theme.
    EXPECT_NE(xml.find("fixture.romance"), std::string::npos);
    EXPECT_EQ(xml.find(CTrackListBox::kPictureInformationTag), std::string::npos);
    // The slide came from romance with category 2, but a saved theme goes into the user's category
    // 1.
    EXPECT_NE(xml.find("category=\"1\""), std::string::npos);

    // The library shows the user's own themes, the new ones among them.
    EXPECT_EQ(m_frame->getDeleteThemeButtons()[0]->IsShown(), true);
    // The numbered copy comes first, which fits an order by file name: in "a_b (1).medtheme" a
    // space follows the common part, and it sorts before the dot of "a_b.medtheme".
    EXPECT_EQ(shownNames(list(0)), (TNames{"a_b (1)", "a_b", "mine"}));

    // Cancel writes nothing.
    CDialogAnswers cancel(wxID_OK);
    // With no name given the dialog is cancelled, so it opens once and saves nothing.
    press(CSlideshowVideoEditorPanelEditor::kThemeButton);
    EXPECT_EQ(cancel.nameDialogs, 1);
    // The four entries are mine, the broken archive and the two themes saved above.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_userFolder), fs::directory_iterator()), 4);
}

TEST_F(CFrameThemesTest, FileNamesOfUserThemes) {
    const wxFileName folder = wxFileName::DirName(m_userFolder.string());
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"a/b", "a_b.medtheme"},
        {"x<y>z:\"|?*", "x_y_z_____.medtheme"},
        {"back\\slash\ttab", "back_slash_tab.medtheme"},
        {"mine", "mine (1).medtheme"},
        {"..", "...medtheme"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const wxFileName file = CSlideshowMovieEditorFrame::userThemeFile(folder, cases[i].name);
        // The folder must stay the same for names with separators or dots, so a typed name cannot
        // lead to another place.
        EXPECT_EQ(file.GetPath(), folder.GetPath()) << i;
        EXPECT_EQ(file.GetFullName(), cases[i].expected) << i;
    }
}

TEST_F(CFrameThemesTest, DeleteAsksFirst) {
    chooseCategory(1);
    // Category 1 lists just "mine", so row 0 is that theme.
    list(0).Select(0);
    const fs::path mine = m_userFolder / "mine.medtheme";
    {
        CDialogAnswers answers(wxID_NO);
        press(CSlideshowMovieEditorFrame::kDeleteThemeButtonId);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0], "Do you really want to delete the selected theme?");
    }
    // Answering no must leave the file and the row as they were, which also lets the next block
    // use the same selection.
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_EQ(shownNames(list(0)), TNames{"mine"});
    {
        CDialogAnswers answers(wxID_YES);
        press(CSlideshowMovieEditorFrame::kDeleteThemeButtonId);
        // The question alone; a successful deletion shows no further box.
        EXPECT_EQ(answers.messages.size(), 1u);
    }
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_EQ(shownNames(list(0)), TNames{});
    // No row selected, or a button without a list: nothing is asked.
    CDialogAnswers answers(wxID_YES);
    // The list is empty after the deletion, so this press finds no selection.
    press(CSlideshowMovieEditorFrame::kDeleteThemeButtonId);
    press(CSlideshowMovieEditorFrame::kDeleteThemeButtonId + 9);
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(CFrameThemesTest, AFailedSaveShowsTheMessageAndAVanishedThemeDeletesNothing) {
    addPictures(1, 8);
    activate(0, "romance");
    chooseCategory(1);
    // Selected now, because the last part of the test deletes this row after its file has gone.
    list(0).Select(0);
    // The user's folder is no folder: nothing can be written into it.
    fs::remove_all(m_userFolder);
    // A plain file under the folder's name makes writing below it fail whatever rights the test
    // runs with.
    lumi_test::writeBytes(m_userFolder.string(), "a file");
    {
        CDialogAnswers answers(wxID_OK, "holiday");
        press(CSlideshowVideoEditorPanelEditor::kThemeButton);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(answers.messages[0].StartsWith("The theme could not be saved.\n\n"))
            << answers.messages[0];
    }
    // The failed save neither switched the category nor read the folder again.
    EXPECT_EQ(shownNames(list(0)), TNames{"mine"});

    // The theme's file went behind the editor's back: nothing to delete, the lists stay.
    fs::remove(m_userFolder);
    // An empty folder takes the place of the plain file, so the path is usable again but
    // mine.medtheme is missing.
    fs::create_directories(m_userFolder);
    {
        CDialogAnswers answers(wxID_YES);
        press(CSlideshowMovieEditorFrame::kDeleteThemeButtonId);
        // One box, the question itself: the missing file brings up no error message after it.
        EXPECT_EQ(answers.messages.size(), 1u);
    }
    EXPECT_EQ(shownNames(list(0)), TNames{"mine"});
    EXPECT_TRUE(m_frame->IsShown());
}

}  // namespace
}  // namespace med
