// The Ken Burns dialog under Xvfb, run modally over a picture made by
// ImageMagick: the geometry of the two windows as a table, drag limits,
// nested hit tests, swap and same size, templates, OK and Cancel, refused
// pictures, the preview's texts through a stand-in slideshow writer and a
// recording preview seam, and a real drag of the "End" window's corner with
// xdotool.
#include "med/effects/ken_burns_dialog.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>

#include "graphics/paint_context.h"
#include "med/dialogs/dialog_test_fixture.h"
#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_effect_list.h"
#include "med/effects/ken_burns_preview_writer.h"
#include "med/shell/app_hooks.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/xml_text.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "moviedisc/preview/skin_manager.h"
#include "moviedisc/preview/wx_preview_error.h"
#include "peru/wxutil/wx_string.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/paced_sink_device.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using moviedisc::wx::preview::CwxOverlayPreviewPanel;
using moviedisc::wx::preview::CwxPreviewPanel;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

// Runs the Ken Burns dialog over a picture and edits its start and end windows, through the
// dialog's methods in most tests and with the real pointer in some. runWith queues a test's lambda
// and calls run; the lambda works inside the modal loop, a button ends it, and the parameters
// passed in then show what was written. Rectangles are in document units, in which the fixture's
// picture gives a frame of 600 x 337; pointer positions are converted from them to the screen.
// Previews are recorded, not played.
constexpr double kAspect = 16.0 / 9.0;
// The windows' aspect: that of the 600 x 337 frame.
constexpr double kFrameAspect = 600.0 / 337.0;

// The slideshow writer's stand-in: the picture's filter with the six values,
// written through the movie description's own classes.
SKenBurnsPreviewTexts writeTestPreview(const SKenBurnsPreviewPicture& picture) {
    // The duration becomes an attribute of the filter and the six values its parameters, so the
    // preview test can look for them as plain text.
    moviedisc::infilexml::CFilter filter(picture.duration, u"kenburns");
    picture.values->addToFilter(filter);
    SKenBurnsPreviewTexts texts;
    texts.videoText = wxutil::toWxString(moviedisc::infilexml::xmlNodeToString(filter, u"filter"));
    texts.audioText = "<audiotracklist/>";
    return texts;
}

// The result is in document units, whatever size the editor has on the screen.
graphics::SRect rectOf(const CKenBurnsDialog::CInitDocumentResult& result) {
    return result.getElement()->getBoundingRect();
}

// Owns the services as a member, so a test can change one of them and build another dialog with
// makeDialog.
class CKenBurnsDialogTest : public med_dialogs_test::CDialogTest {
protected:
    void SetUp() override {
        CDialogTest::SetUp();
        // 2:1, so that the picture (600 x 300) stays inside a 600 x 337 frame.
        ASSERT_EQ(lumi_test::runTool("convert -size 1000x500 gradient:red-blue '" +
                                     m_folder.path("picture.png") + "'")
                      .exitCode,
                  0);
        // The preview panel takes its skin from this global manager and not from m_skins, so both
        // have to be set up.
        moviedisc::wx::preview::getSkinManager()->setSkinFolder(
            wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/wxpreview"));
        // The hook is global to the process, which is why TearDown sets it back to null.
        getAppHooks().writeKenBurnsPreview = &writeTestPreview;
        SKenBurnsDialogServices& services = m_services;
        services.skins = m_skins.get();
        services.builtInTemplates = CKenBurnsEffectListLoader::create();
        // Nothing writes this file beforehand, so a test starts without user templates, and those
        // it adds stay in its own folder.
        services.userTemplateFile = wxFileName(m_folder.path("user.xml"));
        services.templateSkinFolder =
            wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default");
        services.filterFolder = "file:///program/filter/";
        services.animationsFolder = "file:///program/animations/";
        // The panel gets a sink device that runs by a clock, so no sound card is needed.
        services.makePreviewPanel = [](wxWindow* parent) {
            auto device = peru::newObject<lumi_test::CPacedSinkDevice>(
                &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat());
            moviedisc::wx::preview::SPlayerServices player{nullptr, device, nullptr, nullptr};
            return new CwxOverlayPreviewPanel(parent, wxID_ANY, &player);
        };
        // Only records the call; the panel and the preview of one call have the same index in the
        // two lists.
        services.showEffectPreview = [this](CwxPreviewPanel& panel,
                                            const SKenBurnsEffectPreview& preview) {
            m_previewPanels.push_back(&panel);
            m_previews.push_back(preview);
        };
        m_dialog = new CKenBurnsDialog(m_frame, services);
    }
    /// A further dialog over the same services.
    CKenBurnsDialog* makeDialog() { return new CKenBurnsDialog(m_frame, m_services); }
    void TearDown() override {
        getAppHooks().writeKenBurnsPreview = nullptr;
        // The pointer is still null when SetUp stopped at its assertion before making the dialog,
        // because TearDown runs even then.
        if (m_dialog)
            m_dialog->Destroy();
        CDialogTest::TearDown();
    }
    /// Runs the dialog on the picture; `during` runs inside, then `button`
    /// ends the dialog.
    bool runWith(CKenBurnsParams& values, const std::function<void()>& during,
                 const char* button = "OkButton") {
        // The function is copied into the queued call. An ASSERT that fails in it leaves only that
        // function, so the click below still ends the dialog and the run does not hang.
        m_dialog->CallAfter([this, during, button] {
            during();
            click(*m_dialog, button);
        });
        // The result is true for OK and false for Cancel. The 6.5 is the picture's duration, which
        // the preview test finds again in the video text.
        return m_dialog->run(wxFileName(m_folder.path("picture.png")), 6.5, 0, kAspect, values);
    }
    // The tests call start and end only from inside runWith, while the dialog has a picture
    // loaded.
    CKenBurnsDialog::CInitDocumentResult& start() { return *m_dialog->getStartResult(); }
    CKenBurnsDialog::CInitDocumentResult& end() { return *m_dialog->getEndResult(); }

    lumi_test::CTempFolder m_folder;
    SKenBurnsDialogServices m_services;
    CKenBurnsDialog* m_dialog = nullptr;
    std::vector<SKenBurnsEffectPreview> m_previews;
    std::vector<CwxPreviewPanel*> m_previewPanels;
};

// The rectangles come from divisions such as 600 / 1.1, so they are compared with a small
// tolerance; the text tells which case failed.
void expectRect(const graphics::SRect& rect, double x, double y, double width, double height,
                const std::string& what) {
    EXPECT_NEAR(rect.x, x, 1e-6) << what;
    EXPECT_NEAR(rect.y, y, 1e-6) << what;
    EXPECT_NEAR(rect.width, width, 1e-6) << what;
    EXPECT_NEAR(rect.height, height, 1e-6) << what;
}

TEST_F(CKenBurnsDialogTest, WindowGeometryFromValues) {
    CKenBurnsParams values;
    runWith(values, [&] {
        EXPECT_EQ(m_dialog->getFrameSize(), wxSize(600, 337));
        expectRect(rectOf(start()), 0, 0, 600, 337, "start at (0, 0, 0)");
        struct SCase {
            double x, y, z;
            double left, top, width;
            const char* what;
        };
        // A zoom z takes 2 * z * 600 / 1.1 off the frame's width: 0.15 leaves about 436.4 and 0.1
        // about 490.9. The height follows from the frame's aspect.
        const double w15 = 600 - 2 * 0.15 * 600 / 1.1;
        const double w10 = 600 - 2 * 0.1 * 600 / 1.1;
        // In the second row x = 0.1 puts the centre 30 to the left of the middle, at 270, and y =
        // 0.1 puts it 33.7 below, at 168.5 + 33.7 = 202.2. So a positive x moves left and a
        // positive y moves down. The last three rows would cross an edge and are pushed back until
        // they touch it, with their size kept.
        const SCase cases[] = {
            {0, 0, 0, 0, 0, 600, "whole frame"},
            {0.1, 0.1, 0.15, 270 - w15 / 2, 202.2 - w15 / kFrameAspect / 2, w15,
             "zoomed and moved"},
            {1, 0, 0.1, 0, 168.5 - w10 / kFrameAspect / 2, w10, "past the left edge: moved right"},
            {0, -0.5, 0.1, 300 - w10 / 2, 0, w10, "past the top edge: moved down"},
            {-1, 0.5, 0.1, 600 - w10, 337 - w10 / kFrameAspect, w10, "past right and bottom"},
        };
        for (const SCase& c : cases) {
            m_dialog->valuesToElement(start(), c.x, c.y, c.z);
            expectRect(rectOf(start()), c.left, c.top, c.width, c.width / kFrameAspect, c.what);
        }
        // Read back, the window moved inside gives a smaller x than asked.
        m_dialog->valuesToElement(start(), 1, 0, 0.1);
        double x, y, z;
        m_dialog->elementToValues(start(), x, y, z);
        EXPECT_LT(x, 1);
        // The zoom survives because a window past the edge is moved, not resized.
        EXPECT_NEAR(z, 0.1, 1e-9);
    });
}

TEST_F(CKenBurnsDialogTest, WindowsKeepTheirAspectAndAFifthOfTheFrame) {
    CKenBurnsParams values;
    runWith(values, [&] {
        CKenBurnsDialog::CKenBurnsElement& element = *end().getElement();
        // The width decides: 10 is raised to a fifth of 600, which is 120, and the height asked
        // for gives way to 120 * 337 / 600 = 67.4.
        element.setSize(graphics::SPoint(10, 300));
        EXPECT_NEAR(element.getSize().x, 120, 1e-9);
        EXPECT_NEAR(element.getSize().y, 120 / kFrameAspect, 1e-9);
        // A width of 300 is large enough to be kept, and the height of 10 becomes 168.5.
        element.setSize(graphics::SPoint(300, 10));
        EXPECT_NEAR(element.getSize().y, 300 / kFrameAspect, 1e-9);
    });
}

TEST_F(CKenBurnsDialogTest, NestedWindowsAreHitInnerFirst) {
    CKenBurnsParams values;
    runWith(values, [&] {
        CKenBurnsDialog::CKenBurnsEditor& editor = *m_dialog->getEditor();
        // hitTest takes window coordinates and a paint context, so the centre is converted first
        // and a client DC is made for the call.
        const auto hitAtCentreOf = [&](CKenBurnsDialog::CInitDocumentResult& result) {
            const graphics::SPoint centre =
                editor.documentToWindow(result.getElement()->getCenter());
            wxClientDC dc(&editor);
            graphics::SPaintContext context(&dc, &editor);
            return editor.hitTest(int(centre.x), int(centre.y), context, 0x11);
        };
        // The end window inside the start window.
        m_dialog->valuesToElement(start(), 0, 0, 0);
        m_dialog->valuesToElement(end(), 0, 0, 0.3);
        // Compares the pointers, so the hit has to be the very element and not one with an equal
        // rectangle.
        EXPECT_EQ(hitAtCentreOf(end()).get(), end().getElement().get());
        // The start window inside the end window: the start is found although
        // the end window lies above it.
        m_dialog->valuesToElement(start(), 0.1, 0, 0.3);
        m_dialog->valuesToElement(end(), 0, 0, 0);
        // A test that took the topmost window first would return the end window, which fills the
        // frame and covers this point too.
        EXPECT_EQ(hitAtCentreOf(start()).get(), start().getElement().get());
    });
}

TEST_F(CKenBurnsDialogTest, SwapTwiceRestoresAndSameSizeKeepsTheEndCentre) {
    CKenBurnsParams values;
    // The two windows differ in place and in size, so a swap that left out either would show.
    values.setStart(0.05, -0.05, 0.2);
    values.setEnd(-0.1, 0.1, 0);
    runWith(values, [&] {
        // Copies of the rectangles, since onSwap changes the elements themselves.
        const graphics::SRect startBefore = rectOf(start());
        const graphics::SRect endBefore = rectOf(end());
        m_dialog->onSwap();
        expectRect(rectOf(start()), endBefore.x, endBefore.y, endBefore.width, endBefore.height,
                   "swapped start");
        m_dialog->onSwap();
        expectRect(rectOf(start()), startBefore.x, startBefore.y, startBefore.width,
                   startBefore.height, "start swapped back");
        expectRect(rectOf(end()), endBefore.x, endBefore.y, endBefore.width, endBefore.height,
                   "end swapped back");

        // The end window fills the frame before it gets the start window's size, so a zoom of 0.2
        // can only have come from the start.
        m_dialog->valuesToElement(end(), 0, 0, 0);
        m_dialog->onSameSize();
        double x, y, z;
        m_dialog->elementToValues(end(), x, y, z);
        EXPECT_NEAR(z, 0.2, 1e-9);
        // The start window lies at 0.05 and -0.05; zeros here show that its size was taken over
        // but not its centre.
        EXPECT_NEAR(x, 0, 1e-9);
        EXPECT_NEAR(y, 0, 1e-9);
    });
}

TEST_F(CKenBurnsDialogTest, OkWritesTheSixValuesAndTheCustomKindCancelWritesNothing) {
    // The random kind makes both outcomes visible: Cancel has to keep it and OK has to replace it
    // by the custom kind.
    CKenBurnsParams values(kKenBurnsRandom);
    EXPECT_FALSE(runWith(values, [&] { m_dialog->valuesToElement(start(), 0.1, 0.1, 0.15); },
                         "CancelButton"));
    // The cancelled run moved only the dialog's window; the parameters still hold 0.
    EXPECT_EQ(values.getStartX(), 0);
    EXPECT_EQ(values.getType(), kKenBurnsRandom);

    EXPECT_TRUE(runWith(values, [&] {
        // The values are chosen so that both windows fit into the frame; a window that had to be
        // pushed back would be read back with other values. Here the lower edge is at about 202.2
        // + 122.5 = 324.7, above 337.
        m_dialog->valuesToElement(start(), 0.1, 0.1, 0.15);
        m_dialog->valuesToElement(end(), -0.05, 0, 0.3);
    }));
    // The values are worked out again from the rectangles, hence the tolerance.
    EXPECT_NEAR(values.getStartX(), 0.1, 1e-9);
    EXPECT_NEAR(values.getStartY(), 0.1, 1e-9);
    EXPECT_NEAR(values.getStartZ(), 0.15, 1e-9);
    EXPECT_NEAR(values.getEndX(), -0.05, 1e-9);
    EXPECT_NEAR(values.getEndY(), 0, 1e-9);
    EXPECT_NEAR(values.getEndZ(), 0.3, 1e-9);
    EXPECT_EQ(values.getType(), kKenBurnsCustom);
}

TEST_F(CKenBurnsDialogTest, TemplatesAreAddedAppliedAndDeleted) {
    CKenBurnsParams values;
    runWith(values, [&] {
        CKenBurnsEffectList& list = *m_dialog->getTemplateList();
        m_dialog->valuesToElement(start(), 0.1, 0, 0.2);
        // The modal hook types this into the name dialog that onAddTemplate opens.
        m_answers.name = "my zoom";
        m_dialog->onAddTemplate();
        ASSERT_EQ(list.getTemplateCount(), 1);
        EXPECT_EQ(list.OnGetItemText(0, 0), "my zoom");
        EXPECT_NEAR(list.getTemplateParams(0)->getStartZ(), 0.2, 1e-9);

        // Puts the start window back to the whole frame, so the values read below can only come
        // from the template.
        m_dialog->valuesToElement(start(), 0, 0, 0);
        list.Select(0);
        m_dialog->onTemplateActivated();
        double x, y, z;
        m_dialog->elementToValues(start(), x, y, z);
        EXPECT_NEAR(x, 0.1, 1e-9);
        EXPECT_NEAR(z, 0.2, 1e-9);

        wxWindow* deleteButton = m_dialog->FindWindow(XRCID("DeleteTemplateButton"));
        // Update events normally come when the program is idle; this sends them at once, so the
        // button's state can be checked on the next line.
        m_dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(deleteButton->IsEnabled());
        m_dialog->onDeleteTemplate();
        EXPECT_EQ(list.getTemplateCount(), 0);
        // With the last template gone, the button has to be disabled again.
        m_dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(deleteButton->IsEnabled());
        m_answers.name.reset();  // a cancelled name adds nothing
        m_dialog->onAddTemplate();
        EXPECT_EQ(list.getTemplateCount(), 0);
    });
}

TEST_F(CKenBurnsDialogTest, ThePreviewGetsTheWritersTexts) {
    CKenBurnsParams values;
    runWith(values, [&] {
        m_dialog->valuesToElement(start(), 0.1, 0.1, 0.15);
        // Asks for the preview as the panel would, without a click on its play button.
        m_dialog->onPlayRequested(m_dialog->getPreviewPanel());
    });
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previewPanels[0], m_dialog->getPreviewPanel());
    const SKenBurnsEffectPreview& preview = m_previews[0];
    // 640 x 360 has the 16:9 aspect that was passed to run.
    EXPECT_EQ(preview.size, wxSize(640, 360));
    EXPECT_EQ(preview.filterFolder, "file:///program/filter/");
    EXPECT_EQ(preview.animationsFolder, "file:///program/animations/");
    EXPECT_EQ(preview.audioText, "<audiotracklist/>");
    const std::string video = preview.videoText.utf8_string();
    // The closing quote is left out of the searched texts, so further digits after 6.5, 0.1 or
    // 0.15 do not matter.
    EXPECT_NE(video.find("duration=\"6.5"), std::string::npos) << video;
    EXPECT_NE(video.find("name=\"startx\" value=\"0.1"), std::string::npos) << video;
    EXPECT_NE(video.find("name=\"startz\" value=\"0.15"), std::string::npos) << video;
}

TEST_F(CKenBurnsDialogTest, PicturesThatDoNotLoadAreRefusedOthersOfAnySizeOpen) {
    CKenBurnsParams values;
    // No click is queued, because a refused picture must make run return at once; a dialog that
    // did open would wait for a button.
    EXPECT_FALSE(m_dialog->run(wxFileName(m_folder.path("missing.png")), 5, 0, kAspect, values));
    // The file begins with the PNG signature and then holds no valid data, so it looks like a
    // picture but cannot be decoded.
    m_folder.write("broken.png", "\x89PNG\r\n\x1a\n broken");
    EXPECT_FALSE(m_dialog->run(wxFileName(m_folder.path("broken.png")), 5, 0, kAspect, values));
    // One message for each refused picture; the second names its file.
    ASSERT_EQ(m_answers.messages.size(), 2u);
    EXPECT_NE(m_answers.messages[1].text.find("broken.png"), std::string::npos);
    EXPECT_FALSE(m_dialog->IsModal());
}

TEST_F(CKenBurnsDialogTest, ExtremePictureSizesOpen) {
    // One single pixel, and a strip 200 times as wide as it is high.
    for (const wxSize size : {wxSize(1, 1), wxSize(20000, 100)}) {
        // Written by the toolkit: ImageMagick's policy refuses 20000 pixels.
        wxImage image(size);
        image.SetRGB(wxRect(size), 0, 160, 0);
        const std::string path = m_folder.path("extreme.png");
        ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        // Each size gets its own dialog, which is destroyed at the end of the round because
        // TearDown only knows m_dialog.
        CKenBurnsDialog* dialog = makeDialog();
        CKenBurnsParams values;
        dialog->CallAfter([&] {
            const wxSize frame = dialog->getFrameSize();
            // Only lower limits are checked: the frame may be larger for some pictures, but not
            // smaller than 600 x 337.
            EXPECT_GE(frame.GetWidth(), 600) << size.x;
            EXPECT_GE(frame.GetHeight(), 337) << size.x;
            click(*dialog, "OkButton");
        });
        EXPECT_TRUE(dialog->run(wxFileName(path), 5, 0, kAspect, values)) << size.x;
        dialog->Destroy();
    }
}

TEST_F(CKenBurnsDialogTest, WithoutSoundOutputTheWindowsAreStillEdited) {
    // Takes the place of the fixture's creator. m_dialog was already built with the old one, so a
    // further dialog is needed.
    m_services.makePreviewPanel = [](wxWindow*) -> CwxOverlayPreviewPanel* {
        throw moviedisc::wx::preview::CwxPreviewError(4, "no audio output device");
    };
    CKenBurnsDialog* dialog = makeDialog();
    // The dialog catches the error from the creator and goes on without a panel, so callers have
    // to expect null here.
    EXPECT_EQ(dialog->getPreviewPanel(), nullptr);
    CKenBurnsParams values;
    dialog->CallAfter([&] {
        dialog->valuesToElement(*dialog->getStartResult(), 0, 0, 0.2);
        click(*dialog, "OkButton");
    });
    EXPECT_TRUE(dialog->run(wxFileName(m_folder.path("picture.png")), 5, 0, kAspect, values));
    EXPECT_NEAR(values.getStartZ(), 0.2, 1e-9);
    dialog->Destroy();
}

// Waits until the tool has finished. Its output is thrown away, so a failure shows only through
// the exit status and the arguments printed with it.
void xdotool(const std::string& arguments) {
    ASSERT_EQ(0, std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str())) << arguments;
}

/// Drags with the real pointer (xdotool) inside the running dialog's editor,
/// between two document points, in five steps.
void dragInEditor(CKenBurnsDialog& dialog, const graphics::SPoint& from,
                  const graphics::SPoint& to) {
    CKenBurnsDialog::CKenBurnsEditor& editor = *dialog.getEditor();
    // Two steps: document units to the editor's own pixels, then to the screen, where xdotool
    // works.
    const auto toScreen = [&](const graphics::SPoint& at) {
        const graphics::SPoint point = editor.documentToWindow(at);
        return editor.ClientToScreen(wxPoint(int(std::lround(point.x)), int(std::lround(point.y))));
    };
    const wxPoint start = toScreen(from), end = toScreen(to);
    xdotool("mousemove " + std::to_string(start.x) + " " + std::to_string(start.y) +
            " mousedown 1");
    // Running the main loop lets the dialog handle the press before the pointer moves.
    runMainLoopFor(std::chrono::milliseconds(200));
    // Moves in steps so that the editor gets several motion events, as in a drag by hand.
    // Multiplying before dividing keeps the whole numbers exact enough: a distance of 50 gives 10,
    // 20, 30, 40 and 50, and the last step lands on the end point.
    for (int step = 1; step <= 5; ++step) {
        xdotool("mousemove " + std::to_string(start.x + (end.x - start.x) * step / 5) + " " +
                std::to_string(start.y + (end.y - start.y) * step / 5));
        runMainLoopFor(std::chrono::milliseconds(80));
    }
    xdotool("mouseup 1");
    runMainLoopFor(std::chrono::milliseconds(300));
}

/// Clicks with the real pointer at a document point of the editor.
void clickInEditor(CKenBurnsDialog& dialog, const graphics::SPoint& at) {
    CKenBurnsDialog::CKenBurnsEditor& editor = *dialog.getEditor();
    const graphics::SPoint point = editor.documentToWindow(at);
    const wxPoint screen =
        editor.ClientToScreen(wxPoint(int(std::lround(point.x)), int(std::lround(point.y))));
    // Press and release come at the same point, so the click selects without dragging.
    xdotool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) +
            " click 1");
    runMainLoopFor(std::chrono::milliseconds(300));
}

TEST_F(CKenBurnsDialogTest, DraggingTheEndWindowsCornerWritesItsNewRectangle) {
    CKenBurnsParams values;
    values.setEnd(0, 0, 0.2);
    graphics::SRect before, after;
    runWith(values, [&] {
        // The real pointer acts on screen pixels, so the editor has to be visible and painted
        // before the first click.
        ASSERT_TRUE(runMainLoopUntil([&] { return m_dialog->getEditor()->IsShownOnScreen(); }));
        runMainLoopFor(std::chrono::milliseconds(300));
        before = rectOf(end());
        // Select the end window (it lies inside the start window), then drag
        // its bottom-right handle about 50 pixels up and left.
        clickInEditor(*m_dialog, graphics::SPoint(before.x + before.width / 3,
                                                  before.y + before.height / 3));
        const graphics::SPoint corner(before.x + before.width, before.y + before.height);
        CKenBurnsDialog::CKenBurnsEditor& editor = *m_dialog->getEditor();
        // Screen pixels for one document unit, measured over 100 units; the difference cancels the
        // editor's offset.
        const double scale = (editor.documentToWindow(graphics::SPoint(100, 0)).x -
                              editor.documentToWindow(graphics::SPoint(0, 0)).x) /
                             100;
        // Dividing by the scale turns 50 screen pixels into document units; at a scale of 0.5 that
        // would be 100 units.
        dragInEditor(*m_dialog, corner,
                     graphics::SPoint(corner.x - 50 / scale, corner.y - 50 / scale));
        after = rectOf(end());
    });
    // Asks only for a clear change, because the exact width depends on the scale and on the kept
    // aspect.
    EXPECT_LT(after.width, before.width - 20);
    EXPECT_NEAR(after.height, after.width / kFrameAspect, 1e-6);
    double x, y, z;
    // Works out from the dragged rectangle what OK should have written, and compares the end
    // values with it.
    kenBurnsRectToParams(600, 337, after, x, y, z);
    EXPECT_NEAR(values.getEndX(), x, 1e-9);
    EXPECT_NEAR(values.getEndY(), y, 1e-9);
    EXPECT_NEAR(values.getEndZ(), z, 1e-9);
    // A smaller window means a stronger zoom, so the value has to rise above the 0.2 it started
    // with.
    EXPECT_GT(values.getEndZ(), 0.2);
}

TEST_F(CKenBurnsDialogTest, TheScreenShowsLabelledWindowsAndDarkensAroundTheSelectedOne) {
    CKenBurnsParams values;
    values.setEnd(0, 0, 0.3);
    wxImage plain, selected;
    // Set inside the dialog's run and used after it to pick pixels from the two grabs.
    wxPoint startLabel, endLabel, outside;
    runWith(values, [&] {
        ASSERT_TRUE(runMainLoopUntil([&] { return m_dialog->getEditor()->IsShownOnScreen(); }));
        runMainLoopFor(std::chrono::milliseconds(300));
        CKenBurnsDialog::CKenBurnsEditor& editor = *m_dialog->getEditor();
        // Repaints the editor and waits before grabbing, then loads the grab so that its pixels
        // can be read once the dialog is closed.
        const auto grab = [&](const std::string& name) {
            editor.Refresh();
            runMainLoopFor(std::chrono::milliseconds(300));
            const wxRect rect = editor.GetScreenRect();
            const std::string path = m_folder.path(name);
            EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, path));
            return wxImage(path);
        };
        const auto windowPoint = [&](double x, double y) {
            const graphics::SPoint point = editor.documentToWindow(graphics::SPoint(x, y));
            return wxPoint(int(point.x), int(point.y));
        };
        const graphics::SRect endRect = rectOf(end());
        // Three pixels in from a window's top left corner, which is inside its label box.
        startLabel = windowPoint(0, 0) + wxPoint(3, 3);
        endLabel = windowPoint(endRect.x, endRect.y) + wxPoint(3, 3);
        // With a zoom of 0.3 the end window begins at about (164, 92) and ends at a height of
        // about 245. This point is at about (82, 291), to the left of it and below it, and far
        // from both labels.
        outside = windowPoint(endRect.x / 2, 337 - endRect.y / 2);
        plain = grab("plain.png");
        // The middle of the frame, which lies inside the end window, so the click selects that
        // one.
        clickInEditor(*m_dialog, graphics::SPoint(300, 168));
        selected = grab("selected.png");
    });
    ASSERT_TRUE(plain.IsOk());
    ASSERT_TRUE(selected.IsOk());
    // The label boxes in stock green and red.
    EXPECT_EQ(wxColour(plain.GetRed(startLabel.x, startLabel.y),
                       plain.GetGreen(startLabel.x, startLabel.y),
                       plain.GetBlue(startLabel.x, startLabel.y)),
              *wxGREEN);
    EXPECT_EQ(wxColour(plain.GetRed(endLabel.x, endLabel.y), plain.GetGreen(endLabel.x, endLabel.y),
                       plain.GetBlue(endLabel.x, endLabel.y)),
              *wxRED);
    // Outside the selected end window the picture is covered by black at
    // alpha 140: what was there keeps 115 / 255 of its value.
    for (auto channel : {&wxImage::GetRed, &wxImage::GetGreen, &wxImage::GetBlue}) {
        const int before = (plain.*channel)(outside.x, outside.y);
        const int after = (selected.*channel)(outside.x, outside.y);
        // A channel of 200 should come out near 200 * 115 / 255 = 90; the 3 leaves room for
        // rounding.
        EXPECT_NEAR(after, before * 115 / 255, 3) << before;
    }
}

TEST_F(CKenBurnsDialogTest, WindowsDraggedPastTheFrameStayInside) {
    CKenBurnsParams values;
    values.setEnd(0, 0, 0.3);
    runWith(values, [&] {
        ASSERT_TRUE(runMainLoopUntil([&] { return m_dialog->getEditor()->IsShownOnScreen(); }));
        runMainLoopFor(std::chrono::milliseconds(300));
        const graphics::SRect before = rectOf(end());
        const graphics::SPoint grip(before.x + before.width / 2, before.y + before.height / 2);
        clickInEditor(*m_dialog, grip);
        // The drag asks for far more than there is: the right edge would go from about 436 to 836
        // in a frame 600 wide.
        dragInEditor(*m_dialog, grip, graphics::SPoint(grip.x + 400, grip.y + 300));
        const graphics::SRect moved = rectOf(end());
        // Shows that the drag took hold; without it the limits below would also hold for a window
        // that never moved.
        EXPECT_GT(moved.x, before.x + 20);
        EXPECT_LE(moved.x + moved.width, 600 + 1e-6);
        EXPECT_LE(moved.y + moved.height, 337 + 1e-6);
        // At the edge the window is stopped, not made narrower.
        EXPECT_NEAR(moved.width, before.width, 1e-6);
    });
}

}  // namespace
}  // namespace med
