// The editor's clipboard commands over the X11 CLIPBOARD selection with xclip
// as the other client (our copy read back and judged by unzip and xmllint,
// pictures, texts and broken data put there by xclip, an xclip stopped while it
// owns the clipboard), and one session of a
// shown editor driven by xdotool: click, copy, paste, delete, undo and the
// context menu, captured and judged against a reviewed reference picture.
#include "graphics/components/editor.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "graphics/clipboard.h"
#include "graphics/components/screen_driver.h"
#include "graphics/components/view_fixture.h"
#include "graphics/data_object_graphic_document.h"
#include "graphics/element_types.h"
#include "graphics/graphic_text.h"
#include "peru/cast.h"
#include "support/child_process.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace graphics::components::test {
namespace {

// Exercises copy and paste through the real system clipboard, with a second process as the owner
// or the reader. Under X11 the data moves only when the reader asks and the owner answers, so the
// helpers run the main loop while they wait and the tests keep the xclip object alive during a
// paste. The clipboard tests call editor commands directly and look at the document, the selection
// and the undo history. The session test has its own frame and sends mouse and key input instead,
// each step building on the state the last one left.
const std::string kFormat = CDataObjectGraphicDocument::kFormatName;

class EditorClipboardTest : public CViewTest {
protected:
    // The base set-up has to come first, because the editor is created as a child of m_frame.
    void SetUp() override {
        CViewTest::SetUp();
        m_editor = new CEditor(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300), wxNO_BORDER);
        m_editor->SetClientSize(400, 300);
        m_document = documentOf(SRect(0, 0, 400, 300));
        m_editor->setDocument(m_document);
    }
    /// Copies a document of `elements` (not the edited one) to the clipboard.
    static void copyElements(std::initializer_list<CGraphicElement*> elements) {
        // The 10 by 10 page is only a carrier: callers pass elements that lie far outside it, such
        // as one at 50, 60.
        CClipboard::get()->copy(*documentOf(SRect(0, 0, 10, 10), elements));
    }
    /// What `xclip -o -t target` reads from the clipboard we own, in `path`.
    void readAs(const std::string& target, const std::string& path) {
        lumi_test::CChildProcess xclip({"xclip", "-selection", "clipboard", "-o", "-t", target}, {},
                                       path);
        // A blocking wait would hang here: this process owns the selection and answers xclip's
        // request from its event handling. A failed ASSERT leaves only this helper, so the calling
        // test goes on and fails at its own checks.
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return xclip.hasEnded(); }));
    }
    /// xclip offers the file as `target` until another owner comes. The owner
    /// is asked each time: the kept answer may still be the earlier xclip's.
    std::unique_ptr<lumi_test::CChildProcess> offer(const std::string& target,
                                                    const std::string& path) {
        // With -quiet xclip stays in the foreground. Otherwise it would fork, and the process held
        // here would no longer be the one that owns the clipboard and can be stopped by a signal.
        auto xclip = std::make_unique<lumi_test::CChildProcess>(std::vector<std::string>{
            "xclip", "-quiet", "-selection", "clipboard", "-t", target, "-i", path});
        // This must be EXPECT, since ASSERT cannot be used in a function that returns a value. The
        // wait is also expected to succeed for broken data, so the paste command is enabled by the
        // offered target and not by the content.
        EXPECT_TRUE(peru::testing::runMainLoopUntil([&] {
            m_editor->forgetPasteAnswer();
            return CClipboard::get()->refresh() && m_editor->isCommandEnabled(kCmdPaste);
        }));
        // The caller keeps this in a local until its pastes are done, because the data is fetched
        // from the living xclip at the moment of the paste.
        return xclip;
    }
    // The recipe runs inside the temporary folder and must itself create the file called `name`;
    // only its exit code is checked.
    std::string fixture(const std::string& name, const std::string& recipe) {
        EXPECT_EQ(lumi_test::runTool("cd '" + m_folder.path() + "' && " + recipe).exitCode, 0);
        return m_folder.path() + "/" + name;
    }

    lumi_test::CTempFolder m_folder;
    // Not deleted by the test: wxWidgets destroys a child window together with its parent.
    CEditor* m_editor = nullptr;
    peru::P<CGraphicDocument> m_document;
};

TEST_F(EditorClipboardTest, OurCopyOffersAnArchiveWhoseDocumentIsWellFormed) {
    auto a = rectangleAt(SRect(10, 10, 20, 20));
    m_document->add(a);
    m_editor->setSelection({a}, true);
    m_editor->runCommand(kCmdCopy);
    const std::string targets = m_folder.path() + "/targets";
    // TARGETS is the special X11 target that answers with the list of formats the owner offers.
    readAs("TARGETS", targets);
    EXPECT_NE(lumi_test::readBytes(targets).find(kFormat), std::string::npos);
    const std::string archive = m_folder.path() + "/copy.zip";
    readAs(kFormat, archive);
    // The exit code of a pipe is that of its last command, so xmllint decides. An archive without
    // this entry fails too, as xmllint then gets empty input.
    const auto judged = lumi_test::runTool("unzip -p '" + archive +
                                           "' graphic-document.xml | xmllint --noout - 2>&1");
    EXPECT_EQ(judged.exitCode, 0) << judged.output;
}

TEST_F(EditorClipboardTest, OutsidePicturesAndTextsPasteAsOneElement) {
    const struct {
        const char* what;
        const char* target;
        // The text case writes to pic.png as well. The name is only a file name here; the kind of
        // data is told by the target.
        const char* recipe;
        int type;
    } cases[] = {
        {"picture", "image/png", "convert -size 40x20 xc:red pic.png", kTypeImage},
        {"text", "UTF8_STRING", "printf hello > pic.png", kTypeText},
    };
    for (const auto& c : cases) {
        // Emptying the page before each case makes count 1 and index 0 mean the element of this
        // very paste.
        m_document->clear();
        m_document->setContentBox(SRect(0, 0, 400, 300));
        auto xclip = offer(c.target, fixture("pic.png", c.recipe));
        m_editor->runCommand(kCmdPaste);
        ASSERT_EQ(m_document->getCount(), 1) << c.what;
        peru::P<CGraphicElement> pasted = m_document->getElement(0);
        EXPECT_EQ(pasted->getType(), c.type) << c.what;
        // The place is given by the centre, so it is the same for a picture and a text of
        // different sizes.
        EXPECT_EQ(pasted->getCenter(), SPoint(35, 35)) << c.what;
        EXPECT_EQ(m_editor->getSelection(), std::vector<peru::P<CGraphicElement>>{pasted});
        // The picture is 40 by 20 pixels, so a width of 120 goes with a height of 60 when its
        // shape is kept.
        if (c.type == kTypeText)
            EXPECT_EQ(peru::query<CGraphicText>(pasted.get())->getPlainText(), "hello");
        else
            EXPECT_EQ(pasted->getSize(), SPoint(120, 60)) << c.what;  // 0.3 x 400, fitted
    }
}

TEST_F(EditorClipboardTest, APictureWinsOverTextBesideIt) {
    {
        // The locker closes the clipboard at the end of this block, before the paste command reads
        // it.
        wxClipboardLocker open;
        // Plain new is right here: the composite owns the objects added to it, and the clipboard
        // takes ownership of the composite in SetData.
        auto* both = new wxDataObjectComposite;
        both->Add(new wxBitmapDataObject(wxBitmap(8, 8)));
        both->Add(new wxTextDataObject("words"));
        wxTheClipboard->SetData(both);
    }
    m_editor->runCommand(kCmdPaste);
    ASSERT_EQ(m_document->getCount(), 1);
    EXPECT_EQ(m_document->getElement(0)->getType(), kTypeImage);
}

TEST_F(EditorClipboardTest, PastedDocumentsKeepTheirPlaceOnlyInsideThePage) {
    copyElements({rectangleAt(SRect(50, 60, 20, 20))});
    m_editor->runCommand(kCmdPaste);
    ASSERT_EQ(m_document->getCount(), 1);
    // The copied square spans 50 to 70 and 60 to 80, inside the 400 by 300 page, so its centre
    // stays at 60, 70.
    EXPECT_EQ(m_document->getElement(0)->getCenter(), SPoint(60, 70));

    copyElements({rectangleAt(SRect(1000, 1000, 20, 20)), rectangleAt(SRect(1040, 1000, 20, 20))});
    m_editor->runCommand(kCmdPaste);
    ASSERT_EQ(m_document->getCount(), 3);
    // Both squares lie outside the page and are moved as one block. Their common box, 1000 to 1060
    // by 1000 to 1020, has its centre at 1030, 1010, which goes to 35, 35. The shift of -995, -975
    // turns the centres 1010, 1010 and 1050, 1010 into 15, 35 and 55, 35, keeping their distance
    // of 40.
    EXPECT_EQ(m_document->getElement(1)->getCenter(), SPoint(15, 35));
    EXPECT_EQ(m_document->getElement(2)->getCenter(), SPoint(55, 35));
    // The selection is replaced by the pasted pair; the element from the first paste is not in it.
    EXPECT_EQ(m_editor->getSelectionCount(), 2);

    copyElements({rectangleAt(SRect(0, 0, 10, 10))});
    m_editor->runCommand(kCmdPasteAndResize);
    ASSERT_EQ(m_document->getCount(), 4);
    // The square is stretched to fill the page, so this command does not keep the proportions.
    EXPECT_EQ(m_document->getElement(3)->getSize(), SPoint(400, 300));
    EXPECT_EQ(m_document->getElement(3)->getCenter(), SPoint(200, 150));
}

TEST_F(EditorClipboardTest, DataThatIsNoDocumentPastesNothing) {
    // The archive built from this is a sound zip with the expected entry name, and the fault lies
    // in the XML, whose tags are never closed. The random bytes below fail earlier, as they are no
    // archive.
    fixture("graphic-document.xml",
            "printf '<project version=\"1\"><image' > graphic-document.xml");
    const std::string broken = fixture("broken.zip", "zip -q broken.zip graphic-document.xml");
    const std::string junk = fixture("junk", "head -c 3000 /dev/urandom > junk");
    for (const std::string& path : {broken, junk}) {
        // Both files are offered under the editor's own format name, so they are announced as
        // graphic documents.
        auto xclip = offer(kFormat, path);
        EXPECT_NO_THROW(m_editor->runCommand(kCmdPaste)) << path;
        EXPECT_NO_THROW(m_editor->runCommand(kCmdPasteAndResize)) << path;
        EXPECT_EQ(m_document->getCount(), 0) << path;
        // A paste that adds nothing must not leave an undo step that would do nothing.
        EXPECT_FALSE(m_editor->getOperationHistory()->canUndo()) << path;
    }
}

TEST_F(EditorClipboardTest, AnEmptyTextPastesNothing) {
    // Read as the text of an owner that stopped answering between the question and the read.
    auto xclip = offer("UTF8_STRING", fixture("empty", ": > empty"));
    m_editor->runCommand(kCmdPaste);
    EXPECT_EQ(m_document->getCount(), 0);
    EXPECT_FALSE(m_editor->getOperationHistory()->canUndo());
}

TEST_F(EditorClipboardTest, AStoppedOwnerHoldsNeitherTheUpdatePassNorAPaste) {
    auto xclip = offer("UTF8_STRING", fixture("words", "printf hello > words"));
    // Stopped, it keeps the clipboard and answers nothing.
    xclip->signal(SIGSTOP);
    const auto started = std::chrono::steady_clock::now();
    for (int pass = 0; pass < 20; ++pass) {
        // Without this the kept answer would be used again, and the loop would not show what
        // asking a silent owner costs. Twenty passes within 500 ms leave 25 ms for each on
        // average.
        m_editor->forgetPasteAnswer();
        EXPECT_TRUE(m_editor->isCommandEnabled(kCmdPaste)) << "the last answer stays";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    for (int id : {kCmdPaste, kCmdPasteAndResize}) {
        const auto pasting = std::chrono::steady_clock::now();
        m_editor->runCommand(id);
        // A paste really needs the data, so it may wait for the owner for a while, but it has to
        // give up. The time is taken anew for each command.
        EXPECT_LT(std::chrono::steady_clock::now() - pasting, std::chrono::seconds(6)) << id;
        EXPECT_EQ(m_document->getCount(), 0) << id;
    }
    EXPECT_FALSE(m_editor->getOperationHistory()->canUndo());
}

/// A shown editor driven by xdotool.
class EditorSessionTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the one of the base class, so the base version runs only if
        // it is called here.
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, kTitle, wxPoint(0, 0), wxDefaultSize,
                              wxDEFAULT_FRAME_STYLE);
        m_frame->SetClientSize(360, 240);
        m_editor = new CEditor(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(360, 240), wxNO_BORDER);
        m_editor->clearStyle(kStyleHints);
        m_editor->showCaption(false);
        m_editor->setBackground(SFill(wxColour(235, 235, 235), wxColour(235, 235, 235), 1));
        m_editor->updateAccelerators();
        m_a = rectangleAt(SRect(20, 30, 30, 20), wxColour(40, 120, 200));
        m_b = rectangleAt(SRect(90, 30, 30, 20), wxColour(200, 120, 40));
        m_document = documentOf(SRect(0, 0, 160, 100), {m_a, m_b});
        m_editor->setDocument(m_document);
        m_frame->Show();
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return m_editor->IsShownOnScreen(); }));
        // IsShownOnScreen reports what wxWidgets has been told, not what the window manager has
        // done, so mapping and the first painting get some more time.
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
    }
    void TearDown() override { m_frame->Destroy(); }
    std::string screenAt(const SPoint& p) {
        // Document coordinates are fractional after scaling; they are rounded to whole pixels
        // before the step from window to screen.
        const SPoint w = m_editor->documentToWindow(p);
        return screenPoint(
            m_editor->ClientToScreen(wxPoint(int(std::lround(w.x)), int(std::lround(w.y)))));
    }

    static constexpr const char* kTitle = "lumi editor session test";
    wxFrame* m_frame = nullptr;
    CEditor* m_editor = nullptr;
    peru::P<CGraphicDocument> m_document;
    peru::P<CGraphicRectangle> m_a, m_b;
};

TEST_F(EditorSessionTest, ClickCopyPasteDeleteUndoAndTheContextMenu) {
    // The point 35, 40 is the centre of m_a: 20 + 15 and 30 + 10.
    driveScreen("mousemove " + screenAt(SPoint(35, 40)) + " click 1");
    ASSERT_EQ(m_editor->getSelection(), std::vector<peru::P<CGraphicElement>>{m_a});
    // Key strokes go to the window that has the input focus, which is found here by its title.
    driveScreen("search --name '" + std::string(kTitle) + "' windowfocus sleep 0.2");
    driveScreen("key ctrl+c");
    ASSERT_TRUE(
        peru::testing::runMainLoopUntil([] { return CClipboard::get()->hasGraphicDocument(); }));
    driveScreen("key ctrl+v");
    ASSERT_EQ(m_document->getCount(), 3);
    peru::P<CGraphicElement> pasted = m_document->getElement(2);
    // The copy lies inside the page and keeps its place, so it covers m_a exactly. The Delete
    // below therefore relies on the selection, not on the position.
    EXPECT_EQ(pasted->getCenter(), m_a->getCenter());
    EXPECT_EQ(m_editor->getSelection(), std::vector<peru::P<CGraphicElement>>{pasted});
    driveScreen("key Delete");
    EXPECT_EQ(m_document->getCount(), 2);
    driveScreen("key ctrl+z");
    EXPECT_EQ(m_document->getCount(), 3);

    // The menu runs its own loop: a timer inside it captures the screen and
    // closes the menu again.
    lumi_test::CTempFolder folder;
    const std::string shot = folder.path("context_menu.png");
    bool grabbed = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // The picture is taken before Escape is sent, otherwise the menu would be gone from it.
        grabbed = lumi_test::grabScreen(0, 0, 480, 480, shot);
        lumi_test::runTool("xdotool key Escape");
    });
    // The timer is started before the click, because the menu's own loop may hold up the code that
    // follows.
    timer.StartOnce(800);
    // The point 105, 40 is the centre of m_b. The right click also moves the selection there from
    // the pasted element, as checked below.
    driveScreen("mousemove " + screenAt(SPoint(105, 40)) + " click 3");
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return grabbed; }));
    peru::testing::runMainLoopFor(std::chrono::milliseconds(200));
    EXPECT_EQ(m_editor->getSelection(), std::vector<peru::P<CGraphicElement>>{m_b});

    const std::string reference = graphics::test::referencePath("editor_context_menu.png");
    // Only the first character is compared, so a value such as 10 counts too. The reference is
    // then overwritten and the test ends without comparing.
    if (const char* write = std::getenv("LUMI_WRITE_REFERENCES"); write && *write == '1') {
        lumi_test::runTool("cp '" + shot + "' '" + reference + "'");
        return;
    }
    const long differing = lumi_test::differingPixels(reference, shot, "3%");
    // A negative count would pass the upper limit below, so it is ruled out first.
    EXPECT_GE(differing, 0);
    EXPECT_LT(differing, 2000);  // of 230,400; texts differ by font hinting only
}

}  // namespace
}  // namespace graphics::components::test
